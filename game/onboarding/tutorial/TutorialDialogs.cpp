#include "game/onboarding/tutorial/TutorialDialogs.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace game {

void PlayTutorialDialog(const std::string& dialogName, std::function<void()> onFinished) {
    engine::Debug::LogWarning(
        fmt::format("No narrative service plays the dialog {0}; it is skipped.", dialogName));
    if (onFinished) onFinished();
}

}  // namespace game
