/*
 * Checks how damage moves from a hit to its visible effects: the opposing-team rule, a bare health
 * value with its change events, a troop that puts armour in front of its health, and the flash
 * that fades on a sprite's material. The troop tests read both the amount returned by ApplyDamage
 * and the amount sent to listeners, since the two must agree. The flash tests step the app by
 * hand, 1/64 s a step, and read the material between steps. They set the board's flash settings
 * before calling Flash, which starts from them.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "game/battle/FlashFX.h"
#include "game/battle/Health.h"
#include "game/battle/Teams.h"
#include "game/core/ConfigsData.h"
#include "game/flow/BoardConfig.h"
#include "tests/game/battle/BattleFixture.h"

using namespace game;
using hexpulse::test::BattleFixture;

TEST(Teams, EachSideFightsTheOther) {
    // Team 0 opposes 1, and the other ids tried, including the out-of-range 7 and -1, oppose 0.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 0}, {7, 0}, {-1, 0}};
    for (auto [team, opposing] : cases) EXPECT_EQ(Teams::Opposing(team), opposing) << team;
}

TEST(HealthModel, DamageAndHealStopAtTheEndsAndAnEmptyHealthStaysEmpty) {
    Health h(30);
    int changes = 0;
    float lastProgress = -1.0f;
    // Counts real changes only: 30 to 20, back to 30, then to 0 make three. The heal and the hit
    // on an empty health must not raise it.
    h.OnHealthChanged.Add([&](int, int) { ++changes; });
    h.OnHealthProgress.Add([&](float p) { lastProgress = p; });
    h.ApplyDamage(10);
    EXPECT_EQ(h.CurrentHealth(), 20);
    EXPECT_FLOAT_EQ(lastProgress, 20.0f / 30.0f);
    h.ApplyHeal(50);  // healing past the maximum stops there
    EXPECT_EQ(h.CurrentHealth(), 30);
    h.ApplyDamage(100);
    EXPECT_EQ(h.CurrentHealth(), 0);
    EXPECT_TRUE(h.IsDead());
    EXPECT_EQ(changes, 3);
    h.ApplyHeal(10);   // no revival
    h.ApplyDamage(5);  // nothing left to take
    EXPECT_EQ(h.CurrentHealth(), 0);
    EXPECT_EQ(changes, 3);
    // Reset, unlike ApplyHeal, does refill an empty health, and to the new maximum of 40.
    h.SetMaxHealth(40);
    h.Reset();
    EXPECT_EQ(h.CurrentHealth(), 40);
}

class DamageModelTest : public BattleFixture {};

TEST_F(DamageModelTest, ArmourSwallowsSmallHitsAndABigHitDealsOnlyWhatIsLeft) {
    auto brute = Actor("Configs/Enemies/Brute");  // armour 2, health 140
    TroopActor& t = Spawn(brute, Teams::Enemy, {0, 0, 0});
    int events = 0;
    float reported = 0.0f;
    t.AddOnDamageTaken([&](IDamageReceiver&, float d) { ++events, reported = d; }, this);
    // 2 - 2 armour leaves 0, so the hit raises no event either.
    EXPECT_EQ(t.ApplyDamage(DamageData(2, {}, nullptr)), 0.0f);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(t.visualSprite->material().GetFloat(FlashFX::StrongTintFadeID()), 0.0f);  // no flash
    // 12 - 2 armour = 10, which leaves 130 of 140 health.
    EXPECT_EQ(t.ApplyDamage(DamageData(12, {}, nullptr)), 10.0f);
    EXPECT_EQ(reported, 10.0f);
    EXPECT_GT(t.visualSprite->material().GetFloat(FlashFX::StrongTintFadeID()), 0.0f);
    EXPECT_TRUE(t.healthBar.IsShown());
    EXPECT_FLOAT_EQ(t.healthBar.Progress(), 130.0f / 140.0f);
    // Armour would let 998 through, but the result is capped at the 130 health left.
    EXPECT_EQ(t.ApplyDamage(DamageData(1000, {}, nullptr)), 130.0f);
    EXPECT_EQ(reported, 130.0f);
    EXPECT_TRUE(t.IsDead());
    EXPECT_FALSE(t.gameObject().activeSelf());
    EXPECT_EQ(t.ApplyDamage(DamageData(50, {}, nullptr)), 0.0f);
}

TEST_F(DamageModelTest, ADeathHappensOnceAlsoWhenTheWaveDespawnsTheDyingTroop) {
    TroopActor& t = Spawn(Grunt(), Teams::Enemy, {0, 0, 0});
    int deaths = 0;
    t.AddOnDeath([&](IDamageReceiver&) { ++deaths; }, this);
    t.ApplyDamage(DamageData(1000, {}, nullptr));
    // The hit above has already killed the troop. These three further ways of removing it must
    // neither report a second death nor turn the dead troop into a despawned one.
    t.Die();
    t.Despawn();
    battle->RemoveAllRemainingTroops();
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(t.IsDead());
    EXPECT_FALSE(t.IsDespawned());
}

TEST_F(DamageModelTest, FlashStartsAtTheColourAlphaAndFadesOutOverItsDuration) {
    ConfigsData::Board()->DamageFlashColor = engine::Color(1.0f, 0.2f, 0.2f, 0.8f);
    ConfigsData::Board()->DamageFlashDuration = 0.2f;
    auto& go = engine::GameObject::Create("Flashing");
    auto& sprite = go.AddComponent<engine::SpriteRenderer>();
    auto& flash = go.AddComponent<FlashFX>();
    flash.visualSprite = {engine::Ref<engine::SpriteRenderer>(sprite)};
    flash.Flash();
    // No step has run yet, so Flash itself must write the starting strength and tint.
    EXPECT_FLOAT_EQ(sprite.material().GetFloat(FlashFX::StrongTintFadeID()), 0.8f);
    EXPECT_EQ(sprite.material().GetColor(FlashFX::StrongTintTintID()),
              engine::Color(1.0f, 0.2f, 0.2f, 0.8f));
    // A linear fade would be at 0.8 * (1 - 0.09375 / 0.2) = 0.425 here; easing in starts slower
    // and stays higher, so 0.4 is a lower bound.
    app.Step(6);  // 0.09375 s: part way, eased in
    const float mid = sprite.material().GetFloat(FlashFX::StrongTintFadeID());
    EXPECT_GT(mid, 0.4f);
    EXPECT_LT(mid, 0.8f);
    app.Step(8);  // past 0.2 s
    EXPECT_FLOAT_EQ(sprite.material().GetFloat(FlashFX::StrongTintFadeID()), 0.0f);
}

TEST_F(DamageModelTest, AFlashDuringOrAfterAnotherStartsAgainFromFullStrength) {
    ConfigsData::Board()->DamageFlashColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    ConfigsData::Board()->DamageFlashDuration = 0.2f;
    auto& go = engine::GameObject::Create("Flashing");
    auto& sprite = go.AddComponent<engine::SpriteRenderer>();
    auto& flash = go.AddComponent<FlashFX>();
    flash.visualSprite = {engine::Ref<engine::SpriteRenderer>(sprite)};
    auto fade = [&] { return sprite.material().GetFloat(FlashFX::StrongTintFadeID()); };
    flash.Flash();
    app.Step(8);  // 0.125 s of 0.2
    // The reference for later: the strength 8 steps after a fresh start.
    const float partWay = fade();
    ASSERT_LT(partWay, 1.0f);
    flash.Flash();  // while the first runs
    EXPECT_FLOAT_EQ(fade(), 1.0f);
    // By now 0.25 s have passed since the first flash, so its own fade would have ended at 0.
    app.Step(8);
    EXPECT_NEAR(fade(), partWay, 1e-4f);  // the fade begins again, not where the first one was
    app.Step(20);
    EXPECT_FLOAT_EQ(fade(), 0.0f);
    flash.Flash();  // long after: the same again
    app.Step(8);
    EXPECT_NEAR(fade(), partWay, 1e-4f);
    app.Step(20);
    EXPECT_FLOAT_EQ(fade(), 0.0f);
}

TEST_F(DamageModelTest, ASpriteDestroyedMidFlashEndsItsFlashUntouched) {
    ConfigsData::Board()->DamageFlashDuration = 0.2f;
    auto& kept = engine::GameObject::Create("Kept");
    auto& keptSprite = kept.AddComponent<engine::SpriteRenderer>();
    auto& flash = kept.AddComponent<FlashFX>();
    flash.visualSprite = {engine::Ref<engine::SpriteRenderer>(keptSprite)};
    auto& once = engine::GameObject::Create("Once");
    auto& onceSprite = once.AddComponent<engine::SpriteRenderer>();
    flash.Flash();
    FlashFX::FlashSprite(onceSprite, engine::Color(1.0f, 1.0f, 1.0f, 1.0f), 0.2f);
    app.Step(2);
    // Taken while both fades run. The checks below use upper bounds relative to this count, so
    // other tweens ending meanwhile do no harm.
    const int before = engine::Tweens::TotalActiveTweens();
    // Each fade ends with its sprite, long before its 0.2 s are up; one left running would reach
    // a sprite that is gone (the sanitizer build sees that).
    engine::DestroyImmediate(&once);
    app.Step(1);
    EXPECT_LE(engine::Tweens::TotalActiveTweens(), before - 1) << "the one-shot fade";
    engine::DestroyImmediate(&kept);
    app.Step(1);
    EXPECT_LE(engine::Tweens::TotalActiveTweens(), before - 2) << "the kept fade";
    // Runs well past the 0.2 s, giving a leftover fade the frames in which it would touch its
    // sprite.
    app.Step(20);
    EXPECT_LE(engine::Tweens::TotalActiveTweens(), before - 2);
}
