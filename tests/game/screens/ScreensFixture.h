#pragma once
// The services the screens call, an event system for taps, and an offscreen 720 x 1280 screen whose
// pixels the screenshot tests read.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/board/BoardService.h"
#include "game/core/Service.h"
#include "game/core/TimerService.h"
#include "game/core/pools/PoolsService.h"
#include "game/economy/UpgradesService.h"
#include "game/economy/WalletService.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/GameSequence.h"
#include "game/flow/LevelService.h"
#include "game/flow/PlayersInfoService.h"
#include "game/flow/SequenceService.h"
#include "game/platform/FeedbackService.h"
#include "game/ui/UIService.h"
#include "tests/game/GameFixture.h"
#include "tests/support/UiTestHelpers.h"

namespace hexpulse::test {

// Runs the timers and the pools' delayed returns once a frame, as the host does in the game.
class TimersTicker : public engine::Component {
protected:
    void Update() override {
        if (!game::Service::Exists()) return;
        if (auto* timers = game::Service::TryGet<game::TimerService>()) timers->OnUpdate();
        if (auto* pools = game::Service::TryGet<game::PoolsService>()) pools->OnUpdate();
    }
};

class ScreensFixture : public GameFixture {
protected:
    ScreensFixture()
        : render(engine::render::RenderSystem::Install(
              app.app(), {engine::render::Backend::Offscreen, 720, 1280, "screens"})) {
        Add<game::WalletService>();
        Add<game::TimerService>();
        Add<game::UIService>();
        Add<game::FeedbackService>();
        Add<game::SequenceService>();
        Add<game::PoolsService>();
        Add<game::GameFlowService>();
        Add<game::LevelService>();
        Add<game::BoardService>();
        Add<game::UpgradesService>();
        Add<game::PlayersInfoService>();
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        engine::GameObject::Create("Timers").AddComponent<TimersTicker>();
    }

    // Counts the runs of one flow command instead of running its sequence.
    int& CountRuns(game::FlowSequence kind) {
        int& count = runs[static_cast<size_t>(kind)];
        game::Service::GameFlow().SetSequenceFactory(kind, [&count] {
            ++count;
            return std::make_shared<game::GameSequence>();
        });
        return count;
    }

    static std::string TextOf(const std::string& path) {
        engine::GameObject* go = UiDriver::Find(path);
        if (!go) return "<missing " + path + ">";
        auto* text = go->GetComponent<engine::Text>();
        return text ? text->text() : "<no text at " + path + ">";
    }
    static bool Active(const std::string& path) { return UiDriver::Find(path) != nullptr; }

    // A pixel of the last frame, with the origin at the top-left as a person reads a screenshot.
    engine::Color32 At(int x, int yFromTop) {
        auto p = render.ReadPixel(x, 1279 - yFromTop);
        EXPECT_TRUE(p.has_value()) << x << "," << yFromTop;
        return p.value_or(engine::Color32{});
    }
    static bool Near(engine::Color32 a, engine::Color32 b, int tolerance = 12) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }
    static engine::Color32 Byte(const engine::Color& c) { return engine::ToColor32(c); }
    // Kept beside the test binary for a person to look at.
    void Shot(const std::string& name) {
        render.SaveScreenshot(std::filesystem::current_path() / ("screens-" + name + ".png"));
    }

    engine::render::RenderSystem& render;
    UiDriver ui{app.app()};
    int runs[static_cast<size_t>(game::FlowSequence::Count)] = {};
};

}  // namespace hexpulse::test
