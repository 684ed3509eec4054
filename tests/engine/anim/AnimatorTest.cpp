#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/IAnimationEventListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

// Records each event with the frame it came in and the clip's time then.
class Recorder : public Component, public IAnimationEventListener {
public:
    struct Hit {
        std::string name;
        int frame;
        std::string state;
    };
    std::vector<Hit> hits;
    int frame = 0;
    bool disableOnHit = false;

    void Update() override { ++frame; }
    void OnAnimationEvent(const AnimationEvent& e) override {
        auto* a = GetComponent<Animator>();
        hits.push_back({e.functionName, frame, a->GetCurrentAnimatorStateInfo().name()});
        if (disableOnHit) a->SetEnabled(false);
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (auto& h : hits) n += h.name == name ? 1 : 0;
        return n;
    }
};

// The troop's machine: idle <-> walk on "Walking", attack on the "Attack" trigger from either,
// back to idle at the attack clip's end; the hit lands at frame 8 of 16 (32 frames a second).
std::shared_ptr<AnimatorController> TroopController() {
    auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
    auto walk = std::make_shared<AnimationClip>("Walk", 0.5f, true, 32.0f);
    walk->AddEventAtFrame(8, "Step");
    auto attack = std::make_shared<AnimationClip>("Attack", 0.5f, false, 32.0f);
    attack->AddEventAtFrame(8, "AttackListner");
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Walking", AnimatorControllerParameterType::Bool);
    c->AddParameter("Attack", AnimatorControllerParameterType::Trigger);
    c->AddParameter("Speed", AnimatorControllerParameterType::Float);
    c->AddState("idle", idle);
    c->AddState("walk", walk);
    c->AddState("attack", attack);
    c->AddTransition("idle", "walk").When("Walking", AnimatorConditionMode::If);
    c->AddTransition("walk", "idle").When("Walking", AnimatorConditionMode::IfNot);
    c->AddTransition("idle", "attack").When("Attack", AnimatorConditionMode::If);
    c->AddTransition("walk", "attack").When("Attack", AnimatorConditionMode::If);
    c->AddTransition("attack", "idle").AtExitTime(1.0f);
    return c;
}

class Animators : public ::testing::Test {
protected:
    hexpulse::test::TestApp app;
    GameObject& troop = GameObject::Create("Troop");
    Animator& anim = troop.AddComponent<Animator>();
    Recorder& rec = troop.AddComponent<Recorder>();
    std::vector<std::string> entered;

    void SetUp() override {
        anim.SetController(TroopController());
        anim.stateEntered.Add([this](const std::string& s) { entered.push_back(s); });
    }
    std::string State() const { return anim.GetCurrentAnimatorStateInfo().name(); }
};

TEST_F(Animators, ParametersDriveTransitionsAndTriggersAreUsedUpOnce) {
    EXPECT_EQ(State(), "idle");
    app.Step(3);
    EXPECT_EQ(State(), "idle");

    anim.SetBool("Walking", true);
    app.Step();
    EXPECT_EQ(State(), "walk");
    EXPECT_FLOAT_EQ(anim.GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);

    anim.SetTrigger(Animator::StringToHash("Attack"));
    app.Step();
    EXPECT_EQ(State(), "attack");
    // A trigger set while nothing can use it waits: after the clip ends the troop goes back to
    // idle, on to walk (idle's first transition, Walking is still set) and attacks again from
    // there; then the trigger is gone.
    anim.SetTrigger("Attack");
    app.Step(32);
    EXPECT_EQ(State(), "idle");
    app.Step(2);
    EXPECT_EQ(State(), "attack");
    app.Step(34);
    EXPECT_EQ(State(), "walk");
    EXPECT_EQ(entered, (std::vector<std::string>{"walk", "attack", "idle", "walk", "attack", "idle",
                                                 "walk"}));

    anim.SetTrigger("Attack");
    anim.ResetTrigger("Attack");
    anim.SetBool("Walking", false);
    app.Step(2);
    EXPECT_EQ(State(), "idle");
}

TEST_F(Animators, ClipEventsFireOncePerLoopAtTheirFrame) {
    anim.SetBool("Walking", true);
    app.Step();  // frame 1 enters walk at time 0
    app.Step(64 * 2);
    // 0.25 s into each half-second loop: the 16th advance after entering, then every 32.
    ASSERT_EQ(rec.Count("Step"), 4);
    EXPECT_EQ(rec.hits[0].frame, 1 + 17);
    EXPECT_EQ(rec.hits[1].frame, 1 + 17 + 32);
    EXPECT_EQ(rec.hits[3].frame, 1 + 17 + 96);

    // Twice the speed: twice the steps.
    rec.hits.clear();
    anim.SetSpeed(2.0f);
    app.Step(64);
    EXPECT_EQ(rec.Count("Step"), 4);

    // The attack's hit comes at its frame, once, not at the trigger, and never again while the
    // state lingers.
    rec.hits.clear();
    anim.SetSpeed(1.0f);
    anim.SetBool("Walking", false);
    app.Step();
    anim.SetTrigger("Attack");
    app.Step();
    const int attackEntered = rec.frame;
    app.Step(40);
    ASSERT_EQ(rec.Count("AttackListner"), 1);
    EXPECT_EQ(rec.hits.back().frame, attackEntered + 17);
    EXPECT_EQ(rec.hits.back().state, "attack");
}

TEST_F(Animators, AClipThatEndsHandsOverAtItsEndAndEventsStopWithTheAnimator) {
    anim.SetTrigger("Attack");
    app.Step();
    app.Step(31);
    EXPECT_EQ(State(), "attack");
    EXPECT_FLOAT_EQ(anim.GetCurrentAnimatorStateInfo().normalizedTime, 31.0f / 32.0f);
    EXPECT_FALSE(anim.GetCurrentAnimatorStateInfo().loop());
    app.Step();
    EXPECT_EQ(State(), "idle");

    // A listener that stops the animator from inside an event: nothing more happens this frame.
    anim.SetBool("Walking", true);
    anim.Play("walk", 0.4f);
    rec.disableOnHit = true;
    app.Step(4);
    EXPECT_EQ(rec.Count("Step"), 1);
    EXPECT_EQ(State(), "walk");
    anim.SetEnabled(true);
    rec.disableOnHit = false;
    app.Step(32);
    EXPECT_EQ(rec.Count("Step"), 2);

    // A missing or mistyped parameter is reported and changes nothing.
    LogCapture log;
    anim.SetBool("Running", true);
    anim.SetFloat("Walking", 1.0f);
    EXPECT_EQ(log.Count(LogType::Warning), 2u);
    EXPECT_TRUE(anim.GetBool("Walking"));
    EXPECT_FALSE(anim.GetBool("Running"));
    EXPECT_EQ(anim.GetFloat("Walking"), 0.0f);
    EXPECT_THROW(TroopController()->AddTransition("idle", "fly"), std::invalid_argument);
}

}  // namespace
