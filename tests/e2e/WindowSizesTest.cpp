// The game booted into its first level's preparation in windows of four sizes, drawn offscreen as
// the window shows it: the HUD is the same layout at every size, scaled from the 720 x 1280 phone
// it was made for, with nothing overlapping and the board between the top bar and the buttons; a
// landscape window shows the portrait picture between black bars; and a tap where a person sees
// a button, worked out from the phone's layout, presses it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/ui/RectTransform.h"
#include "game/board/Board.h"
#include "game/board/Cell.h"
#include "game/board/PulseElement.h"
#include "game/boot/GameContent.h"
#include "game/core/ConfigPath.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/LevelGroup.h"
#include "game/flow/LevelService.h"
#include "game/onboarding/narrative/NarrativeService.h"
#include "game/platform/ServerTimeConfig.h"
#include "tests/e2e/DrawnReturningGame.h"
#include "tests/support/BoardHand.h"
#include "tests/support/TestApp.h"
#include "tests/support/TutorialPlayer.h"
#include "tests/support/UiTestHelpers.h"

using namespace game;
using hexpulse::test::UiDriver;

namespace {

constexpr int kSecond = 64;

struct Box {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool Overlaps(const Box& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
    glm::vec2 Centre() const { return {(left + right) * 0.5f, (bottom + top) * 0.5f}; }
};

// The HUD's parts a player reads and presses.
const char* const kTopBar[] = {"Gold", "Wood", "Crystal", "LevelText", "WaveText", "StageText"};
const char* const kButtons[] = {"ExploreButton", "BuyNodeButton", "NextStageButton"};

// What one window size shows.
struct Shown {
    engine::PixelRect area;
    std::map<std::string, Box> boxes;   // in the picture's pixels
    std::vector<glm::vec2> cells;       // unlocked cells' centres, in the picture's pixels
    std::vector<engine::Color32> grid;  // pixels at fixed fractions of the picture
    bool barsBlack = true;
    bool startedByTap = false;
    Box dialog;  // the speech bubble of the first dialog, played over the battle
    std::string failure;
};

constexpr int kGrid = 24;  // samples across and down

class WindowSizesTest : public ::testing::Test {
protected:
    ~WindowSizesTest() override {
        ConfigsData::ResetForTests();
        engine::Screen::aspectWidth = engine::Screen::aspectHeight = 0;
        engine::Screen::SetWindowSize(720, 1280);
    }

    // Boots a fresh game in a window of this size and reads what it shows in preparation; then
    // taps at `tapAt` (window pixels, bottom-left origin) when given.
    Shown Play(int w, int h, const std::optional<glm::vec2>& tapAt) {
        Shown shown;
        hexpulse::test::TempDir data;
        hexpulse::test::TestAppOptions options;
        options.dataDir = data.path();
        auto app = std::make_unique<hexpulse::test::TestApp>(options);
        auto ui = std::make_unique<UiDriver>(app->app());
        // The HUD as a returning player sees it: the first launch's lesson would cover it.
        auto& renderer = hexpulse::test::StartDrawnReturningGame(*app, {w, h}, "sizes");
        const bool booted = app->StepUntilReal([] { return hexpulse::test::InFirstPreparation(); });
        if (!booted) {
            shown.failure = "the first level did not open";
            return shown;
        }
        app->Step(2 * kSecond);  // the stage's pop-up has come and gone
        shown.area = engine::Screen::area();
        for (const char* name : kTopBar) shown.boxes[name] = BoxOf(name);
        for (const char* name : kButtons) shown.boxes[name] = BoxOf(name);
        if (Board* board = hexpulse::test::BoardHand::CurrentBoard()) {
            const engine::Camera* camera = engine::Camera::main();
            for (const auto& [key, cell] : board->Grid())
                if (cell && camera)
                    shown.cells.push_back(
                        glm::vec2(camera->WorldToScreenPoint(cell->transform().position())));
        }
        if (const char* dir = std::getenv("HEXPULSE_SHOTS"))
            renderer.SaveScreenshot(std::filesystem::path(dir) / ("hud-" + std::to_string(w) + "x" +
                                                                  std::to_string(h) + ".png"));
        const engine::PixelRect a = shown.area;
        for (int j = 0; j < kGrid; ++j)
            for (int i = 0; i < kGrid; ++i) {
                const int x = a.x + static_cast<int>((i + 0.5f) * a.width / kGrid);
                const int y = a.y + static_cast<int>((j + 0.5f) * a.height / kGrid);
                shown.grid.push_back(renderer.ReadPixel(x, y).value_or(engine::Color32{}));
            }
        // Bars, where there are any: a column of points on each side, a row above and below.
        const auto black = [&](int x, int y) {
            const auto p = renderer.ReadPixel(x, y);
            return p && p->r < 8 && p->g < 8 && p->b < 8;
        };
        for (int k = 1; k < 10; ++k) {
            if (a.x > 0)
                shown.barsBlack = shown.barsBlack && black(a.x / 2, h * k / 10) &&
                                  black(w - 1 - a.x / 2, h * k / 10);
            if (a.y > 0)
                shown.barsBlack = shown.barsBlack && black(w * k / 10, a.y / 2) &&
                                  black(w * k / 10, h - 1 - a.y / 2);
        }
        if (tapAt) {
            ui->Tap(engine::Screen::WindowToScreenPoint(*tapAt));
            shown.startedByTap = Service::GameFlow().State == GameState::Gameplay;
        }
        // The dialogs' overlay scales with the screens.
        Service::Narrative().Play("Battle1_Wave1_Intro", nullptr);
        app->Step(kSecond);
        shown.dialog = BoxOf("TextView");
        ui.reset();
        app.reset();
        return shown;
    }

    static Box BoxOf(const std::string& name) {
        engine::GameObject* go = UiDriver::Find(name);
        auto* rt = go ? dynamic_cast<engine::RectTransform*>(&go->transform()) : nullptr;
        if (!rt) return {};
        const auto c = rt->worldCorners();
        Box b{c[0].x, c[0].y, c[0].x, c[0].y};
        for (const auto& p : c) {
            b.left = std::min(b.left, p.x);
            b.right = std::max(b.right, p.x);
            b.bottom = std::min(b.bottom, p.y);
            b.top = std::max(b.top, p.y);
        }
        return b;
    }
};

bool Near(engine::Color32 a, engine::Color32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

TEST_F(WindowSizesTest, TheHudIsOneLayoutScaledToEveryWindow) {
    const Shown phone = Play(720, 1280, std::nullopt);
    ASSERT_TRUE(phone.failure.empty()) << phone.failure;
    const Box start = phone.boxes.at("NextStageButton");
    ASSERT_GT(start.right - start.left, 100.0f);

    struct Size {
        int w, h;
        engine::PixelRect area;
    };
    const Size sizes[] = {{540, 960, {0, 0, 540, 960}},
                          {720, 1280, {0, 0, 720, 1280}},
                          {1080, 1920, {0, 0, 1080, 1920}},
                          {1280, 720, {437, 0, 405, 720}}};
    for (const Size& size : sizes) {
        const std::string where = std::to_string(size.w) + "x" + std::to_string(size.h);
        const float scale = static_cast<float>(size.area.height) / 1280.0f;
        // Where a person sees the start button in this window: the phone's place, scaled and
        // moved past the bar.
        const glm::vec2 tap = glm::vec2(size.area.x, size.area.y) + start.Centre() * scale;
        const Shown shown = Play(size.w, size.h, tap);
        ASSERT_TRUE(shown.failure.empty()) << where << ": " << shown.failure;
        EXPECT_EQ(shown.area, size.area) << where;

        // Every part where the phone has it, scaled (a pixel of rounding either way).
        for (const auto& [name, box] : phone.boxes) {
            const Box& got = shown.boxes.at(name);
            EXPECT_NEAR(got.left, box.left * scale, 1.5f) << where << " " << name;
            EXPECT_NEAR(got.right, box.right * scale, 1.5f) << where << " " << name;
            EXPECT_NEAR(got.bottom, box.bottom * scale, 1.5f) << where << " " << name;
            EXPECT_NEAR(got.top, box.top * scale, 1.5f) << where << " " << name;
        }
        // Nothing overlaps: the buttons with one another and with the top bar, the top bar's
        // counters with one another and with its texts.
        std::vector<std::string> names;
        for (const auto& [name, box] : shown.boxes) names.push_back(name);
        for (size_t i = 0; i < names.size(); ++i)
            for (size_t j = i + 1; j < names.size(); ++j)
                EXPECT_FALSE(shown.boxes.at(names[i]).Overlaps(shown.boxes.at(names[j])))
                    << where << ": " << names[i] << " and " << names[j];
        // The board lies between the top bar and the buttons, inside the picture.
        float barBottom = static_cast<float>(size.area.height), buttonsTop = 0.0f;
        for (const char* name : kTopBar)
            barBottom = std::min(barBottom, shown.boxes.at(name).bottom);
        for (const char* name : kButtons)
            buttonsTop = std::max(buttonsTop, shown.boxes.at(name).top);
        ASSERT_FALSE(shown.cells.empty()) << where;
        for (const glm::vec2& c : shown.cells) {
            EXPECT_LT(c.y, barBottom) << where;
            EXPECT_GT(c.y, buttonsTop) << where;
            EXPECT_GT(c.x, 0.0f) << where;
            EXPECT_LT(c.x, static_cast<float>(size.area.width)) << where;
        }
        // The same picture, pixel for pixel at the same fractions of it, but for the edges of
        // shapes and glyphs that fall differently at another size.
        ASSERT_EQ(shown.grid.size(), phone.grid.size());
        int same = 0;
        for (size_t i = 0; i < phone.grid.size(); ++i)
            same += Near(shown.grid[i], phone.grid[i], 24) ? 1 : 0;
        EXPECT_GE(same, static_cast<int>(phone.grid.size() * 9 / 10)) << where;
        EXPECT_TRUE(shown.barsBlack) << where;
        EXPECT_TRUE(shown.startedByTap) << where << ": the tap at the scaled start button";
        EXPECT_NEAR(shown.dialog.left, phone.dialog.left * scale, 1.5f) << where << " dialog";
        EXPECT_NEAR(shown.dialog.right, phone.dialog.right * scale, 1.5f) << where << " dialog";
        EXPECT_GE(shown.dialog.left, 0.0f) << where << " dialog";
        EXPECT_LE(shown.dialog.right, static_cast<float>(size.area.width)) << where << " dialog";
    }
}

}  // namespace
