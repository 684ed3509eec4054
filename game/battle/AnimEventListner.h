#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// On a troop's animated model: the attack clip calls AttackListner at its hit frame, and the
// template wires attackEvent to the troop's hit.
class AnimEventListner : public engine::Component {
public:
    engine::Event<> attackEvent;
    void AttackListner() { attackEvent.Invoke(); }
};

}  // namespace game
