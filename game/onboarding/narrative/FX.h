#pragma once
// Plays an effect on the chosen speakers; each effect object goes away on its own timer.
#include <string>
#include <vector>

#include "engine/resources/AssetReader.h"
#include "game/onboarding/narrative/INarrativeStep.h"

namespace game {

class FX : public INarrativeStep {
public:
    std::string Name = "FX";
    float Duration = 0.1f;
    std::string FXLeft;  // effect templates; "" for none
    std::string FXRight;
    float DestroyAfterSeconds = 2.0f;

    engine::Task<> Trigger(NarrativeView& view) override;
    void Read(const engine::AssetReader& r);
};

}  // namespace game
