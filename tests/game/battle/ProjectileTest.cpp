/*
 * Follows projectiles from launch to hit or disappearance and judges them by the targets' health
 * and by whether they are still in flight. They are taken from the shared pool and start with
 * Initialize, which can already deal the hit if there is no speed or no distance. Tests of that
 * case therefore set the speed before Initialize, while the others set it after the launch and
 * before the first step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "game/battle/ExplosiveProjectile.h"
#include "game/battle/ProjectileBase.h"
#include "game/battle/Teams.h"
#include "tests/game/battle/BattleFixture.h"

using namespace game;
using hexpulse::test::BattleFixture;

class ProjectileTest : public BattleFixture {
protected:
    // Initialize has already run when the caller gets the projectile, so speed or curve set on the
    // result apply only from the next step. The cast to a reference throws if the prefab holds
    // another type.
    template <typename T = ProjectileBase>
    T& Launch(const std::string& prefab, glm::vec3 from, IDamageReceiver& target,
              IDamageReceiver* damager, int damage) {
        auto* p = Service::Pools().Spawn<ProjectileBase>(prefab, from, glm::quat(1, 0, 0, 0));
        EXPECT_NE(p, nullptr);
        p->Initialize(DamageData(damage, {}, damager), target, {});
        return dynamic_cast<T&>(*p);
    }
    int HealthOf(TroopActor& t) { return t.GetHealth()->CurrentHealth(); }
};

TEST_F(ProjectileTest, ArcPeaksHalfWayAndHitsAboutASecondLaterAtTenUnits) {
    TroopActor& shooter = Spawn(Swordsman(), Teams::Player, {0, 0, 0});
    TroopActor& target = Spawn(Grunt(), Teams::Enemy, {10, 0, 0});  // health 40
    auto& p = Launch("ProjectileArrow", {0, 0, 0}, target, &shooter, 15);
    p.speed = 10.0f;
    p.curveAmount = 2.0f;
    // The curve amount is the height at the middle of the flight, not a factor on the distance.
    EXPECT_FLOAT_EQ(p.CalculateCurveHeight(0.5f), 2.0f);
    float peak = 0.0f, peakX = 0.0f;
    int frames = 0;
    // The frame limit, a little over 3 s, ends the loop if the projectile never arrives.
    while (p.IsInFlight() && frames < 200) {
        app.Step();
        ++frames;
        const glm::vec3 at = p.transform().position();
        if (at.y > peak) peak = at.y, peakX = at.x;
    }
    EXPECT_NEAR(peak, 2.0f, 0.01f);
    // One frame covers 10 / 64 = 0.156 units, so the highest sampled point may lie that far from
    // the middle.
    EXPECT_NEAR(peakX, 5.0f, 0.2f);
    EXPECT_NEAR(frames / 64.0f, 1.0f, 0.05f);
    EXPECT_EQ(HealthOf(target), 25);
    EXPECT_FALSE(p.gameObject().activeSelf());  // back in its pool
}

TEST_F(ProjectileTest, NoSpeedOrNoDistanceHitsAtOnceWithProgressOne) {
    TroopActor& shooter = Spawn(Swordsman(), Teams::Player, {0, 0, 0});
    TroopActor& target = Spawn(Grunt(), Teams::Enemy, {3, 0, 0});
    auto* p = Service::Pools().Spawn<ProjectileBase>("ProjectileArrow", glm::vec3(0.0f),
                                                     glm::quat(1, 0, 0, 0));
    p->speed = 0.0f;
    p->Initialize(DamageData(5, {}, &shooter), target, {});
    // No step has run: with no speed the hit falls inside Initialize, 40 - 5 = 35.
    EXPECT_EQ(HealthOf(target), 35);
    EXPECT_FALSE(p->IsInFlight());
    // Launched right on the target: no 0/0 anywhere, the hit is at once.
    auto* q = Service::Pools().Spawn<ProjectileBase>("ProjectileArrow", glm::vec3(3, 0, 0),
                                                     glm::quat(1, 0, 0, 0));
    q->speed = 10.0f;
    q->Initialize(DamageData(5, {}, &shooter), target, {});
    EXPECT_EQ(HealthOf(target), 30);
    EXPECT_EQ(q->Progress(), 1.0f);
    EXPECT_FALSE(std::isnan(q->transform().position().y));
}

TEST_F(ProjectileTest, AFleeingTargetOutrunsItAndItVanishesWithoutAHit) {
    TroopActor& shooter = Spawn(Swordsman(), Teams::Player, {0, 0, 0});
    TroopActor& target = Spawn(Grunt(), Teams::Enemy, {3, 0, 0});
    auto& p = Launch("ProjectileArrow", {0, 0, 0}, target, &shooter, 5);
    p.speed = 2.0f;
    for (int i = 0; i < 140 && p.IsInFlight(); ++i) {
        // The target gains 4 units per second against the projectile's 2, so the gap of 3 only
        // grows. It moves before each step, so the projectile aims at its new place.
        target.transform().SetPosition(target.transform().position() +
                                       glm::vec3(4.0f / 64.0f, 0, 0));
        app.Step();
    }
    EXPECT_FALSE(p.IsInFlight());
    EXPECT_EQ(HealthOf(target), 40);
    // Returned once; a second return does nothing and deals nothing.
    p.ApplyDamage();
    EXPECT_EQ(HealthOf(target), 40);
}

TEST_F(ProjectileTest, AShellHurtsEveryEnemyInItsRadiusAndOnlyThose) {
    auto& source = board->AddSource({2, 0, 0}, 100);  // exactly 2 away: outside
    TroopActor& a = Spawn(Swordsman(), Teams::Player, {0, 0, 0});
    TroopActor& b = Spawn(Swordsman(), Teams::Player, {0, 0, 2});  // exactly 2 away: inside
    // About 1.41 away, well inside the radius of 2, unlike the next one at 3.
    TroopActor& c = Spawn(Swordsman(), Teams::Player, {-1, 0, 1});
    TroopActor& far = Spawn(Swordsman(), Teams::Player, {0, 0, -3});
    TroopActor& shooter = Spawn(Grunt(), Teams::Enemy, {0, 0, 10});
    auto* p = Service::Pools().Spawn<ProjectileBase>("ProjectileCannonball", glm::vec3(0.0f),
                                                     glm::quat(1, 0, 0, 0));
    auto& shell = dynamic_cast<ExplosiveProjectile&>(*p);
    shell.areaOfEffect = 2.0f;
    // Without speed the shell bursts inside Initialize at its spawn point, the origin, where its
    // target stands.
    shell.speed = 0.0f;
    shell.Initialize(DamageData(30, {}, &shooter), a, {});
    // Each loses 30 of 100 exactly once. The one aimed at is not hit a second time by the blast,
    // which would leave it at 40.
    for (TroopActor* t : {&a, &b, &c}) EXPECT_EQ(HealthOf(*t), 70) << t->transform().position().z;
    EXPECT_EQ(HealthOf(far), 100);
    EXPECT_EQ(source.health->CurrentHealth(), 100);
}
