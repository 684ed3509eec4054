#pragma once
// Slides the given portraits in from their hidden marks.
#include <string>
#include <vector>

#include "engine/resources/AssetReader.h"
#include "game/onboarding/narrative/INarrativeStep.h"

namespace game {

class SlideIn : public INarrativeStep {
public:
    std::string Name = "SlideIn";
    float Duration = 0.4f;
    std::string CharacterLeftVisual;  // portrait templates; "" for none
    std::string CharacterRightVisual;
    float AnimSpeed = 0.4f;

    engine::Task<> Trigger(NarrativeView& view) override;
    void Read(const engine::AssetReader& r);
};

}  // namespace game
