/*
 * Connects a component to its world: it unregisters on destruction, reports enabled changes, and
 * makes its cancellation source only when a token is first requested.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() {
    if (registryIndex_ != static_cast<size_t>(-1) && World::HasCurrent())
        World::Current().Unregister(*this);
}

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Before waking, during destruction or under an inactive object, only the flag changes.
    if (!awoken_ || IsBeingDestroyed() || !gameObject_->activeInHierarchy()) return;
    if (value) World::Current().NotifyEnabled(*this);
    else World::Current().NotifyDisabled(*this);
}

CancellationToken Component::destroyCancellationToken() {
    if (!destroyCts_) {
        destroyCts_ = std::make_unique<CancellationTokenSource>();
        // A token first requested during destruction must start out cancelled.
        if (IsBeingDestroyed()) destroyCts_->Cancel();
    }
    return destroyCts_->Token();
}

}  // namespace engine
