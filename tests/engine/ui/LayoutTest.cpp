// Rectangles follow their anchors when parents resize, and layout groups stack their children.
#include "tests/engine/ui/UiFixture.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"

namespace {

using namespace engine;

class LayoutTest : public hexpulse::test::UiFixture {};

// The anchors span the parent's top edge, so the width is the parent's plus the size delta: 400 -
// 20 = 380, from x = 10 to 390. With the pivot at the top, an offset of -10 puts the top at 790
// and the bottom 100 lower.
TEST_F(LayoutTest, AnchorsStretchAndTheAnchoredPositionSurvivesAResize) {
    Canvas& c = MakeCanvas("Canvas");
    auto& panel = GameObject::CreateWith<RectTransform>("Panel", &c.transform());
    auto& p = Rt(panel);
    p.SetAnchorMin({0, 1});
    p.SetAnchorMax({1, 1});
    p.SetPivot({0.5f, 1});
    p.SetSizeDelta({-20, 100});
    p.SetAnchoredPosition({0, -10});
    auto corners = p.worldCorners();
    EXPECT_EQ(glm::vec2(corners[0]), glm::vec2(10, 690));
    EXPECT_EQ(glm::vec2(corners[2]), glm::vec2(390, 790));

    Screen::width = 600;
    // The wider canvas reaches the panel through a step; its right edge is then 600 - 10 = 590.
    app.Step();
    corners = p.worldCorners();
    EXPECT_EQ(glm::vec2(corners[2]), glm::vec2(590, 790));
    EXPECT_EQ(p.anchoredPosition(), glm::vec2(0, -10));
    // Moving through the plain transform keeps the anchored position in step.
    p.SetLocalPosition(p.localPosition() + glm::vec3(5, 0, 0));
    EXPECT_EQ(p.anchoredPosition(), glm::vec2(5, -10));
    glm::vec2 local;
    ASSERT_TRUE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(p, {305, 740}, nullptr, local));
    // Local points are measured from the pivot, now at (305, 790) after the shift by 5, so y = 740
    // is 50 below it.
    EXPECT_EQ(local, glm::vec2(0, -50));
}

TEST_F(LayoutTest, VerticalGroupStacksChildrenAndAFitterSizesIt) {
    Canvas& c = MakeCanvas("Canvas");
    auto& listGo = Box("List", c.transform(), {200, 400}, {200, 10});
    // With the pivot at the top, the fitted height grows downwards and the top edge stays at y =
    // 400.
    Rt(listGo).SetPivot({0.5f, 1});
    auto& group = listGo.AddComponent<VerticalLayoutGroup>();
    group.padding = {5, 5, 10, 10};
    group.spacing = 4;
    group.childControlWidth = true;
    group.childForceExpandWidth = true;
    auto& fit = listGo.AddComponent<ContentSizeFitter>();
    fit.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i)
        ImageBox("Row" + std::to_string(i), listGo.transform(), {0, 0}, {50, 30});
    Box("Off", listGo.transform(), {0, 0}, {50, 30}).SetActive(false);  // left out
    // Lays the list out now, so the sizes can be read without stepping a frame.
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rt(listGo));

    // Top and bottom padding, three rows and the two gaps between them make 118. Counting the
    // inactive box would add another 34.
    EXPECT_FLOAT_EQ(Rt(listGo).rect().height, 10 + 3 * 30 + 2 * 4 + 10);
    for (int i = 0; i < 3; ++i) {
        auto& row =
            dynamic_cast<RectTransform&>(*listGo.transform().GetChild(static_cast<size_t>(i)));
        const auto w = row.worldCorners();
        // Each row starts 30 + 4 below the one before: 390, 356, 322.
        EXPECT_FLOAT_EQ(w[1].y, 400 - 10 - static_cast<float>(i) * 34) << i;  // top edges
        EXPECT_FLOAT_EQ(w[0].x, 105);  // stretched over the width, inside the padding
        EXPECT_FLOAT_EQ(w[2].x, 295);
    }
}

TEST_F(LayoutTest, ScrollViewDragsItsContentWithinBounds) {
    Canvas& c = MakeCanvas("Canvas");
    auto& view = Box("View", c.transform(), {200, 400}, {200, 200});
    view.AddComponent<Image>();
    auto& scroll = view.AddComponent<ScrollRect>();
    auto& content = GameObject::CreateWith<RectTransform>("Content", &view.transform());
    auto& ct = Rt(content);
    ct.SetAnchorMin({0, 1});
    ct.SetAnchorMax({1, 1});
    ct.SetPivot({0.5f, 1});
    ct.SetSizeDelta({0, 600});
    scroll.SetContent(&ct);
    app.Step();
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.0f);
    // The content is 600 high in a view of 200, which leaves 400 to scroll. The position is 1 at
    // the top, so 100 / 400 brings it to 0.75.
    ui.Drag({200, 400}, {200, 500});  // content up by 100 of the 400 hidden
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.75f, 1e-4f);
    // This drag covers 490 where 300 remain, so the content must stop at its end.
    ui.Drag({200, 300}, {200, 790});
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.0f, 1e-4f);
    scroll.SetVerticalNormalizedPosition(0.5f);
    // Half of the 400 hidden units is an offset of 200 from the top.
    EXPECT_NEAR(ct.anchoredPosition().y, 200.0f, 1e-3f);
}

}  // namespace
