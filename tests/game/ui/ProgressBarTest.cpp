// Progress bars, their view updaters and the health bar's separator and style.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/resources/Templates.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/GameContent.h"
#include "game/ui/EntityHealthView.h"
#include "game/ui/EntityHealthViewSeparator.h"
#include "game/ui/EntityHealthViewStyle.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/ProgressBarViewUpdater.h"
#include "tests/support/TestApp.h"

using namespace game;

namespace {

// A bare TestApp is enough because the bars need objects and frames but no services. The style
// test registers the game content itself.
class ProgressBarTest : public ::testing::Test {
protected:
    // Builds a bar with one text updater on a child label. The updater is handed out through the
    // optional pointer, so tests that look only at CurrentProgress can leave it out.
    template <typename Bar>
    Bar& MakeBar(TextProgressViewUpdater** text = nullptr) {
        auto& go = engine::GameObject::Create("Bar");
        auto& labelGo =
            engine::GameObject::CreateWith<engine::RectTransform>("Label", &go.transform());
        auto& label = labelGo.AddComponent<engine::Text>();
        auto& updater = labelGo.AddComponent<TextProgressViewUpdater>();
        updater.label = &label;
        if (text) *text = &updater;
        auto& bar = go.AddComponent<Bar>();
        // Called last, when the updater is already in the hierarchy, so that the bar's list holds
        // it.
        bar.GetAllUpdaters();
        return bar;
    }

    hexpulse::test::TestApp app;
};

TEST_F(ProgressBarTest, PercentTextRoundsHalvesToEven) {
    TextProgressViewUpdater* text = nullptr;
    auto& bar = MakeBar<InstantProgressBar>(&text);
    ASSERT_EQ(bar.progressBarViewUpdaters.size(), 1u);
    const struct {
        float p;
        // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true ties and the rounding
        // rule alone decides. Ties go to the even number, 12 and 38, where rounding halves up
        // would show 13%.
        const char* shown;
    } cases[] = {{0.5f, "50%"}, {0.125f, "12%"}, {0.375f, "38%"}, {1.0f, "100%"}, {0.0f, "0%"}};
    for (const auto& c : cases) {
        int started = 0;
        auto h = bar.StartedUpdating.Add([&] { ++started; });
        auto task = bar.UpdateProgressTo(c.p);
        EXPECT_TRUE(task.IsCompleted());
        EXPECT_EQ(started, 1);
        EXPECT_EQ(text->label->text(), c.shown) << c.p;
        EXPECT_FLOAT_EQ(bar.CurrentProgress, c.p);
        // The handler captures a counter that lives for one pass of the loop, so it must come off
        // before that counter goes out of scope.
        bar.StartedUpdating.Remove(h);
    }
    // The first placeholder takes the progress times maxValue, 0.25 * 40 = 10, and the second
    // takes maxValue itself.
    text->textWrapper = "{0}/{1}";
    text->maxValue = 40;
    (void)bar.UpdateProgressTo(0.25f);
    EXPECT_EQ(text->label->text(), "10/40");
}

TEST_F(ProgressBarTest, UpdaterMapsProgressOntoItsOwnRange) {
    TextProgressViewUpdater* text = nullptr;
    auto& bar = MakeBar<InstantProgressBar>(&text);
    text->initialViewValue = 0.5f;
    text->maximumViewValue = 1.0f;
    // Init refreshes the view as well as the value. Progress 0.5 lies half way through the range
    // 0.5 to 1.0, so the label shows 0.5 + 0.5 * 0.5 = 75%.
    bar.Init(0.5f);
    EXPECT_EQ(text->label->text(), "75%");
}

TEST_F(ProgressBarTest, SecondAnimatedUpdateStartsWhereTheFirstHadGot) {
    auto& bar = MakeBar<AnimatedProgressBar>();
    bar.Init(0.0f);
    auto first = bar.UpdateProgressTo(1.0f);
    app.Step(8);  // 0.125 s of 0.3 s
    const float reached = bar.CurrentProgress;
    EXPECT_GT(reached, 0.0f);
    EXPECT_LT(reached, 1.0f);
    auto second = bar.UpdateProgressTo(0.0f);
    // A replaced update still completes its task, so code awaiting the first one is not left
    // hanging.
    EXPECT_TRUE(first.IsCompleted());  // the first tween was killed
    EXPECT_FALSE(second.IsCompleted());
    app.Step();
    EXPECT_LT(bar.CurrentProgress, reached);  // heading down from there, not from 1
    EXPECT_GT(bar.CurrentProgress, 0.0f);
    // 30 more frames are 0.47 s, well past the 0.3 s the tween takes.
    app.Step(30);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_FLOAT_EQ(bar.CurrentProgress, 0.0f);
}

TEST_F(ProgressBarTest, LerpedBarClosesFivePercentPerFrame) {
    auto& bar = MakeBar<LerpedProgressBar>();
    bar.Init(0.0f);
    // The task is complete at once although the bar has not moved yet, so awaiting it does not
    // wait for the picture to catch up.
    EXPECT_TRUE(bar.UpdateProgressTo(1.0f).IsCompleted());
    EXPECT_FLOAT_EQ(bar.CurrentProgress, 0.0f);
    app.Step();
    EXPECT_FLOAT_EQ(bar.CurrentProgress, 0.05f);
    app.Step();
    // Each frame closes 5% of the gap that is left, not of the whole: 0, then 0.05, then 0.05 +
    // 0.95 * 0.05 = 0.0975.
    EXPECT_FLOAT_EQ(bar.CurrentProgress, 0.05f + 0.95f * 0.05f);
}

TEST_F(ProgressBarTest, SeparatorSizesOneTickPerHundredHp) {
    auto& go = engine::GameObject::Create("Ticks");
    auto& sr = go.AddComponent<engine::SpriteRenderer>();
    sr.SetSize({1.0f, 0.2f});
    auto& separator = go.AddComponent<EntityHealthViewSeparator>();
    separator.spriteRenderer = &sr;
    const struct {
        int hp;
        float width;
    } cases[] = {{0, 0.32f}, {99, 0.32f}, {100, 0.32f}, {250, 0.64f}, {-50, 0.32f}};
    // A tick is 0.32 wide and stands for a full 100 hp, with parts dropped: 250 hp give 2 ticks,
    // 0.64. At least one tick stays, so 0, 99 and even -50 give 0.32.
    for (const auto& c : cases) {
        separator.SetHp(c.hp);
        EXPECT_FLOAT_EQ(separator.currentWidth, c.width) << c.hp;
        EXPECT_FLOAT_EQ(sr.size().x, c.width) << c.hp;
        EXPECT_FLOAT_EQ(sr.size().y, 0.2f);
    }

    // Ten ticks make 10 * 0.32 = 3.2.
    separator.SetHp(1000);
    EXPECT_FLOAT_EQ(separator.currentWidth, 3.2f);
    EXPECT_FLOAT_EQ(go.transform().localScale().x, 3.125f);
    EXPECT_FLOAT_EQ(separator.tilingX, 25.0f / 27.125f);
    // A property block overrides values for one renderer alone, so bars that share a material can
    // each have their own tiling.
    engine::MaterialPropertyBlock block;
    sr.GetPropertyBlock(block);
    EXPECT_FLOAT_EQ(block.GetVector("_MainTex_ST").x, 25.0f / 27.125f);
    EXPECT_FLOAT_EQ(block.GetVector("_MainTex_ST").y, 1.0f);
    EXPECT_FALSE(sr.material().HasProperty("_MainTex_ST"));  // never through the material

    // The argument is a share of the current width, not an hp value: 3.2 * 0.5 = 1.6.
    separator.UpdateWidth(0.5f);
    EXPECT_FLOAT_EQ(sr.size().x, 1.6f);
}

TEST_F(ProgressBarTest, StyleColoursTheBarByTeam) {
    // Must come before Instantiate, which looks the health view up by its template name.
    game::RegisterGameContent();
    engine::Ref<engine::GameObject> go = engine::Instantiate("EntityHealthView", nullptr);
    ASSERT_TRUE(go);
    auto* view = go->GetComponent<EntityHealthView>();
    ASSERT_NE(view, nullptr);
    EntityHealthViewStyle& style = *view->entityHealthViewStyle;
    // The fill takes the midpoint of a set's first two colours, and the back image takes the third
    // as it is, alpha included. For team 1 the red is (200 + 100) / 2 = 150.
    style.progressBarStyleSets = {
        {{0, 0, 0, 255}, {255, 101, 10, 255}, {10, 20, 30, 40}, {255, 0, 0, 255}},
        {{200, 0, 0, 255}, {100, 0, 0, 255}, {0, 0, 0, 255}, {0, 0, 0, 255}}};
    style.ApplyStyle(0);
    // Byte-wise midpoint, truncated: 127, 50, 5.
    EXPECT_EQ(engine::ToColor32(style.fillImage->color()), (engine::Color32{127, 50, 5, 255}));
    EXPECT_EQ(engine::ToColor32(style.backImages[0]->color()), (engine::Color32{10, 20, 30, 40}));
    style.ApplyStyle(1);
    EXPECT_EQ(engine::ToColor32(style.fillImage->color()), (engine::Color32{150, 0, 0, 255}));
    style.ApplyStyle(7);  // no such team: unchanged
    EXPECT_EQ(engine::ToColor32(style.fillImage->color()), (engine::Color32{150, 0, 0, 255}));

    // The template's bar drives its fill from the left edge.
    ProgressBar* bar = view->ProgressBar();
    ASSERT_NE(bar, nullptr);
    const float fullWidth = style.fillImage->size().x;
    // The position is the image's centre, so the left edge lies half a width before it. As the
    // fill shrinks to a quarter, its centre has to move left to keep that edge in place.
    const float left = style.fillImage->transform().localPosition().x - fullWidth * 0.5f;
    (void)bar->UpdateProgressTo(0.25f);
    EXPECT_FLOAT_EQ(style.fillImage->size().x, fullWidth * 0.25f);
    EXPECT_NEAR(style.fillImage->transform().localPosition().x - style.fillImage->size().x * 0.5f,
                left, 1e-6f);
}

TEST_F(ProgressBarTest, HorizontalDistanceSpansEveryCollider) {
    EXPECT_FLOAT_EQ(EntityHealthViewStyle::CalculateHorizontalDistance({}), 0.0f);
    // The second vector of a pair acts as half the size. The boxes span -1 to 1 and 2.5 to 3.5, so
    // the distance is 3.5 - (-1) = 4.5, with the gap between them counted in. An empty list gives
    // 0.
    EXPECT_FLOAT_EQ(EntityHealthViewStyle::CalculateHorizontalDistance(
                        {{{0.0f, 0, 0}, {1.0f, 1, 1}}, {{3.0f, 0, 0}, {0.5f, 1, 1}}}),
                    4.5f);
}

}  // namespace
