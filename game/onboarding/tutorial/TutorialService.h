#pragma once
// Runs the guided tutorials: one at a time, started by name (a running one is replaced only by a
// tutorial of strictly higher priority), step after step on the overlay window, and the names of
// completed ones saved. It also keeps the registry of tagged buttons that steps point at.
//
// Every step's continuation (a dialog's end, a wait, a pop-up's close, a guided tap or drag)
// carries the step it belongs to: once the tutorial has moved on, stopped or been replaced, a late
// continuation is ignored, so a step advances its tutorial exactly once. A dialog with a hole is
// the exception: its dialog's end and its tap each advance one step while the tutorial runs.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Cancellation.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "game/core/IService.h"
#include "game/core/ITutorialRegistry.h"
#include "game/core/save/ISaveable.h"
#include "game/flow/GameState.h"
#include "game/flow/tutorial/TutorialDataConfig.h"
#include "game/flow/tutorial/TutorialEnums.h"

namespace game {

class TutorialButton;
class TutorialConfig;
class TutorialWindow;

class TutorialService : public IService, public ISaveable, public ITutorialRegistry {
public:
    using Continuation = std::function<void()>;

    TutorialService();
    ~TutorialService() override;

    void OnUpdate() override {}
    void DeInit() override;

    std::string SaveableName() const override { return "TutorialService"; }
    const SavePropertyTable& SaveProperties() const override;
    void FillInitializableProperty(const SaveProperty&) override {}
    void ValidateProperty(const SaveProperty& property) override;

    // Raised with the tutorial's name when it completes or is replaced.
    engine::Event<const std::string&> OnTutorialCompleted;
    std::vector<std::string> _completedTutorials;

    void StartTutorial(const std::string& tutorialNameToStart, bool ignoreCompleted,
                       int startStepId) override;
    bool WasTutorialCompleted(const std::string& tutorialName) const;
    void ResetTutorialCompletion(const std::string& tutorialName);
    // Advances the running tutorial; does nothing when none runs.
    void SetNextTutorialStep();
    // The running tutorial's current step, or null when idle.
    const TutorialStep* CurrentTutorialStepData() const;
    bool IsTutorialRunning() const { return _currentTutorialDataConfig != nullptr; }
    const TutorialDataConfig* CurrentTutorial() const { return _currentTutorialDataConfig.get(); }
    int CurrentTutorialStep() const { return _currentTutorialStep; }
    TutorialWindow* CurrentTutorialWindow() const { return _currentTutorialWindow.get(); }

    void AddTutorialButton(TutorialButton& button) override;
    void RemoveTutorialButton(TutorialButton& button) override;
    void ValidateTutorialButtons();
    // The first enabled button registered under this name, or null.
    TutorialButton* FindTutorialButton(game::ButtonName name) const;
    size_t TutorialButtonCount() const { return _tutorialButtons.size(); }

    // Ends the running tutorial without marking it: its pop-ups close, the board's forced drag
    // and the cover are lifted, input and time come back, the overlay closes.
    void StopTutorial();
    void CompleteCurrentTutorial(bool withSave);
    void ShowNewTutorial(std::shared_ptr<TutorialDataConfig> tutorialDataConfig);

    // Step actions.
    void PauseGame();
    void UnpauseGame();
    void LockUiInput(float duration, Continuation callback);
    void Delay(Continuation callback);
    void DragDropOnHexMap(glm::ivec2 hexDragStartCoords, glm::ivec2 hexDragEndCoords,
                          Continuation callback);
    void ClickOnHexMap(glm::ivec2 hexClickCoords, Continuation callback);
    void ShowVideoTutorialPopup(VideoTutorialName tutorialName, Continuation callback);
    void ShowImageTutorialPopup(ImageTutorialName tutorialName, Continuation callback);

private:
    void SetupCurrentTutorialStep();
    engine::Task<> RunStep(uint64_t token);
    void ActOnStep(const TutorialStep& step);
    // Without a button to point at, `instead` stands in for the tap on the hole.
    void Highlight(const TutorialStep& step, const Continuation& instead);
    // The continuation of the current step: advances once, and only while that step is current.
    Continuation Next();
    // Advances once, whatever step is current, while this run of the tutorial lasts: the two
    // advances of a dialog with a hole.
    Continuation NextOfRun();
    bool IsCurrent(uint64_t token) const { return token == _stepToken && IsTutorialRunning(); }
    engine::Task<> WaitThen(float seconds, bool uncover, Continuation callback);
    engine::Task<> AwaitLesson(engine::Task<> closed, Continuation callback);
    template <typename Window, typename Data>
    void ShowLessonPopup(const Data* data, const char* kind, const char* name,
                         Continuation callback);
    void SetClickBlocker(bool active) const;
    void LockCover(bool isLock) const;
    void OnGameEnded(bool isWin);
    void OnStateChanged(GameState newState, GameState previousState);
    static std::shared_ptr<TutorialConfig> Config();

    int _currentTutorialStep = 0;
    std::shared_ptr<TutorialDataConfig> _currentTutorialDataConfig;
    engine::Ref<TutorialWindow> _currentTutorialWindow;
    std::vector<engine::Ref<TutorialButton>> _tutorialButtons;

    uint64_t _stepToken = 0;
    engine::CancellationTokenSource _runCancel;
    bool _pausedByTutorial = false;
    engine::EventHandle _gameEndedHandle{};
    engine::EventHandle _stateHandle{};
};

}  // namespace game
