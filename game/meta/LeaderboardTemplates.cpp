/*
 * Builds the leaderboard's window and its list rows in code and registers both builders under
 * their template names. BuildLeaderboardWindow lays out the title, the podium, the list and the
 * player's row, then hands the finished parts to a LeaderboardWindow component. The list is left
 * empty here: the window gets the row template's name and the parent for the rows. BuildRow is
 * shared by the list rows and the player's row, so a change to its columns shows in both.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "game/meta/LeaderboardElement.h"
#include "game/meta/LeaderboardWindow.h"
#include "game/meta/MetaLayout.h"
#include "game/meta/MetaTemplates.h"
#include "game/ui/UiBuilder.h"
#include "game/ui/WindowTemplates.h"

namespace game {
namespace {

using namespace ui;

// Sets both the row's own size and the height it asks of the layout, so that the two agree.
constexpr float kRowHeight = 76.0f;
// The lobby's currency bar lies over the top of every lobby window.
constexpr float kBarHeight = 100.0f;
constexpr engine::Color kRowBack{0.2f, 0.25f, 0.4f, 1.0f};
constexpr engine::Color kPlayerBack{0.16f, 0.42f, 0.78f, 1.0f};
constexpr engine::Color kPoints{1.0f, 0.86f, 0.35f, 1.0f};

// A row: rank, flag, name on the left, points on the right.
LeaderboardElement& BuildRow(engine::Image& back, float fontSize) {
    // The element sits on the background's own object, and the texts and the flag become its
    // children.
    engine::Transform& t = back.transform();
    auto& row = back.gameObject().AddComponent<LeaderboardElement>();
    // The columns on the left are spaced by hand: the rank takes 10 to 130, the flag 136 to 196,
    // and the name starts at 212. Widening one means moving those after it.
    engine::Text& rank =
        TextAt("Rank", t, {0.0f, 0.5f}, {10.0f, 0.0f}, {120.0f, 60.0f}, "", fontSize, colors::Text);
    engine::Image& flag =
        Box("Flag", t, {0.0f, 0.5f}, {136.0f, 0.0f}, {60.0f, 40.0f}, "", engine::Colors::white);
    engine::Text& name = TextAt("Name", t, {0.0f, 0.5f}, {212.0f, 0.0f}, {300.0f, 60.0f}, "",
                                fontSize, colors::Text, false);
    name.SetAlignment(engine::TextAlignment::Left);
    // Anchored to the right edge with a negative offset, so the points keep their distance from it
    // in the 660 wide list row and in the 690 wide player's row alike.
    engine::Text& points =
        TextAt("Points", t, {1.0f, 0.5f}, {-16.0f, 0.0f}, {170.0f, 60.0f}, "", fontSize, kPoints);
    points.SetAlignment(engine::TextAlignment::Right);
    // The texts start out empty; these references are how the element reaches them when Setup is
    // given a player's values.
    row.flagIcon = &flag;
    row.rankText = &rank;
    row.nameText = &name;
    row.pointsText = &points;
    row.pointsTextFormat = "{0}";
    return row;
}

engine::GameObject& BuildListRow(engine::Transform* parent) {
    auto& go = UiObject("LeaderboardElement", parent);
    // The row is 660 wide, 30 less than the list that holds it.
    Place(go, {0.5f, 1.0f}, {0.0f, 0.0f}, {660.0f, kRowHeight});
    auto& back = go.AddComponent<engine::Image>();
    back.SetSprite("UISprite");
    back.SetColor(kRowBack);
    // Rows are no buttons: a press on one reaches the scroll view's panel under it.
    back.SetRaycastTarget(false);
    go.AddComponent<engine::LayoutElement>().preferredHeight = kRowHeight;
    BuildRow(back, 30.0f);
    return go;
}

// A podium place: flag, name and points standing on a pedestal that carries the rank.
LeaderboardElement& BuildPodiumPlace(engine::Transform& parent, const std::string& name, float x,
                                     float pedestal, const engine::Color& color) {
    // Anchored to the bottom of the podium, so places with pedestals of different heights stand on
    // one line.
    auto& go = UiObject(name, &parent);
    Place(go, {0.5f, 0.0f}, {x, 0.0f}, {220.0f, 300.0f});
    engine::Transform& t = go.transform();
    engine::Image& stand =
        Box("Pedestal", t, {0.5f, 0.0f}, {0.0f, 0.0f}, {200.0f, pedestal}, "UISprite", color);
    auto& place = go.AddComponent<LeaderboardElement>();
    // The rank is a child of the pedestal, so it moves and resizes with it, while the other parts
    // hang on the place itself.
    place.rankText = &Label("Rank", stand.transform(), "", 64.0f, colors::DarkText);
    // Flag, name and points are stacked from the pedestal's top: points from 8 to 46 above it,
    // name from 46 to 90, flag from 96 to 144. The tallest pedestal, 150, brings the flag's top to
    // 294, just inside the place's height of 300.
    place.flagIcon = &Box("Flag", t, {0.5f, 0.0f}, {0.0f, pedestal + 96.0f}, {72.0f, 48.0f}, "",
                          engine::Colors::white);
    place.nameText = &TextAt("Name", t, {0.5f, 0.0f}, {0.0f, pedestal + 46.0f}, {220.0f, 44.0f}, "",
                             28.0f, colors::Text);
    place.pointsText = &TextAt("Points", t, {0.5f, 0.0f}, {0.0f, pedestal + 8.0f}, {220.0f, 38.0f},
                               "", 26.0f, kPoints);
    place.pointsTextFormat = "{0}";
    return place;
}

engine::GameObject& BuildLeaderboardWindow(engine::Transform* parent) {
    auto& root = Backdrop("LeaderboardWindow", parent, meta_layout::kBack);
    // Lifts the window's lower edge by the height of the tab bar; kWindowHeight below subtracts
    // the same amount.
    Rect(root).SetOffsetMin({0.0f, meta_layout::kTabBarHeight});
    engine::Transform& t = root.transform();
    // Top down: the lobby's currency bar, the title, the podium, the list, the player's row; the
    // tab bar lies under the window. Each part keeps to its own band.
    TextAt("Title", t, {0.5f, 1.0f}, {0.0f, -kBarHeight}, {640.0f, 70.0f}, "Leaderboard", 50.0f,
           colors::Gold);

    auto& podium = UiObject("Podium", &t);
    // The 76 leaves room for the title's height of 70 and a gap of 6.
    Place(podium, {0.5f, 1.0f}, {0.0f, -kBarHeight - 76.0f}, {700.0f, 300.0f});
    auto& first = BuildPodiumPlace(podium.transform(), "FirstPlace", 0.0f, 150.0f, colors::Gold);
    // Places are 220 wide, so a shift of 228 leaves a gap of 8 beside the first. The second place
    // stands on the left and the third on the right.
    auto& second = BuildPodiumPlace(podium.transform(), "SecondPlace", -228.0f, 110.0f,
                                    {0.78f, 0.8f, 0.86f, 1.0f});
    auto& third = BuildPodiumPlace(podium.transform(), "ThirdPlace", 228.0f, 80.0f,
                                   {0.82f, 0.55f, 0.3f, 1.0f});

    // Between the podium and the player's row, with a gap to each.
    constexpr float kPlayerRowHeight = 96.0f;
    constexpr float kPlayerRowBottom = 14.0f;
    // Adds up the bar, the title band, the podium's height and a gap of 14, which makes 490. The
    // 76 and the 300 repeat the podium's placing above and must change with it.
    constexpr float kListTop = kBarHeight + 76.0f + 300.0f + 14.0f;
    constexpr float kWindowHeight = 1280.0f - meta_layout::kTabBarHeight;
    // What remains after the list's top, the player's row and the gaps around it: 666 less the
    // height of the tab bar.
    constexpr float kListHeight =
        kWindowHeight - kListTop - kPlayerRowBottom - kPlayerRowHeight - 14.0f;
    meta_layout::ScrollList list = meta_layout::MakeScrollList(
        "List", t, {0.5f, 1.0f}, {0.0f, -kListTop}, {690.0f, kListHeight}, 6.0f);

    engine::Image& you = Box("PlayerRow", t, {0.5f, 0.0f}, {0.0f, kPlayerRowBottom},
                             {690.0f, kPlayerRowHeight}, "UISprite", kPlayerBack);
    auto& player = BuildRow(you, 34.0f);

    auto& window = root.AddComponent<LeaderboardWindow>();
    // Must be the same name that RegisterLeaderboardTemplates gives to BuildListRow, as the window
    // knows its rows by this string alone.
    window.normalElementPrefab = "LeaderboardElement";
    window.playerElement = &player;
    window.firstPlaceElement = &first;
    window.secondPlaceElement = &second;
    window.thirdPlaceElement = &third;
    // Rows belong under the scrolling content, not under the list's frame, or they would not move
    // with it.
    window.listParent = &list.content->transform();
    return root;
}

}  // namespace

// Has to run before the leaderboard window is created, since the window and its rows are looked up
// by these names.
void RegisterLeaderboardTemplates() {
    engine::Templates::Register("LeaderboardElement", BuildListRow);
    WindowTemplates::Register<LeaderboardWindow>("LeaderboardWindow", "LeaderboardWindow", true,
                                                 BuildLeaderboardWindow);
}

}  // namespace game
