#pragma once
// A piece of behaviour attached to a game object, with the engine's lifecycle hooks:
// Awake (creation), OnEnable/OnDisable (active and enabled changes), Start (before the first
// Update), Update, LateUpdate, FixedUpdate, OnDestroy and OnApplicationQuit.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Cancellation.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;
class World;

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const { return enabledNotified_; }

    // Cancelled when this component is destroyed: tasks it starts stop with it.
    CancellationToken destroyCancellationToken();

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The engine's own per-frame hooks do nothing but note that they ran: a component whose
    // class does not override one is then left out of that walk (see World::RunHook).
    virtual void Update() { emptyHooks_ |= 1u << kUpdateHook; }
    virtual void LateUpdate() { emptyHooks_ |= 1u << kLateUpdateHook; }
    virtual void FixedUpdate() { emptyHooks_ |= 1u << kFixedUpdateHook; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class World;

    enum PerFrameHook : uint8_t { kFixedUpdateHook, kUpdateHook, kLateUpdateHook, kHookCount };

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledNotified_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool inBuild_ = false;  // created inside a build scope; woken when the scope ends
    bool removed_ = false;
    uint8_t emptyHooks_ = 0;  // bits of the per-frame hooks whose engine default ran
    size_t registryIndex_ = static_cast<size_t>(-1);
    // Where this component sits in each per-frame hook's list; -1 once it left it.
    size_t hookIndex_[kHookCount] = {static_cast<size_t>(-1), static_cast<size_t>(-1),
                                     static_cast<size_t>(-1)};
    std::unique_ptr<CancellationTokenSource> destroyCts_;
};

}  // namespace engine
