// The UI effect components and settings: the tween player, the bounce, the texture scrollers, the
// tooltip's placement, the scroll share and the colour settings.
#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/ConfigsData.h"
#include "game/ui/ColorConfig.h"
#include "game/ui/ImageOffsetAnimator.h"
#include "game/ui/TooltipWindow.h"
#include "game/ui/UIAnimation.h"
#include "game/ui/UIBounce.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UVscroll.h"
#include "tests/game/GameFixture.h"

namespace hexpulse::test {
namespace {

using namespace game;

// Shared stage for the tests: an offscreen 200 by 200 picture and a canvas synced to it, so the
// positions given to Box can be read back as pixels of the same numbers.
class UiEffectsTest : public GameFixture {
protected:
    // The renderer is installed in the initialiser list, so it is in place before the body creates
    // the canvas and syncs it to the screen.
    UiEffectsTest()
        : render(engine::render::RenderSystem::Install(
              app.app(), {engine::render::Backend::Offscreen, 200, 200, "effects"})) {
        auto& go = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas = &go.AddComponent<engine::Canvas>();
        canvas->SyncToScreen();
    }
    // Both anchors sit on the parent's (0, 0) corner, so the size delta is the size itself and the
    // position counts from that corner: centre 100 with size 80 covers 60 to 140. Without a parent
    // the box goes on the canvas.
    engine::GameObject& Box(const char* name, glm::vec2 centre, glm::vec2 size,
                            engine::Transform* parent = nullptr) {
        auto& go = engine::GameObject::CreateWith<engine::RectTransform>(
            name, parent ? parent : &canvas->transform());
        auto& rt = static_cast<engine::RectTransform&>(go.transform());
        rt.SetAnchorMin({0, 0});
        rt.SetAnchorMax({0, 0});
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(centre);
        return go;
    }
    // Turns seconds into whole frames of 1/64 s, rounded to the nearest: 0.2 s is 12.8 and runs 13
    // frames, 0.1 s is 6.4 and runs 6.
    void Seconds(float s) { app.Step(static_cast<int>(s * 64.0f + 0.5f)); }

    engine::render::RenderSystem& render;
    engine::Canvas* canvas = nullptr;
};

TEST_F(UiEffectsTest, AnimationPlaysItsStepsInTurnAndCompletesAfterDelayPlusDuration) {
    auto& go = Box("Animated", {100, 100}, {50, 50});
    auto& image = go.AddComponent<engine::Image>();
    // Switched off before the component is added, so that enabling it later plays with the delay,
    // duration and steps already filled in.
    go.SetActive(false);
    auto& animation = go.AddComponent<UIAnimation>();
    animation.Delay = 0.25f;
    animation.Duration = 0.5f;
    AnimatedProperties scale, fade;
    scale.AnimationType = AnimationType::Scale;
    scale.scaleStart = glm::vec3(0.0f);
    scale.scaleEnd = glm::vec3(1.0f);
    fade.AnimationType = AnimationType::Fade;
    fade.fadeStart = 0.0f;
    fade.fadeEnd = 1.0f;
    // The order here is the playing order, and Duration counts for each step: the scale runs from
    // 0.25 to 0.75 s, the fade from 0.75 to 1.25 s.
    animation.Animations = {scale, fade};
    int completed = 0, started = 0;
    animation.OnStart.Add([&] { ++started; });
    animation.OnComplete.Add([&] { ++completed; });

    go.SetActive(true);  // plays on enable
    EXPECT_EQ(started, 1);
    EXPECT_FLOAT_EQ(image.alpha(), 0.0f) << "every start value is set when the play begins";
    Seconds(0.5f);  // half of the scale
    EXPECT_NEAR(go.transform().localScale().x, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(image.alpha(), 0.0f);
    // 45 frames so far, about 0.70 s, just short of the 0.75 s at which completion is due.
    Seconds(0.2f);
    EXPECT_EQ(completed, 0);
    Seconds(0.1f);  // 0.8 s: past Delay + Duration, while the fade still runs
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(image.alpha(), 0.1f, 0.05f);
    // 70 frames, about 1.09 s, so the fade stands at (1.09 - 0.75) / 0.5, near 0.69.
    Seconds(0.3f);
    EXPECT_NEAR(image.alpha(), 0.7f, 0.05f);
    EXPECT_NEAR(go.transform().localScale().x, 1.0f, 1e-4f);

    // Played again and switched off half way: nothing more, and no completion.
    animation.Play();
    // 26 frames, about 0.41 s: inside the scale step and well before completion.
    Seconds(0.4f);
    go.SetActive(false);
    EXPECT_FALSE(animation.sequence.IsActive());
    // Enabling plays again, which gives ForceDisable a running animation to stop. The 1.5 s after
    // it would otherwise reach a second completion.
    go.SetActive(true);
    animation.ForceDisable();
    Seconds(1.5f);
    EXPECT_EQ(completed, 1);
}

TEST_F(UiEffectsTest, BounceStartsAtItsDefaultSpeedAndNeedsARectangle) {
    auto& go = Box("Bouncer", {100, 40}, {20, 20});
    auto& bounce = go.AddComponent<UIBounce>();
    app.Step();
    EXPECT_TRUE(bounce.IsActive());
    // The defaults start at about 44.27 units a second upward; one frame in, the element has
    // risen by a frame of that speed, and the speed has lost one frame of gravity.
    const float v0 = 44.27f;
    // One frame takes 9.8 * 2 / 64, about 0.31, off the speed, leaving roughly 43.96.
    EXPECT_NEAR(bounce.CurrentVelocity(), v0 - 9.8f * 2.0f / 64.0f, 0.01f);
    auto& rect = static_cast<engine::RectTransform&>(go.transform());
    // The rise uses the speed from before gravity is taken off: 44.27 / 64 is about 0.692. With
    // the reduced speed it would be 0.687, which the tolerance of 0.001 tells apart.
    EXPECT_NEAR(rect.anchoredPosition().y, 40.0f + v0 / 64.0f, 1e-3f);
    bounce.StartBounce();  // a new bounce starts from the full speed
    EXPECT_NEAR(bounce.CurrentVelocity(), v0, 0.01f);
    bounce.StopBounce();
    // The restart happened with the element at about 40.69, yet stopping returns it to 40: a new
    // bounce must not take the raised position as its resting place.
    EXPECT_FLOAT_EQ(rect.anchoredPosition().y, 40.0f);

    // Create gives an object without a RectTransform. Ten frames must log the error once, not once
    // a frame, and leave the position alone.
    auto& plain = engine::GameObject::Create("Plain");
    plain.AddComponent<UIBounce>();
    app.Step(10);
    EXPECT_EQ(app.log().Count(engine::LogType::Error), 1u);
    EXPECT_TRUE(
        app.log().Contains(engine::LogType::Error, "UIBounce requires a RectTransform component!"));
    EXPECT_EQ(plain.transform().localPosition(), glm::vec3(0.0f));
}

TEST_F(UiEffectsTest, ScrollersMoveTheTextureWithTimeAndThePictureShows) {
    auto& go = Box("Scrolled", {100, 100}, {80, 80});
    auto& image = go.AddComponent<engine::Image>();
    image.SetSprite("Circle");
    image.SetColor({1, 0, 0, 1});
    auto& animator = go.AddComponent<ImageOffsetAnimator>();
    animator.offsetSpeed = {1.0f, 1.0f};
    auto& world = engine::GameObject::Create("Water");
    auto& sr = world.AddComponent<engine::SpriteRenderer>();
    auto& scroll = world.AddComponent<UVscroll>();
    // The horizontal speed is left at its default, which the check of uv.x below expects to be
    // 0.5.
    scroll.scrollSpeedY = 0.25f;

    app.Step();
    // The image is tinted pure red, so the red channel alone tells the circle from the empty part
    // of its box.
    auto lit = [&](int x, int y) {
        return render.ReadPixel(x, y).value_or(engine::Color32{}).r > 128;
    };
    EXPECT_TRUE(lit(100, 100));
    // 31 frames, which with the single step above make 32, or exactly 0.5 s; at speed 1 that is
    // half a texture.
    Seconds(0.5f - 1.0f / 64.0f);
    EXPECT_NEAR(image.textureOffset().x, 0.5f, 1e-4f);
    // Half a box further, the circle's quarters sit in the corners and its middle is empty.
    EXPECT_FALSE(lit(100, 100));
    // The box covers 60 to 140, so these two points lie 5 pixels inside opposite corners; they are
    // lit because the shifted texture wraps round.
    EXPECT_TRUE(lit(65, 65));
    EXPECT_TRUE(lit(135, 135));
    const glm::vec2 uv = sr.material().mainTextureOffset();
    // The offset follows from the total game time, not from the time since the component was
    // added.
    EXPECT_FLOAT_EQ(uv.x, engine::Time::time * 0.5f);
    EXPECT_FLOAT_EQ(uv.y, engine::Time::time * 0.25f);
}

TEST_F(UiEffectsTest, TooltipWithoutSettingsSitsOnItsTargetAndStaysInsideTheCanvas) {
    // The expectations below describe the fallback for missing settings, so the test stops here if
    // some are loaded.
    ASSERT_EQ(ConfigsData::TooltipConfig(), nullptr);
    auto& tooltipGo = Box("Tooltip", {100, 100}, {10, 10});
    auto& tooltip = tooltipGo.AddComponent<TooltipWindow>();
    auto& target = engine::GameObject::Create("Target");
    target.transform().SetPosition({3, 4, 0});
    EXPECT_EQ(tooltip.GetTooltipPosition(target.transform()), glm::vec3(3, 4, 0));
    EXPECT_TRUE(app.log().Contains(engine::LogType::Warning, "no tooltip settings"));
    EXPECT_EQ(tooltip.GetTooltipValueText(), "Example tooltip text");

    struct Case {
        const char* what;
        float left, width;  // of the content, in the 200-wide canvas
        // Expected shift along x, positive to the right.
        float moved;
    };
    // Both overhangs are measured before the move and added up. The last case spans -50 to 230, so
    // it is 50 out on the left and 30 out on the right: 50 - 30 = 20, which leaves it from -30 to
    // 250.
    const Case cases[] = {
        {"inside", 20, 100, 0},
        {"out on the left", -30, 100, 30},
        {"out on the right", 140, 100, -40},
        {"wider than the canvas", -50, 280, 20},  // right to the left edge, back by the overflow
    };
    auto& canvasRect = static_cast<engine::RectTransform&>(canvas->transform());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Box wants the centre, so half the width is added to the left edge: -30 with width 100
        // gives 20.
        auto& content = Box("Content", {c.left + c.width * 0.5f, 100}, {c.width, 40});
        tooltip.tooltipContent = &static_cast<engine::RectTransform&>(content.transform());
        const float before = content.transform().position().x;
        tooltip.KeepInside(canvasRect);
        EXPECT_NEAR(content.transform().position().x - before, c.moved, 1e-3f);
        // Destroyed at once, so the content of one case is gone before the next case makes its
        // own.
        engine::DestroyImmediate(&content);
    }
}

TEST_F(UiEffectsTest, ScrollShareOfTheRoomToScroll) {
    auto& view = Box("View", {100, 100}, {100, 100});
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    // A child of the view, so its centre counts from the view's corner and (50, 50) is the middle
    // of the view.
    auto& content = Box("Content", {50, 50}, {100, 300}, &view.transform());
    scroll.SetContent(&static_cast<engine::RectTransform&>(content.transform()));

    // Axis 1 is vertical: content of 300 in a view of 100 leaves 200 to scroll, and a distance of
    // 100 is half of that.
    EXPECT_FLOAT_EQ(UIExtension::NormalizeScrollDistance(scroll, 1, 100.0f), 0.5f);
    // As wide as the viewport, and nothing along depth: no room, so 0 rather than a division.
    EXPECT_FLOAT_EQ(UIExtension::NormalizeScrollDistance(scroll, 0, 100.0f), 0.0f);
    EXPECT_FLOAT_EQ(UIExtension::NormalizeScrollDistance(scroll, 2, 100.0f), 0.0f);
    // Axes run from 0 to 2; the first index past either end throws instead of reading beyond the
    // vector.
    EXPECT_THROW(UIExtension::NormalizeScrollDistance(scroll, 3, 1.0f), std::out_of_range);
    EXPECT_THROW(UIExtension::NormalizeScrollDistance(scroll, -1, 1.0f), std::out_of_range);

    // A null rectangle gives bounds of zero size rather than a failure.
    const UIBounds none = UIExtension::TransformBoundsTo(nullptr, view.transform());
    EXPECT_EQ(none.size, glm::vec3(0.0f));
    // The content is not scaled against the view, so its bounds in the view's space keep its own
    // 100 by 300.
    const UIBounds b = UIExtension::TransformBoundsTo(
        &static_cast<engine::RectTransform&>(content.transform()), view.transform());
    EXPECT_NEAR(b.size.x, 100.0f, 1e-3f);
    EXPECT_NEAR(b.size.y, 300.0f, 1e-3f);
}

TEST_F(UiEffectsTest, ShippedColoursAnswerByRarityAndWhiteWithoutOne) {
    auto colors = ConfigsData::ColorConfig();
    ASSERT_NE(colors, nullptr);
    EXPECT_EQ(colors->GetRarityColor(ItemRarity::Epic), engine::Color(0.65f, 0.3f, 0.9f, 1.0f));
    EXPECT_EQ(colors->GetRarityColor(ItemRarity::Legendary),
              engine::Color(1.0f, 0.65f, 0.15f, 1.0f));
    // A settings object with no colours filled in must still answer, and the answer is white.
    ColorConfig empty;
    EXPECT_EQ(empty.GetRarityColor(ItemRarity::Common), engine::Colors::white);
}

}  // namespace
}  // namespace hexpulse::test
