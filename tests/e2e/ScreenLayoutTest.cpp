// Every screen and window of the game, reached as a player reaches it in a whole booted game and
// drawn offscreen at a phone's size and in a landscape window: nothing leaves the screen or the
// scroll view it scrolls in, no two texts lie over one another, no text sticks out of the panel it
// sits on. Scroll views are checked at their top and at their bottom. `HEXPULSE_SHOTS=DIR` keeps a
// picture of each screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/boot/GameContent.h"
#include "game/core/ConfigPath.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/economy/WalletService.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/LevelGroup.h"
#include "game/flow/LevelService.h"
#include "game/flow/tutorial/TutorialConfig.h"
#include "game/onboarding/narrative/NarrativeDialogConfig.h"
#include "game/onboarding/narrative/NarrativeGlobalConfig.h"
#include "game/onboarding/narrative/NarrativeService.h"
#include "game/onboarding/tutorial/ClickTutorialWindow.h"
#include "game/onboarding/tutorial/DragDropTutorialWindow.h"
#include "game/onboarding/tutorial/ImageTutorialWindow.h"
#include "game/onboarding/tutorial/VideoTutorialWindow.h"
#include "game/platform/ServerTimeConfig.h"
#include "game/screens/HomeWindow.h"
#include "game/screens/LevelCompletedWindow.h"
#include "game/screens/LevelFailedWindow.h"
#include "game/ui/UIService.h"
#include "tests/e2e/DrawnReturningGame.h"
#include "tests/support/TestApp.h"
#include "tests/support/TutorialPlayer.h"
#include "tests/support/UiTestHelpers.h"

using namespace game;
using hexpulse::test::UiDriver;

namespace {

constexpr int kSecond = 64;

template <typename T>
bool IsOpen() {
    for (const auto& r : Service::UI().CurrentWindows())
        if (const Window* w = r.get(); w && typeid(*w) == typeid(T) && !w->IsClosing) return true;
    return false;
}
GameState State() { return Service::GameFlow().State; }

class ScreenLayoutTest : public ::testing::TestWithParam<glm::ivec2> {
protected:
    ~ScreenLayoutTest() override {
        ui.reset();
        app.reset();
        ConfigsData::ResetForTests();
        engine::Screen::aspectWidth = engine::Screen::aspectHeight = 0;
        engine::Screen::SetWindowSize(720, 1280);
    }

    // A returning player's game (the lessons done, so none covers the screens), booted into the
    // first level's preparation.
    bool Boot() {
        hexpulse::test::TestAppOptions options;
        options.dataDir = data.path();
        app = std::make_unique<hexpulse::test::TestApp>(options);
        ui = std::make_unique<UiDriver>(app->app());
        renderer = &hexpulse::test::StartDrawnReturningGame(*app, GetParam(), "layout");
        return app->StepUntilReal([] { return InPreparation(); });
    }

    static bool InPreparation() { return hexpulse::test::InFirstPreparation(); }

    // Draws the frame as it stands and checks it; then each scroll view at its top and bottom.
    void Check(const std::string& screen) {
        SCOPED_TRACE(screen);
        app->Step(1);
        Report(screen, "");
        for (engine::ScrollRect* scroll : hexpulse::test::ActiveScrollViews()) {
            const glm::vec2 kept = scroll->normalizedPosition();
            for (const float end : {1.0f, 0.0f}) {
                scroll->SetNormalizedPosition(glm::vec2(scroll->horizontal ? 1.0f - end : 0.0f,
                                                        scroll->vertical ? end : 0.0f));
                app->Step(1);
                Report(screen, std::string(end > 0.5f ? " at the start of " : " at the end of ") +
                                   scroll->gameObject().name());
            }
            scroll->SetNormalizedPosition(kept);
            app->Step(1);
        }
        ++checked;
    }

    void Report(const std::string& screen, const std::string& where) {
        const glm::ivec2 size = GetParam();
        if (const char* dir = std::getenv("HEXPULSE_SHOTS")) {
            std::string file = screen + where;
            for (char& c : file)
                if (c == ' ' || c == '(' || c == ')') c = '-';
            renderer->SaveScreenshot(std::filesystem::path(dir) /
                                     ("layout-" + std::to_string(size.x) + "x" +
                                      std::to_string(size.y) + "-" + file + ".png"));
        }
        const auto drawn = hexpulse::test::DrawnGraphics();
        EXPECT_GT(drawn.size(), 3u) << screen << where << ": hardly anything is drawn";
        for (const std::string& fault : hexpulse::test::LayoutFaults(drawn))
            ADD_FAILURE() << size.x << "x" << size.y << " " << screen << where << ": " << fault;
    }

    // Opens a pop-up over the screen, checks it and closes it again.
    template <typename W>
    void CheckPopUp(const std::string& screen, const std::function<void(W&)>& setUp) {
        W& window = Service::UI().CreateWindow<W>(WindowGroup::Overlay);
        setUp(window);
        app->Step(kSecond);  // faded in
        Check(screen);
        window.Close();
        app->Step(2);
    }

    // Plays a dialog through, checking each line once it is typed out.
    void CheckDialog(const std::shared_ptr<NarrativeDialogConfig>& dialog,
                     const std::string& over) {
        bool done = false;
        Service::Narrative().Play(dialog, [&done] { done = true; });
        engine::GameObject* view = Service::Narrative().ViewObject().get();
        ASSERT_NE(view, nullptr);
        engine::Transform* textAt = view->transform().Find("TextView/Text");
        ASSERT_NE(textAt, nullptr);
        const auto* text = textAt->gameObject().GetComponent<engine::Text>();
        ASSERT_NE(text, nullptr);
        for (int line = 0; !done && line < 20; ++line) {
            // The step's slides and shakes done, the line typed to its end.
            app->Step(kSecond);
            app->StepUntil(
                [&] { return done || text->maxVisibleCharacters() >= text->characterCount(); },
                6 * kSecond);
            app->Step(kSecond / 2);
            if (done) break;
            Check("dialog " + dialog->ID + " over the " + over + " " + std::to_string(line));
            ui->Tap({engine::Screen::width * 0.5f, engine::Screen::height * 0.3f});
        }
        EXPECT_TRUE(done) << dialog->ID << " did not end";
        app->Step(kSecond);
    }

    // A result window hides the level under it: round its panel nothing of the board shows, of
    // its cells or of their health bars.
    void ExpectTheLevelHidden(const std::string& window) {
        engine::GameObject* panel = UiDriver::Find("WindowGroups/Default/" + window + "/Panel");
        ASSERT_NE(panel, nullptr);
        const auto corners =
            static_cast<const engine::RectTransform&>(panel->transform()).worldCorners();
        const engine::PixelRect a = engine::Screen::area();
        for (int j = 0; j < 32; ++j)
            for (int i = 0; i < 12; ++i) {
                const float x = (i + 0.5f) * a.width / 12, y = (j + 0.5f) * a.height / 32;
                if (x > corners[0].x && x < corners[2].x && y > corners[0].y && y < corners[2].y)
                    continue;
                const auto p = renderer->ReadPixel(a.x + static_cast<int>(x),
                                                   a.y + a.height - 1 - static_cast<int>(y));
                ASSERT_TRUE(p.has_value());
                EXPECT_LE(std::max({p->r, p->g, p->b}), 40)
                    << window << ": the level shows through at " << x << "," << y;
            }
    }

    ::testing::AssertionResult Click(const char* path) {
        auto result = ui->ClickButton(path);
        app->Step(4);  // the tab's window has built its lists
        return result;
    }

    hexpulse::test::TempDir data;
    std::unique_ptr<hexpulse::test::TestApp> app;
    std::unique_ptr<UiDriver> ui;
    engine::render::RenderSystem* renderer = nullptr;
    int checked = 0;
};

// One walk through the whole game, a screen at a time. A new screen goes in where the player
// meets it: each step starts where the one before left the game.
TEST_P(ScreenLayoutTest, NoScreenOverlapsOrLeavesItsPlace) {
    ASSERT_TRUE(Boot()) << "the first level did not open";
    const auto tutorial = ConfigsData::Tutorial();
    ASSERT_NE(tutorial, nullptr);

    struct Step {
        std::string name;
        std::function<void()> run;
    };
    const std::vector<Step> walk = {
        {"HUD",
         [&] {
             app->Step(2 * kSecond);  // the stage's pop-up has come and gone
             Check("HUD");
         }},
        {"guided tap",
         [&] {
             CheckPopUp<ClickTutorialWindow>("guided tap", [](ClickTutorialWindow& w) {
                 w.SetupHexClick({2, -1}, nullptr);
             });
         }},
        {"guided drag",
         [&] {
             CheckPopUp<DragDropTutorialWindow>("guided drag", [](DragDropTutorialWindow& w) {
                 w.SetupHexDrag({2, -1}, {1, 1});
             });
         }},
        {"image lessons",
         [&] {
             for (const ImageTutorialData& lesson : tutorial->ImageTutorialData)
                 CheckPopUp<ImageTutorialWindow>("image lesson " + lesson.Title,
                                                 [&](ImageTutorialWindow& w) { w.Init(lesson); });
         }},
        {"video lessons",
         [&] {
             for (const VideoTutorialData& lesson : tutorial->VideoTutorialData)
                 CheckPopUp<VideoTutorialWindow>("video lesson " + lesson.Title,
                                                 [&](VideoTutorialWindow& w) { w.Init(lesson); });
         }},
        {"dialogs",
         [&] {
             for (const auto& dialog : ConfigsData::NarrativeGlobalConfig()->Dialogs)
                 CheckDialog(dialog, "HUD");
         }},
        {"HUD in battle and after a wave",
         [&] {
             ASSERT_TRUE(Click("NextStageButton"));
             app->Step(kSecond / 2);  // the stage's pop-up at its full size
             Check("HUD battle");
             LevelGroup* group = Service::Level().CurrentLevelGroup.get();
             ASSERT_NE(group, nullptr);
             group->Win();  // the wave's last enemy falls
             ASSERT_EQ(State(), GameState::WaveComplete);
             app->Step(kSecond / 2);
             Check("HUD wave completed");
             ASSERT_TRUE(app->StepUntil([] { return InPreparation(); }, 10 * kSecond));
         }},
        {"results (won)",
         [&] {
             Service::GameFlow().StartBattle();
             Service::GameFlow().WinGame();
             ASSERT_TRUE(
                 app->StepUntil([] { return IsOpen<LevelCompletedWindow>(); }, 4 * kSecond));
             app->Step(kSecond);
             Check("results (won)");
             ExpectTheLevelHidden("LevelCompletedWindow");
         }},
        {"lobby",
         [&] {
             ASSERT_TRUE(Click("ContinueButton"));
             ASSERT_TRUE(app->StepUntilReal(
                 [] { return State() == GameState::Lobby && IsOpen<HomeWindow>(); }));
             app->Step(kSecond);
             Check("lobby play");
         }},
        {"dialogs over the lobby",
         [&] {
             for (const auto& dialog : ConfigsData::NarrativeGlobalConfig()->Dialogs)
                 CheckDialog(dialog, "lobby");
         }},
        {"settings",
         [&] {
             // The home screen's own button, over the play tab.
             ASSERT_TRUE(Click("SettingsButton"));
             Check("settings");
             ASSERT_TRUE(Click("CloseButton"));
         }},
        {"shop",
         [&] {
             ASSERT_TRUE(Click("ShopTab"));
             Check("shop");
             // With coins to spend every unlocked card shows its "Ready!" tag and a white price.
             Service::Wallet().Add(CurrencyType::Coin, 5000);
             app->Step(2);
             Check("shop with coins");
         }},
        {"heroes",
         [&] {
             ASSERT_TRUE(Click("HeroTab"));
             app->Step(kSecond);  // the cards have popped in
             Check("heroes");
         }},
        {"leaderboard",
         [&] {
             ASSERT_TRUE(Click("LeaderboardTab"));
             Check("leaderboard");
         }},
        {"failed",
         [&] {
             ASSERT_TRUE(Click("PlayTab"));
             ASSERT_TRUE(Click("StartButton"));
             ASSERT_TRUE(app->StepUntilReal([] { return InPreparation(); }));
             Service::GameFlow().StartBattle();
             app->Step(8 * kSecond);  // troops out, with their health bars
             Service::GameFlow().LoseGame();
             ASSERT_TRUE(app->StepUntil([] { return IsOpen<LevelFailedWindow>(); }, 4 * kSecond));
             app->Step(kSecond);
             Check("failed");
             ExpectTheLevelHidden("LevelFailedWindow");
         }},
    };
    for (const Step& step : walk) {
        SCOPED_TRACE(step.name);
        step.run();
        ASSERT_FALSE(HasFatalFailure()) << "the walk stopped at " << step.name;
    }
    EXPECT_GE(checked, static_cast<int>(walk.size()));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenLayoutTest,
                         ::testing::Values(glm::ivec2{720, 1280}, glm::ivec2{1200, 700}),
                         [](const ::testing::TestParamInfo<glm::ivec2>& p) {
                             return std::to_string(p.param.x) + "x" + std::to_string(p.param.y);
                         });

}  // namespace
