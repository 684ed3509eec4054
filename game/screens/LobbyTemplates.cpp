/*
 * Builds the windows around a level's start in code: the tabbed lobby, the play tab's menu, the
 * settings, the loading screen and the opponent search. Each builder creates its widgets under a
 * new root, adds the window component to that root and, where the window has parts, stores
 * pointers to them in its fields. BuildTab and BuildProfileCard make the pieces that occur more
 * than once. Later siblings draw over earlier ones, so the order of creation is also the layering.
 * RegisterLobbyTemplates hands the builders to WindowTemplates, which is how code elsewhere
 * reaches them.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "game/platform/SoundInvoker.h"
#include "game/screens/HomeButtons.h"
#include "game/screens/HomeWindow.h"
#include "game/screens/MenuWindow.h"
#include "game/screens/OpponentSearchScreenTween.h"
#include "game/screens/OpponentSearchWindow.h"
#include "game/screens/ProfileInfo.h"
#include "game/screens/SceneLoadingWindow.h"
#include "game/screens/ScreenTemplates.h"
#include "game/screens/SettingsButton.h"
#include "game/screens/SettingsWindowSimple.h"
#include "game/ui/ImageOffsetAnimator.h"
#include "game/ui/UiBuilder.h"
#include "game/ui/WindowTemplates.h"
#include "game/ui/tutorial/TutorialButton.h"

namespace game {
namespace {

using namespace ui;

// Used twice: as the height of the lobby's tab bar and as the gap MenuWindow leaves at its bottom.
// Keeping one constant stops the menu from covering the tabs when the bar changes.
constexpr float kTabBarHeight = 150.0f;
// Shared by the lobby, the loading screen and the opponent search, so moving between them keeps
// the same background.
constexpr engine::Color kLobbyBack{0.1f, 0.14f, 0.24f, 1.0f};
// Only slightly lighter than kLobbyBack, which keeps the pattern faint.
constexpr engine::Color kWallHex{0.13f, 0.18f, 0.3f, 1.0f};
// A regular hexagon lying on a flat side is 2 to the square root of 3, about 1.155; 120 / 104
// gives 1.154. Change both numbers together or the hexagons look squashed.
constexpr glm::vec2 kWallTile{120.0f, 104.0f};  // a hexagon's width to height

// One tab: a transparent hit area with three looks, each a box with the tab's name.
template <typename Tab>
Tab& BuildTab(engine::Transform& bar, const std::string& name, const std::string& title, float x,
              bool isDefault) {
    // The tab type must offer _button, _isDefault and the three state fields, since the template
    // assigns them below. x is the tab's left edge, measured from the left end of the bar.
    engine::Image& hit =
        Box(name, bar, {0.0f, 0.5f}, {x, 0.0f}, {176.0f, 136.0f}, "White", engine::Colors::clear);
    // The image is fully transparent but still has to catch taps, so it is made a raycast target
    // explicitly.
    hit.SetRaycastTarget(true);
    auto& button = hit.gameObject().AddComponent<engine::Button>();
    button.SetTargetGraphic(&hit);
    AddClickSound(button);
    // Makes one look, centred in the hit area with a margin of 4 on each side (176 by 136 around
    // 168 by 128). The three looks lie exactly on top of one another, so only one should be active
    // at a time.
    auto look = [&](const std::string& lookName, const engine::Color& back,
                    const engine::Color& text, const std::string& caption) {
        engine::Image& box = Box(lookName, hit.transform(), {0.5f, 0.5f}, {0.0f, 0.0f},
                                 {168.0f, 128.0f}, "UISprite", back);
        // Captions longer than 8 characters get the smaller font to fit the 168-wide box:
        // "Leaderboard" has 11 and is set at 22, "Heroes" has 6 and is set at 30.
        Label("Label", box.transform(), caption, caption.size() > 8 ? 22.0f : 30.0f, text);
        return &box.gameObject();
    };
    auto& tab = hit.gameObject().AddComponent<Tab>();
    tab._button = &button;
    tab._isDefault = isDefault;
    tab._selectedState = look("Selected", colors::Gold, colors::DarkText, title);
    tab._deSelectedState = look("DeSelected", {0.24f, 0.3f, 0.46f, 1.0f}, colors::Text, title);
    tab._lockedState = look("Locked", {0.2f, 0.2f, 0.24f, 1.0f}, {0.55f, 0.55f, 0.6f, 1.0f}, title);
    // The strip hangs under the locked look, so it belongs to that look and needs no field of its
    // own. _lockedState must be assigned before this line.
    engine::Image& lock = Box("Lock", tab._lockedState->transform(), {0.5f, 1.0f}, {0.0f, -6.0f},
                              {96.0f, 30.0f}, "UISprite", {0.0f, 0.0f, 0.0f, 0.5f});
    Label("LockLabel", lock.transform(), "Locked", 20.0f, {0.75f, 0.75f, 0.8f, 1.0f});
    // Leaves the deselected look as the one showing. That holds for the default tab too: isDefault
    // is only recorded here, and selecting the tab happens later.
    tab._lockedState->SetActive(false);
    tab._selectedState->SetActive(false);
    return tab;
}

engine::GameObject& BuildHomeWindow(engine::Transform* parent) {
    auto& root = Backdrop("HomeWindow", parent, kLobbyBack, false);
    // Behind everything, a faint honeycomb drifts slowly: each tile scrolls its hexagon by the same
    // offset, so together they read as one moving pattern.
    auto& wallpaper = Stretched("Wallpaper", &root.transform());
    // The tiles of the last row and column reach past the window's edge; they are cut to it.
    wallpaper.AddComponent<engine::RectMask2D>();
    // Covers a 720 by 1280 layout from the bottom left corner. Rows 0 to 12 and columns 0 to 5
    // pass the tests, 78 tiles in all; the top row starts at 12 * 104 = 1248 and ends at 1352, so
    // the mask trims its upper 72 units.
    for (int row = 0; row * kWallTile.y < 1280.0f; ++row)
        for (int col = 0; col * kWallTile.x < 720.0f; ++col) {
            engine::Image& tile =
                Box("Tile", wallpaper.transform(), {0.0f, 0.0f},
                    {kWallTile.x * static_cast<float>(col), kWallTile.y * static_cast<float>(row)},
                    kWallTile, "Hex", kWallHex);
            tile.gameObject().AddComponent<ImageOffsetAnimator>().offsetSpeed = {0.12f, 0.06f};
        }
    // A few board cells as the lobby's backdrop.
    for (int i = 0; i < 7; ++i) {
        // Spreads seven cells 80 apart around the centre, from -240 to 240, with every second one
        // 46 higher, as in a honeycomb: cell 0 is at (-240, -346) and cell 1 at (-160, -300).
        const float x = -240.0f + 80.0f * static_cast<float>(i % 7);
        Box("Cell", root.transform(), {0.5f, 0.5f}, {x, (i % 2) ? -300.0f : -346.0f},
            {90.0f, 78.0f}, "Hex", {0.2f, 0.27f, 0.42f, 1.0f});
    }

    engine::Image& bar = Box("Tabs", root.transform(), {0.5f, 0.0f}, {0.0f, 0.0f},
                             {720.0f, kTabBarHeight}, "White", {0.05f, 0.07f, 0.13f, 1.0f});
    // Tabs are 176 wide and start 180 apart, which leaves gaps of 4; the last runs from 544 to
    // 720, the bar's right end. A fifth tab would need new widths and positions.
    auto& shop = BuildTab<TroopShopButton>(bar.transform(), "ShopTab", "Shop", 4.0f, false);
    TutorialButton::Tag(shop.gameObject(), ButtonName::TroopShopDockButton);
    auto& heroes = BuildTab<HeroMenuButton>(bar.transform(), "HeroTab", "Heroes", 184.0f, false);
    auto& play = BuildTab<MenuHomeButton>(bar.transform(), "PlayTab", "Play", 364.0f, true);
    TutorialButton::Tag(play.gameObject(), ButtonName::BattleDockButton);
    auto& ranks = BuildTab<LeaderboardHomeButton>(bar.transform(), "LeaderboardTab", "Leaderboard",
                                                  544.0f, false);
    // Badges sit on the tab's corner; the shop's shows when a troop can be upgraded.
    engine::Image& shopBadge = Box("Badge", shop.transform(), {1.0f, 1.0f}, {-6.0f, -6.0f},
                                   {30.0f, 30.0f}, "Circle", colors::Red);
    // The badge is a child of the tab itself, not of one of its looks, so swapping looks does not
    // affect it. Being created after them, it also draws on top.
    shop.badge = &shopBadge.gameObject();
    engine::Image& ranksBadge = Box("Badge", ranks.transform(), {1.0f, 1.0f}, {-6.0f, -6.0f},
                                    {30.0f, 30.0f}, "Circle", colors::Red);
    ranks.badge = &ranksBadge.gameObject();

    engine::Button& settings =
        MakeButton("SettingsButton", root.transform(), {1.0f, 1.0f}, {-20.0f, -120.0f},
                   {180.0f, 72.0f}, colors::Grey, "Settings", 30.0f);
    // The component sits on the button's own object and is given that button.
    settings.gameObject().AddComponent<SettingsButton>()._button = &settings;

    auto& window = root.AddComponent<HomeWindow>();
    // The four tabs are four different classes, so each is wrapped as a reference to their common
    // base. The list follows the bar from left to right.
    window._homeButtons = {
        engine::Ref<HomeScreenButtonBase>(&shop), engine::Ref<HomeScreenButtonBase>(&heroes),
        engine::Ref<HomeScreenButtonBase>(&play), engine::Ref<HomeScreenButtonBase>(&ranks)};
    return root;
}

engine::GameObject& BuildMenuWindow(engine::Transform* parent) {
    // Above the tab bar, so the tabs stay reachable.
    auto& root = Stretched("MenuWindow", parent);
    Rect(root).SetOffsetMin({0.0f, kTabBarHeight});
    Box("Emblem", root.transform(), {0.5f, 0.5f}, {0.0f, 170.0f}, {260.0f, 225.0f}, "Hex",
        {0.45f, 0.7f, 1.0f, 1.0f});
    engine::Image& plate = Box("LevelPlate", root.transform(), {0.5f, 0.5f}, {0.0f, -20.0f},
                               {460.0f, 110.0f}, "UISprite", colors::Panel);
    // Created without text; the window receives it as levelText to fill in.
    engine::Text& level = Label("LevelText", plate.transform(), "", 64.0f, colors::Text);
    engine::Button& start =
        MakeButton("StartButton", root.transform(), {0.5f, 0.5f}, {0.0f, -190.0f}, {420.0f, 130.0f},
                   colors::Green, "Start", 60.0f);
    TutorialButton::Tag(start.gameObject(), ButtonName::StartGameButton);
    auto& window = root.AddComponent<MenuWindow>();
    window.levelText = &level;
    window.startButton = &start;
    return root;
}

// Down the 560-high panel the title covers 30 to 110, the version 120 to 170, the privacy button
// 260 to 360 and the close button 420 to 520. Check these ranges before adding a row.
engine::GameObject& BuildSettingsWindow(engine::Transform* parent) {
    auto& root = Backdrop("SettingsWindowSimple", parent, colors::Dim);
    engine::Image& panel = Box("Panel", root.transform(), {0.5f, 0.5f}, {0.0f, 0.0f},
                               {580.0f, 560.0f}, "Background", colors::Panel);
    TextAt("Title", panel.transform(), {0.5f, 1.0f}, {0.0f, -30.0f}, {540.0f, 80.0f}, "Settings",
           56.0f, colors::Text);
    // Blank at this point; the window gets the label as _versionLabel.
    engine::Text& version = TextAt("VersionLabel", panel.transform(), {0.5f, 1.0f}, {0.0f, -120.0f},
                                   {540.0f, 50.0f}, "", 32.0f, {0.8f, 0.82f, 0.9f, 1.0f}, false);
    engine::Button& privacy =
        MakeButton("PrivacyPolicyButton", panel.transform(), {0.5f, 0.5f}, {0.0f, -30.0f},
                   {420.0f, 100.0f}, colors::Blue, "Privacy Policy", 38.0f);
    engine::Button& close =
        MakeButton("CloseButton", panel.transform(), {0.5f, 0.0f}, {0.0f, 40.0f}, {420.0f, 100.0f},
                   colors::Red, "Close", 42.0f);
    auto& window = root.AddComponent<SettingsWindowSimple>();
    window._versionLabel = &version;
    window._closeButton = &close;
    window._privacyPolicyButton = &privacy;
    return root;
}

engine::GameObject& BuildSceneLoadingWindow(engine::Transform* parent) {
    auto& root = Backdrop("SceneLoadingWindow", parent, kLobbyBack);
    TextAt("Loading", root.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 100.0f}, "Loading...",
           56.0f, colors::Text);
    // This window has no parts to wire; the component alone makes the root a SceneLoadingWindow.
    root.AddComponent<SceneLoadingWindow>();
    return root;
}

// A profile card: avatar, name plate, hero icon with its level.
ProfileInfo& BuildProfileCard(engine::Transform& parent, const std::string& name, float x,
                              const engine::Color& tint) {
    // x is the card's offset from the centre of the parent. The tint colours the frame line, the
    // flag and the hero icon, which tells the two sides apart.
    engine::Image& card =
        Box(name, parent, {0.5f, 0.5f}, {x, 0.0f}, {300.0f, 420.0f}, "Background", colors::Panel);
    Box("Frame", card.transform(), {0.5f, 1.0f}, {0.0f, -16.0f}, {268.0f, 8.0f}, "White", tint);
    engine::Image& avatar = Box("Avatar", card.transform(), {0.5f, 1.0f}, {0.0f, -40.0f},
                                {170.0f, 170.0f}, "Circle", engine::Colors::white);
    engine::Image& flag =
        Box("Flag", card.transform(), {0.0f, 1.0f}, {16.0f, -36.0f}, {56.0f, 38.0f}, "", tint);
    // Name and level stay empty until ProfileInfo::SetUpInfo fills the card.
    engine::Text& nameText = TextAt("Name", card.transform(), {0.5f, 0.5f}, {0.0f, -40.0f},
                                    {280.0f, 56.0f}, "", 38.0f, colors::Text);
    engine::Image& hero =
        Box("Hero", card.transform(), {0.5f, 0.0f}, {-40.0f, 24.0f}, {80.0f, 80.0f}, "Hex", tint);
    engine::Text& level = TextAt("Level", card.transform(), {0.5f, 0.0f}, {50.0f, 34.0f},
                                 {100.0f, 60.0f}, "", 40.0f, colors::Gold);
    auto& info = card.gameObject().AddComponent<ProfileInfo>();
    info.profileIcon = &avatar;
    info.countryFlagIcon = &flag;
    info.nameText = &nameText;
    info.heroIcon = &hero;
    info.levelText = &level;
    return info;
}

engine::GameObject& BuildOpponentSearchWindow(engine::Transform* parent) {
    auto& root = Backdrop("OpponentSearchWindow", parent, kLobbyBack);
    // On the root, so that the window can fade everything below it through one group.
    auto& group = root.AddComponent<engine::CanvasGroup>();
    engine::Transform& t = root.transform();

    // With 300-wide cards at -170 and 170, the player covers -320 to -20 and the enemy 20 to 320,
    // leaving 40 between them.
    ProfileInfo& player = BuildProfileCard(t, "PlayerProfile", -170.0f, colors::Blue);
    ProfileInfo& enemy = BuildProfileCard(t, "EnemyProfile", 170.0f, colors::Red);
    // Has the enemy card's exact place and size and is created after it, so it hides that card
    // while it is active. Move or resize the two together.
    engine::Image& unknown = Box("UnknownEnemyProfile", t, {0.5f, 0.5f}, {170.0f, 0.0f},
                                 {300.0f, 420.0f}, "Background", {0.22f, 0.24f, 0.32f, 1.0f});
    Label("Question", unknown.transform(), "?", 160.0f, {0.55f, 0.58f, 0.68f, 1.0f});
    TextAt("Vs", t, {0.5f, 0.5f}, {0.0f, 0.0f}, {120.0f, 80.0f}, "VS", 56.0f, colors::Gold);

    // This text and the fight title share the same spot for different stages of the search, so the
    // window gets each as a separate object to switch.
    engine::Text& searching = TextAt("Searching", t, {0.5f, 0.5f}, {0.0f, 330.0f}, {600.0f, 90.0f},
                                     "Searching...", 52.0f, colors::Text);
    engine::Text& fight = TextAt("FightTitle", t, {0.5f, 0.5f}, {0.0f, 330.0f}, {600.0f, 110.0f},
                                 "Fight!", 84.0f, colors::Gold);
    engine::Text& tips = TextAt("TipsText", t, {0.5f, 0.5f}, {0.0f, -300.0f}, {640.0f, 60.0f}, "",
                                30.0f, {0.8f, 0.82f, 0.9f, 1.0f}, false);
    engine::Button& cancel = MakeButton("CancelButton", t, {0.5f, 0.0f}, {0.0f, 80.0f},
                                        {380.0f, 110.0f}, colors::Red, "Cancel", 46.0f);

    // The cards come in from the sides: slowly most of the way, then snap to their places.
    auto& slide = root.AddComponent<OpponentSearchScreenTween>();
    // The values follow the field order of TargetTweenInfo: rect, slow and fast durations, slow
    // and fast eases, slow and fast targets. The player's slow move ends at -200 after 0.6
    // seconds, and the last 30 units to -170 take 0.15. The final targets repeat the positions
    // passed to BuildProfileCard, so change both together.
    slide.playerTarget = {&Rect(player.gameObject()), 0.6f,    0.15f,  engine::Ease::OutQuad,
                          engine::Ease::InQuad,       -200.0f, -170.0f};
    slide.enemyTarget = {&Rect(enemy.gameObject()), 0.6f,   0.15f, engine::Ease::OutQuad,
                         engine::Ease::InQuad,      200.0f, 170.0f};

    // fadeDuration and fadeDelay are not set here and keep the defaults from the class.
    auto& window = root.AddComponent<OpponentSearchWindow>();
    window.playerProfile = &player;
    window.enemyProfile = &enemy;
    window.unknownEnemyProfile = &unknown.gameObject();
    window.cancelButton = &cancel;
    window.tipsText = &tips;
    window.opponentSearchScreenTween = &slide;
    window.canvasGroup = &group;
    window.searchingHolder = &searching.gameObject();
    window.fightTitle = &fight.gameObject();
    return root;
}

}  // namespace

void RegisterLobbyTemplates() {
    // In each call the type must be the component that the builder adds to its root, and the name
    // is the one the window is registered under.
    WindowTemplates::Register<HomeWindow>("HomeWindow", "HomeWindow", true, BuildHomeWindow);
    WindowTemplates::Register<MenuWindow>("MenuWindow", "MenuWindow", true, BuildMenuWindow);
    WindowTemplates::Register<SettingsWindowSimple>("SettingsWindowSimple", "SettingsWindowSimple",
                                                    true, BuildSettingsWindow);
    WindowTemplates::Register<OpponentSearchWindow>("OpponentSearchWindow", "OpponentSearchWindow",
                                                    true, BuildOpponentSearchWindow);
    WindowTemplates::Register<SceneLoadingWindow>("SceneLoadingWindow", "SceneLoadingWindow", true,
                                                  BuildSceneLoadingWindow);
}

}  // namespace game
