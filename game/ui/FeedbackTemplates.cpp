#include "game/ui/FeedbackTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/resources/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/tools/LookIntoTheCameraUpdate.h"
#include "game/economy/CurrencyView.h"
#include "game/ui/DamageView.h"
#include "game/ui/FlyingCurrencyObject.h"
#include "game/ui/FlyingCurrencyWindow.h"
#include "game/ui/ResourcesWindow.h"
#include "game/ui/UiBuilder.h"
#include "game/ui/WindowTemplates.h"

namespace game {
namespace {

using engine::AnimationCurve;
using engine::Keyframe;

using ui::Rect;
using ui::UiObject;

// A number that pops up over the receiver, facing the camera; it lives in world units (the
// canvas is 2 x 0.8 units).
engine::GameObject& BuildDamageView(engine::Transform* parent) {
    // The nesting gives each motion its own transform: MovingRoot can shift and PunchRoot can
    // scale without touching the root, which stays where the view was placed.
    auto& root = engine::GameObject::Create("DamageView", parent);
    auto& moving = engine::GameObject::Create("MovingRoot", &root.transform());
    auto& punch = UiObject("PunchRoot", &moving.transform());
    auto& canvas = punch.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::WorldSpace);
    Rect(punch).SetSizeDelta({200.0f, 80.0f});
    // Brings canvas units down to world units: the font size of 56 becomes 0.56.
    punch.transform().SetLocalScale(glm::vec3(0.01f));
    auto& numberGo = UiObject("Number", &punch.transform());
    Rect(numberGo).StretchToParent();
    auto& number = numberGo.AddComponent<engine::Text>();
    number.SetFontSize(56.0f);
    number.SetFontStyle(engine::FontStyle::Bold);
    number.SetAlignment(engine::TextAlignment::Center);
    // A long number runs past the rectangle instead of breaking onto a second line.
    number.SetEnableWordWrapping(false);
    number.SetColor({1.0f, 0.32f, 0.22f, 1.0f});
    // Keeps the number from catching pointer input meant for what lies behind it.
    number.SetRaycastTarget(false);

    auto& view = root.AddComponent<DamageView>();
    view.movingRoot = &moving.transform();
    view.punchRoot = &punch.transform();
    view.numberText = &number;
    view.flyDistance = 0.8f;
    // Pops in fast and overshoots a little; rises quickly and settles.
    view.flyPunchScaleCurve =
        AnimationCurve{Keyframe(0.0f, 0.0f, 0.0f, 2.5f), Keyframe(1.0f, 1.0f, 0.0f, 0.0f)};
    // A starting slope of 2 that flattens to 0 puts the curve at 0.75 halfway through, so 0.6 of
    // the 0.8 distance is covered by then.
    view.flyMoveCurve =
        AnimationCurve{Keyframe(0.0f, 0.0f, 0.0f, 2.0f), Keyframe(1.0f, 1.0f, 0.0f, 0.0f)};
    root.AddComponent<LookIntoTheCameraUpdate>().anchor = &root.transform();
    return root;
}

struct FlyingIconLook {
    const char* templateName;
    const char* sprite;
};

// The icons' names are the ones the wallet settings give as each currency's flying template; each
// flies as the icon of its counter, so a coin never looks like gold on its way.
constexpr FlyingIconLook kFlyingIcons[] = {
    {"FlyingGold", "Icon_Gold"}, {"FlyingGems", "Icon_Gems"},       {"FlyingWood", "Icon_Wood"},
    {"FlyingCoin", "Icon_Coin"}, {"FlyingCrystal", "Icon_Crystal"},
};

void RegisterFlyingIcon(const FlyingIconLook& look) {
    engine::Templates::Register(
        look.templateName, [look](engine::Transform* parent) -> engine::GameObject& {
            auto& go = UiObject(look.templateName, parent);
            Rect(go).SetSizeDelta({56.0f, 56.0f});
            auto& image = go.AddComponent<engine::Image>();
            image.SetSprite(look.sprite);
            image.SetPreserveAspect(true);
            image.SetRaycastTarget(false);
            auto& icon = go.AddComponent<FlyingCurrencyObject>();
            icon.flySpeed = 1.2f;
            icon.speedCurve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
            // Sideways first, then up into the counter: the x path leads, the y path lags.
            icon.xTrajectory =
                AnimationCurve{Keyframe(0.0f, 0.0f, 0.0f, 2.0f), Keyframe(1.0f, 1.0f, 0.0f, 0.0f)};
            icon.yTrajectory =
                AnimationCurve{Keyframe(0.0f, 0.0f, 0.0f, 0.0f), Keyframe(1.0f, 1.0f, 2.0f, 0.0f)};
            icon.scaleEase = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
            return go;
        });
}

// The override list also decides which currencies the window accepts: StartAnimation ignores one
// that has no entry. The empty targets here make it ask ResourcesWindow for the counter.
engine::GameObject& BuildFlyingCurrencyWindow(engine::Transform* parent) {
    auto& go = UiObject("FlyingCurrencyWindow", parent);
    Rect(go).StretchToParent();
    auto& window = go.AddComponent<FlyingCurrencyWindow>();
    // Gold and gems fly into the resources bar's counters.
    window.targetOverrides = {FlyingCurrencyData{CurrencyType::Gold, {}},
                              FlyingCurrencyData{CurrencyType::Gems, {}}};
    window._prefabPositionDeviation = 60.0f;
    window._totalFlyTime = 0.5f;
    return go;
}

engine::GameObject& BuildResourcesWindow(engine::Transform* parent) {
    auto& go = UiObject("ResourcesWindow", parent);
    Rect(go).StretchToParent();
    auto& bar = UiObject("Bar", &go.transform());
    auto& barRect = Rect(bar);
    barRect.SetAnchorMin({0.0f, 1.0f});
    barRect.SetAnchorMax({1.0f, 1.0f});
    barRect.SetPivot({0.5f, 1.0f});
    barRect.SetSizeDelta({0.0f, 100.0f});
    barRect.SetAnchoredPosition({0.0f, 0.0f});
    auto& window = go.AddComponent<ResourcesWindow>();
    // The lobby's purse: the coins the shop and the heroes' upgrades spend, and the gems. Gold is
    // a run's currency, put back at every run's start; the lobby has no use for its leftover.
    window._coinsIndicator = &ui::Counter("Coins", CurrencyType::Coin, bar.transform(),
                                          {0.0f, 0.5f}, {24.0f, 0.0f}, 230.0f);
    window._gemsIndicator = &ui::Counter("Gems", CurrencyType::Gems, bar.transform(), {0.0f, 0.5f},
                                         {274.0f, 0.0f}, 230.0f);
    return go;
}

}  // namespace

// The damage number and the icons are registered by name alone, while the windows are also tied to
// their type so that they can be requested by class.
void RegisterFeedbackTemplates() {
    engine::Templates::Register("DamageView", BuildDamageView);
    // These names must equal the FlyingPrefab values in the wallet's currency data, or the fly-in
    // logs an error and no icon flies.
    for (const FlyingIconLook& look : kFlyingIcons) RegisterFlyingIcon(look);
    WindowTemplates::Register<FlyingCurrencyWindow>("FlyingCurrencyWindow", "FlyingCurrencyWindow",
                                                    true, BuildFlyingCurrencyWindow);
    WindowTemplates::Register<ResourcesWindow>("ResourcesWindow", "ResourcesWindow", true,
                                               BuildResourcesWindow);
}

}  // namespace game
