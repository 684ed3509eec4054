#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/screens/HomeButtons.h"
#include "game/screens/HomeWindow.h"
#include "game/screens/MenuWindow.h"
#include "game/screens/SceneLoadingWindow.h"
#include "game/screens/ScreenTemplates.h"
#include "game/screens/SettingsButton.h"
#include "game/screens/SettingsWindowSimple.h"
#include "game/ui/UiBuilder.h"
#include "game/ui/WindowTemplates.h"

namespace game {
namespace {

using namespace ui;

constexpr float kTabBarHeight = 150.0f;
constexpr engine::Color kLobbyBack{0.1f, 0.14f, 0.24f, 1.0f};

// One tab: a transparent hit area with three looks, each a box with the tab's name.
template <typename Tab>
Tab& BuildTab(engine::Transform& bar, const std::string& name, const std::string& title, float x, bool isDefault) {
    engine::Image& hit = Box(name, bar, {0.0f, 0.5f}, {x, 0.0f}, {176.0f, 136.0f}, "White", engine::Colors::clear);
    hit.SetRaycastTarget(true);
    auto& button = hit.gameObject().AddComponent<engine::Button>();
    button.SetTargetGraphic(&hit);
    auto look = [&](const std::string& lookName, const engine::Color& back, const engine::Color& text,
                    const std::string& caption) {
        engine::Image& box = Box(lookName, hit.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {168.0f, 128.0f}, "UISprite", back);
        Label("Label", box.transform(), caption, caption.size() > 8 ? 22.0f : 30.0f, text);
        return &box.gameObject();
    };
    auto& tab = hit.gameObject().AddComponent<Tab>();
    tab._button = &button;
    tab._isDefault = isDefault;
    tab._selectedState = look("Selected", colors::Gold, colors::DarkText, title);
    tab._deSelectedState = look("DeSelected", {0.24f, 0.3f, 0.46f, 1.0f}, colors::Text, title);
    tab._lockedState = look("Locked", {0.2f, 0.2f, 0.24f, 1.0f}, {0.55f, 0.55f, 0.6f, 1.0f}, title);
    engine::Image& lock = Box("Lock", tab._lockedState->transform(), {0.5f, 1.0f}, {0.0f, -6.0f}, {96.0f, 30.0f},
                              "UISprite", {0.0f, 0.0f, 0.0f, 0.5f});
    Label("LockLabel", lock.transform(), "Locked", 20.0f, {0.75f, 0.75f, 0.8f, 1.0f});
    tab._lockedState->SetActive(false);
    tab._selectedState->SetActive(false);
    return tab;
}

engine::GameObject& BuildHomeWindow(engine::Transform* parent) {
    auto& root = Stretched("HomeWindow", parent);
    auto& back = root.AddComponent<engine::Image>();
    back.SetSprite("White");
    back.SetColor(kLobbyBack);
    back.SetRaycastTarget(false);
    // A few board cells as the lobby's backdrop.
    for (int i = 0; i < 7; ++i) {
        const float x = -240.0f + 80.0f * static_cast<float>(i % 7);
        Box("Cell", root.transform(), {0.5f, 0.5f}, {x, (i % 2) ? -300.0f : -346.0f}, {90.0f, 78.0f}, "Hex",
            {0.2f, 0.27f, 0.42f, 1.0f});
    }

    engine::Image& bar = Box("Tabs", root.transform(), {0.5f, 0.0f}, {0.0f, 0.0f}, {720.0f, kTabBarHeight}, "White",
                             {0.05f, 0.07f, 0.13f, 1.0f});
    auto& shop = BuildTab<TroopShopButton>(bar.transform(), "ShopTab", "Shop", 4.0f, false);
    auto& heroes = BuildTab<HeroMenuButton>(bar.transform(), "HeroTab", "Heroes", 184.0f, false);
    auto& play = BuildTab<MenuHomeButton>(bar.transform(), "PlayTab", "Play", 364.0f, true);
    auto& ranks = BuildTab<LeaderboardHomeButton>(bar.transform(), "LeaderboardTab", "Leaderboard", 544.0f, false);
    // Badges sit on the tab's corner; the shop's shows when a troop can be upgraded.
    engine::Image& shopBadge = Box("Badge", shop.transform(), {1.0f, 1.0f}, {-6.0f, -6.0f}, {30.0f, 30.0f}, "Circle",
                                   colors::Red);
    shop.badge = &shopBadge.gameObject();
    engine::Image& ranksBadge = Box("Badge", ranks.transform(), {1.0f, 1.0f}, {-6.0f, -6.0f}, {30.0f, 30.0f}, "Circle",
                                    colors::Red);
    ranks.badge = &ranksBadge.gameObject();

    engine::Button& settings = MakeButton("SettingsButton", root.transform(), {1.0f, 1.0f}, {-20.0f, -120.0f},
                                          {180.0f, 72.0f}, colors::Grey, "Settings", 30.0f);
    settings.gameObject().AddComponent<SettingsButton>()._button = &settings;

    auto& window = root.AddComponent<HomeWindow>();
    window._homeButtons = {engine::Ref<HomeScreenButtonBase>(&shop), engine::Ref<HomeScreenButtonBase>(&heroes),
                           engine::Ref<HomeScreenButtonBase>(&play), engine::Ref<HomeScreenButtonBase>(&ranks)};
    return root;
}

engine::GameObject& BuildMenuWindow(engine::Transform* parent) {
    // Above the tab bar, so the tabs stay reachable.
    auto& root = Stretched("MenuWindow", parent);
    Rect(root).SetOffsetMin({0.0f, kTabBarHeight});
    Box("Emblem", root.transform(), {0.5f, 0.5f}, {0.0f, 170.0f}, {260.0f, 225.0f}, "Hex", {0.45f, 0.7f, 1.0f, 1.0f});
    engine::Image& plate = Box("LevelPlate", root.transform(), {0.5f, 0.5f}, {0.0f, -20.0f}, {460.0f, 110.0f},
                               "UISprite", colors::Panel);
    engine::Text& level = Label("LevelText", plate.transform(), "", 64.0f, colors::Text);
    engine::Button& start = MakeButton("StartButton", root.transform(), {0.5f, 0.5f}, {0.0f, -190.0f}, {420.0f, 130.0f},
                                       colors::Green, "Start", 60.0f);
    auto& window = root.AddComponent<MenuWindow>();
    window.levelText = &level;
    window.startButton = &start;
    return root;
}

engine::GameObject& BuildSettingsWindow(engine::Transform* parent) {
    auto& root = Stretched("SettingsWindowSimple", parent);
    auto& dim = root.AddComponent<engine::Image>();
    dim.SetSprite("White");
    dim.SetColor(colors::Dim);
    engine::Image& panel = Box("Panel", root.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {580.0f, 560.0f}, "Background",
                               colors::Panel);
    auto& titleBox = UiObject("TitleBox", &panel.transform());
    Place(titleBox, {0.5f, 1.0f}, {0.0f, -30.0f}, {540.0f, 80.0f});
    Label("Title", titleBox.transform(), "Settings", 56.0f, colors::Text);
    auto& versionBox = UiObject("VersionBox", &panel.transform());
    Place(versionBox, {0.5f, 1.0f}, {0.0f, -120.0f}, {540.0f, 50.0f});
    engine::Text& version = Label("VersionLabel", versionBox.transform(), "", 32.0f, {0.8f, 0.82f, 0.9f, 1.0f}, false);
    engine::Button& privacy = MakeButton("PrivacyPolicyButton", panel.transform(), {0.5f, 0.5f}, {0.0f, -30.0f},
                                         {420.0f, 100.0f}, colors::Blue, "Privacy Policy", 38.0f);
    engine::Button& close = MakeButton("CloseButton", panel.transform(), {0.5f, 0.0f}, {0.0f, 40.0f}, {420.0f, 100.0f},
                                       colors::Red, "Close", 42.0f);
    auto& window = root.AddComponent<SettingsWindowSimple>();
    window._versionLabel = &version;
    window._closeButton = &close;
    window._privacyPolicyButton = &privacy;
    return root;
}

engine::GameObject& BuildSceneLoadingWindow(engine::Transform* parent) {
    auto& root = Stretched("SceneLoadingWindow", parent);
    auto& back = root.AddComponent<engine::Image>();
    back.SetSprite("White");
    back.SetColor(kLobbyBack);
    auto& box = UiObject("TextBox", &root.transform());
    Place(box, {0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 100.0f});
    Label("Loading", box.transform(), "Loading...", 56.0f, colors::Text);
    root.AddComponent<SceneLoadingWindow>();
    return root;
}

}  // namespace

void RegisterLobbyTemplates() {
    WindowTemplates::Register<HomeWindow>("HomeWindow", "HomeWindow", true, BuildHomeWindow);
    WindowTemplates::Register<MenuWindow>("MenuWindow", "MenuWindow", true, BuildMenuWindow);
    WindowTemplates::Register<SettingsWindowSimple>("SettingsWindowSimple", "SettingsWindowSimple", true,
                                                    BuildSettingsWindow);
    WindowTemplates::Register<SceneLoadingWindow>("SceneLoadingWindow", "SceneLoadingWindow", true,
                                                  BuildSceneLoadingWindow);
}

}  // namespace game
