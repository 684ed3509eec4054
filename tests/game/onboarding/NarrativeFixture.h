/*
 * Runs narrative dialogs against a real offscreen renderer, so a test can check both the state of
 * the overlay and the pixels it draws. The constructor installs the renderer, then creates the
 * event system, then adds the service. A test plays a dialog, moves time on in frames and taps
 * through the event system, then reads single pixels or saves a picture.
 */
#pragma once
// The narrative service with its shipped overlay on an offscreen 720 x 1280 screen, an event system
// for taps, and small builders for dialogs written in the test.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/core/Service.h"
#include "game/onboarding/narrative/NarrativeDialogConfig.h"
#include "game/onboarding/narrative/NarrativeService.h"
#include "game/onboarding/narrative/NarrativeView.h"
#include "tests/game/GameFixture.h"
#include "tests/support/UiTestHelpers.h"

namespace hexpulse::test {

class NarrativeFixture : public GameFixture {
protected:
    NarrativeFixture()
        : render(engine::render::RenderSystem::Install(
              app.app(), {engine::render::Backend::Offscreen, 720, 1280, "narrative"})) {
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        Add<game::NarrativeService>();
    }

    game::NarrativeService& Narrative() { return game::Service::Narrative(); }
    game::NarrativeView& View() {
        auto go = Narrative().ViewObject();
        EXPECT_TRUE(go) << "the dialog overlay was not built";
        return *go->GetComponent<game::NarrativeView>();
    }
    bool Shown() { return Narrative().ViewObject()->activeSelf(); }

    // The filler gets the concrete step type, so it can set fields that the returned interface
    // pointer no longer shows.
    template <typename Step, typename Fill>
    static std::shared_ptr<game::INarrativeStep> MakeStep(Fill&& fill) {
        auto step = std::make_shared<Step>();
        fill(*step);
        return step;
    }
    static std::shared_ptr<game::NarrativeDialogConfig> Dialog(
        std::vector<std::shared_ptr<game::INarrativeStep>> steps) {
        auto dialog = std::make_shared<game::NarrativeDialogConfig>();
        dialog->ID = "Test";
        dialog->NarrativeSteps = std::move(steps);
        return dialog;
    }

    // Frames of 1/64 s for about `seconds`.
    void Wait(float seconds) { app.Step(static_cast<int>(seconds * 64.0f + 0.5f)); }
    // A tap on the overlay, through the event system as a finger would.
    void Tap() { ui.Tap({360.0f, 1100.0f}); }

    // ReadPixel counts rows from the bottom, so y is flipped: 1150 from the top is row 129. A
    // pixel that cannot be read fails the test but yields a default colour, so the remaining
    // checks still run.
    engine::Color32 At(int x, int yFromTop) {
        auto p = render.ReadPixel(x, 1279 - yFromTop);
        EXPECT_TRUE(p.has_value()) << x << "," << yFromTop;
        return p.value_or(engine::Color32{});
    }
    // Each channel is compared by itself and alpha is ignored: with the default tolerance, a red
    // of 51 matches 65 but not 66.
    static bool Near(engine::Color32 a, engine::Color32 b, int tolerance = 14) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }
    void Shot(const std::string& name) {
        render.SaveScreenshot(std::filesystem::current_path() / ("narrative-" + name + ".png"));
    }

    engine::render::RenderSystem& render;
    UiDriver ui{app.app()};
};

}  // namespace hexpulse::test
