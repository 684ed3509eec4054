#pragma once
// Punches the scale of the chosen speakers, as if they shouted.
#include <string>
#include <vector>

#include "engine/resources/AssetReader.h"
#include "game/onboarding/narrative/INarrativeStep.h"

namespace game {

class Shake : public INarrativeStep {
public:
    std::string Name = "Shake";
    float Duration = 0.4f;
    bool ShakeLeft = false;
    bool ShakeRight = false;
    float AnimSpeed = 0.4f;

    engine::Task<> Trigger(NarrativeView& view) override;
    void Read(const engine::AssetReader& r);
};

}  // namespace game
