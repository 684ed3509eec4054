/*
 * Passes the dialog to the narrative service; without that service it warns and runs onFinished at
 * once, so a tutorial step waiting for the dialog still moves on.
 */
#include "game/onboarding/tutorial/TutorialDialogs.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/core/Service.h"
#include "game/onboarding/narrative/NarrativeService.h"

namespace game {

void PlayTutorialDialog(const std::string& dialogName, std::function<void()> onFinished) {
    auto* narrative = Service::TryGet<NarrativeService>();
    if (!narrative) {
        engine::Debug::LogWarning(
            fmt::format("No narrative service plays the dialog {0}; it is skipped.", dialogName));
        if (onFinished) onFinished();
        return;
    }
    narrative->Play(dialogName, std::move(onFinished));
}

}  // namespace game
