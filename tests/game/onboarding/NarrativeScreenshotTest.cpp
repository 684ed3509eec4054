// The first dialog of the game as a person sees it at 720 x 1280: the speaker, the bubble and its
// typed line.
#include "tests/game/onboarding/NarrativeFixture.h"

namespace hexpulse::test {
namespace {

class NarrativeScreenshotTest : public NarrativeFixture {
protected:
    // Dark letters on the bubble's first two lines.
    int Ink() {
        int ink = 0;
        for (int y = 630; y < 710; y += 2)
            for (int x = 64; x < 656; x += 2) {
                const engine::Color32 p = At(x, y);
                ink += (p.r < 110 && p.g < 110 && p.b < 120) ? 1 : 0;
            }
        return ink;
    }
};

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
    EXPECT_GT(Ink(), 400) << "the line is not on the bubble";

    // Through the Warden's lines to the Warlord's answer from the right.
    for (int i = 0;
         i < 60 && !(View().TextView->RightArrow->activeSelf() && View().TextView->IsPlaying());
         ++i) {
        Tap();
        Wait(0.3f);
    }
    Tap();
    app.Step();
    Shot("warlord");
    EXPECT_TRUE(Near(At(620, 1150), {140, 38, 38, 255})) << "no Warlord at the bottom right";
    EXPECT_TRUE(Near(At(540, 860), {250, 245, 230, 255})) << "no tail towards the right speaker";
    EXPECT_TRUE(Near(At(100, 1150), {51, 115, 217, 255})) << "the Warden left the scene";
    EXPECT_GT(Ink(), 400) << "the Warlord's line is not on the bubble";
}

}  // namespace
}  // namespace hexpulse::test
