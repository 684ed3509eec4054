#pragma once
// Haptic requests. The presets are held by kind; this build has no vibration motor to drive, so a
// request is accepted and noted in the log (below the boot filter) and nothing more happens.
#include <map>
#include <optional>

#include "game/core/IService.h"
#include "game/platform/HapticType.h"

namespace game {

class FeedbackService : public IService {
public:
    FeedbackService();

    void OnUpdate() override {}
    void DeInit() override {}

    void Play(HapticType type);
    // The preset of a kind, when the settings have one.
    std::optional<HapticData> Preset(HapticType type) const;

private:
    std::map<HapticType, HapticData> _haptics;
};

}  // namespace game
