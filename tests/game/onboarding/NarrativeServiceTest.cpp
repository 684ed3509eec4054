// The dialog flow: finding a dialog, the taps through its lines, the typewriter, restarts and the
// data gaps that must never leave a caller waiting.
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/core/TimeScaleService.h"
#include "game/onboarding/narrative/NarrativeEvents.h"
#include "game/onboarding/narrative/SlideIn.h"
#include "game/onboarding/narrative/TextDialog.h"
#include "tests/game/onboarding/NarrativeFixture.h"

namespace hexpulse::test {
namespace {

using game::SlideIn;
using game::TextDialog;

// Plays dialogs through the narrative service and checks who is called back, which step is current
// and how much of a line is typed. Tests either play a shipped dialog by its id or build one from
// MakeStep steps, then drive it with Tap and Wait and read the state back from View(). Taps move
// only speech steps on, while slide steps end by their own Duration. Most timings rest on two
// figures: the bubble takes 0.4 s to open before its first line, and letters then come 0.1 s
// apart.
class NarrativeServiceTest : public NarrativeFixture {};

TEST_F(NarrativeServiceTest, FindsShippedDialogsIgnoringCaseAndSkipsUnknownOnes) {
    struct Case {
        std::string id;
        bool found;
    };
    const Case cases[] = {
        {"Battle1_Wave1_Intro", true},
        {"battle1_wave2_intro", true},
        {"TROOPUPGRADE_INTRO", true},
        {"Battle1_Wave9_Intro", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Cleared for each id, so an error logged for an earlier one cannot satisfy this one's
        // check.
        app.log().Clear();
        int called = 0;
        Narrative().Play(c.id, [&] { ++called; });
        EXPECT_EQ(Shown(), c.found);
        EXPECT_EQ(called, c.found ? 0 : 1) << "an unknown dialog calls back before Play returns";
        EXPECT_EQ(app.log().Contains(engine::LogType::Error, "could not find dialog " + c.id),
                  !c.found);
        // Playing a found dialog to its end matters to the rows after it too, since an unknown id
        // expects nothing shown. The loop gives up after 400 turns of 0.25 s, about 100 s, so a
        // dialog that never ends fails the count below instead of hanging the test.
        if (c.found) {
            // Every line typed and tapped through, each step in turn, to the dialog's end.
            for (int i = 0; i < 400 && called == 0; ++i) {
                Tap();
                Wait(0.25f);
            }
            EXPECT_EQ(called, 1);
            EXPECT_FALSE(Shown());
        }
    }
}

TEST_F(NarrativeServiceTest, TapsFinishTheLineThenShowTheNextThenLeaveTheStep) {
    auto text = MakeStep<TextDialog>([](TextDialog& t) { t.Speech = {"Hello there", "Bye"}; });
    // Long enough to stay the current step through all the checks, so ended must still be 0 when
    // the test finishes.
    auto after = MakeStep<SlideIn>([](SlideIn& s) { s.Duration = 5.0f; });
    int ended = 0;
    Narrative().Play(Dialog({text, after}), [&] { ++ended; });
    game::NarrativeView& view = View();
    auto& bubble = *view.TextView;

    // The bubble is still opening: a tap then changes nothing.
    Tap();
    EXPECT_FALSE(view.canClick());
    // textIndex counts the lines started, not the line on show: 0 while the bubble opens, 1 while
    // the first line is up, 2 for the second.
    EXPECT_EQ(view.textIndex(), 0);
    Wait(0.4f);

    struct Row {
        const char* what;
        bool typingBefore;
        int indexAfter;
        bool typingAfter;
        bool stillOnText;
    };
    // The rows run in order on one dialog, each tap acting on the state the row before left. Two
    // lines therefore take four taps: finish, next, finish, leave.
    const Row rows[] = {
        {"a tap while typing shows the whole line", true, 1, false, true},
        {"the next tap types the second line", false, 2, true, true},
        {"a tap finishes the second line", true, 2, false, true},
        {"the tap after the last line moves on", false, 0, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Fatal on a mismatch, because once the typing state is off the later rows would be
        // tapping at the wrong moment.
        ASSERT_EQ(bubble.IsPlaying(), row.typingBefore);
        Tap();
        EXPECT_EQ(view.currentStep() == text, row.stillOnText);
        if (row.stillOnText) {
            EXPECT_EQ(view.textIndex(), row.indexAfter);
            EXPECT_EQ(bubble.IsPlaying(), row.typingAfter);
        }
        // A line cut short by a tap must show all its letters, 11 for "Hello there" and 3 for
        // "Bye", and not just stop typing.
        if (!row.typingAfter && row.stillOnText) {
            EXPECT_EQ(bubble.visibleCharCount(), bubble.Text->characterCount());
        }
    }
    EXPECT_EQ(view.currentStep(), after);
    // Taps on a step that is not speech are ignored.
    Tap();
    EXPECT_EQ(view.currentStep(), after);
    // DialogStep counts the steps started, so it reads 2 while the second one is current.
    EXPECT_EQ(Narrative().DialogStep(), 2);
    EXPECT_EQ(ended, 0);
}

TEST_F(NarrativeServiceTest, TypewriterRevealsByUnscaledTimeAndCarriesTheRest) {
    Narrative().Play(
        Dialog({MakeStep<TextDialog>([](TextDialog& t) { t.Speech = {"<b>Crystal</b> pulse"}; })}),
        nullptr);
    Wait(0.5f);
    auto& bubble = *View().TextView;
    ASSERT_TRUE(bubble.IsPlaying());
    // From the line's start, so no time of earlier frames is carried.
    bubble.PlayText("<b>Crystal</b> pulse");
    // At 0.1 s a letter, 0.35 s pays for three letters and leaves 0.05 s, which is kept towards
    // the fourth. Dropping that rest would make typing slower the more frames it is spread over.
    bubble.AdvanceTypewriter(0.35f);
    EXPECT_EQ(bubble.visibleCharCount(), 3);
    EXPECT_EQ(bubble.Text->maxVisibleCharacters(), 3);
    EXPECT_NEAR(bubble.timeSinceLastLetter(), 0.05f, 1e-4f);
    // Tags are never typed: the text's own count is that of "Crystal pulse".
    EXPECT_EQ(bubble.Text->characterCount(), 13);
    // Far more time than the ten letters left need: the count has to stop at the line's 13 and not
    // run past it.
    bubble.AdvanceTypewriter(100.0f);
    EXPECT_FALSE(bubble.IsPlaying());
    EXPECT_EQ(bubble.Text->maxVisibleCharacters(), 13);
}

TEST_F(NarrativeServiceTest, ALetterDelayOfZeroOrLessShowsTheLineAtOnceWithAWarning) {
    for (float delay : {0.0f, -0.5f}) {
        SCOPED_TRACE(delay);
        app.log().Clear();
        // Set before Play, so the line that follows starts with this delay. A delay of zero would
        // otherwise have no letter interval to count time in.
        View().TextView->DelayBetweenLetters = delay;
        int ended = 0;
        Narrative().Play(Dialog({MakeStep<TextDialog>([](TextDialog& t) { t.Speech = {"Go"}; })}),
                         [&] { ++ended; });
        Wait(0.5f);
        EXPECT_FALSE(View().TextView->IsPlaying());
        EXPECT_EQ(View().TextView->Text->maxVisibleCharacters(), 2);
        EXPECT_TRUE(app.log().Contains(engine::LogType::Warning, "DelayBetweenLetters"));
        // One tap is enough here. The line is already whole, so the tap leaves the step instead of
        // finishing the typing, and this is the dialog's last step.
        Tap();
        EXPECT_EQ(ended, 1);
    }
}

TEST_F(NarrativeServiceTest, TextWithoutLinesAdvancesExactlyOnce) {
    auto empty = MakeStep<TextDialog>([](TextDialog&) {});
    auto second = MakeStep<SlideIn>([](SlideIn& s) { s.Duration = 0.5f; });
    auto third = MakeStep<SlideIn>([](SlideIn& s) { s.Duration = 5.0f; });
    int ended = 0;
    // The empty step still takes the bubble's 0.4 s, so the second runs from about 0.4 to 0.9 s
    // and the third after that. The checks fall at 0.45, 0.65 and 1.05 s; a second advance from
    // the empty step would show as the third step coming too early.
    Narrative().Play(Dialog({empty, second, third}), [&] { ++ended; });
    Wait(0.45f);
    EXPECT_EQ(View().currentStep(), second);
    EXPECT_EQ(Narrative().DialogStep(), 2);
    Wait(0.2f);
    EXPECT_EQ(View().currentStep(), second) << "the empty text step moved the dialog on twice";
    Wait(0.4f);
    EXPECT_EQ(View().currentStep(), third);
    EXPECT_EQ(ended, 0);
}

TEST_F(NarrativeServiceTest, ANewDialogReplacesTheOneRunningAndOnlyItsCallerHearsTheEnd) {
    int first = 0, second = 0;
    Narrative().Play(Dialog({MakeStep<SlideIn>([](SlideIn& s) { s.Duration = 0.3f; })}),
                     [&] { ++first; });
    Wait(0.1f);
    // Starts 0.1 s into a step of 0.3 s. The check at 0.6 s lies past the moment the old step
    // would have ended, but only halfway through the new one, so a leftover timer would be caught
    // moving DialogStep to 2.
    Narrative().Play(Dialog({MakeStep<SlideIn>([](SlideIn& s) { s.Duration = 1.0f; })}),
                     [&] { ++second; });
    Wait(0.5f);
    EXPECT_EQ(Narrative().DialogStep(), 1) << "the replaced step's end moved the new dialog on";
    EXPECT_TRUE(Shown());
    Wait(1.0f);
    // Being replaced is not an end: the first caller is never called, so code that waits on its
    // callback must not count on it when another dialog can start.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(Shown());
}

TEST_F(NarrativeServiceTest, DialogWithoutStepsShowsAndHidesAtOnce) {
    std::vector<bool> seen;
    auto handle = game::NarrativeEvents::OnNarrativeView.Add([&](bool on) { seen.push_back(on); });
    int ended = 0;
    // There is no Wait in this test, so the show, the hide and the callback must all have happened
    // before Play returns.
    Narrative().Play(Dialog({}), [&] { ++ended; });
    // The handler writes to the local vector and the event outlives this test, so it has to be
    // removed before the vector goes out of scope.
    game::NarrativeEvents::OnNarrativeView.Remove(handle);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Shown());
}

// Over the paused game a dialog holds at its waits, while its slides and its typing go on.
TEST_F(NarrativeServiceTest, ADialogOverThePausedGameHoldsAtItsWaitsWhileItsTweensAndTypingMove) {
    auto slide = MakeStep<SlideIn>([](SlideIn& s) {
        s.CharacterLeftVisual = "Portrait_Warden";
        s.Duration = 0.5f;
    });
    auto text = MakeStep<TextDialog>([](TextDialog& t) { t.Speech = {"A long line to type out"}; });
    int ended = 0;
    engine::Time::SetTimeScale(0.0f);
    Narrative().Play(Dialog({slide, text}), [&] { ++ended; });
    game::NarrativeView& view = View();
    game::NarrativeCharacterView& left = *view.CharacterLeft;
    // Six times the slide's Duration in real time, yet none of it counts towards the step's wait,
    // which runs on game time.
    Wait(3.0f);
    EXPECT_EQ(view.currentStep(), slide) << "the slide's wait ended inside the pause";
    EXPECT_NEAR(left.PrefabParent->localPosition().x, left.SlideEnd->localPosition().x, 0.5f)
        << "the portrait did not slide in while the game was paused";

    // Time runs: the slide's wait and the bubble's end, the line starts typing, and goes on typing
    // in a new pause.
    engine::Time::SetTimeScale(1.0f);
    // The slide's 0.5 s ends and the text step is 0.1 s in, so its bubble is still opening. The
    // next 0.45 s brings it to 0.55 s, with the first line typing for about 0.15 s.
    Wait(0.6f);
    ASSERT_EQ(view.currentStep(), text);
    EXPECT_EQ(view.textIndex(), 0) << "the bubble's wait is 0.4 s of game time";
    Wait(0.45f);
    ASSERT_EQ(view.textIndex(), 1);
    engine::Time::SetTimeScale(0.0f);
    const int typed = view.TextView->visibleCharCount();
    Wait(0.5f);
    // Half a second at 0.1 s a letter is about five letters; asking for four allows for frame
    // rounding. The line has 23, so it cannot run out before the taps.
    EXPECT_GE(view.TextView->visibleCharCount(), typed + 4);
    // The first tap completes the line and the second leaves the last step, which shows that taps
    // and the end of a dialog need no running game time.
    Tap();
    Tap();
    EXPECT_EQ(ended, 1);
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace hexpulse::test

namespace hexpulse::test {
namespace {

TEST_F(NarrativeServiceTest, TagRevealWrapsEachLetterAndHidesTheRestBehindAnAlphaTag) {
    auto& bubble = *View().TextView;
    // The text's own tags stay where they are and each letter inside them gets a pair of its own,
    // while c, outside any tag, stays bare.
    EXPECT_EQ(bubble.PreprocessText("<b>ab</b>c"), "<b><b>a</b><b>b</b></b>c");
    EXPECT_EQ(bubble.PreprocessText("x<i>y"), "x<i><i>y</i>");
    EXPECT_EQ(bubble.PreprocessText("ok<broken"), "ok") << "a tag without its end stops the walk";

    // BuildRevealedText takes only a count and works on the text preprocessed last, which was the
    // broken one above.
    bubble.PreprocessText("<b>ab</b>c");
    struct Row {
        int shown;
        const char* revealed;
    };
    // Counts outside the text are clamped: -3 gives the same as 0, and 9 the same as 3, where the
    // alpha tag is gone altogether.
    const Row rows[] = {
        {-3, "<alpha=#00>abc</alpha>"},
        {0, "<alpha=#00>abc</alpha>"},
        {1, "a<alpha=#00>bc</alpha>"},
        {2, "ab<alpha=#00> </alpha>"},
        {3, "abc"},
        {9, "abc"},
    };
    for (const Row& row : rows) EXPECT_EQ(bubble.BuildRevealedText(row.shown), row.revealed);
}

}  // namespace
}  // namespace hexpulse::test
