// The card of one upgrade definition with every stat of its level, drawn from shapes and text. The
// hero window lists one per hero under its details panel, where a player reads what each hero is
// made of and buys its next level.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Templates.h"
#include "engine/ui/LayoutGroup.h"
#include "game/economy/UpgradeView.h"
#include "game/screens/ScreenTemplates.h"
#include "game/ui/UIBounce.h"
#include "game/ui/UiBuilder.h"

namespace game {
namespace {

using namespace ui;

constexpr engine::Color kCardBack{0.17f, 0.22f, 0.36f, 1.0f};
constexpr float kStatLine = 44.0f;
// Room for the five stats a hero has; fewer leave the bottom of the column empty.
constexpr int kStatRows = 5;
constexpr glm::vec2 kUpgradeCardSize{660.0f, 90.0f + kStatLine* kStatRows};

engine::GameObject& BuildUpgradeView(engine::Transform* parent) {
    auto& go = UiObject("UpgradeView", parent);
    Place(go, {0.5f, 1.0f}, {0.0f, 0.0f}, kUpgradeCardSize);
    auto& back = go.AddComponent<engine::Image>();
    back.SetSprite("Background");
    back.SetColor(kCardBack);
    back.SetRaycastTarget(false);
    engine::Transform& t = go.transform();

    engine::Text& name =
        TextAt("Name", t, {0.0f, 1.0f}, {20.0f, -14.0f}, {420.0f, 52.0f}, "", 36.0f, colors::Text);
    name.SetAlignment(engine::TextAlignment::Left);
    engine::Image& plate = Box("LevelPlate", t, {1.0f, 1.0f}, {-20.0f, -18.0f}, {150.0f, 44.0f},
                               "UISprite", colors::Gold);
    engine::Text& level = Label("Level", plate.transform(), "", 28.0f, colors::DarkText);

    Box("IconPlate", t, {0.0f, 1.0f}, {20.0f, -84.0f}, {120.0f, 120.0f}, "Circle",
        {0.12f, 0.15f, 0.26f, 1.0f});
    engine::Image& icon =
        Box("Icon", t, {0.0f, 1.0f}, {30.0f, -94.0f}, {100.0f, 100.0f}, "", engine::Colors::white);
    icon.SetPreserveAspect(true);

    // The lines are rebuilt from the definition on every redraw, one under another.
    auto& stats = UiObject("Stats", &t);
    Place(stats, {0.0f, 1.0f}, {150.0f, -76.0f}, {340.0f, kStatLine * kStatRows});
    auto& column = stats.AddComponent<engine::VerticalLayoutGroup>();
    column.spacing = 0.0f;

    engine::Text* price = nullptr;
    engine::Button& buy = MakeButton("UpgradeButton", t, {1.0f, 0.0f}, {-20.0f, 20.0f},
                                     {140.0f, 84.0f}, colors::Green, "", 32.0f, &price);
    // An arrow over the button hops while the upgrade can be bought now: a first hop of 18 units
    // lasting about 0.7 s, then lower ones until it starts again. It rides on the button, so a
    // window that hides the button hides the arrow with it.
    engine::Image& arrow = Box("UpgradeArrow", buy.transform(), {0.5f, 1.0f}, {0.0f, 64.0f},
                               {44.0f, 44.0f}, "Triangle", colors::Green);
    arrow.gameObject().AddComponent<UIBounce>().SetBounceParameters(18.0f, 30.0f, 0.6f);

    auto& view = go.AddComponent<UpgradeView>();
    view._button = &buy;
    view.statViewPrefab = "HeroStatView";  // its names have room for "Attack Speed"
    view.statsParent = &stats.transform();
    view.upgradeArrow = &arrow.transform();
    view._upgradeNameText = &name;
    view._levelText = &level;
    view._priceText = price;
    view._iconImage = &icon;
    return go;
}

}  // namespace

void RegisterUpgradeTemplates() { engine::Templates::Register("UpgradeView", BuildUpgradeView); }

}  // namespace game
