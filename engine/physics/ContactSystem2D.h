#pragma once
// The flat colliders of the running application and their contacts. Once a frame, at
// Stage::Update, it finds the pairs (on different objects) that touch now and did not touch in
// the previous check, and tells both objects' ICollisionListener2D components, first side first
// (the collider enabled earlier). A pair leaves the record when it stops touching or one of its
// colliders is disabled, so touching again later is a new contact.
#include <utility>
#include <vector>

#include "engine/core/Application.h"

namespace engine {

class Collider2D;

class ContactSystem2D : public ApplicationExtension {
public:
    explicit ContactSystem2D(Application& app);
    ~ContactSystem2D() override;

    void Add(Collider2D* c);
    void Remove(Collider2D* c);
    const std::vector<Collider2D*>& colliders() const { return colliders_; }
    void Step();

private:
    Application& app_;
    EventHandle hook_;
    std::vector<Collider2D*> colliders_;  // not owned: each leaves in its OnDisable
    std::vector<std::pair<Collider2D*, Collider2D*>> touching_;
    std::vector<std::pair<Collider2D*, Collider2D*>> now_;
};

}  // namespace engine
