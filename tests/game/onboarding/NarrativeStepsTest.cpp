// What each kind of dialog step does to the speakers, the bubble and the effects.
#include <string>

#include "engine/core/Time.h"

#include "game/onboarding/narrative/FX.h"
#include "game/onboarding/narrative/Flash.h"
#include "game/onboarding/narrative/Rotate.h"
#include "game/onboarding/narrative/SlideBoth.h"
#include "game/onboarding/narrative/SlideIn.h"
#include "game/onboarding/narrative/TextDialog.h"
#include "tests/game/onboarding/NarrativeFixture.h"

namespace hexpulse::test {
namespace {

using namespace game;

// Runs short dialogs of one or a few steps and looks at the two portrait slots, the bubble's
// arrows, the flash and the spawned effects at chosen moments. Steps follow each other by their
// own durations, so the waits in a test add up to one timeline, and each check is placed just
// before or after a step's edge. Changing a Duration or a Wait therefore shifts every later check
// in that test. Hold closes most dialogs, so that what the earlier steps left can still be read.
class NarrativeStepsTest : public NarrativeFixture {
protected:
    NarrativeCharacterView& Left() { return *View().CharacterLeft; }
    NarrativeCharacterView& Right() { return *View().CharacterRight; }
    // A long last step keeps the dialog open while the test looks.
    static std::shared_ptr<INarrativeStep> Hold() {
        // It names no portrait, so it leaves both slots as the step before it set them.
        return MakeStep<SlideIn>([](SlideIn& s) { s.Duration = 30.0f; });
    }
    static std::shared_ptr<INarrativeStep> Both(std::string left, std::string right) {
        return MakeStep<SlideBoth>([&](SlideBoth& s) {
            s.CharacterLeftVisual = left;
            s.CharacterRightVisual = right;
        });
    }
};

TEST_F(NarrativeStepsTest, SlideInWithoutVisualsChangesNothingButStillWaits) {
    auto nothing = MakeStep<SlideIn>([](SlideIn& s) { s.Duration = 0.5f; });
    // The checks at 0.4 and 0.6 s lie on either side of the 0.5 s Duration: having nothing to
    // slide must not cut the wait short.
    Narrative().Play(Dialog({nothing, Hold()}), nullptr);
    Wait(0.4f);
    EXPECT_EQ(View().currentStep(), nothing);
    EXPECT_FALSE(Left().currentVisual());
    EXPECT_FALSE(Right().currentVisual());
    Wait(0.2f);
    EXPECT_NE(View().currentStep(), nothing);
}

TEST_F(NarrativeStepsTest, SlideBothSwapsOnlyTheSlotThatChangesAndRemovesAMissingSide) {
    Narrative().Play(
        Dialog({Both("Portrait_Warden", "Portrait_Warlord"),
                Both("Portrait_Warden", "Portrait_Scout"), Both("", "Portrait_Scout"), Hold()}),
        nullptr);
    // Each step takes 0.5 s: 0.1 s out, then 0.4 s in.
    Wait(0.45f);
    // Kept to compare the object itself later. The portrait's name would be the same even if the
    // slot had been torn down and filled again.
    auto warden = Left().currentVisual();
    ASSERT_TRUE(warden);
    EXPECT_EQ(Right().CurrentCharacter, "Portrait_Warlord");
    // At 0.9 s, near the end of the second step, which changes only the right side. The last
    // check, at 1.6 s, comes after the third step has ended at 1.5 s.
    Wait(0.45f);
    EXPECT_EQ(Left().currentVisual(), warden) << "the slot already showing the portrait was redone";
    EXPECT_EQ(Right().CurrentCharacter, "Portrait_Scout");
    EXPECT_NEAR(Left().PrefabParent->localPosition().x, Left().SlideEnd->localPosition().x, 0.5f);
    Wait(0.7f);
    EXPECT_FALSE(Left().currentVisual());
    EXPECT_EQ(Left().CurrentCharacter, "");
}

TEST_F(NarrativeStepsTest, ASecondDialogShowsThePortraitTheLastOneEndedWith) {
    int ended = 0;
    Narrative().Play(Dialog({Both("Portrait_Warden", "")}), [&] { ++ended; });
    Wait(1.0f);
    ASSERT_EQ(ended, 1);
    // Asks for the very portrait the slot showed last. Within a dialog a slot already showing the
    // portrait is left alone, so what it remembers must not carry over into a new dialog, or
    // nothing would slide in.
    Narrative().Play(Dialog({Both("Portrait_Warden", ""), Hold()}), nullptr);
    Wait(0.6f);
    EXPECT_TRUE(Left().currentVisual()) << "the new dialog took the old portrait for one on screen";
    EXPECT_NEAR(Left().PrefabParent->localPosition().x, Left().SlideEnd->localPosition().x, 0.5f);
}

TEST_F(NarrativeStepsTest, RotateSwapsThePortraitEdgeOnAndEndsAfterTheSwapWhenShort) {
    auto rotate = MakeStep<Rotate>([](Rotate& r) {
        r.CharacterLeftVisual = "Portrait_Scout";
        r.AnimSpeed = 0.5f;
        r.Duration = 0.2f;  // not above half the turn
    });
    Narrative().Play(Dialog({Both("Portrait_Warden", ""), rotate, Hold()}), nullptr);
    // The slide takes 0.5 s, so the turn is now 0.05 s old. The checks below then come at 0.20,
    // 0.35 and 0.40 s of the turn.
    Wait(0.55f);
    ASSERT_EQ(View().currentStep(), rotate);
    Wait(0.15f);
    // The absolute value accepts a turn in either direction, and the margin accepts anything from
    // 60 to 120 degrees.
    EXPECT_NEAR(std::abs(Left().PrefabParent->localEulerAngles().y), 90.0f, 30.0f)
        << "half way through the first half the portrait should be turning edge-on";
    // The old portrait must still be there at 0.20 s and the new one by 0.35 s, so the swap
    // happens while the portrait is seen nearly from the side.
    EXPECT_EQ(Left().CurrentCharacter, "Portrait_Warden");
    Wait(0.15f);
    EXPECT_EQ(Left().CurrentCharacter, "Portrait_Scout");
    Wait(0.05f);
    // With so short a Duration the step has to wait for the swap and then end soon after; ending
    // at 0.2 s would have moved on with the old portrait still in place.
    EXPECT_NE(View().currentStep(), rotate);
}

// Both halves of a turn and the wait between them are game time: over the paused game the
// portrait stays where the pause found it, and the swap waits.
TEST_F(NarrativeStepsTest, ATurnStandsStillWhileTheGameIsPaused) {
    auto rotate = MakeStep<Rotate>([](Rotate& r) {
        r.CharacterLeftVisual = "Portrait_Scout";
        r.AnimSpeed = 0.5f;
        r.Duration = 0.5f;
    });
    Narrative().Play(Dialog({Both("Portrait_Warden", ""), rotate, Hold()}), nullptr);
    Wait(0.55f);
    ASSERT_EQ(View().currentStep(), rotate);
    Wait(0.1f);
    engine::Time::SetTimeScale(0.0f);
    const float turned = Left().PrefabParent->localEulerAngles().y;
    // Makes sure the turn has begun, as standing still at zero degrees would prove nothing about
    // the pause.
    EXPECT_GT(std::abs(turned), 5.0f);
    Wait(2.0f);
    EXPECT_FLOAT_EQ(Left().PrefabParent->localEulerAngles().y, turned);
    EXPECT_EQ(Left().CurrentCharacter, "Portrait_Warden");
    engine::Time::SetTimeScale(1.0f);
    // Only game time counts: 0.15 s before the pause and 0.3 s now make 0.45 s, past the swap.
    // Another 0.3 s brings it to 0.75 s, when the portrait must face front again.
    Wait(0.3f);
    EXPECT_EQ(Left().CurrentCharacter, "Portrait_Scout");
    Wait(0.3f);
    EXPECT_NEAR(Left().PrefabParent->localEulerAngles().y, 0.0f, 0.5f);
}

TEST_F(NarrativeStepsTest, EachEffectGoesOnItsOwnTimer) {
    auto fx = [](float life) {
        return MakeStep<FX>([=](FX& f) {
            f.FXLeft = "Fx_DialogSparks";
            f.Duration = 0.5f;
            f.DestroyAfterSeconds = life;
        });
    };
    // The second effect starts when the first step's 0.5 s is over, but each lives 1 s from its
    // own start. They overlap from 0.5 to 1.0 s, and the checks at 0.25, 0.75, 1.25 and 1.75 s
    // expect 1, 2, 1 and 0.
    Narrative().Play(Dialog({fx(1.0f), fx(1.0f), Hold()}), nullptr);
    auto effects = [&] {
        int n = 0;
        // Counts by the name of the spawned object, which differs from the id the step is given;
        // renaming that object would make every count 0.
        for (auto& child : Left().gameObject().children())
            n += child->name() == "Fx_Sparks" ? 1 : 0;
        return n;
    };
    Wait(0.25f);
    EXPECT_EQ(effects(), 1);
    Wait(0.5f);
    EXPECT_EQ(effects(), 2);
    Wait(0.5f);  // the first is 1.25 s old, the second 0.75 s
    EXPECT_EQ(effects(), 1);
    Wait(0.5f);
    EXPECT_EQ(effects(), 0);
}

TEST_F(NarrativeStepsTest, TheBubblePointsAtTheSpeaker) {
    for (bool right : {false, true}) {
        SCOPED_TRACE(right);
        // Nothing ends the first round's dialog, so the second replaces it while it is open and
        // the arrows have to switch over on the same bubble.
        Narrative().Play(Dialog({MakeStep<TextDialog>([&](TextDialog& t) {
                             t.RightIsTalking = right;
                             t.Speech = {"Hi"};
                         })}),
                         nullptr);
        Wait(0.5f);
        EXPECT_EQ(View().TextView->RightArrow->activeSelf(), right);
        // Both arrows are checked, since turning one on without turning the other off would point
        // at both speakers.
        EXPECT_EQ(View().TextView->LeftArrow->activeSelf(), !right);
    }
}

}  // namespace
}  // namespace hexpulse::test

namespace hexpulse::test {
namespace {

TEST_F(NarrativeStepsTest, FlashStartsItsFadeOverAndStaysOnTillTheNextDialog) {
    auto flash = MakeStep<game::Flash>([](game::Flash&) {});
    int ended = 0;
    // The same step object stands in the dialog twice, so the second run must start from full
    // strength and not from where the first left the fade.
    Narrative().Play(Dialog({flash, flash}), [&] { ++ended; });
    auto* image = View().FlashObject->GetComponent<engine::Image>();
    ASSERT_TRUE(View().FlashObject->activeSelf());
    // Read with no Wait before it: Play itself starts the first step and sets the flash to its
    // opening alpha.
    EXPECT_NEAR(image->alpha(), 0.85f, 0.01f);
    Wait(0.09f);
    const float fading = image->alpha();
    EXPECT_LT(fading, 0.7f);
    // The checks at 0.09 and 0.12 s bracket the change of step, so the alpha has to go up between
    // them although a fade only goes down.
    Wait(0.03f);  // the second flash has started the fade again
    EXPECT_GT(image->alpha(), fading + 0.1f);
    Wait(0.5f);
    EXPECT_EQ(ended, 1);
    // A late request for a step after the end calls nobody back again.
    Narrative().PlayNextStep();
    EXPECT_EQ(ended, 1);
    Narrative().Play(Dialog({Hold()}), nullptr);
    // Hold does not touch the flash, so it is the start of the new dialog that switched it off.
    EXPECT_FALSE(View().FlashObject->activeSelf());
}

}  // namespace
}  // namespace hexpulse::test
