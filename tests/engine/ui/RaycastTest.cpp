// Which UI a point hits: draw order across and inside canvases, raycast targets, canvas groups.
#include "tests/engine/ui/UiFixture.h"

#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine;
using hexpulse::test::UiFixture;

class RaycastTest : public UiFixture {
protected:
    std::vector<std::string> NamesAt(glm::vec2 p) {
        std::vector<std::string> out;
        for (auto& r : EventSystem::current()->RaycastAll(p)) out.push_back(r.gameObject->name());
        return out;
    }
};

TEST_F(RaycastTest, TopmostFirstBySortingOrderThenHierarchy) {
    Canvas& back = MakeCanvas("Back", 5);
    Canvas& front = MakeCanvas("Front", 10);
    ImageBox("Panel", back.transform(), {200, 400}, {300, 300});
    Image& parent = ImageBox("Parent", back.transform(), {200, 400}, {100, 100});
    ImageBox("Child", parent.transform(), {50, 50}, {50, 50});
    ImageBox("Sibling", back.transform(), {200, 400}, {20, 20});
    ImageBox("Overlay", front.transform(), {200, 400}, {10, 10});
    // A lower sorting order created later still draws below.
    Canvas& under = MakeCanvas("Under", 0);
    ImageBox("Floor", under.transform(), {200, 400}, {400, 800});
    app.Step();

    EXPECT_EQ(NamesAt({200, 400}), (std::vector<std::string>{"Overlay", "Sibling", "Child",
                                                             "Parent", "Panel", "Floor"}));
    EXPECT_EQ(NamesAt({270, 470}), (std::vector<std::string>{"Panel", "Floor"}));
    EXPECT_EQ(NamesAt({399, 5}), (std::vector<std::string>{"Floor"}));
}

TEST_F(RaycastTest, TargetsGroupsAndActivityDecideWhatIsHit) {
    Canvas& c = MakeCanvas("Canvas");
    ImageBox("Bottom", c.transform(), {200, 400}, {200, 200});
    Image& noTarget = ImageBox("NoTarget", c.transform(), {200, 400}, {200, 200});
    noTarget.SetRaycastTarget(false);
    auto& groupGo = Box("Group", c.transform(), {200, 400}, {200, 200});
    auto& group = groupGo.AddComponent<CanvasGroup>();
    ImageBox("InGroup", groupGo.transform(), {100, 100}, {200, 200});
    Image& hidden = ImageBox("Hidden", c.transform(), {200, 400}, {200, 200});
    hidden.gameObject().SetActive(false);
    Image& disabled = ImageBox("Disabled", c.transform(), {200, 400}, {200, 200});
    disabled.SetEnabled(false);
    app.Step();

    EXPECT_EQ(NamesAt({200, 400}), (std::vector<std::string>{"InGroup", "Bottom"}));
    // A transparent group still blocks: only blocksRaycasts lets taps through.
    group.SetAlpha(0.0f);
    EXPECT_EQ(NamesAt({200, 400}), (std::vector<std::string>{"InGroup", "Bottom"}));
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(NamesAt({200, 400}), (std::vector<std::string>{"Bottom"}));
    // A nested group that ignores its parents blocks again.
    auto& inner = groupGo.transform().GetChild(0)->gameObject().AddComponent<CanvasGroup>();
    inner.SetIgnoreParentGroups(true);
    EXPECT_EQ(NamesAt({200, 400}), (std::vector<std::string>{"InGroup", "Bottom"}));
    // Outside everything.
    EXPECT_TRUE(NamesAt({5, 5}).empty());
}

TEST_F(RaycastTest, ClicksReachTheTopButtonOnlyWhenInteractable) {
    Canvas& c = MakeCanvas("Canvas");
    int under = 0, top = 0;
    ButtonBox("Under", c.transform(), {200, 400}, {200, 100}, &under);
    Button& b = ButtonBox("Top", c.transform(), {200, 400}, {100, 100}, &top);
    app.Step();

    EXPECT_TRUE(ui.ClickButton("Canvas/Top"));
    EXPECT_EQ(top, 1);
    EXPECT_EQ(under, 0);
    EXPECT_TRUE(ui.ClickButtonWithMouse("Canvas/Top"));
    EXPECT_EQ(top, 2);
    // The part of Under that Top covers is not reachable; its free part is.
    EXPECT_FALSE(ui.ClickButton("Canvas/Under"));
    ui.Tap({120, 400});
    EXPECT_EQ(under, 1);

    // A group that forbids interaction: the button still takes the tap (so nothing below gets it),
    // but does not click.
    auto& group = b.gameObject().AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    ui.Tap({200, 400});
    EXPECT_EQ(top, 2);
    EXPECT_EQ(under, 1);
    group.SetInteractable(true);
    b.SetInteractable(false);
    ui.Tap({200, 400});
    EXPECT_EQ(top, 2);

    // Press on the button, release elsewhere: no click.
    b.SetInteractable(true);
    ui.TouchDown(0, {200, 400});
    ui.Step();
    ui.TouchUp(0, {390, 790});
    ui.Step();
    EXPECT_EQ(top, 2);
    // Code can click it directly.
    b.onClick.Invoke();
    EXPECT_EQ(top, 3);
    EXPECT_FALSE(ui.ClickButton("Canvas/Missing"));
}

TEST_F(RaycastTest, PointerOverUiFollowsTheMouseAndThePrimaryTouch) {
    Canvas& c = MakeCanvas("Canvas");
    ImageBox("Bar", c.transform(), {200, 780}, {400, 40});
    app.Step();
    auto& in = InputSystem::Current();
    in.InjectMouseMove({200, 790});
    app.Step();
    EXPECT_TRUE(IsPointerOverUI());
    in.InjectTouchDown(0, {200, 100});
    app.Step();
    EXPECT_FALSE(IsPointerOverUI());
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject(0));
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject(4));  // no such finger
    in.InjectTouchMove(0, {10, 770});
    app.Step();
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(0));
    EXPECT_EQ(GetUIUnderPointer().size(), 1u);
    // Without an event system there is no UI to be over.
    DestroyImmediate(&EventSystem::current()->gameObject());
    EXPECT_FALSE(IsPointerOverUI());
    EXPECT_TRUE(GetUIUnderPointer().empty());
}

TEST_F(RaycastTest, WorldSpaceCanvasIsHitThroughTheMainCamera) {
    auto& camGo = GameObject::Create("Main Camera");
    camGo.SetTag("MainCamera");
    auto& cam = camGo.AddComponent<Camera>();
    cam.SetOrthographicSize(4.0f);  // 800 px tall: 100 px per unit
    camGo.transform().SetPosition({0, 10, 0});
    camGo.transform().SetEulerAngles({90, 0, 0});
    Canvas& c = MakeCanvas("World");
    c.SetRenderMode(RenderMode::WorldSpace);
    auto& rt = Rt(c.gameObject());
    rt.SetSizeDelta({2, 1});
    rt.SetPosition({1, 0, 1});
    rt.SetEulerAngles({90, 0, 0});  // lying on the board
    auto& img = GameObject::CreateWith<RectTransform>("Label", &rt).AddComponent<Image>();
    Rt(img.gameObject()).StretchToParent();
    app.Step();
    // World (1, 0, 1) is 100 px right of and 100 px above the screen centre (200, 400).
    EXPECT_EQ(EventSystem::current()->RaycastAll({300, 500}).size(), 1u);
    EXPECT_EQ(EventSystem::current()->RaycastAll({390, 540}).size(), 1u);
    EXPECT_TRUE(EventSystem::current()->RaycastAll({300, 560}).empty());
}

}  // namespace
