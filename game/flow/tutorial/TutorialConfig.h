#pragma once
// The tutorial settings ("Configs/Tutorials/TutorialConfig"): every tutorial the game can start,
// the lesson pop-ups, the overlay's fade timing and the first level's extra wood.
#include <memory>
#include <vector>

#include "engine/resources/AssetReader.h"
#include "game/flow/tutorial/TutorialDataConfig.h"
#include "game/flow/tutorial/TutorialLessonData.h"

namespace game {

class TutorialConfig : public engine::ScriptableObject {
public:
    bool _skipTutorials = false;  // read by nothing
    int AdditionalWoodFirstTutorial = 10;
    float _fadeDuration = 0.5f;  // seconds
    float _fadeDelay = 0.5f;     // seconds
    std::vector<std::shared_ptr<TutorialDataConfig>> tutorialDataConfigs;
    std::vector<game::VideoTutorialData> VideoTutorialData;
    std::vector<game::ImageTutorialData> ImageTutorialData;

    // Tutorials are never skipped, whatever the field says.
    bool SkipTutorials() const { return false; }
    float FadeDuration() const { return _fadeDuration; }
    float FadeDelay() const { return _fadeDelay; }

    // The first lesson of that name, or null.
    const game::VideoTutorialData* GetVideoTutorialData(VideoTutorialName tutorialName) const;
    const game::ImageTutorialData* GetImageTutorialData(ImageTutorialName tutorialName) const;
    // The first tutorial whose asset name is exactly `name`, or null.
    std::shared_ptr<TutorialDataConfig> FindTutorial(const std::string& name) const;

    void Read(const engine::AssetReader& r);
};

}  // namespace game
