/*
 * Runs one tutorial at a time as a row of steps. StartTutorial chooses it by name and priority,
 * SetupCurrentTutorialStep schedules a step, and ActOnStep turns the step's kind into a window, a
 * dialog, a wait or an immediate change. Most steps are given a continuation that calls
 * SetNextTutorialStep, and after the last step the tutorial's name is saved. Late callbacks are
 * held back by _stepToken, which rises with each step and stop, and by the run's cancellation
 * token. Completion, replacement and the end of a level all go through StopTutorial.
 */
#include "game/onboarding/tutorial/TutorialService.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/task/Scheduler.h"
#include "game/board/Board.h"
#include "game/board/BoardService.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/core/save/SaveService.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/tutorial/TutorialConfig.h"
#include "game/input/JoystickService.h"
#include "game/onboarding/tutorial/ClickTutorialWindow.h"
#include "game/onboarding/tutorial/DragDropTutorialWindow.h"
#include "game/onboarding/tutorial/ImageTutorialWindow.h"
#include "game/onboarding/tutorial/TutorialBoardPoints.h"
#include "game/onboarding/tutorial/TutorialDialogs.h"
#include "game/onboarding/tutorial/TutorialWindow.h"
#include "game/onboarding/tutorial/VideoTutorialWindow.h"
#include "game/ui/UIService.h"
#include "game/ui/tutorial/TutorialButton.h"

namespace game {
namespace {

// A saved list longer than any real run of the game is a damaged save.
constexpr size_t kMaxCompletedTutorials = 1024;

using tutorial_points::CurrentBoard;

}  // namespace

using Kind = game::UITutorialInteractionType;

TutorialService::TutorialService() {
    OnTutorialCompleted.Add([](const std::string&) {});
    RegisterSaveable();
    // Without a flow service at this moment nothing is subscribed, and a level's end then does not
    // stop a tutorial.
    if (auto* flow = Service::TryGet<GameFlowService>()) {
        _gameEndedHandle = flow->OnGameEnded.Add([this](bool isWin) { OnGameEnded(isWin); });
        _stateHandle = flow->OnStateChanged.Add(
            [this](GameState now, GameState before) { OnStateChanged(now, before); });
    }
}

// Continuations hold a plain pointer to the service; the cancelled token makes them return before
// they use it.
TutorialService::~TutorialService() { _runCancel.Cancel(); }

void TutorialService::DeInit() {
    if (auto* flow = Service::TryGet<GameFlowService>()) {
        flow->OnGameEnded.Remove(_gameEndedHandle);
        flow->OnStateChanged.Remove(_stateHandle);
    }
}

const SavePropertyTable& TutorialService::SaveProperties() const {
    using namespace save_markers;
    static const SavePropertyTable table{
        SaveProperty::Field("_completedTutorials", &TutorialService::_completedTutorials, S | V),
    };
    return table;
}

void TutorialService::ValidateProperty(const SaveProperty& property) {
    // The name must match the one in SaveProperties, or the loaded list goes unchecked.
    if (property.Name() != "_completedTutorials") return;
    // Empty names go first so they do not count towards the limit. The cut then keeps the front of
    // the list, which holds the earliest completions, since new names are added at the back.
    std::erase(_completedTutorials, std::string());
    if (_completedTutorials.size() > kMaxCompletedTutorials)
        _completedTutorials.resize(kMaxCompletedTutorials);
}

// Never null: without loaded settings the callers get a default config, so they can search it
// without a check of their own.
std::shared_ptr<TutorialConfig> TutorialService::Config() {
    auto config = ConfigsData::Exists() ? ConfigsData::Tutorial() : nullptr;
    return config ? config : std::make_shared<TutorialConfig>();
}

// ---- Starting and ending ----

void TutorialService::StartTutorial(const std::string& name, bool ignoreCompleted,
                                    int startStepId) {
    if (WasTutorialCompleted(name) && !ignoreCompleted) return;
    auto found = Config()->FindTutorial(name);
    if (!found) {
        engine::Debug::LogWarning(fmt::format("There is no tutorial named {0}.", name));
        return;
    }
    if (found->TutorialSteps().empty()) {
        engine::Debug::LogWarning(fmt::format("The tutorial {0} has no steps.", name));
        return;
    }
    // A running tutorial gives way only to a higher priority: against a running 5, a request with
    // 5 is ignored and one with 6 takes over. This also keeps a tutorial from restarting itself
    // while it runs.
    if (IsTutorialRunning() && _currentTutorialDataConfig->Priority() >= found->Priority()) return;
    ShowNewTutorial(found);
    // A start step applies to the tutorial it was asked for, never to the one it replaces.
    if (startStepId >= 0 && startStepId < static_cast<int>(found->TutorialSteps().size()) &&
        startStepId != _currentTutorialStep) {
        // ShowNewTutorial has already scheduled step 0, which is still waiting for its frames.
        // Setting up again raises _stepToken, so step 0 never acts. A start step out of range
        // leaves the tutorial at step 0.
        _currentTutorialStep = startStepId;
        SetupCurrentTutorialStep();
    }
}

void TutorialService::ShowNewTutorial(std::shared_ptr<TutorialDataConfig> config) {
    // A replaced tutorial is not recorded as completed and can be started again, but
    // OnTutorialCompleted still runs with its name.
    CompleteCurrentTutorial(false);
    _currentTutorialDataConfig = std::move(config);
    _currentTutorialStep = 0;
    // Stopping cancelled the old source for good, so each run needs a fresh one. Continuations of
    // the old run keep the old token and stay cancelled.
    _runCancel = engine::CancellationTokenSource();
    _currentTutorialWindow = engine::Ref<TutorialWindow>(
        &Service::UI().CreateWindow<TutorialWindow>(WindowGroup::Overlay));
    SetupCurrentTutorialStep();
}

bool TutorialService::WasTutorialCompleted(const std::string& tutorialName) const {
    return std::find(_completedTutorials.begin(), _completedTutorials.end(), tutorialName) !=
           _completedTutorials.end();
}

void TutorialService::ResetTutorialCompletion(const std::string& tutorialName) {
    auto it = std::find(_completedTutorials.begin(), _completedTutorials.end(), tutorialName);
    if (it != _completedTutorials.end()) _completedTutorials.erase(it);
}

void TutorialService::StopTutorial() {
    const bool wasRunning = IsTutorialRunning();
    // The state, the step token and the run are ended before the windows close, because closing a
    // lesson window resumes its waiter, whose continuation must find the run over.
    _currentTutorialDataConfig = nullptr;
    _currentTutorialStep = 0;
    ++_stepToken;
    _runCancel.Cancel();
    // A repeated stop ends here and leaves the board and the input of the screens alone.
    if (!wasRunning && !_currentTutorialWindow) return;
    if (Board* board = CurrentBoard()) {
        board->SetForcedDragPosition(std::nullopt, std::nullopt);
        board->LockPurchasingForTutorial(false);
    }
    if (auto* ui = Service::TryGet<UIService>()) {
        ui->TryClose<ClickTutorialWindow>();
        ui->TryClose<DragDropTutorialWindow>();
        ui->TryClose<ImageTutorialWindow>();
        ui->TryClose<VideoTutorialWindow>();
        // The guided tap or drag took the input of the screens below.
        tutorial_points::SetDefaultInput(true);
    }
    // Only a pause made by a tutorial step is lifted; one made elsewhere stays.
    if (_pausedByTutorial) UnpauseGame();
    if (TutorialWindow* w = _currentTutorialWindow.get()) w->LockUIInputWithCover(false);
    _currentTutorialWindow = nullptr;
    if (auto* ui = Service::TryGet<UIService>()) ui->TryClose<TutorialWindow>();
}

void TutorialService::CompleteCurrentTutorial(bool withSave) {
    if (!IsTutorialRunning()) return;
    // Copied, because StopTutorial drops the config that owns the name and the event below still
    // needs it.
    const std::string name = _currentTutorialDataConfig->name;
    if (withSave) {
        _completedTutorials.push_back(name);
        if (auto* save = Service::TryGet<SaveService>()) save->SaveGame("DefaultSave");
    }
    StopTutorial();
    // Invoked last, so a listener can start another tutorial at once without having it stopped by
    // this call.
    OnTutorialCompleted.Invoke(name);
}

void TutorialService::OnGameEnded(bool) {
    // Won or lost makes no difference here; only a tutorial whose config asks for it stops at the
    // battle's end.
    if (!IsTutorialRunning() || !_currentTutorialDataConfig->CancelWhenInProgressOnBattleEnd)
        return;
    StopTutorial();
}

void TutorialService::OnStateChanged(GameState newState, GameState) {
    // A level's end takes its tutorial with it, so no overlay stays over the results or the lobby.
    if ((newState == GameState::Won || newState == GameState::Lost) && IsTutorialRunning()) {
        engine::Debug::LogWarning(fmt::format("The tutorial {0} stopped with the end of the level.",
                                              _currentTutorialDataConfig->name));
        StopTutorial();
    }
}

// ---- Steps ----

const TutorialStep* TutorialService::CurrentTutorialStepData() const {
    if (!IsTutorialRunning()) return nullptr;
    const auto& steps = _currentTutorialDataConfig->TutorialSteps();
    // SetNextTutorialStep raises the index before it checks the end, so the range is checked here
    // as well.
    if (_currentTutorialStep < 0 || _currentTutorialStep >= static_cast<int>(steps.size()))
        return nullptr;
    return &steps[static_cast<size_t>(_currentTutorialStep)];
}

void TutorialService::SetNextTutorialStep() {
    if (!IsTutorialRunning()) return;
    // With three steps, going from index 2 to 3 passes the end, and the tutorial completes and is
    // saved.
    ++_currentTutorialStep;
    if (_currentTutorialStep < static_cast<int>(_currentTutorialDataConfig->TutorialSteps().size()))
        SetupCurrentTutorialStep();
    else CompleteCurrentTutorial(true);
}

TutorialService::Continuation TutorialService::Next() {
    // Good for one step: the first call raises _stepToken, by the next setup or by the stop, so a
    // second call finds its number out of date.
    const uint64_t token = _stepToken;
    // The run's token outlives the service: a window or dialog that ends after the run stopped,
    // or after the service went, finds it cancelled and touches nothing.
    const engine::CancellationToken run = _runCancel.Token();
    return [this, token, run] {
        // The run is checked first, because IsCurrent already needs a living service.
        if (!run.IsCancellationRequested() && IsCurrent(token)) SetNextTutorialStep();
    };
}

TutorialService::Continuation TutorialService::NextOfRun() {
    // Bound to the run and not to the step, so it still works after another continuation has moved
    // the tutorial on. Two of them made at step 3 lead to step 4 and then to step 5.
    const engine::CancellationToken run = _runCancel.Token();
    // Shared by copies of the continuation, so together they move on once at most.
    auto done = std::make_shared<bool>(false);
    return [this, run, done] {
        if (*done || run.IsCancellationRequested()) return;
        *done = true;
        SetNextTutorialStep();
    };
}

void TutorialService::SetupCurrentTutorialStep() {
    // From here on, the waiting routine and the Next continuations of the earlier step are out of
    // date.
    const uint64_t token = ++_stepToken;
    if (TutorialWindow* w = _currentTutorialWindow.get()) w->ResetMask();
    ValidateTutorialButtons();
    // Returns while the step still waits for its frames, so a chain of immediate steps, such as a
    // pause followed by hiding the joystick, does not nest calls.
    engine::Forget(RunStep(token));
}

engine::Task<> TutorialService::RunStep(uint64_t token) {
    // Two frames let the screens of the previous step settle (a window that opened on its tap).
    co_await engine::DelayFrame(2, _runCancel.Token());
    if (!IsCurrent(token)) co_return;
    if (const TutorialStep* step = CurrentTutorialStepData()) ActOnStep(*step);
}

void TutorialService::ActOnStep(const TutorialStep& step) {
    // A kind that acts at once calls its continuation here; the others pass it to the window,
    // dialog or wait that ends the step.
    switch (step.UITutorialInteractionType()) {
        case Kind::Tap:
        case Kind::Scroll_And_Tap:
            // Highlight uses this continuation only when it has nothing to point at.
            Highlight(step, Next());
            break;
        case Kind::Narrative:
            PlayTutorialDialog(step.DialogName, Next());
            break;
        case Kind::Narrative_And_Highlight: {
            // The dialog's end and the tap on the hole each move the tutorial on by one step. A
            // missing dialog ends at once, and the hole is still shown after it.
            const TutorialStep highlighted = step;
            // The step is copied and this continuation made before the dialog starts. A missing
            // dialog ends inside the call, which can finish the tutorial, release its config and
            // let a listener start another run; the token must belong to this one.
            Continuation instead = NextOfRun();
            PlayTutorialDialog(highlighted.DialogName, NextOfRun());
            // If the dialog ended at once and this was the last step, there is no tutorial left to
            // highlight for.
            if (IsTutorialRunning()) Highlight(highlighted, std::move(instead));
            break;
        }
        case Kind::WaitForManualStep:
            // No continuation is made, so the tutorial stays on this step until
            // SetNextTutorialStep is called from elsewhere or the tutorial stops.
            break;
        case Kind::VideoTutorial:
            ShowVideoTutorialPopup(step.VideoTutorialName, Next());
            break;
        case Kind::ImageTutorial:
            ShowImageTutorialPopup(step.ImageTutorialName, Next());
            break;
        case Kind::PauseGame:
            PauseGame();
            Next()();
            break;
        case Kind::UnpauseGame:
            UnpauseGame();
            Next()();
            break;
        case Kind::LockUIInput:
            LockUiInput(step.Duration, Next());
            break;
        case Kind::DisableTutorialClickBlocker:
            SetClickBlocker(false);
            Next()();
            break;
        case Kind::ReenableTutorialClickBlocker:
            SetClickBlocker(true);
            Next()();
            break;
        case Kind::Delay:
            Delay(Next());
            break;
        case Kind::HideJoystick:
            // A missing joystick service does not hold the tutorial up; the step moves on all the
            // same.
            if (auto* joystick = Service::TryGet<JoystickService>()) joystick->DisableJoystick();
            Next()();
            break;
        case Kind::ShowJoystick:
            if (auto* joystick = Service::TryGet<JoystickService>()) joystick->EnableJoystick();
            Next()();
            break;
        case Kind::DragDropOnHexMap:
            DragDropOnHexMap(step.HexDragStartCoords, step.HexDragEndCoords, Next());
            break;
        case Kind::ClickOnHexMap:
            ClickOnHexMap(step.HexClickCoords, Next());
            break;
        case Kind::LockPurchasingCells:
        case Kind::UnlockPurchasingCells:
            // Both kinds share this branch: the comparison gives true for locking and false for
            // unlocking.
            if (Board* board = CurrentBoard())
                board->LockPurchasingForTutorial(step.UITutorialInteractionType() ==
                                                 Kind::LockPurchasingCells);
            else engine::Debug::LogWarning("A tutorial step locks the cells of a missing board.");
            Next()();
            break;
        default:
            engine::Debug::LogWarning("A tutorial step of an unknown kind is skipped.");
            // Moving on keeps a step the switch does not know from stalling the tutorial.
            Next()();
            break;
    }
}

void TutorialService::Highlight(const TutorialStep& step, const Continuation& instead) {
    TutorialButton* button = FindTutorialButton(step.ButtonName);
    TutorialWindow* window = _currentTutorialWindow.get();
    // A step that sets its own mask size can be shown without a button, so a null button may reach
    // the window.
    if (!window || (!button && !step.OverrideInvertedMaskSize)) {
        // Nothing to point at: a hole of no size would cover the screen for good. The tutorial
        // moves on as the tap would have moved it.
        engine::Debug::LogWarning(
            fmt::format("No button {0} for the tutorial step; the step is skipped.",
                        ToString(step.ButtonName)));
        instead();
        return;
    }
    window->HighlightTutorialButton(button, step);
}

// ---- Buttons ----

void TutorialService::AddTutorialButton(TutorialButton& button) {
    _tutorialButtons.emplace_back(&button);
}

void TutorialService::RemoveTutorialButton(TutorialButton& button) {
    // Compared by address, so another button with the same name keeps its entry.
    auto it =
        std::find_if(_tutorialButtons.begin(), _tutorialButtons.end(),
                     [&](const engine::Ref<TutorialButton>& r) { return r.get() == &button; });
    if (it != _tutorialButtons.end()) _tutorialButtons.erase(it);
}

void TutorialService::ValidateTutorialButtons() {
    // Runs from the back, so erasing shifts only entries already visited. For three entries the
    // index goes 2, 1, 0, and the test before the decrement ends the loop without wrapping below
    // zero.
    for (size_t i = _tutorialButtons.size(); i-- > 0;)
        if (!_tutorialButtons[i])
            _tutorialButtons.erase(_tutorialButtons.begin() + static_cast<long>(i));
}

TutorialButton* TutorialService::FindTutorialButton(game::ButtonName name) const {
    // If several live buttons share a name, the one registered first is used.
    for (const auto& r : _tutorialButtons)
        if (TutorialButton* b = r.get(); b && b->ButtonName() == name) return b;
    return nullptr;
}

// ---- Step actions ----

void TutorialService::PauseGame() {
    if (auto* flow = Service::TryGet<GameFlowService>()) flow->PauseGame();
    // Remembered so that StopTutorial can resume the game when the tutorial ends before its own
    // unpause step.
    _pausedByTutorial = true;
}

void TutorialService::UnpauseGame() {
    if (auto* flow = Service::TryGet<GameFlowService>()) flow->UnpauseGame();
    _pausedByTutorial = false;
}

void TutorialService::SetClickBlocker(bool active) const {
    if (TutorialWindow* w = _currentTutorialWindow.get()) w->EnableClickBlocker(active);
}

void TutorialService::LockCover(bool isLock) const {
    if (TutorialWindow* w = _currentTutorialWindow.get()) w->LockUIInputWithCover(isLock);
}

void TutorialService::LockUiInput(float duration, Continuation callback) {
    // WaitThen lifts the cover when the time is up; if the run is stopped before that,
    // StopTutorial lifts it.
    LockCover(true);
    engine::Forget(WaitThen(duration, true, std::move(callback)));
}

void TutorialService::Delay(Continuation callback) {
    // The duration is read now, from the step being acted on; with no current step the wait is 0.
    const TutorialStep* step = CurrentTutorialStepData();
    engine::Forget(WaitThen(step ? step->Duration : 0.0f, false, std::move(callback)));
}

// Seconds are cut down to whole milliseconds: 0.25 gives 250, and a negative duration gives 0.
engine::Task<> TutorialService::WaitThen(float seconds, bool uncover, Continuation callback) {
    // Waits run in game time: they stand still while the game is paused, so a lesson that waits
    // for the game to move on sees it move.
    const int ms = static_cast<int>(std::max(0.0f, seconds) * 1000.0f);
    // Copied into the coroutine, because the service and its _runCancel may be gone when the wait
    // ends.
    const engine::CancellationToken run = _runCancel.Token();
    co_await engine::Delay(ms, engine::DelayType::DeltaTime, run);
    if (run.IsCancellationRequested()) co_return;
    // The cover goes before the callback, so a step that follows can set its own.
    if (uncover) LockCover(false);
    callback();
}

void TutorialService::DragDropOnHexMap(glm::ivec2 start, glm::ivec2 end, Continuation callback) {
    Board* board = CurrentBoard();
    if (!board) {
        engine::Debug::LogWarning("A guided drag without a board is skipped.");
        callback();
        return;
    }
    // While the guided drag is shown the cover replaces the click blocker; the end of the drag
    // swaps them back.
    SetClickBlocker(false);
    LockCover(true);
    // The board is limited to this drag before the window invites the player to make it.
    board->SetForcedDragPosition(start, end);
    auto& window = Service::UI().CreateWindow<DragDropTutorialWindow>(WindowGroup::Overlay);
    window.SetupHexDrag(start, end);
    const uint64_t token = _stepToken;
    const engine::CancellationToken run = _runCancel.Token();
    window.OnDragEnded.Add([this, token, run, callback] {
        if (run.IsCancellationRequested() || !IsCurrent(token)) return;
        // The board is looked up again, since the one from the start of the step may no longer be
        // current.
        if (Board* b = CurrentBoard()) b->SetForcedDragPosition(std::nullopt, std::nullopt);
        SetClickBlocker(true);
        LockCover(false);
        // Called last, so the next step starts with the drag limit, blocker and cover already
        // restored.
        callback();
    });
}

void TutorialService::ClickOnHexMap(glm::ivec2 coords, Continuation callback) {
    if (!CurrentBoard()) {
        engine::Debug::LogWarning("A guided tap without a board is skipped.");
        callback();
        return;
    }
    SetClickBlocker(false);
    LockCover(true);
    auto& window = Service::UI().CreateWindow<ClickTutorialWindow>(WindowGroup::Overlay);
    const uint64_t token = _stepToken;
    const engine::CancellationToken run = _runCancel.Token();
    // The window runs this on the tap, before it passes the tap on to the board.
    window.SetupHexClick(coords, [this, token, run, callback] {
        if (run.IsCancellationRequested() || !IsCurrent(token)) return;
        // This can complete the tutorial, and StopTutorial then lifts the cover and drops the
        // window itself.
        callback();
        // The next step may already have set its own blocker and cover; only a tutorial still
        // running gets them back.
        if (!IsTutorialRunning()) return;
        SetClickBlocker(true);
        LockCover(false);
    });
}

template <typename Window, typename Data>
void TutorialService::ShowLessonPopup(const Data* data, const char* kind, const char* name,
                                      Continuation callback) {
    // A lesson missing from the settings counts as seen, so the tutorial goes on without a pop-up.
    if (!data) {
        engine::Debug::LogWarning(
            fmt::format("There is no {0} lesson {1}; the step is skipped.", kind, name));
        callback();
        return;
    }
    auto& window = Service::UI().CreateWindow<Window>(WindowGroup::Overlay);
    window.Init(*data);
    // The task is taken from the window here, so the waiter needs no reference to the window
    // itself.
    engine::Forget(AwaitLesson(window.CloseTask(), std::move(callback)));
}

void TutorialService::ShowVideoTutorialPopup(VideoTutorialName name, Continuation callback) {
    // The config pointer returned by Config() lives until the end of this whole statement, which
    // holds the config while the pop-up is filled from its data. Fetching the data in a statement
    // of its own would drop that hold.
    ShowLessonPopup<VideoTutorialWindow>(Config()->GetVideoTutorialData(name), "video",
                                         ToString(name), std::move(callback));
}

void TutorialService::ShowImageTutorialPopup(ImageTutorialName name, Continuation callback) {
    ShowLessonPopup<ImageTutorialWindow>(Config()->GetImageTutorialData(name), "image",
                                         ToString(name), std::move(callback));
}

// Uses no member of the service, so it may resume after the service has gone. It does not ask why
// the window closed: after a StopTutorial the continuation from Next finds its run cancelled and
// does nothing.
engine::Task<> TutorialService::AwaitLesson(engine::Task<> closed, Continuation callback) {
    co_await closed;
    callback();
}

}  // namespace game
