// An overlay with holes, drawn offscreen: a translucent dim lies once over everything outside the
// holes and nowhere inside them, and a tap inside a hole reaches the button under it while a tap
// outside is taken by the dim. And a clip of shapes played into a render texture a raw image shows.
#include <memory>

#include <gtest/gtest.h>

#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/VideoClip.h"
#include "engine/render/VideoPlayer.h"
#include "engine/ui/RawImage.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace engine;
using engine::render::Backend;
using engine::render::RenderSystem;

class MaskHoleTest : public hexpulse::test::UiFixture {
protected:
    MaskHoleTest() : r(RenderSystem::Install(app.app(), {Backend::Offscreen, 400, 800, "test"})) {}

    Color32 At(int x, int y) {
        r.RenderFrame();
        auto p = r.ReadPixel(x, y);
        EXPECT_TRUE(p.has_value()) << x << "," << y;
        return p.value_or(Color32{});
    }

    // A white screen with a blue button, a half-transparent red dim over all of it and two
    // holes: one over the button, one over bare white.
    void BuildOverlay() {
        canvas = &MakeCanvas("Canvas");
        ImageBox("Back", canvas->transform(), {200, 400}, {400, 800});
        button = &ButtonBox("Button", canvas->transform(), {200, 400}, {120, 80}, &clicks);
        button->gameObject().GetComponent<Image>()->SetColor({0, 0, 1, 1});
        dim = &ImageBox("Dim", canvas->transform(), {200, 400}, {400, 800}, {1, 0, 0, 0.5f});
        dim->SetMaskMode(MaskMode::OutsideMask);
        hole = &ImageBox("Hole", canvas->transform(), {200, 400}, {140, 100}, {0, 0, 0, 0});
        hole->SetMaskMode(MaskMode::WriteMask);
        hole->SetRaycastTarget(false);
        auto& second = ImageBox("Second", canvas->transform(), {100, 150}, {60, 60}, {0, 0, 0, 0});
        second.SetMaskMode(MaskMode::WriteMask);
        second.SetRaycastTarget(false);
        app.Step();
    }

    RenderSystem& r;
    Canvas* canvas = nullptr;
    Button* button = nullptr;
    Image* dim = nullptr;
    Image* hole = nullptr;
    int clicks = 0;
};

bool Near(Color32 a, Color32 b, int tol = 3) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

TEST_F(MaskHoleTest, TheDimLiesOnceOutsideTheHolesAndNeverInside) {
    BuildOverlay();
    const Color32 blue{0, 0, 255, 255}, white{255, 255, 255, 255}, dimmed{255, 128, 128, 255};
    const struct {
        int x, y;
        Color32 expected;
        const char* where;
    } cases[] = {
        {200, 400, blue, "the button in the first hole"},
        {135, 355, white, "inside the first hole, beside the button"},
        {100, 150, white, "the second hole"},
        {20, 20, dimmed, "a corner of the screen"},
        {200, 460, dimmed, "just above the first hole"},
        {276, 400, dimmed, "just right of the first hole"},
        {100, 190, dimmed, "just above the second hole"},
        {150, 150, dimmed, "between the holes' rows"},
    };
    for (const auto& c : cases) {
        const Color32 p = At(c.x, c.y);
        EXPECT_TRUE(Near(p, c.expected))
            << c.where << ": " << int(p.r) << "," << int(p.g) << "," << int(p.b);
    }
    // A hole of no size cuts nothing: the dim covers the button too.
    Rt(hole->gameObject()).SetSizeDelta({0, 0});
    app.Step();
    const Color32 covered = At(200, 400);
    EXPECT_TRUE(Near(covered, {128, 0, 128, 255})) << int(covered.r) << "," << int(covered.b);
    // Without any hole the dim is one plain shape again.
    hole->gameObject().SetActive(false);
    canvas->transform().Find("Second")->gameObject().SetActive(false);
    app.Step();
    EXPECT_TRUE(Near(At(100, 150), dimmed));
}

TEST_F(MaskHoleTest, ATapInsideAHoleReachesWhatIsUnderItAndOneOutsideIsTaken) {
    BuildOverlay();
    int under = 0;
    ButtonBox("Under", canvas->transform(), {100, 150}, {40, 40}, &under);
    // The button drawn under the dim must come before it.
    auto* underGo = canvas->transform().Find("Under");
    underGo->SetSiblingIndex(1);
    app.Step();
    const struct {
        glm::vec2 at;
        int clicks, under;
    } taps[] = {
        {{200, 400}, 1, 0},  // the button in the hole
        {{100, 150}, 1, 1},  // the other button, in the other hole
        {{200, 480}, 1, 1},  // the dim, not the button under it
    };
    for (const auto& t : taps) {
        ui.Tap(t.at);
        EXPECT_EQ(clicks, t.clicks) << t.at.x << "," << t.at.y;
        EXPECT_EQ(under, t.under) << t.at.x << "," << t.at.y;
    }
    // Moved away, the hole leaves the button under the dim.
    Rt(hole->gameObject()).SetAnchoredPosition({300, 700});
    app.Step();
    ui.Tap({200, 400});
    EXPECT_EQ(clicks, 1);
}

TEST_F(MaskHoleTest, AClipOfShapesPlaysIntoARenderTextureAndLoops) {
    auto clip = std::make_shared<VideoClip>();
    clip->Width = 100;
    clip->Height = 100;
    clip->FrameRate = 4.0f;  // a frame every 16 steps
    clip->FrameCount = 4;
    clip->BackgroundColor = {0, 0, 0, 1};
    VideoKey a, b;
    a.Frame = 0;
    a.Position = {25, 50};
    a.Size = {50, 100};
    a.Color = {0, 1, 0, 1};
    b = a;
    b.Frame = 3;
    b.Position = {75, 50};
    clip->Tracks.push_back({"", {a, b}});

    Canvas& c = MakeCanvas("Canvas");
    auto& go = Box("Video", c.transform(), {200, 400}, {100, 100});
    auto& raw = go.AddComponent<RawImage>();
    auto texture = std::make_shared<RenderTexture>(100, 100);
    raw.SetTexture(texture);
    auto& player = go.AddComponent<VideoPlayer>();
    player.clip = clip;
    player.targetTexture = texture;
    player.Play();
    app.Step();

    const Color32 green{0, 255, 0, 255}, black{0, 0, 0, 255};
    // Frame 0: the bar on the left half of the picture.
    EXPECT_TRUE(Near(At(170, 400), green));
    EXPECT_TRUE(Near(At(240, 400), black));
    // Frame 3: on the right half.
    app.Step(48);
    EXPECT_EQ(player.frame(), 3);
    EXPECT_TRUE(Near(At(170, 400), black));
    EXPECT_TRUE(Near(At(240, 400), green));
    // Past its end a looping clip starts over; a stopped one goes back to its first frame.
    app.Step(16);
    EXPECT_EQ(player.frame(), 0);
    EXPECT_TRUE(player.isPlaying());
    app.Step(20);
    player.Stop();
    EXPECT_EQ(player.frame(), 0);
    EXPECT_FALSE(player.isPlaying());
    // Played once, it stays on its last frame.
    player.isLooping = false;
    player.Play();
    app.Step(80);
    EXPECT_EQ(player.frame(), 3);
    EXPECT_FALSE(player.isPlaying());
}

}  // namespace
