#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/core/Service.h"
#include "game/core/pools/PoolsService.h"
#include "game/economy/WalletService.h"
#include "game/ui/DamageView.h"
#include "game/ui/UIService.h"
#include "tests/game/GameFixture.h"

using namespace game;

namespace {

// The number pops in over 0.1 s and rises for 0.5 s: at 1/64 s a frame the rise ends in frame 39
// and the view goes back to its pool in the frame after.
constexpr int kRiseFrames = 39;

class DamageViewTest : public hexpulse::test::GameFixture {
protected:
    DamageViewTest() {
        Add<WalletService>();
        Add<UIService>();
        Add<PoolsService>();
        receiver = &engine::GameObject::Create("Troop").transform();
    }

    DamageView* Show(int damage, bool stack = false) {
        return Service::UI().ShowDamage(*receiver, damage, stack);
    }
    static bool Up(const engine::Ref<DamageView>& v) { return v && v->gameObject().activeSelf(); }
    static std::string Number(const DamageView& v) { return v.numberText->text(); }

    engine::Transform* receiver = nullptr;
};

TEST_F(DamageViewTest, FreshNumberSitsOnTheReceiverRisesAndGoesBack) {
    EXPECT_EQ(Show(0), nullptr);  // a zero hit shows nothing
    engine::Ref<DamageView> view = Show(7);
    ASSERT_TRUE(view);
    EXPECT_EQ(Number(*view), "7");
    EXPECT_EQ(view->transform().parent(), receiver);
    const glm::vec3 p = view->transform().localPosition();
    EXPECT_LE(std::abs(p.x), 0.1f);
    EXPECT_LE(std::abs(p.y), 0.1f);
    EXPECT_EQ(p.z, 0.0f);
    app.Step(10);
    view->ShowDamage(0);  // changes nothing, restarts nothing
    EXPECT_EQ(Number(*view), "7");
    app.Step(kRiseFrames - 10);
    EXPECT_TRUE(Up(view));
    EXPECT_NEAR(view->movingRoot->localPosition().y, view->flyDistance, 1e-5f);
    app.Step();
    EXPECT_FALSE(Up(view));
    EXPECT_NE(view->transform().parent(), receiver);
}

TEST_F(DamageViewTest, HitWhileRisingAddsAndPunchesWithoutLivingLonger) {
    engine::Ref<DamageView> view = Show(5);
    const float scale = view->punchRoot->localScale().x;
    app.Step(10);
    view->ShowDamage(3);
    EXPECT_EQ(Number(*view), "8");
    app.Step(3);
    EXPECT_GT(view->punchRoot->localScale().x, scale * 1.05f);
    app.Step(kRiseFrames - 13);
    EXPECT_TRUE(Up(view));
    EXPECT_NEAR(view->punchRoot->localScale().x, scale, 1e-6f);
    app.Step();
    EXPECT_FALSE(Up(view));
}

TEST_F(DamageViewTest, HitAfterTheRiseAddsPunchesAndStaysFourTenthsMore) {
    engine::Ref<DamageView> view = Show(5);
    app.Step(kRiseFrames);
    view->ShowDamage(4);  // the rise is over, the hide is due
    EXPECT_EQ(Number(*view), "9");
    EXPECT_EQ(view->numberText->color().a, 1.0f);
    app.Step(25);  // 0.39 s
    EXPECT_TRUE(Up(view));
    app.Step();  // 0.406 s
    EXPECT_FALSE(Up(view));
}

TEST_F(DamageViewTest, StackingAddsToTheReceiversNumberOthersMakeTheirOwn) {
    DamageView* a = Show(2);
    DamageView* b = Show(3);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(Number(*a), "2");
    EXPECT_EQ(Number(*b), "3");

    app.Step(10);
    engine::Ref<DamageView> stacked = Show(4, true);
    ASSERT_TRUE(stacked);
    EXPECT_NE(stacked.get(), a);
    EXPECT_EQ(Show(6, true), nullptr);
    EXPECT_EQ(Number(*stacked), "10");
    // The unstacked numbers going back to the pool leave the stacked one in place.
    app.Step(kRiseFrames - 10 + 1);
    EXPECT_EQ(Service::UI().StackedDamageView(*receiver), stacked.get());
    EXPECT_EQ(Show(1, true), nullptr);
    EXPECT_EQ(Number(*stacked), "11");
    // Once it has gone, the next stacked hit starts a fresh number.
    app.Step(kRiseFrames + 30);
    EXPECT_EQ(Service::UI().StackedDamageView(*receiver), nullptr);
    DamageView* fresh = Show(9, true);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(Number(*fresh), "9");
}

TEST_F(DamageViewTest, ReceiverDestroyedWhileItsNumberIsUp) {
    engine::Ref<DamageView> view = Show(5, true);
    engine::DestroyImmediate(&receiver->gameObject());
    EXPECT_FALSE(view);  // it went with its receiver
    receiver = &engine::GameObject::Create("Other").transform();
    EXPECT_EQ(Service::UI().StackedDamageView(*receiver), nullptr);
    engine::Ref<DamageView> next = Show(2, true);
    ASSERT_TRUE(next);
    EXPECT_EQ(Number(*next), "2");
    app.Step(kRiseFrames + 2);
    EXPECT_FALSE(Up(next));
}

}  // namespace
