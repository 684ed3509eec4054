#pragma once
#include "engine/anim/IAnimationEventListener.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// On a troop's animated model: the attack clip calls AttackListner at its hit frame, and the
// template wires attackEvent to the troop's hit.
class AnimEventListner : public engine::Component, public engine::IAnimationEventListener {
public:
    engine::Event<> attackEvent;
    void AttackListner() { attackEvent.Invoke(); }

    void OnAnimationEvent(const engine::AnimationEvent& event) override {
        if (event.functionName == "AttackListner") AttackListner();
    }
};

}  // namespace game
