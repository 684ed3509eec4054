/*
 * Loads the tutorial settings and looks up lessons and tutorials in them by linear search, the
 * first match winning. Read also tidies what it loads: it drops null tutorials and raises negative
 * fade times to 0.
 */
#include "game/flow/tutorial/TutorialConfig.h"

#include <algorithm>

namespace game {

// The result points into the VideoTutorialData vector, so it must not be kept across a change to
// that list or another Read.
const game::VideoTutorialData* TutorialConfig::GetVideoTutorialData(
    VideoTutorialName tutorialName) const {
    for (const auto& d : VideoTutorialData)
        if (d.Name == tutorialName) return &d;
    return nullptr;
}

const game::ImageTutorialData* TutorialConfig::GetImageTutorialData(
    ImageTutorialName tutorialName) const {
    for (const auto& d : ImageTutorialData)
        if (d.Name == tutorialName) return &d;
    return nullptr;
}

std::shared_ptr<TutorialDataConfig> TutorialConfig::FindTutorial(
    const std::string& tutorialName) const {
    // The list is public and may be changed after Read, so null entries are still skipped here.
    for (const auto& t : tutorialDataConfigs)
        if (t && t->name == tutorialName) return t;
    return nullptr;
}

void TutorialConfig::Read(const engine::AssetReader& r) {
    r.Field("_skipTutorials", _skipTutorials);
    r.Field("AdditionalWoodFirstTutorial", AdditionalWoodFirstTutorial);
    r.Field("_fadeDuration", _fadeDuration);
    r.Field("_fadeDelay", _fadeDelay);
    r.Field("tutorialDataConfigs", tutorialDataConfigs);
    // A reference to a tutorial that does not exist stands for nothing.
    std::erase(tutorialDataConfigs, nullptr);
    r.Field("VideoTutorialData", VideoTutorialData);
    r.Field("ImageTutorialData", ImageTutorialData);
    // Negative timings would run the overlay's tweens backwards.
    _fadeDuration = std::max(0.0f, _fadeDuration);
    // A delay of -0.5 becomes 0, while 0.5 stays as it is.
    _fadeDelay = std::max(0.0f, _fadeDelay);
}

}  // namespace game
