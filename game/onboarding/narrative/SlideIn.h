#pragma once
// Slides the given portraits in from their hidden marks.
#include "game/onboarding/narrative/CharacterVisualsStep.h"

namespace game {

class SlideIn : public CharacterVisualsStep {
public:
    SlideIn() : CharacterVisualsStep("SlideIn") {}

    engine::Task<> Trigger(NarrativeView& view) override;
};

}  // namespace game
