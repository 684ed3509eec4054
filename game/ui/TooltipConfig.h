#pragma once
// Tooltip settings: how long a hold shows a tip, where the tip sits from its target (screen units)
// and the tips' texts. Start-up loads none, so only a window set up with an injected asset uses it.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/resources/AssetReader.h"

namespace game {

class TooltipConfig : public engine::ScriptableObject {
public:
    float HoldToShowDuration = 0.0f;
    glm::vec2 TooltipOffset{0.0f};
    std::vector<std::string> Tips;

    void Read(const engine::AssetReader& r) {
        r.Field("HoldToShowDuration", HoldToShowDuration);
        r.Field("TooltipOffset", TooltipOffset);
        r.Field("Tips", Tips);
    }
};

}  // namespace game
