#pragma once
// Slides the chosen speakers off screen; their portraits stay, hidden.
#include <string>
#include <vector>

#include "engine/resources/AssetReader.h"
#include "game/onboarding/narrative/INarrativeStep.h"

namespace game {

class SlideOut : public INarrativeStep {
public:
    std::string Name = "SlideOut";
    float Duration = 0.2f;
    bool LeftSlideOut = false;
    bool RightSlideOut = false;
    float AnimSpeed = 0.2f;

    engine::Task<> Trigger(NarrativeView& view) override;
    void Read(const engine::AssetReader& r);
};

}  // namespace game
