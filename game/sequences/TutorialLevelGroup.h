#pragma once
#include <memory>

#include "game/flow/LevelGroup.h"

namespace game {

class TutorialDataConfig;

// The level group of the first level: it starts the first battle's tutorial when the level starts
// and the second wave's tutorial when that wave is prepared.
class TutorialLevelGroup : public LevelGroup {
public:
    // The tutorial of the second wave, known to the tutorial service by its asset name.
    std::shared_ptr<TutorialDataConfig> wave2TutorialData;

    void Initialize() override;
    void GameStateChangeListener(GameState gameState, GameState previousState) override;
};

}  // namespace game
