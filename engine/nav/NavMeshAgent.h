#pragma once
// A walker on the navigation mesh. While enabled on an active object it is part of the crowd: it
// steers along its path to its destination, keeps clear of the other agents and moves its
// object's transform every frame (and turns it along its velocity when updateRotation is set).
// Moving the transform from outside puts the agent where the transform now is.
//
// It stops when its destination is within stoppingDistance along the path (remainingDistance
// then stays below it and velocity is zero) and waits there until it gets a new destination.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {

class NavMeshAgent : public Component {
public:
    // Plans a path to the mesh point nearest `target` (within 2 units). Answers false, and keeps
    // the old destination, when the agent is not on the mesh or the target is far from it.
    bool SetDestination(const glm::vec3& target);
    const glm::vec3& destination() const { return destination_; }
    // Forgets the destination; the agent stands where it is.
    void ResetPath();
    // Moves the agent to the mesh point nearest `position` (its transform with it), keeping its
    // destination. Answers false when there is no mesh near the position.
    bool Warp(const glm::vec3& position);

    float speed() const { return speed_; }
    void SetSpeed(float v);
    float acceleration() const { return acceleration_; }
    void SetAcceleration(float v);
    float angularSpeed() const { return angularSpeed_; }  // degrees per second
    void SetAngularSpeed(float v) { angularSpeed_ = v < 0.0f ? 0.0f : v; }
    float stoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float v) { stoppingDistance_ = v < 0.0f ? 0.0f : v; }
    float radius() const { return radius_; }
    void SetRadius(float v);
    float height() const { return height_; }
    void SetHeight(float v);
    bool updateRotation() const { return updateRotation_; }
    void SetUpdateRotation(bool v) { updateRotation_ = v; }

    // A stopped agent keeps its destination but does not move towards it.
    bool isStopped() const { return isStopped_; }
    void SetIsStopped(bool stopped);

    bool isOnNavMesh() const { return crowdIndex_ >= 0; }
    // A path has been planned (also after arrival) and not reset.
    bool hasPath() const;
    // The path to a new destination is still being planned.
    bool pathPending() const;
    NavMeshPathStatus pathStatus() const;
    // Distance along the path to its end; 0 without a path.
    float remainingDistance() const;
    glm::vec3 velocity() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;
    void RequestTarget();
    void StopMotion();
    void MarkParamsDirty() { paramsDirty_ = true; }

    float speed_ = 3.5f;
    float acceleration_ = 8.0f;
    float angularSpeed_ = 120.0f;
    float stoppingDistance_ = 0.0f;
    float radius_ = 0.25f;
    float height_ = 1.0f;
    bool updateRotation_ = true;
    bool isStopped_ = false;

    bool hasDestination_ = false;
    bool arrived_ = false;
    bool arrivedPartial_ = false;
    bool paramsDirty_ = false;
    glm::vec3 destination_{0.0f};
    int crowdIndex_ = -1;
    glm::vec3 lastPosition_{0.0f};  // where the crowd last put the transform
};

}  // namespace engine
