#pragma once
// A speech step: the bubble opens towards the speaker, then its lines wait for taps.
#include <string>
#include <vector>

#include "engine/resources/AssetReader.h"
#include "game/onboarding/narrative/INarrativeStep.h"

namespace game {

class TextDialog : public INarrativeStep {
public:
    std::string Name = "Text";
    bool RightIsTalking = false;
    std::vector<std::string> Speech;  // the lines, one per tap
    float AnimSpeed = 0.4f;

    engine::Task<> Trigger(NarrativeView& view) override;
    void Read(const engine::AssetReader& r);
};

}  // namespace game
