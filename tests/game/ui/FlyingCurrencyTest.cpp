/*
 * Drives icons that fly from a start point to a target and pay through a callback, first one icon
 * at a time and then through the window that sends out a batch. The helpers build icons and
 * targets on the Default layer's canvas. Time moves through app.Step at 1/64 s a frame, so
 * durations are checked as frame counts. The batch tests read the icons back as children of their
 * target, where the window puts them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/resources/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Service.h"
#include "game/core/pools/PoolsService.h"
#include "game/economy/WalletService.h"
#include "game/platform/FeedbackService.h"
#include "game/ui/FlyingCurrencyObject.h"
#include "game/ui/FlyingCurrencyWindow.h"
#include "game/ui/ResourcesWindow.h"
#include "game/ui/UIService.h"
#include "tests/game/GameFixture.h"

using namespace game;

namespace {

class FlyingCurrencyTest : public hexpulse::test::GameFixture {
protected:
    FlyingCurrencyTest() {
        Add<WalletService>();
        Add<UIService>();
        Add<FeedbackService>();
        Add<PoolsService>();
    }

    engine::Transform& Layer() {
        return Service::UI().GetCanvas(WindowGroup::Default)->transform();
    }

    // The Ref goes out of scope on return, but the icon lives on in the scene under the layer. It
    // can destroy itself on arrival, so a test that outlasts the flight needs its own Ref.
    FlyingCurrencyObject& MakeIcon() {
        engine::Ref<engine::GameObject> go = engine::Instantiate("FlyingGold", &Layer());
        return *go->GetComponent<FlyingCurrencyObject>();
    }

    // The position is in world space. The cast holds because CreateWith gives the new object a
    // RectTransform as its transform.
    engine::RectTransform& MakeTarget(glm::vec2 at) {
        auto& go = engine::GameObject::CreateWith<engine::RectTransform>("Target", &Layer());
        go.transform().SetPosition({at.x, at.y, 0.0f});
        return static_cast<engine::RectTransform&>(go.transform());
    }

    // Passing true takes in inactive icons too. An icon stays switched off until its delay is
    // over, so without it a batch that has just started could look empty.
    static std::vector<glm::vec3> IconPositions(engine::Transform& under) {
        std::vector<glm::vec3> out;
        for (auto* icon : under.gameObject().GetComponentsInChildren<FlyingCurrencyObject>(true))
            out.push_back(icon->transform().position());
        return out;
    }
};

TEST_F(FlyingCurrencyTest, OneScreenWidthFliesOneOverSpeedAfterTheSpringAndThePause) {
    FlyingCurrencyObject& icon = MakeIcon();
    icon.flySpeed = 2.0f;
    engine::Ref<FlyingCurrencyObject> ref(&icon);
    const glm::vec2 start(0.0f, 300.0f);
    // The spring lifts the icon by pushAmount before the flight, so the target is raised by the
    // same amount. That leaves a level path of exactly one screen width, which takes 1 / 2.0 = 0.5
    // s.
    const glm::vec2 target(static_cast<float>(engine::Screen::width), 300.0f + icon.pushAmount);
    EXPECT_FLOAT_EQ(icon.FlightDuration(start + glm::vec2(0.0f, icon.pushAmount), target), 0.5f);

    int paid = 0;
    int arrived = 0;
    icon.finishedFlying.Add([&] { ++arrived; });
    icon.Play(
        start, target, 0.0f, [&] { ++paid; }, 0.25f);
    EXPECT_FALSE(icon.gameObject().activeSelf());  // hidden until its delay is over
    // 0.15 s spring + 0.25 s pause + 0.5 s flight = 0.9 s = 57.6 frames.
    app.Step(57);
    // 57 frames are 0.891 s, just short of 0.9 s, and the 58th brings the time to 0.906 s. The
    // payment must fall in that one frame.
    EXPECT_EQ(paid, 0);
    ASSERT_TRUE(ref);
    EXPECT_TRUE(icon.gameObject().activeSelf());
    app.Step();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(ref);  // destroyed on arrival
}

TEST_F(FlyingCurrencyTest, IconDestroyedOnTheWayStillPaysOnce) {
    FlyingCurrencyObject& icon = MakeIcon();
    int paid = 0;
    icon.Play(
        {100.0f, 100.0f}, {600.0f, 1200.0f}, 0.1f, [&] { ++paid; }, 0.25f);
    // Five frames are 0.078 s, less than the 0.1 s start delay, so the payment comes from the
    // destruction and not from an arrival.
    app.Step(5);
    engine::DestroyImmediate(&icon.gameObject());
    EXPECT_EQ(paid, 1);
    // The further 1.875 s give a leftover tween or callback time to pay again.
    app.Step(120);
    EXPECT_EQ(paid, 1);
}

TEST_F(FlyingCurrencyTest, FullerFlyInOfAnUnlistedCurrencyLeavesTheWindowAsItWas) {
    auto& window = Service::UI().CreateWindow<FlyingCurrencyWindow>(WindowGroup::Default);
    int finished = 0;
    window.OnAnimationFinished.Add([&] { ++finished; });
    // The target may be null here because an unlisted currency sends out no icon that would need
    // one.
    window.StartAnimation(CurrencyType::Wood, {360.0f, 400.0f}, 25, 1.0f, {}, 1.0f, nullptr, 2.0f,
                          0.0f);
    app.Step(100);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(window.IsClosing);
    EXPECT_EQ(window._totalFlyTime, 2.0f);  // the override applies before the currency is checked
    EXPECT_EQ(window.AmountToAnimate(), 0);
    // With no icon to land, nothing ends the animation, so the window stays open until the caller
    // closes it.
    EXPECT_TRUE(Service::UI().TryClose<FlyingCurrencyWindow>());

    // An amount that makes no icons ends at once instead of leaving the window open.
    auto& empty = Service::UI().CreateWindow<FlyingCurrencyWindow>(WindowGroup::Default);
    // The handler goes on before StartAnimation because an empty batch finishes inside that call.
    // The counter is shared with the first window, which left it at 0.
    empty.OnAnimationFinished.Add([&] { ++finished; });
    empty.StartAnimation(CurrencyType::Gold, {360.0f, 400.0f}, 0, 1.0f, {}, 1.0f,
                         &MakeTarget({0, 0}), -1.0f, 0.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(empty.IsClosing);
}

TEST_F(FlyingCurrencyTest, FullerFlyInSendsItsIconsToTheResourcesBarAndEndsOnce) {
    int landed = 0;
    int finished = 0;
    // FlyCurrency creates its window itself, so the test can reach it only when it is announced.
    // The cast skips other windows that open, such as the resources bar.
    Service::UI().NewWindowOpened.Add([&](Window& w) {
        if (auto* fly = dynamic_cast<FlyingCurrencyWindow*>(&w))
            fly->OnAnimationFinished.Add([&] { ++finished; });
    });
    Service::UI().FlyCurrency(
        CurrencyType::Gold, {360.0f, 300.0f}, 25, 1.0f, [&] { ++landed; }, 0.3f);
    auto& bar = Service::UI().TryGetWindow<ResourcesWindow>();
    engine::RectTransform* target = bar.GetFlyingCurrencyTarget(CurrencyType::Gold);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(IconPositions(*target).size(), 5u);  // 25 in the [10, 50) row of divisor 5
    EXPECT_EQ(bar.GetFlyingCurrencyTarget(CurrencyType::Wood), nullptr);
    app.Step(200);
    // The callback runs once for each icon, not for each unit of currency: 25 gold fly as 5 icons
    // and give 5 calls.
    EXPECT_EQ(landed, 5);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(IconPositions(*target).empty());
    EXPECT_NEAR(target->localScale().x, 1.0f, 1e-5f);  // the punch ends where it started
    // The window closes itself when the batch ends, so it must have left the open list.
    for (auto& w : Service::UI().CurrentWindows())
        EXPECT_EQ(dynamic_cast<FlyingCurrencyWindow*>(w.get()), nullptr);
}

TEST_F(FlyingCurrencyTest, SpreadScaleZeroSpreadsAsOne) {
    auto startsWith = [&](float spreadScale) {
        auto& window = Service::UI().CreateWindow<FlyingCurrencyWindow>(WindowGroup::Default);
        engine::RectTransform& target = MakeTarget({600.0f, 1200.0f});
        // Seeding before each start gives the three runs the same random offsets, so the spread
        // scale is all that can make their positions differ.
        engine::Random::InitState(7);
        window.StartAnimation(CurrencyType::Gold, {360.0f, 300.0f}, 5, spreadScale, {}, 0.0f,
                              &target, -1.0f, 0.0f);
        return IconPositions(target);
    };
    const auto zero = startsWith(0.0f);
    const auto one = startsWith(1.0f);
    const auto four = startsWith(4.0f);
    ASSERT_EQ(zero.size(), 5u);
    EXPECT_EQ(zero, one);
    float spreadOne = 0.0f, spreadFour = 0.0f;
    for (size_t i = 0; i < one.size(); ++i) {
        spreadOne += glm::length(glm::vec2(one[i]) - glm::vec2(360.0f, 300.0f));
        spreadFour += glm::length(glm::vec2(four[i]) - glm::vec2(360.0f, 300.0f));
    }
    // The scale divides the offsets: 4 pulls the icons to a quarter of their distance from the
    // start point. Zero is taken as 1, which also avoids dividing by it.
    EXPECT_NEAR(spreadFour, spreadOne / 4.0f, 1e-3f);
}

}  // namespace
