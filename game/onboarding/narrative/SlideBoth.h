#pragma once
// Changes the speakers: a slot showing another portrait slides out, then the new one slides in;
// a slot already showing the step's portrait is left alone.
#include <string>
#include <vector>

#include "engine/resources/AssetReader.h"
#include "game/onboarding/narrative/INarrativeStep.h"

namespace game {

class SlideBoth : public INarrativeStep {
public:
    std::string Name = "SlideBoth";
    float Duration = 0.5f;
    std::string CharacterLeftVisual;  // portrait templates; "" for none
    std::string CharacterRightVisual;
    float AnimOutSpeed = 0.1f;
    float AnimInSpeed = 0.4f;

    engine::Task<> Trigger(NarrativeView& view) override;
    void Read(const engine::AssetReader& r);
};

}  // namespace game
