// The shop and hero windows, their cards, stat lines and the upgrade burst, drawn from shapes and
// text at the 720 x 1280 layout.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Templates.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIParticleSystem.h"
#include "game/core/ConfigsData.h"
#include "game/economy/CurrencyView.h"
#include "game/economy/HeroAnimDisplay.h"
#include "game/economy/HeroData.h"
#include "game/economy/StatView.h"
#include "game/economy/UpgradesConfig.h"
#include "game/economy/UpgradesList.h"
#include "game/platform/SoundInvoker.h"
#include "game/screens/CardItem.h"
#include "game/screens/CollectionTabs.h"
#include "game/screens/HeroCardView.h"
#include "game/screens/HeroCollectionView.h"
#include "game/screens/HeroDetailsView.h"
#include "game/screens/HeroWindow.h"
#include "game/screens/RarityColors.h"
#include "game/screens/ScreenTemplates.h"
#include "game/screens/TroopUpgradeWindow.h"
#include "game/ui/UVscroll.h"
#include "game/ui/UiBuilder.h"
#include "game/ui/WindowTemplates.h"

namespace game {
namespace {

using namespace ui;

// Between the tab bar (150) and the resources bar (100) of the lobby.
constexpr float kTabBarHeight = 150.0f;
constexpr float kTopBarHeight = 100.0f;
constexpr engine::Color kShopBack{0.1f, 0.14f, 0.24f, 1.0f};
constexpr engine::Color kCardBack{0.2f, 0.25f, 0.4f, 1.0f};
constexpr engine::Color kSubText{0.78f, 0.8f, 0.9f, 1.0f};
// Shared by the card's root and its flash overlay, so resizing a card keeps the flash exactly over
// it.
constexpr glm::vec2 kCardSize{660.0f, 250.0f};

// The window's area above the tab bar and below the resources bar.
engine::GameObject& LobbyPage(const std::string& name, engine::Transform* parent) {
    // The root is stretched over its parent and then inset, so it follows the parent's size
    // instead of having a fixed one. On the 720 x 1280 layout a full-screen parent leaves a page
    // of 720 x 1030.
    auto& root = Stretched(name, parent);
    Rect(root).SetOffsetMin({0.0f, kTabBarHeight});
    // Offsets of a stretched rect are measured from the parent's own corners, so the top edge
    // moves down with a negative value while the bottom edge moves up with a positive one.
    Rect(root).SetOffsetMax({0.0f, -kTopBarHeight});
    auto& back = root.AddComponent<engine::Image>();
    back.SetSprite("White");
    back.SetColor(kShopBack);
    return root;
}

// A stat line: icon, name, value; the cards' lines have room for short names, the hero panel's
// for long ones.
engine::GameObject& BuildStatLine(engine::Transform* parent, float nameWidth) {
    auto& go = UiObject("StatView", parent);
    // The width follows from the parts: 44 for the icon and its gap, the name, a gap of 4 and 130
    // for the value come to nameWidth + 178. A name width of 110 gives a line of 290, one of 172 a
    // line of 352.
    Place(go, {0.0f, 1.0f}, {0.0f, 0.0f}, {nameWidth + 180.0f, 44.0f});
    engine::Image& icon = Box("Icon", go.transform(), {0.0f, 0.5f}, {0.0f, 0.0f}, {36.0f, 36.0f},
                              "", engine::Colors::white);
    engine::Text& name = TextAt("Name", go.transform(), {0.0f, 0.5f}, {44.0f, 0.0f},
                                {nameWidth, 40.0f}, "", 24.0f, kSubText, false);
    name.SetAlignment(engine::TextAlignment::Left);
    engine::Text& value = TextAt("Value", go.transform(), {0.0f, 0.5f}, {nameWidth + 48.0f, 0.0f},
                                 {130.0f, 40.0f}, "", 28.0f, colors::Text);
    value.SetAlignment(engine::TextAlignment::Left);
    // The texts and the icon are created empty; the StatView gets references to them, so whoever
    // fills the line works through the component and needs no child names.
    auto& view = go.AddComponent<StatView>();
    view.nameText = &name;
    view.valueText = &value;
    view.icon = &icon;
    return go;
}

// A shop card for one definition kind: the troop and the building cards look alike.
template <typename Card>
engine::GameObject& BuildShopCard(engine::Transform* parent, const std::string& name) {
    // Card has to be a component with the fields set below (statViews, UpgradeButton, the
    // activateOn lists, the flash settings). A type without one of them fails to compile where the
    // template is used.
    auto& go = UiObject(name, parent);
    Place(go, {0.5f, 1.0f}, {0.0f, 0.0f}, kCardSize);
    auto& back = go.AddComponent<engine::Image>();
    back.SetSprite("Background");
    back.SetColor(kCardBack);
    // The back takes no pointer hits, so a drag that starts on it can reach the scroll view's own
    // image behind the card.
    back.SetRaycastTarget(false);
    engine::Transform& t = go.transform();

    // Plate and icon share a centre: the plate spans x 20 to 180 and the icon 40 to 160, both
    // centred on 100 and raised by 10. Move or resize them together.
    Box("IconPlate", t, {0.0f, 0.5f}, {20.0f, 10.0f}, {160.0f, 160.0f}, "Circle",
        {0.12f, 0.15f, 0.26f, 1.0f});
    engine::Image& icon =
        Box("Icon", t, {0.0f, 0.5f}, {40.0f, 10.0f}, {120.0f, 120.0f}, "", engine::Colors::white);
    icon.SetPreserveAspect(true);
    engine::Text& nameText =
        TextAt("Name", t, {0.0f, 1.0f}, {200.0f, -14.0f}, {300.0f, 52.0f}, "", 38.0f, colors::Text);
    nameText.SetAlignment(engine::TextAlignment::Left);
    engine::Image& lvPlate = Box("LevelPlate", t, {0.0f, 1.0f}, {20.0f, -14.0f}, {110.0f, 44.0f},
                                 "UISprite", colors::Gold);
    // The prefix is a text of its own, so levelText points at the label beside it and can be
    // rewritten without repeating "Lv".
    TextAt("Lv", lvPlate.transform(), {0.0f, 0.5f}, {8.0f, 0.0f}, {44.0f, 40.0f}, "Lv", 26.0f,
           colors::DarkText)
        .SetAlignment(engine::TextAlignment::Left);
    engine::Text& level = TextAt("Level", lvPlate.transform(), {0.0f, 0.5f}, {50.0f, 0.0f},
                                 {56.0f, 40.0f}, "", 30.0f, colors::DarkText);
    level.SetAlignment(engine::TextAlignment::Left);

    auto& card = go.AddComponent<Card>();
    // The lines sit at y -80 and -130, 44 high with 6 between them. They end at x 190 + 290 = 480,
    // and the price button starts at 660 - 16 - 160 = 484, so a wider line would run under the
    // button.
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& line = BuildStatLine(&t, 110.0f);
        // Replaces the placement BuildStatLine gave the line; the width stays the same, since 110
        // + 180 is 290.
        Place(line, {0.0f, 1.0f}, {190.0f, -80.0f - 50.0f * static_cast<float>(i)},
              {290.0f, 44.0f});
        // The order in statViews is the order on the card, top line first.
        card.statViews.emplace_back(line.GetComponent<StatView>());
    }

    // The price button; it is reachable only while the definition is unlocked.
    engine::Text* cost = nullptr;
    // MakeButton hands the button's label back through its last argument, so `cost` is null before
    // this call and may be read only after it.
    engine::Button& buy = MakeButton("UpgradeButton", t, {1.0f, 0.0f}, {-16.0f, 20.0f},
                                     {160.0f, 84.0f}, colors::Green, "", 36.0f, &cost);
    auto& priceButton = buy.gameObject().AddComponent<CardUpgradeButton>();
    priceButton.button = &buy;
    priceButton.costText = cost;
    card.UpgradeButton = &priceButton;
    card.activateOnUnLocked.emplace_back(&buy.gameObject());
    engine::Text& caption = TextAt("Caption", t, {1.0f, 0.0f}, {-16.0f, 108.0f}, {160.0f, 36.0f},
                                   "Upgrade", 26.0f, kSubText, false);
    // The caption is a sibling of the button, not its child, so it needs its own entry in the
    // list; switching the button off would leave the word standing.
    card.activateOnUnLocked.emplace_back(&caption.gameObject());

    // "Ready" shows while the upgrade can be bought now.
    engine::Image& ready = Box("Ready", t, {1.0f, 1.0f}, {-16.0f, -18.0f}, {120.0f, 40.0f},
                               "UISprite", colors::Orange);
    // The label is a child of the plate, so the one entry for the plate below shows and hides
    // both.
    Label("Label", ready.transform(), "Ready!", 24.0f, colors::DarkText);
    card.activateOnReadyForUpgrade.emplace_back(&ready.gameObject());

    // Locked: the card dims and tells at which level it opens.
    auto& lockedGo = Stretched("Locked", &t);
    // The overlay is created after the icon, texts and buttons, so as a later sibling it lies over
    // them and dims the whole card.
    auto& dim = lockedGo.AddComponent<engine::Image>();
    dim.SetSprite("Background");
    dim.SetColor({0.0f, 0.0f, 0.0f, 0.55f});
    dim.SetRaycastTarget(false);
    // In the price button's place, so it keeps clear of the stat values beside it.
    engine::Text& unlockInfo = TextAt("UnlockInfo", lockedGo.transform(), {1.0f, 0.0f},
                                      {-16.0f, 20.0f}, {160.0f, 110.0f}, "", 24.0f, colors::Gold);
    // The dimming and the unlock text hang under this one object, so a single entry switches both.
    card.activateOnLocked.emplace_back(&lockedGo);

    // Created last, so it lies above the locked overlay too, and fully clear, so the card looks
    // normal until the flash gets a colour.
    engine::Image& flash =
        Box("Flash", t, {0.5f, 0.5f}, {0.0f, 0.0f}, kCardSize, "Background", engine::Colors::clear);
    card.characterNameText = &nameText;
    card.levelText = &level;
    card.unlockInfoText = &unlockInfo;
    card.characterIcon = &icon;
    card.flashImage = &flash;
    card.flashColor = {1.0f, 0.95f, 0.6f, 0.7f};
    card.flashDuration = 0.3f;
    // A 660 x 250 box at this scale measures 712.8 x 270, still inside the 720 width of the
    // layout; a scale of 1.1 would give 726 and pass it.
    card.flashScale = {1.08f, 1.08f};
    return go;
}

// A heading of a section of the shop.
void Header(const std::string& name, engine::Transform& parent, const std::string& text,
            engine::Ref<engine::Transform>& out) {
    // `out` receives the heading's root and not its label, so the caller can move or hide the
    // whole row. The zero position is a start value, as the layout group of the parent places the
    // row.
    auto& go = UiObject(name, &parent);
    Place(go, {0.5f, 1.0f}, {0.0f, 0.0f}, {660.0f, 70.0f});
    engine::Text& label = Label("Label", go.transform(), text, 40.0f, colors::Gold);
    label.SetAlignment(engine::TextAlignment::Left);
    out = &go.transform();
}

engine::Transform& Column(const std::string& name, engine::Transform& parent, float spacing) {
    auto& go = UiObject(name, &parent);
    // The width is fixed at 660 and the height starts at 0. The fitter below works on the height
    // alone, so the column grows with its children and the scrolling page around it can measure
    // it.
    Place(go, {0.5f, 1.0f}, {0.0f, 0.0f}, {660.0f, 0.0f});
    auto& layout = go.AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = spacing;
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    auto& fit = go.AddComponent<engine::ContentSizeFitter>();
    fit.verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    return go.transform();
}

// A vertical scroll view filling `area`, clipped to it; answers the content.
engine::GameObject& ScrollArea(engine::Transform& area, engine::ScrollRect** scrollOut) {
    // Image, mask and ScrollRect share the viewport object, and the content is its child. That
    // nesting is what clips the content and lets it move while the viewport stays in place.
    auto& view = Stretched("Viewport", &area);
    auto& hit = view.AddComponent<engine::Image>();
    hit.SetSprite("White");
    // The image draws nothing but gives the pointer a surface, so a drag begun in a gap between
    // the cards still scrolls.
    hit.SetColor(engine::Colors::clear);
    view.AddComponent<engine::RectMask2D>();
    auto& content = UiObject("Content", &view.transform());
    auto& rc = Rect(content);
    // Anchored to the top edge with the pivot at the top, the content keeps its upper edge in
    // place and extends downwards as it grows. The zero size delta makes it as wide as the
    // viewport; the height is left to the caller's layout.
    rc.SetAnchorMin({0.0f, 1.0f});
    rc.SetAnchorMax({1.0f, 1.0f});
    rc.SetPivot({0.5f, 1.0f});
    rc.SetSizeDelta({0.0f, 0.0f});
    rc.SetAnchoredPosition({0.0f, 0.0f});
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    scroll.vertical = true;
    scroll.SetContent(&rc);
    // Callers content with a vertical scroll pass null here; the hero collection asks for the
    // ScrollRect because it has to turn the direction.
    if (scrollOut) *scrollOut = &scroll;
    return content;
}

// A page of `root` below its title (`top` layout pixels down, `bottom` up from the bottom) that
// scrolls vertically, clipped to its view; its content stacks its children, centred, and grows
// to hold them. Answers the content.
engine::GameObject& StackedScrollPage(const std::string& name, engine::Transform& root, float top,
                                      float bottom, float spacing, engine::RectOffset padding) {
    auto& area = UiObject(name, &root);
    Rect(area).StretchToParent();
    // `top` is negated because the upper offset points down from the parent's edge. On a page 1030
    // high, the shop's 110 and 10 leave a view of 910, and the hero window's 96 and 0 leave 934.
    Rect(area).SetOffsetMax({0.0f, -top});
    Rect(area).SetOffsetMin({0.0f, bottom});
    engine::GameObject& content = ScrollArea(area.transform(), nullptr);
    auto& layout = content.AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = spacing;
    layout.padding = padding;
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    auto& fit = content.AddComponent<engine::ContentSizeFitter>();
    // The height alone is fitted. The width comes from the stretched anchors, and fitting it as
    // well would set it from two sides.
    fit.verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    return content;
}

// The children are added to the content in the order they appear on screen, because the layout
// group stacks them in sibling order. Moving one of the Header or Column calls moves that section
// in the shop.
engine::GameObject& BuildTroopUpgradeWindow(engine::Transform* parent) {
    auto& root = LobbyPage("TroopUpgradeWindow", parent);
    engine::Transform& t = root.transform();
    TextAt("Title", t, {0.0f, 1.0f}, {30.0f, -20.0f}, {360.0f, 70.0f}, "Upgrades", 52.0f,
           colors::Text)
        .SetAlignment(engine::TextAlignment::Left);
    // Upgrades are paid in coins, which the lobby's currency bar above shows.

    engine::GameObject& content =
        StackedScrollPage("List", t, 110.0f, 10.0f, 16.0f, {30.0f, 30.0f, 10.0f, 30.0f});

    auto& window = root.AddComponent<TroopUpgradeWindow>();
    window.verticalLayout = content.GetComponent<engine::VerticalLayoutGroup>();
    Header("HeaderUnit", content.transform(), "Troops", window.headerUnit);
    window.troopContainer = &Column("Troops", content.transform(), 16.0f);
    Header("HeaderTowers", content.transform(), "Buildings", window.headerTowers);
    window.towerContainer = &Column("Buildings", content.transform(), 16.0f);
    Header("HeaderHeroes", content.transform(), "Heroes", window.headerHeroes);
    // These are template names, looked up as text: they have to match the names registered at the
    // end of this file, and a misspelling still compiles.
    window.troopCardPrefab = "TroopCardItem";
    window.towerCardPrefab = "CellElementCardItem";
    return root;
}

engine::GameObject& BuildHeroCard(engine::Transform* parent) {
    auto& go = UiObject("HeroCardView", parent);
    Place(go, {0.0f, 1.0f}, {0.0f, 0.0f}, {200.0f, 270.0f});
    auto& back = go.AddComponent<engine::Image>();
    back.SetSprite("Background");
    // No hero is known while the template is built, so the card starts in the Common colour.
    back.SetColor(RarityColors::CardBack(ItemRarity::Common));
    engine::Transform& t = go.transform();
    auto& tap = go.AddComponent<engine::Button>();
    // The whole card is the tap target. That is why its back keeps its raycast setting, where the
    // shop card's back switches raycasts off.
    tap.SetTargetGraphic(&back);
    AddClickSound(tap);

    engine::Image& icon =
        Box("Icon", t, {0.5f, 1.0f}, {0.0f, -16.0f}, {110.0f, 110.0f}, "", engine::Colors::white);
    icon.SetPreserveAspect(true);
    engine::Text& nameText =
        TextAt("Name", t, {0.5f, 1.0f}, {0.0f, -130.0f}, {190.0f, 40.0f}, "", 30.0f, colors::Text);
    engine::Image& lvPlate =
        Box("LevelPlate", t, {0.0f, 1.0f}, {8.0f, -8.0f}, {80.0f, 36.0f}, "UISprite", colors::Gold);
    engine::Text& level = Label("Level", lvPlate.transform(), "", 26.0f, colors::DarkText);

    auto& card = go.AddComponent<HeroCardView>();
    card.button = &tap;
    card.iconImage = &icon;
    card.levelText = &level;
    card.cardNameText = &nameText;
    // The level text is a child of this plate, so it disappears together with the plate on a
    // locked card.
    card.deactivateOnLocked.emplace_back(&lvPlate.gameObject());

    // Locked: a lock band with the way to unlock.
    auto& locked = UiObject("Locked", &t);
    Place(locked, {0.5f, 0.0f}, {0.0f, 8.0f}, {186.0f, 96.0f});
    auto& lockBack = locked.AddComponent<engine::Image>();
    lockBack.SetSprite("UISprite");
    lockBack.SetColor({0.0f, 0.0f, 0.0f, 0.55f});
    // A tap on the band beside the unlock buttons passes through to the card's own button, so a
    // locked hero's card can still be tapped there.
    lockBack.SetRaycastTarget(false);
    card.activateOnLocked.emplace_back(&locked);
    engine::Text* coinsPrice = nullptr;
    // The coins button, the gems button and the gems bar are all 170 x 80 at the centre of the
    // band. They would cover each other if shown together, so at most one of them should be active
    // at a time.
    engine::Button& byCoins =
        MakeButton("UnlockByCoins", locked.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {170.0f, 80.0f},
                   colors::Blue, "", 28.0f, &coinsPrice);
    engine::Button& byGems =
        MakeButton("UnlockByGems", locked.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {170.0f, 80.0f},
                   colors::Green, "Unlock", 30.0f);
    // The way to the Gems amount: "have/need" over a bar, both on the lock band.
    auto& gemsWay = UiObject("UnlockByGemsSlider", &locked.transform());
    Place(gemsWay, {0.5f, 0.5f}, {0.0f, 0.0f}, {170.0f, 80.0f});
    // The track spans y 8 to 34 in the 80-high box and the price text 40 to 76, which leaves 6
    // between the bar and its numbers.
    engine::Image& track = Box("Track", gemsWay.transform(), {0.5f, 0.0f}, {0.0f, 8.0f},
                               {166.0f, 26.0f}, "UISprite", {0.1f, 0.1f, 0.14f, 1.0f});
    auto& fillArea = Stretched("Fill", &track.transform());
    auto& fill = fillArea.AddComponent<engine::Image>();
    fill.SetSprite("UISprite");
    fill.SetColor({0.35f, 0.8f, 1.0f, 1.0f});
    fill.SetRaycastTarget(false);
    auto& slider = gemsWay.AddComponent<engine::Slider>();
    slider.SetFillRect(&Rect(fillArea));
    // The slider serves as a progress bar: its value sets how far the fill reaches, and the player
    // can't drag it.
    slider.SetInteractable(false);
    engine::Text& gemsPrice = TextAt("GemsPrice", gemsWay.transform(), {0.5f, 1.0f}, {0.0f, -4.0f},
                                     {166.0f, 36.0f}, "", 26.0f, colors::Text);
    card.unlockByCoins = &byCoins.gameObject();
    // This is the label of the coins button itself. The gems button has the fixed label "Unlock",
    // so the gems price text belongs to the bar instead.
    card.unlockByCoinsPriceText = coinsPrice;
    card.unlockByGemsButton = &byGems.gameObject();
    card.unlockByGemsSlider = &slider;
    card.unlockByGemsPriceText = &gemsPrice;
    // The listener holds a Ref and tests it on each tap, so a tap that arrives when the card no
    // longer exists does nothing. A plain pointer would have no such test.
    engine::Ref<HeroCardView> ref(&card);
    auto unlock = [ref] {
        if (HeroCardView* c = ref.get()) c->OnUnlockButtonClicked();
    };
    // Both buttons run the same handler, so the way of paying isn't passed along; the card has to
    // know it when OnUnlockButtonClicked runs.
    byCoins.onClick.AddListener(unlock);
    byGems.onClick.AddListener(unlock);

    engine::Image& flash = Box("Flash", t, {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 270.0f},
                               "Background", engine::Colors::clear);
    card.flashImage = &flash;
    return go;
}

// The preview stand: a camera far from the board looking at a hex pedestal and a figure.
engine::GameObject& BuildHeroPreview(engine::Transform* parent) {
    // The stand is made of sprites under a camera object and not of UI parts. The figures are
    // placed in the camera's local space, so moving this object moves camera and scenery together.
    auto& go = engine::GameObject::Create("HeroAnimDisplay", parent);
    auto& camera = go.AddComponent<engine::Camera>();
    // The orthographic size is half the visible height, so the camera sees 2.4 units from top to
    // bottom. The pedestal at -0.7 and the head at 0.7 both fall within -1.2 to 1.2.
    camera.SetOrthographicSize(1.2f);
    camera.SetBackgroundColor({0.14f, 0.18f, 0.3f, 1.0f});
    auto sprite = [&](const std::string& name, const std::string& shape, glm::vec3 at,
                      glm::vec3 scale, const engine::Color& color) {
        auto& s = engine::GameObject::Create(name, &go.transform());
        s.transform().SetLocalPosition(at);
        s.transform().SetLocalScale(scale);
        auto& r = s.AddComponent<engine::SpriteRenderer>();
        r.SetSprite(shape);
        r.SetColor(color);
    };
    // A faint honeycomb drifting sideways behind the hero; every tile scrolls the same way, so
    // the tiles read as one moving wall.
    for (int row = -3; row <= 3; ++row)
        for (int col = -2; col <= 2; ++col) {
            // Five columns put the tile centres at x -1.2 to 1.2 and seven rows at y -1.56 to
            // 1.56, so the wall reaches the edges of a square view of 2.4 units.
            const glm::vec3 at{0.6f * static_cast<float>(col), 0.52f * static_cast<float>(row),
                               5.5f};
            sprite("Backdrop", "Hex", at, {0.6f, 0.6f, 1.0f}, {0.19f, 0.25f, 0.4f, 1.0f});
        }
    // This loop has to run before the pedestal, body and head are made. It takes each
    // SpriteRenderer found under the stand, so figures created earlier would get a UVscroll and
    // drift as well.
    for (auto* tile : go.GetComponentsInChildren<engine::SpriteRenderer>()) {
        auto& scroll = tile->gameObject().AddComponent<UVscroll>();
        scroll.scrollSpeedX = 0.15f;
        scroll.scrollSpeedY = 0.0f;
    }
    // Depth decides what covers what: the tiles lie at 5.5, the pedestal at 5.0, the body at 4.9
    // and the head at 4.8, each nearer to the camera than the one before.
    sprite("Pedestal", "Hex", {0.0f, -0.7f, 5.0f}, {1.6f, 0.6f, 1.0f}, {0.35f, 0.45f, 0.7f, 1.0f});
    sprite("Body", "Triangle", {0.0f, -0.05f, 4.9f}, {1.0f, 1.2f, 1.0f}, colors::Gold);
    sprite("Head", "Circle", {0.0f, 0.7f, 4.8f}, {0.55f, 0.55f, 1.0f}, {1.0f, 0.85f, 0.7f, 1.0f});
    auto& display = go.AddComponent<HeroAnimDisplay>();
    display.camera = &camera;
    return go;
}

engine::GameObject& BuildHeroWindow(engine::Transform* parent) {
    auto& root = LobbyPage("HeroWindow", parent);
    engine::Transform& t = root.transform();
    auto& group = root.AddComponent<engine::CanvasGroup>();
    TextAt("Title", t, {0.0f, 1.0f}, {30.0f, -16.0f}, {360.0f, 64.0f}, "Heroes", 52.0f,
           colors::Text)
        .SetAlignment(engine::TextAlignment::Left);
    // Hero upgrades are paid in coins, like the shop's, which the lobby's bar shows; a locked
    // hero is bought with gold, which only this screen of the lobby spends.
    Counter("Gold", CurrencyType::Gold, t, {1.0f, 1.0f}, {-24.0f, -16.0f}, 200.0f);

    // Below the title the page scrolls, clipped to its view: the collection and the details panel
    // fill the first screen, every hero's stat sheet follows under them.
    engine::GameObject& page =
        StackedScrollPage("Page", t, 96.0f, 0.0f, 18.0f, {0.0f, 0.0f, 0.0f, 30.0f});
    engine::Transform& content = page.transform();

    // The collection: one tab page of hero cards, scrolling sideways.
    auto& tabs = UiObject("Collection", &content);
    // The height is that of a hero card plus the row's padding: 270 + 10 + 10 = 290. The panel
    // below adds a gap of 18 and 610, in all 918 of the 934 the page shows without scrolling.
    Place(tabs, {0.5f, 1.0f}, {0.0f, 0.0f}, {700.0f, 290.0f});
    auto& tabbed = tabs.AddComponent<CollectionTabbedView>();
    tabbed.background = &Rect(tabs);
    engine::ScrollRect* scroll = nullptr;
    engine::GameObject& cards = ScrollArea(tabs.transform(), &scroll);
    // ScrollArea sets up a vertical scroll, so the direction and the content's anchors are both
    // turned here. Pinned to the left edge at full height, the content now grows to the right.
    scroll->horizontal = true;
    scroll->vertical = false;
    Rect(cards).SetAnchorMin({0.0f, 0.0f});
    Rect(cards).SetAnchorMax({0.0f, 1.0f});
    Rect(cards).SetPivot({0.0f, 1.0f});
    auto& row = cards.AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = 16.0f;
    row.padding = {10.0f, 10.0f, 10.0f, 10.0f};
    // The width follows the number of cards. Three need 3 x 200 + 2 x 16 + 20 = 652 and fit the
    // 700-wide view; four need 868, and the row scrolls.
    auto& rowFit = cards.AddComponent<engine::ContentSizeFitter>();
    rowFit.horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    auto& tabPage = tabs.AddComponent<CollectionTabContainer>();
    tabPage.TabType = CollectionTabType::Units;
    tabPage.CardsContainer = &cards.transform();
    tabPage._scrollRect = scroll;
    auto& collection = tabs.AddComponent<HeroCollectionView>();
    collection.heroCardViewPrefab = "HeroCardView";
    // The same transform as the tab's CardsContainer, so the cards the collection puts here are
    // also the ones on the tab page.
    collection.container = &cards.transform();

    // The details of the selected hero.
    engine::Image& panel = Box("Details", content, {0.5f, 1.0f}, {0.0f, 0.0f}, {680.0f, 610.0f},
                               "Background", colors::Panel);
    engine::Transform& p = panel.transform();
    auto& preview = UiObject("Preview", &p);
    Place(preview, {0.0f, 1.0f}, {20.0f, -20.0f}, {240.0f, 240.0f});
    auto& raw = preview.AddComponent<engine::RawImage>();
    raw.SetRaycastTarget(false);
    engine::Text& nameText =
        TextAt("Name", p, {0.0f, 1.0f}, {280.0f, -20.0f}, {380.0f, 56.0f}, "", 44.0f, colors::Text);
    nameText.SetAlignment(engine::TextAlignment::Left);
    engine::Image& lvPlate = Box("LevelPlate", p, {0.0f, 1.0f}, {280.0f, -82.0f}, {120.0f, 44.0f},
                                 "UISprite", colors::Gold);
    TextAt("Lv", lvPlate.transform(), {0.0f, 0.5f}, {10.0f, 0.0f}, {44.0f, 40.0f}, "Lv", 26.0f,
           colors::DarkText)
        .SetAlignment(engine::TextAlignment::Left);
    engine::Text& level = TextAt("Level", lvPlate.transform(), {0.0f, 0.5f}, {54.0f, 0.0f},
                                 {60.0f, 40.0f}, "", 30.0f, colors::DarkText);
    level.SetAlignment(engine::TextAlignment::Left);
    // Name, level and description start at x 280, right of the 240-wide preview. The description
    // wraps within a fixed box that ends at y -256, above the skill's name at -276.
    engine::Text& description = TextAt("Description", p, {0.0f, 1.0f}, {280.0f, -136.0f},
                                       {380.0f, 120.0f}, "", 26.0f, kSubText, false);
    description.SetAlignment(engine::TextAlignment::TopLeft);
    description.SetEnableWordWrapping(true);
    engine::Image& skillIcon = Box("SkillIcon", p, {0.0f, 1.0f}, {20.0f, -280.0f}, {56.0f, 56.0f},
                                   "", engine::Colors::white);
    engine::Text& skillName = TextAt("SkillName", p, {0.0f, 1.0f}, {90.0f, -276.0f},
                                     {300.0f, 40.0f}, "", 30.0f, colors::Gold);
    skillName.SetAlignment(engine::TextAlignment::Left);
    engine::Text& skillText = TextAt("SkillDescription", p, {0.0f, 1.0f}, {90.0f, -316.0f},
                                     {570.0f, 60.0f}, "", 24.0f, kSubText, false);
    skillText.SetAlignment(engine::TextAlignment::TopLeft);
    skillText.SetEnableWordWrapping(true);

    auto& stats = UiObject("Stats", &p);
    // The box has a fixed height and no fitter. Lines of 44 without spacing give 176 for four of
    // them; a fifth would need 220 and pass the box's 200, down to the panel's lower edge at 610.
    Place(stats, {0.0f, 1.0f}, {20.0f, -390.0f}, {340.0f, 200.0f});
    auto& statsLayout = stats.AddComponent<engine::VerticalLayoutGroup>();
    statsLayout.spacing = 0.0f;

    engine::Text* upgradeLabel = nullptr;
    // The label is needed again just below, where its lower edge is raised, so MakeButton has to
    // hand it back here. In x the button starts at 680 - 20 - 280 = 380, clear of the stat lines,
    // which end at 20 + 352 = 372.
    engine::Button& upgrade =
        MakeButton("UpgradeButton", p, {1.0f, 0.0f}, {-20.0f, 110.0f}, {280.0f, 90.0f},
                   colors::Green, "Upgrade", 34.0f, &upgradeLabel);
    // The label over the price, the two lines clear of each other.
    Rect(upgradeLabel->gameObject()).SetOffsetMin({0.0f, 42.0f});
    // The price takes y 2 to 42 of the 90-high button, ending where the label's raised lower edge
    // begins. Change the two numbers together.
    engine::Text& upgradeCost = TextAt("Cost", upgrade.transform(), {0.5f, 0.0f}, {0.0f, 2.0f},
                                       {260.0f, 40.0f}, "", 30.0f, colors::Text);
    // Equip spans y 16 to 96 from the panel's bottom and the upgrade button starts at 110, so 14
    // stays free between them.
    engine::Button& equip = MakeButton("EquipButton", p, {1.0f, 0.0f}, {-20.0f, 16.0f},
                                       {280.0f, 80.0f}, colors::Blue, "Equip", 34.0f);
    // As a child of the upgrade button the badge moves and hides with it; the offset of 6 lets it
    // stick out over the corner.
    engine::Image& badge = Box("Badge", upgrade.transform(), {1.0f, 1.0f}, {6.0f, 6.0f},
                               {28.0f, 28.0f}, "Circle", colors::Red);
    auto& fxPos = UiObject("UpgradeFxSpawnPos", &p);
    // An offset from the panel's centre. It comes to 140 from the left and 120 from the top of the
    // 680 x 610 panel, so the mark lies on the preview's vertical centre line, 20 above its
    // middle.
    Place(fxPos, {0.5f, 0.5f}, {-200.0f, 185.0f}, {10.0f, 10.0f});

    auto& details = panel.gameObject().AddComponent<HeroDetailsView>();
    details.statsContainer = &stats.transform();
    details.nameText = &nameText;
    details.levelText = &level;
    details.descriptionText = &description;
    details.specialSkillNameText = &skillName;
    details.specialSkillDescriptionText = &skillText;
    details.specialSkillIcon = &skillIcon;
    details.heroAnimDisplayPrefab = "HeroAnimDisplay";
    details.upgradeFxSpawnPos = &Rect(fxPos);
    details.upgradeLabelText = upgradeLabel;
    details.upgradeCostText = &upgradeCost;
    details.icon = &raw;
    details.badge = &badge.gameObject();
    details.upgradeButton = &upgrade;
    details.equipButton = &equip;
    // The wider stat line: the plain "StatView" has 110 for the name, this one 172.
    details.cardStatViewPrefab = "HeroStatView";

    // Every hero's card with all its stats at its level, its price and upgrade button; the list
    // fills itself when the window is made.
    engine::Ref<engine::Transform> sheetHeader;
    // Header needs a place to write the heading's transform. The window keeps no reference to this
    // heading, so a local one is enough.
    Header("HeaderHeroStats", content, "Hero stats", sheetHeader);
    auto& sheets = Column("HeroStats", content, 16.0f).gameObject().AddComponent<UpgradesList>();
    // This template is not among those registered below; RegisterUpgradeTemplates supplies it, so
    // that call has to come before a hero window is built.
    sheets.upgradeViewPrefab = "UpgradeView";
    // Without a config the list stays empty and the window is still built. The cast serves as a
    // filter: entries of other kinds, and null ones, are skipped, and the heroes keep the config's
    // order. The config is read while the window is being built, so later changes to it don't
    // reach this list.
    if (auto config = ConfigsData::Exists() ? ConfigsData::Upgrades() : nullptr)
        for (const auto& data : config->UpgradeDatas)
            if (std::dynamic_pointer_cast<HeroData>(data)) sheets.upgradeDatas.push_back(data);

    auto& window = root.AddComponent<HeroWindow>();
    window.heroUpgrades = &sheets;
    window.HeroCollectionView = &collection;
    window.HeroDetailsView = &details;
    window.canvasGroup = &group;
    return root;
}

// The burst of an upgrade: gold sparks flying out and fading.
engine::GameObject& BuildUpgradeFx(engine::Transform* parent) {
    auto& go = UiObject("UpgradeFx", parent);
    Place(go, {0.5f, 0.5f}, {0.0f, 0.0f}, {10.0f, 10.0f});
    auto& fx = go.AddComponent<engine::UIParticleSystem>();
    fx.main.duration = 0.6f;
    // At a steady 420 a spark covers 420 x 0.55 = 231 before it ends. The lifetime is shorter than
    // the duration of 0.6, so sparks released at the start are gone before the system finishes.
    fx.main.startLifetime = 0.55f;
    fx.main.startSpeed = 420.0f;
    fx.main.startSize = 26.0f;
    fx.main.startColor = colors::Gold;
    // The burst doesn't start by itself when the object appears; whoever creates it has to play
    // it.
    fx.main.playOnAwake = false;
    fx.burstCount = 18;
    fx.sprite = "Diamond";
    return go;
}

}  // namespace

// Hands over builder functions under their template names; the objects are made later, when a
// template is asked for. The names are the strings the windows above put in their prefab fields,
// so rename both sides together.
void RegisterShopTemplates() {
    // The lambda fixes the name width, as a template builder takes the parent alone. Its `auto&`
    // return type matters: plain `auto` would drop the reference and try to return the GameObject
    // by value.
    engine::Templates::Register(
        "StatView",
        [](engine::Transform * parent) -> auto& { return BuildStatLine(parent, 110.0f); });
    engine::Templates::Register(
        "HeroStatView",
        // The hero's stat names run longer ("Attack Speed"): a wider column, with a gap after it.
        [](engine::Transform * parent) -> auto& { return BuildStatLine(parent, 172.0f); });
    // The card type is chosen here, and the object gets the same name as its template. The two
    // shop cards differ in their component and name, not in their layout.
    engine::Templates::Register(
        "TroopCardItem", [](engine::Transform * parent) -> auto& {
            return BuildShopCard<TroopCardItem>(parent, "TroopCardItem");
        });
    engine::Templates::Register(
        "CellElementCardItem", [](engine::Transform * parent) -> auto& {
            return BuildShopCard<CellElementCardItem>(parent, "CellElementCardItem");
        });
    engine::Templates::Register("HeroCardView", BuildHeroCard);
    engine::Templates::Register("HeroAnimDisplay", BuildHeroPreview);
    engine::Templates::Register("UpgradeFx", BuildUpgradeFx);
    // Windows go through WindowTemplates with their type, unlike the cards and effects above,
    // which are registered by name alone.
    WindowTemplates::Register<TroopUpgradeWindow>("TroopUpgradeWindow", "TroopUpgradeWindow", true,
                                                  BuildTroopUpgradeWindow);
    WindowTemplates::Register<HeroWindow>("HeroWindow", "HeroWindow", true, BuildHeroWindow);
}

}  // namespace game
