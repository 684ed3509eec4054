#pragma once
// Turns the given slots edge-on, swaps their portraits and turns them back.
#include "game/onboarding/narrative/CharacterVisualsStep.h"

namespace game {

class Rotate : public CharacterVisualsStep {
public:
    Rotate() : CharacterVisualsStep("Rotate") {}

    engine::Task<> Trigger(NarrativeView& view) override;
};

}  // namespace game
