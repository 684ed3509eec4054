#pragma once
// Feedback settings ("Configs/FeedbackConfig"): the upgrade punch and its effect, and one haptic
// preset per haptic kind.
#include <string>
#include <vector>

#include "engine/resources/AssetReader.h"
#include "engine/tween/Ease.h"
#include "game/platform/HapticType.h"

namespace game {

class FeedbackConfig : public engine::ScriptableObject {
public:
    float UpgradePunchScale = 0.0f;
    float UpgradeScaleDuration = 0.0f;                     // seconds
    engine::Ease UpgradeScaleEase = engine::Ease::Linear;  // authored; nothing reads it
    std::string UpgradeFx;                                 // template of the UI particle effect
    std::vector<HapticData> _haptics;

    void Read(const engine::AssetReader& r);
};

}  // namespace game
