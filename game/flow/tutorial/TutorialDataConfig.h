#pragma once
// One tutorial (its asset name is the tutorial's name): a priority that decides whether it may
// replace a running one, whether a game's end cancels it, and its steps in order.
#include <vector>

#include "engine/resources/AssetReader.h"
#include "game/flow/tutorial/TutorialStep.h"

namespace game {

class TutorialDataConfig : public engine::ScriptableObject {
public:
    int _priority = 0;
    bool _resetDockOnTutorialStart = false;
    bool CancelWhenInProgressOnBattleEnd = false;
    std::vector<TutorialStep> _tutorialSteps;

    int Priority() const { return _priority; }
    const std::vector<TutorialStep>& TutorialSteps() const { return _tutorialSteps; }

    void Read(const engine::AssetReader& r);
};

}  // namespace game
