// The tutorial service over the real window framework and the HUD: which requests start a
// tutorial, steps advancing once each, completions saved, the overlay's hole over a tagged button
// (drawn and tapped offscreen), the lesson pop-ups, and what a stop or a late continuation leaves.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/ConfigPath.h"
#include "game/flow/tutorial/TutorialConfig.h"
#include "game/onboarding/narrative/NarrativeDialogConfig.h"
#include "game/onboarding/narrative/NarrativeGlobalConfig.h"
#include "game/onboarding/narrative/NarrativeService.h"
#include "game/onboarding/narrative/SlideIn.h"
#include "game/onboarding/tutorial/ClickTutorialWindow.h"
#include "game/onboarding/tutorial/ImageTutorialWindow.h"
#include "game/onboarding/tutorial/TutorialService.h"
#include "game/onboarding/tutorial/TutorialWindow.h"
#include "game/onboarding/tutorial/VideoTutorialWindow.h"
#include "game/screens/GameplayWindow.h"
#include "tests/game/screens/ScreensFixture.h"
#include "tests/support/TutorialPlayer.h"

namespace {

using namespace game;
using hexpulse::test::UiDriver;
using Kind = game::UITutorialInteractionType;
constexpr int kSecond = 64;

TutorialStep Step(Kind kind) {
    TutorialStep s;
    s._uiTutorialInteractionType = kind;
    return s;
}

TutorialStep Tap(ButtonName name) {
    TutorialStep s = Step(Kind::Tap);
    s.ButtonName = name;
    return s;
}

TutorialStep Wait(Kind kind, float seconds) {
    TutorialStep s = Step(kind);
    s.Duration = seconds;
    return s;
}

std::shared_ptr<TutorialDataConfig> Tutorial(const std::string& name, int priority,
                                             std::vector<TutorialStep> steps) {
    auto t = std::make_shared<TutorialDataConfig>();
    t->name = name;
    t->_priority = priority;
    t->_tutorialSteps = std::move(steps);
    return t;
}

// Tutorials of this test in place of the shipped ones (the shipped lessons stay).
void UseTestTutorials() {
    const TutorialStep manual = Step(Kind::WaitForManualStep);
    TutorialStep highlight = Step(Kind::Narrative_And_Highlight);
    highlight.ButtonName = ButtonName::BattleStageButton;
    TutorialStep clip = Step(Kind::VideoTutorial);
    clip.VideoTutorialName = VideoTutorialName::DraggingUnits;
    ConfigsData::Tutorial()->tutorialDataConfigs = {
        Tutorial("A", 5, {manual}),
        Tutorial("B", 5, {manual}),
        Tutorial("C", 6, {manual, manual}),
        Tutorial("Empty", 9, {}),
        Tutorial("Quick", 1, {Step(Kind::PauseGame), Step(Kind::UnpauseGame)}),
        Tutorial("PausedDelay", 1,
                 {Step(Kind::PauseGame), Wait(Kind::Delay, 0.5f), Step(Kind::UnpauseGame)}),
        Tutorial("PausedLock", 1,
                 {Step(Kind::PauseGame), Wait(Kind::LockUIInput, 0.5f), Step(Kind::UnpauseGame)}),
        Tutorial("Slow", 1, {Wait(Kind::Delay, 1.0f), manual}),
        Tutorial("StartBattle", 1, {Tap(ButtonName::BattleStageButton)}),
        Tutorial("NoButton", 1, {Tap(ButtonName::SampleButton), manual}),
        Tutorial("Lesson", 1, {Step(Kind::ImageTutorial), manual}),
        Tutorial("Clip", 1, {clip, manual}),
        Tutorial("Highlight", 1, {highlight, manual, manual}),
    };
}

class TutorialServiceTest : public hexpulse::test::ScreensFixture {
protected:
    TutorialServiceTest() : tutorials(Add<TutorialService>()) {
        UseTestTutorials();
        tutorials.OnTutorialCompleted.Add([this](const std::string& n) { ended.push_back(n); });
    }

    std::string Running() const {
        const TutorialDataConfig* t = tutorials.CurrentTutorial();
        return t ? t->name : "";
    }
    template <typename T>
    static T* Open() {
        return hexpulse::test::TutorialPlayer::Open<T>();
    }
    GameplayWindow& Hud() {
        Service::GameFlow().SetState(GameState::Prepare);
        GameplayWindow& hud = Service::UI().CreateWindow<GameplayWindow>(WindowGroup::Default);
        app.Step(2);
        return hud;
    }
    static bool DefaultInteractable() {
        engine::Canvas* canvas = Service::UI().GetCanvas(WindowGroup::Default);
        auto* group = canvas ? canvas->GetComponent<engine::CanvasGroup>() : nullptr;
        return group && group->interactable();
    }

    TutorialService& tutorials;
    std::vector<std::string> ended;
};

TEST_F(TutorialServiceTest, ARequestStartsATutorialOnlyByTheStartRule) {
    const struct {
        const char* running;  // started first ("" for none)
        const char* request;
        bool completedBefore;
        const char* expected;  // running afterwards
        std::vector<std::string> ended;
    } cases[] = {
        {"", "A", false, "A", {}},
        {"A", "B", false, "A", {}},     // an equal priority does not replace
        {"A", "C", false, "C", {"A"}},  // a higher one does; A ends unmarked
        {"", "A", true, "", {}},        // completed before
        {"A", "Z", false, "A", {}},     // unknown: a warning, nothing else
        {"", "Empty", false, "", {}},   // no steps: a warning, nothing else
    };
    for (const auto& c : cases) {
        tutorials.StopTutorial();
        tutorials._completedTutorials.clear();
        if (c.completedBefore) tutorials._completedTutorials.push_back(c.request);
        if (*c.running) tutorials.StartTutorial(c.running, false, -1);
        ended.clear();
        tutorials.StartTutorial(c.request, false, -1);
        app.Step(3);
        EXPECT_EQ(Running(), c.expected) << c.running << " then " << c.request;
        EXPECT_EQ(ended, c.ended) << c.running << " then " << c.request;
        EXPECT_EQ(tutorials.CurrentTutorialStep(), 0) << c.request;
        EXPECT_EQ(Open<TutorialWindow>() != nullptr, *c.expected != 0) << c.request;
        EXPECT_EQ(std::count(tutorials._completedTutorials.begin(),
                             tutorials._completedTutorials.end(), "A"),
                  c.completedBefore ? 1 : 0);
    }
    EXPECT_TRUE(app.log().Contains(engine::LogType::Warning, "There is no tutorial named Z."));
    EXPECT_TRUE(app.log().Contains(engine::LogType::Warning, "The tutorial Empty has no steps."));
    // Asked to run again, a completed one runs and is recorded a second time.
    tutorials.StopTutorial();
    tutorials.StartTutorial("A", true, -1);
    EXPECT_EQ(Running(), "A");
}

TEST_F(TutorialServiceTest, ACompletedTutorialIsSavedAndNotStartedAgainAfterAReload) {
    tutorials.StartTutorial("Quick", false, -1);
    // Each step waits two frames before it acts, so even immediate steps take their frames.
    app.Step(3);
    EXPECT_EQ(Running(), "Quick");
    EXPECT_TRUE(Service::GameFlow().IsPaused);
    ASSERT_TRUE(app.StepUntil([&] { return !tutorials.IsTutorialRunning(); }, 8));
    EXPECT_FALSE(Service::GameFlow().IsPaused);
    EXPECT_EQ(ended, (std::vector<std::string>{"Quick"}));
    EXPECT_EQ(tutorials._completedTutorials, (std::vector<std::string>{"Quick"}));
    ASSERT_TRUE(std::filesystem::exists(SaveFile()));
    app.Step(2);
    EXPECT_EQ(Open<TutorialWindow>(), nullptr);

    // A later run of the game reads it back and does not show it again.
    Service::Create();
    Add<SaveService>();
    auto& reloaded = Add<TutorialService>();
    LoadSave();
    EXPECT_TRUE(reloaded.WasTutorialCompleted("Quick"));
    EXPECT_FALSE(reloaded.WasTutorialCompleted("quick"));
    reloaded.StartTutorial("Quick", false, -1);
    EXPECT_FALSE(reloaded.IsTutorialRunning());
}

TEST_F(TutorialServiceTest, WaitsStandStillWhileTheGameIsPausedAndLateContinuationsMoveNothing) {
    // The waits run in game time: after the tutorial's own pause they hold until time runs again.
    const struct {
        const char* tutorial;
        bool covered;  // a LockUIInput wait covers the screen while it lasts
    } cases[] = {{"PausedDelay", false}, {"PausedLock", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tutorial);
        tutorials.StopTutorial();
        tutorials.StartTutorial(c.tutorial, false, -1);
        app.Step(6);
        ASSERT_EQ(tutorials.CurrentTutorialStep(), 1);
        ASSERT_TRUE(Service::GameFlow().IsPaused);
        app.Step(3 * kSecond);
        EXPECT_EQ(tutorials.CurrentTutorialStep(), 1) << "a wait ended inside the pause";
        TutorialWindow* overlay = Open<TutorialWindow>();
        ASSERT_NE(overlay, nullptr);
        const auto* hole =
            overlay->_invertedMaskImage->gameObject().GetComponent<engine::RectTransform>();
        EXPECT_EQ(overlay->_maskHolder->gameObject().activeSelf() && hole->sizeDelta().x == 0.0f,
                  c.covered);
        // Time runs again: the half-second wait ends, the unpause step follows, the tutorial ends.
        Service::GameFlow().UnpauseGame();
        app.Step(kSecond / 2 - 4);
        EXPECT_EQ(tutorials.CurrentTutorialStep(), 1);
        EXPECT_TRUE(app.StepUntil([&] { return !tutorials.IsTutorialRunning(); }, 12));
        EXPECT_TRUE(tutorials.WasTutorialCompleted(c.tutorial));
    }
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // A replaced tutorial's wait ends later and advances nobody.
    tutorials.StartTutorial("Slow", false, -1);
    app.Step(3);
    tutorials.StartTutorial("C", false, -1);
    app.Step(2 * kSecond);
    EXPECT_EQ(Running(), "C");
    EXPECT_EQ(tutorials.CurrentTutorialStep(), 0);
    // Advancing with nothing running is harmless.
    tutorials.StopTutorial();
    tutorials.SetNextTutorialStep();
    EXPECT_FALSE(tutorials.IsTutorialRunning());
}

TEST_F(TutorialServiceTest, TheHoleLiesOverTheTaggedButtonWhichItsTapPresses) {
    Hud();
    tutorials.StartTutorial("StartBattle", false, -1);
    TutorialWindow* overlay = nullptr;
    ASSERT_TRUE(app.StepUntil([&] { return (overlay = Open<TutorialWindow>()) != nullptr; }, 4));
    engine::GameObject* next = UiDriver::Find("NextStageButton");
    engine::GameObject* explore = UiDriver::Find("ExploreButton");
    ASSERT_TRUE(next && explore);
    // Before the hole has settled and the hand shows, no tap gets through.
    app.Step(kSecond / 4);
    EXPECT_FALSE(overlay->_invertedMaskButton->interactable());
    EXPECT_FALSE(ui.ClickButton("NextStageButton"));
    ASSERT_TRUE(
        app.StepUntil([&] { return overlay->_invertedMaskButton->interactable(); }, kSecond));
    EXPECT_TRUE(overlay->_bouncingHandImage->gameObject().activeInHierarchy());

    // Drawn: the button shows bright through the hole, the explore button lies under the dim.
    app.Step(kSecond);
    render.RenderFrame();
    const glm::vec2 nextAt = *UiDriver::ScreenCenter(*next);
    const glm::vec2 exploreAt = *UiDriver::ScreenCenter(*explore);
    const auto bright = render.ReadPixel(int(nextAt.x) - 150, int(nextAt.y) + 20);
    const auto dimmed = render.ReadPixel(int(exploreAt.x), int(exploreAt.y) + 40);
    ASSERT_TRUE(bright && dimmed);
    EXPECT_GT(bright->g, 150) << "the start button is dimmed";
    EXPECT_LT(int(dimmed->r) + dimmed->g + dimmed->b, 200) << "the explore button is not dimmed";
    if (const char* dir = std::getenv("HEXPULSE_SHOTS"))
        render.SaveScreenshot(std::filesystem::path(dir) / "tutorial-hole.png");

    // A tap outside the hole is taken by the overlay; one inside presses the real button.
    ui.Tap(exploreAt);
    EXPECT_EQ(Service::GameFlow().State, GameState::Prepare);
    ui.Tap(nextAt);
    EXPECT_EQ(Service::GameFlow().State, GameState::Gameplay);
    EXPECT_TRUE(app.StepUntil([&] { return !tutorials.IsTutorialRunning(); }, 4));
    EXPECT_TRUE(tutorials.WasTutorialCompleted("StartBattle"));
}

TEST_F(TutorialServiceTest, AStepAdvancesOnceAndMissingButtonsOrLessonsAreSkipped) {
    Hud();
    // A dialog with a hole: the missing dialog ends at once and moves on one step; the hole still
    // shows, and its tap moves on one more.
    tutorials.StartTutorial("Highlight", false, -1);
    app.Step(3);
    EXPECT_EQ(tutorials.CurrentTutorialStep(), 1);
    TutorialWindow* overlay = nullptr;
    ASSERT_TRUE(app.StepUntil(
        [&] {
            overlay = Open<TutorialWindow>();
            return overlay && overlay->_invertedMaskButton->interactable();
        },
        2 * kSecond));
    EXPECT_EQ(tutorials.CurrentTutorialStep(), 1);
    ui.Tap(*UiDriver::ScreenCenter(overlay->_invertedMaskButton->gameObject()));
    app.Step(4);
    EXPECT_EQ(tutorials.CurrentTutorialStep(), 2);
    EXPECT_EQ(Running(), "Highlight");

    // No button of that name: a warning and the next step.
    tutorials.StopTutorial();
    tutorials.StartTutorial("NoButton", false, -1);
    app.Step(4);
    EXPECT_EQ(tutorials.CurrentTutorialStep(), 1);
    EXPECT_TRUE(app.log().Contains(engine::LogType::Warning,
                                   "No button SampleButton for the tutorial step"));

    // A lesson without its record: a warning and the next step.
    ConfigsData::Tutorial()->ImageTutorialData.clear();
    tutorials.StopTutorial();
    tutorials.StartTutorial("Lesson", false, -1);
    app.Step(4);
    EXPECT_EQ(tutorials.CurrentTutorialStep(), 1);
    EXPECT_EQ(Open<ImageTutorialWindow>(), nullptr);
}

// A dialog with a hole that plays: the dialog covers the hole while it runs, and its end moves
// the tutorial on by exactly one step.
TEST_F(TutorialServiceTest, ADialogWithAHoleMovesOnOnceWhenItsDialogEnds) {
    Add<NarrativeService>();
    auto dialog = std::make_shared<NarrativeDialogConfig>();
    dialog->ID = "Waiting";
    auto pause = std::make_shared<SlideIn>();
    pause->Duration = 2.0f;
    dialog->NarrativeSteps = {pause};
    ConfigsData::NarrativeGlobalConfig()->Dialogs.push_back(dialog);
    TutorialStep talk = Step(Kind::Narrative_And_Highlight);
    talk.DialogName = "Waiting";
    talk.ButtonName = ButtonName::BattleStageButton;
    ConfigsData::Tutorial()->tutorialDataConfigs.push_back(
        Tutorial("Talk", 1, {talk, Step(Kind::WaitForManualStep), Step(Kind::WaitForManualStep)}));
    Hud();
    tutorials.StartTutorial("Talk", false, -1);
    app.Step(kSecond);
    // A tap on the hole's place meets the dialog above it.
    TutorialWindow* overlay = Open<TutorialWindow>();
    ASSERT_NE(overlay, nullptr);
    ui.Tap(*UiDriver::ScreenCenter(overlay->_invertedMaskButton->gameObject()));
    EXPECT_EQ(tutorials.CurrentTutorialStep(), 0);
    EXPECT_EQ(Service::GameFlow().State, GameState::Prepare);
    ASSERT_TRUE(app.StepUntil([&] { return tutorials.CurrentTutorialStep() != 0; }, 2 * kSecond));
    app.Step(kSecond);
    EXPECT_EQ(tutorials.CurrentTutorialStep(), 1);
}

TEST_F(TutorialServiceTest, ALessonClosesByItsButtonAndAStopLeavesNothingLocked) {
    tutorials.StartTutorial("Lesson", false, -1);
    ImageTutorialWindow* lesson = nullptr;
    ASSERT_TRUE(
        app.StepUntil([&] { return (lesson = Open<ImageTutorialWindow>()) != nullptr; }, 4));
    const ImageTutorialData* data =
        ConfigsData::Tutorial()->GetImageTutorialData(ImageTutorialName::WinConditions);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(lesson->titleText->text(), data->Title);
    EXPECT_EQ(lesson->descriptionText->text(), data->Description);
    ui.Tap(*UiDriver::ScreenCenter(lesson->closeButton->gameObject()));
    app.Step(4);
    EXPECT_EQ(tutorials.CurrentTutorialStep(), 1);

    // A guided tap's pop-up locks the screens below; a stop closes it and gives them back, and
    // the pop-up's own end would too.
    Service::UI().CreateWindow<ClickTutorialWindow>(WindowGroup::Overlay);
    EXPECT_FALSE(DefaultInteractable());
    tutorials.StopTutorial();
    app.Step(2);
    EXPECT_EQ(Open<ClickTutorialWindow>(), nullptr);
    EXPECT_EQ(Open<TutorialWindow>(), nullptr);
    EXPECT_TRUE(DefaultInteractable());
    Service::UI().CreateWindow<ClickTutorialWindow>(WindowGroup::Overlay);
    Service::UI().TryClose<ClickTutorialWindow>();
    app.Step(2);
    EXPECT_TRUE(DefaultInteractable());
    // A level's end takes a running tutorial with it.
    tutorials.StartTutorial("A", false, -1);
    Service::GameFlow().SetState(GameState::Won);
    EXPECT_FALSE(tutorials.IsTutorialRunning());
    EXPECT_FALSE(tutorials.WasTutorialCompleted("A"));
}

// The lessons as a person sees them: the picture in its frame, the clip playing in a picture of
// the clip's size.
TEST_F(TutorialServiceTest, LessonsShowTheirPictureAndTheirPlayingClip) {
    tutorials.StartTutorial("Lesson", false, -1);
    ImageTutorialWindow* lesson = nullptr;
    ASSERT_TRUE(
        app.StepUntil([&] { return (lesson = Open<ImageTutorialWindow>()) != nullptr; }, 4));
    app.Step(kSecond / 2);
    render.RenderFrame();
    const glm::vec2 picture = *UiDriver::ScreenCenter(lesson->image->gameObject());
    const auto crystal = render.ReadPixel(int(picture.x), int(picture.y));
    ASSERT_TRUE(crystal);
    EXPECT_GT(crystal->b, 200) << "the crystal picture is missing";
    if (const char* dir = std::getenv("HEXPULSE_SHOTS"))
        render.SaveScreenshot(std::filesystem::path(dir) / "tutorial-image-lesson.png");

    tutorials.StopTutorial();
    tutorials.StartTutorial("Clip", false, -1);
    VideoTutorialWindow* video = nullptr;
    ASSERT_TRUE(app.StepUntil([&] { return (video = Open<VideoTutorialWindow>()) != nullptr; }, 4));
    const auto* data =
        ConfigsData::Tutorial()->GetVideoTutorialData(VideoTutorialName::DraggingUnits);
    ASSERT_TRUE(data && data->VideoClip);
    const glm::vec2 clipSize(data->VideoClip->Width, data->VideoClip->Height);
    EXPECT_EQ(video->videoImage->gameObject().GetComponent<engine::RectTransform>()->sizeDelta(),
              clipSize);
    EXPECT_EQ(video->videoFrame->sizeDelta(), clipSize);
    ASSERT_TRUE(video->VideoRenderTexture());
    EXPECT_EQ(video->VideoRenderTexture()->width(), data->VideoClip->Width);
    EXPECT_TRUE(video->videoPlayer->isPlaying());
    // The clip moves: the picture differs between two moments of it.
    auto picturePixels = [&] {
        render.RenderFrame();
        std::vector<uint32_t> px;
        const glm::vec2 c = *UiDriver::ScreenCenter(video->videoImage->gameObject());
        for (int dx = -250; dx <= 250; dx += 10)
            for (int dy = -140; dy <= 140; dy += 10)
                if (auto p = render.ReadPixel(int(c.x) + dx, int(c.y) + dy))
                    px.push_back(p->r << 16 | p->g << 8 | p->b);
        return px;
    };
    app.Step(4);
    const auto early = picturePixels();
    app.Step(kSecond);
    if (const char* dir = std::getenv("HEXPULSE_SHOTS"))
        render.SaveScreenshot(std::filesystem::path(dir) / "tutorial-video-lesson.png");
    EXPECT_NE(early, picturePixels());
}

}  // namespace
