// The first dialog of the game as a person sees it at 720 x 1280: the speaker, the bubble and its
// typed line.
#include "tests/game/onboarding/NarrativeFixture.h"

namespace hexpulse::test {
namespace {

class NarrativeScreenshotTest : public NarrativeFixture {};

TEST_F(NarrativeScreenshotTest, TheFirstDialogShowsItsSpeakerAndAReadableLine) {
    Narrative().Play("Battle1_Wave1_Intro", nullptr);
    // The speaker slides in, the bubble opens and the first line types out; a tap shows it whole.
    Wait(1.2f);
    ASSERT_TRUE(View().TextView->IsPlaying());
    Tap();
    ASSERT_FALSE(View().TextView->IsPlaying());
    app.Step();
    Shot("first-dialog");

    // The Warden's blue coat at the bottom left, in front of the dim.
    EXPECT_TRUE(Near(At(100, 1150), {51, 115, 217, 255})) << "no portrait at the bottom left";
    // The bubble's paper colour at its lower edge, clear of the text.
    EXPECT_TRUE(Near(At(640, 830), {250, 245, 230, 255})) << "no speech bubble";
    // The left tail shows under the bubble, the right one does not.
    EXPECT_TRUE(Near(At(180, 860), {250, 245, 230, 255})) << "no tail towards the left speaker";
    EXPECT_FALSE(Near(At(540, 860), {250, 245, 230, 255})) << "a tail towards nobody";
    // Dark letters on the bubble's first two lines.
    int ink = 0;
    for (int y = 630; y < 710; y += 2)
        for (int x = 64; x < 656; x += 2) {
            const engine::Color32 p = At(x, y);
            ink += (p.r < 110 && p.g < 110 && p.b < 120) ? 1 : 0;
        }
    EXPECT_GT(ink, 400) << "the line is not on the bubble";
}

}  // namespace
}  // namespace hexpulse::test
