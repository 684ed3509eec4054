#include "game/platform/FeedbackService.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/ConfigsData.h"
#include "game/platform/FeedbackConfig.h"

namespace game {

FeedbackService::FeedbackService() {
    // One preset per kind: a kind listed twice keeps its first preset.
    if (auto config = ConfigsData::Feedbacks())
        for (const HapticData& preset : config->_haptics) _haptics.emplace(preset.Type, preset);
}

void FeedbackService::Play(HapticType type) {
    engine::Debug::Log(std::string("Haptic request: ") + ToString(type));
}

std::optional<HapticData> FeedbackService::Preset(HapticType type) const {
    if (auto it = _haptics.find(type); it != _haptics.end()) return it->second;
    return std::nullopt;
}

}  // namespace game
