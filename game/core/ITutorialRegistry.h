#pragma once
// What the tagged buttons of the HUD, the lobby, the board and the shop need of the tutorial
// service, which sits far above them: enrolling while enabled, and starting a tutorial by name.
// The tutorial service implements it; Service::TutorialRegistry() hands it out (null while no
// tutorial service is registered, so screens work without one).
#include <string>

namespace game {

class TutorialButton;

class ITutorialRegistry {
public:
    virtual ~ITutorialRegistry() = default;
    virtual void AddTutorialButton(TutorialButton& button) = 0;
    virtual void RemoveTutorialButton(TutorialButton& button) = 0;
    virtual void StartTutorial(const std::string& tutorialNameToStart, bool ignoreCompleted,
                               int startStepId) = 0;
};

}  // namespace game
