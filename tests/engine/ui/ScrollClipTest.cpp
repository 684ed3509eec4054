// A scroll view's viewport clips hit tests; a list rebuilt in one frame holds only its new rows; a
// pop-in from scale 0 keeps positions and hit tests finite; a UI particle burst plays and ends.
#include <cmath>

#include "tests/engine/ui/UiFixture.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIParticleSystem.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine;
using hexpulse::test::UiFixture;

class ScrollClipTest : public UiFixture {
protected:
    std::vector<std::string> NamesAt(glm::vec2 p) {
        std::vector<std::string> out;
        for (auto& r : EventSystem::current()->RaycastAll(p)) out.push_back(r.gameObject->name());
        return out;
    }
};

TEST_F(ScrollClipTest, RowsOutsideTheViewportTakeNoTaps) {
    Canvas& c = MakeCanvas("Canvas");
    // A viewport 200 high at y 300..500, its content a column of rows reaching far below it.
    Image& view = ImageBox("View", c.transform(), {200, 400}, {300, 200}, {0, 0, 0, 1});
    view.gameObject().AddComponent<RectMask2D>();
    auto& content = Box("Content", view.transform(), {150, 100}, {300, 200});
    int clicks = 0;
    ButtonBox("Inside", content.transform(), {150, 150}, {200, 40}, &clicks);
    ButtonBox("Below", content.transform(), {150, -150}, {200, 40}, &clicks);  // y 100..140
    // Nested masks clip to their overlap: this one reaches out of the view on the left.
    Image& inner = ImageBox("Inner", content.transform(), {0, 100}, {200, 200});
    inner.gameObject().AddComponent<RectMask2D>();
    ImageBox("InnerRow", inner.transform(), {100, 100}, {200, 40});
    app.Step();

    EXPECT_EQ(NamesAt({200, 450}).front(), "Inside");
    // The row below the view lies under nothing else: it is simply not hit.
    EXPECT_TRUE(NamesAt({200, 120}).empty());
    EXPECT_FALSE(ui.ClickButton("Canvas/View/Content/Below"));
    EXPECT_EQ(clicks, 0);
    // The inner row spans x -50..150 on screen; only x 50..150 is inside both masks.
    EXPECT_EQ(NamesAt({100, 400}).front(), "InnerRow");
    EXPECT_TRUE(NamesAt({30, 400}).empty());

    // Scrolled up by 260, the lower row comes into view and takes the tap.
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll.SetContent(&Rt(content));
    Rt(content).SetAnchoredPosition({150, 360});
    app.Step();
    EXPECT_TRUE(ui.ClickButton("Canvas/View/Content/Below"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollClipTest, ScrollPositionOfContentNoTallerThanItsViewIsZero) {
    Canvas& c = MakeCanvas("Canvas");
    auto& view = Box("View", c.transform(), {200, 400}, {300, 200});
    auto& content = Box("Content", view.transform(), {150, 100}, {300, 200});
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.SetContent(&Rt(content));
    app.Step();
    const glm::vec2 p = scroll.normalizedPosition();
    EXPECT_EQ(p.x, 0.0f);
    EXPECT_EQ(p.y, 0.0f);
    EXPECT_TRUE(std::isfinite(p.y));
}

TEST_F(ScrollClipTest, ListRebuiltInOneFrameLaysOutAndHitsOnlyItsNewRows) {
    Canvas& c = MakeCanvas("Canvas");
    auto& list = Box("List", c.transform(), {200, 400}, {300, 600});  // y 100..700
    list.AddComponent<VerticalLayoutGroup>();
    for (int i = 0; i < 3; ++i)
        ImageBox("Old" + std::to_string(i), list.transform(), {}, {300, 100});
    app.Step();
    const float firstY =
        Rt(*hexpulse::test::UiDriver::Find("Canvas/List/Old0")).anchoredPosition().y;
    // Destroy is deferred to the end of the frame; the new rows come in the same frame.
    for (size_t i = 0; i < list.transform().childCount(); ++i)
        Destroy(&list.transform().GetChild(i)->gameObject());
    for (int i = 0; i < 2; ++i)
        ImageBox("New" + std::to_string(i), list.transform(), {}, {300, 100});
    // Layout, draw and hit tests of this frame run before the end-of-frame destroys.
    app.app().StepFrames(1);
    EXPECT_EQ(Rt(*hexpulse::test::UiDriver::Find("Canvas/List/New0")).anchoredPosition().y, firstY);
    EXPECT_EQ(NamesAt({200, 650}).front(), "New0");
    EXPECT_TRUE(NamesAt({200, 450}).empty()) << "no old row is hit below the new ones";
}

TEST_F(ScrollClipTest, ZeroScaleKeepsPositionsAndHitTestsFinite) {
    Canvas& c = MakeCanvas("Canvas");
    int clicks = 0;
    Button& card = ButtonBox("Card", c.transform(), {200, 400}, {200, 100}, &clicks);
    auto& child = Box("Child", card.transform(), {50, 50}, {20, 20});
    card.transform().SetLocalScale({0, 0, 0});
    app.Step();
    const glm::vec3 local = card.transform().InverseTransformPoint({210, 405, 0});
    EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y) && std::isfinite(local.z));
    child.transform().SetPosition({250, 420, 0});
    const glm::vec3 p = child.transform().localPosition();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_TRUE(NamesAt({200, 400}).empty()) << "a card squashed to nothing is not hit";

    card.transform().SetLocalScale({1, 1, 1});
    app.Step();
    EXPECT_EQ(NamesAt({200, 400}).front(), "Card");
    // A rotated, scaled parent still inverts exactly.
    card.transform().SetLocalScale({2, 0.5f, 1});
    card.transform().SetLocalEulerAngles({0, 0, 30});
    const glm::vec3 w{123, 456, 0};
    const glm::vec3 back =
        card.transform().TransformPoint(card.transform().InverseTransformPoint(w));
    EXPECT_NEAR(back.x, w.x, 1e-3f);
    EXPECT_NEAR(back.y, w.y, 1e-3f);
}

TEST_F(ScrollClipTest, ParticleBurstPlaysForItsDurationAndFades) {
    Canvas& c = MakeCanvas("Canvas");
    auto& go = Box("UpgradeFx", c.transform(), {200, 400}, {10, 10});
    auto& fx = go.AddComponent<UIParticleSystem>();
    fx.main.duration = 0.5f;
    fx.main.startLifetime = 0.25f;
    fx.burstCount = 10;
    EXPECT_EQ(fx.duration(), 0.5f);
    app.Step();
    EXPECT_TRUE(fx.isPlaying());
    EXPECT_EQ(fx.particleCount(), 10);
    EXPECT_TRUE(NamesAt({200, 400}).empty()) << "particles take no taps";
    app.Step(20);
    EXPECT_EQ(fx.particleCount(), 0);
    EXPECT_TRUE(fx.isPlaying());
    app.Step(20);
    EXPECT_FALSE(fx.IsAlive());
    fx.Play();
    EXPECT_EQ(fx.particleCount(), 10);
}

}  // namespace
