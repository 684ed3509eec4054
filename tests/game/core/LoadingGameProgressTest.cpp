/*
 * Steps a loading bar frame by frame and checks that it fills exactly when its time is up and
 * reports completion a single time.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/LoadingGameProgress.h"
#include "tests/support/TestApp.h"

namespace {

struct BarCase {
    float time;
    int framesToComplete;  // at 1/64 s a frame
};

TEST(LoadingGameProgress, FillsOverItsTimeAndCompletesOnce) {
    // 0.25 s at 1/64 s a frame takes 16 frames; a time of 0 completes on the first frame.
    for (const BarCase c : {BarCase{0.0f, 1}, BarCase{0.25f, 16}}) {
        hexpulse::test::TestApp app;
        auto& go = engine::GameObject::CreateWith<engine::RectTransform>("Bar");
        auto& image = go.AddComponent<engine::Image>();
        image.SetType(engine::Image::Type::Filled);
        auto& bar = go.AddComponent<game::LoadingGameProgress>();
        bar.SetProgressImage(&image);
        bar.SetTime(c.time);
        int completions = 0;
        bar.ProgressCompleted.Add([&] { ++completions; });
        // Stops one frame short, after 15 of 16, where the bar must still be unfinished.
        app.Step(c.framesToComplete - 1);
        if (c.framesToComplete > 1) {
            EXPECT_FALSE(bar.completed());
            EXPECT_LT(image.fillAmount(), 1.0f);
        }
        app.Step();
        EXPECT_TRUE(bar.completed()) << c.time;
        EXPECT_FLOAT_EQ(image.fillAmount(), 1.0f);
        // Further frames after completion must not raise the event again.
        app.Step(5);
        EXPECT_EQ(completions, 1);
    }
}

}  // namespace
