#include "game/board/BoardTemplates.h"
#include "game/platform/SoundInvoker.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/PrismCollider.h"
#include "engine/render/Color.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldCanvasRenderer.h"
#include "game/battle/FlashFX.h"
#include "game/board/Board.h"
#include "game/board/BuildingElement.h"
#include "game/board/Cell.h"
#include "game/board/HeroBuilding.h"
#include "game/board/PulseElement.h"
#include "game/board/ResourceElement.h"
#include "game/board/WorldLabelScaler.h"
#include "game/economy/CellElementSO.h"
#include "game/ui/tutorial/TutorialButton.h"

namespace game {
namespace {

// Everything on the board lies in the x/z plane; sprites and texts are turned to face the camera
// that looks straight down.
const glm::vec3 kFaceUp{90.0f, 0.0f, 0.0f};
constexpr float kHexHeight = 1.7320508f;  // of a hex of radius 1, flat side to flat side
// Labels are drawn among the world's sprites, over every sprite of the board and the battle
// (troops, shots, health bars), the panels a tap opens over the other labels. A lifted element's
// sprites and labels go above them all.
constexpr int kLabelOrder = 60;
constexpr int kPanelOrder = 61;

// A world-space canvas drawn in the world pass at that order, as large on the screen whatever the
// camera's size.
void DrawAmongSprites(engine::GameObject& canvas, int order) {
    canvas.AddComponent<engine::WorldCanvasRenderer>().SetSortingOrder(order);
    canvas.AddComponent<WorldLabelScaler>();
}

// Size is in board units, order settles which sprite is drawn on top, and lift raises it off its
// parent. A caller that sets the local position afterwards replaces the lift as well, so such
// calls repeat the height in their y value, as the crystal does with 0.01.
engine::SpriteRenderer& Sprite(const std::string& name, engine::Transform& parent,
                               const std::string& sprite, glm::vec2 size,
                               const engine::Color& color, int order, float lift = 0.0f) {
    auto& go = engine::GameObject::Create(name, &parent);
    // A quarter turn about x maps the sprite's own y axis to the board's z axis and its own z axis
    // to straight down. Children of a turned sprite therefore move up the screen with y and rise
    // towards the camera with negative z.
    go.transform().SetLocalEulerAngles(kFaceUp);
    go.transform().SetLocalPosition({0.0f, lift, 0.0f});
    auto& r = go.AddComponent<engine::SpriteRenderer>();
    r.SetSprite(sprite);
    r.SetSize(size);
    r.SetColor(color);
    r.SetSortingOrder(order);
    return r;
}

// A label lying on the board: a small world-space canvas, one canvas pixel as large as one
// pixel of the screens' layout.
engine::Text& Label(const std::string& name, engine::Transform& parent, glm::vec3 at,
                    float fontSize, const engine::Color& color, bool scaled = true) {
    auto& go = engine::GameObject::CreateWith<engine::RectTransform>(name, &parent);
    auto& canvas = go.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::WorldSpace);
    auto& rect = static_cast<engine::RectTransform&>(go.transform());
    rect.SetSizeDelta({180.0f, 70.0f});
    go.transform().SetLocalEulerAngles(kFaceUp);
    go.transform().SetLocalScale(glm::vec3(0.01f));
    go.transform().SetLocalPosition(at);
    if (scaled) DrawAmongSprites(go, kLabelOrder);
    else go.AddComponent<engine::WorldCanvasRenderer>().SetSortingOrder(kLabelOrder);
    auto& textGo = engine::GameObject::CreateWith<engine::RectTransform>("Text", &go.transform());
    static_cast<engine::RectTransform&>(textGo.transform()).StretchToParent();
    auto& text = textGo.AddComponent<engine::Text>();
    text.SetFontSize(fontSize);
    text.SetFontStyle(engine::FontStyle::Bold);
    text.SetAlignment(engine::TextAlignment::Center);
    text.SetEnableWordWrapping(false);
    text.SetColor(color);
    text.SetRaycastTarget(false);
    return text;
}

// The grid and the links get separate parents, so one group can be handled without touching the
// other. Both hang below the root and go with it.
engine::GameObject& BuildBoard(engine::Transform* parent) {
    auto& root = engine::GameObject::Create("Board", parent);
    auto& board = root.AddComponent<Board>();
    auto& grid = engine::GameObject::Create("Grid", &root.transform());
    auto& links = engine::GameObject::Create("Links", &root.transform());
    board.gridParent = engine::Ref<engine::Transform>(grid.transform());
    board.linkVisualsParent = engine::Ref<engine::Transform>(links.transform());
    // A template name, not an object: it has to stay equal to the name BuildLink is registered
    // under in RegisterBoardTemplates.
    board.linkPrefab = "Link";
    auto& surface = root.AddComponent<engine::NavMeshSurface>();
    // Tiles two units across: a fifth of the corner radius per sample keeps the gaps between
    // holes open at a fraction of the finer grid's cost.
    surface.settings().cellSize = 0.2f;
    board.NavMeshSurface = engine::Ref<engine::NavMeshSurface>(surface);
    return root;
}

// A glowing strip from one element's cell towards its neighbour's (the board turns it to look
// there): it runs along the link's forward axis for the distance between two neighbouring cells.
engine::GameObject& BuildLink(engine::Transform* parent) {
    // The root stays at one end of the strip rather than in its middle, so turning the root swings
    // the strip around the cell it starts from.
    auto& root = engine::GameObject::Create("Link", parent);
    auto& strip = Sprite("Strip", root.transform(), "White", {0.12f, kHexHeight},
                         {0.55f, 0.9f, 1.0f, 0.55f}, 5);
    // A sprite is centred on its position, so moving it by half its length makes it start at the
    // root: it is centred at 0.866 and runs from 0 to 1.732 along z. This also replaces the
    // position given by Sprite.
    strip.transform().SetLocalPosition({0.0f, 0.0f, kHexHeight / 2.0f});
    return root;
}

engine::GameObject& BuildCell(engine::Transform* parent) {
    auto& root = engine::GameObject::Create("Cell", parent);
    auto& collider = root.AddComponent<engine::PrismCollider>();
    collider.SetRegularPolygon(6, 1.0f, 0.0f);
    collider.SetHeight(0.2f);
    auto& cell = root.AddComponent<Cell>();
    cell.groundCollider = engine::Ref<engine::Collider>(collider);

    auto& holder = engine::GameObject::Create("BounceHolder", &root.transform());
    cell.bounceHolder = engine::Ref<engine::GameObject>(holder);
    auto& t = holder.transform();
    // Sand rim, grass top; a locked cell is slate with a padlock.
    cell.foam = engine::Ref<engine::GameObject>(
        Sprite("Foam", t, "Hex", {2.0f, kHexHeight}, {0.93f, 0.86f, 0.62f, 1.0f}, 0).gameObject());
    cell.visual =
        engine::Ref<engine::GameObject>(Sprite("Visual", t, "Hex", {1.82f, kHexHeight * 0.91f},
                                               {0.42f, 0.72f, 0.33f, 1.0f}, 1, 0.01f)
                                            .gameObject());
    auto& lock = Sprite("LockVisual", t, "Hex", {1.82f, kHexHeight * 0.91f},
                        {0.27f, 0.31f, 0.38f, 1.0f}, 1, 0.01f);
    cell.lockVisual = engine::Ref<engine::GameObject>(lock.gameObject());
    auto& shackle =
        Sprite("Shackle", lock.transform(), "Ring", {0.46f, 0.46f}, {0.82f, 0.84f, 0.88f, 1.0f}, 2);
    shackle.transform().SetLocalEulerAngles(glm::vec3(0.0f));
    shackle.transform().SetLocalPosition({0.0f, 0.16f, -0.01f});
    auto& body = Sprite("Body", lock.transform(), "UISprite", {0.56f, 0.42f},
                        {0.82f, 0.84f, 0.88f, 1.0f}, 3);
    body.transform().SetLocalEulerAngles(glm::vec3(0.0f));
    body.transform().SetLocalPosition({0.0f, -0.1f, -0.02f});
    lock.gameObject().SetActive(false);

    auto& flash = Sprite("PulseFlash", t, "Hex", {1.82f, kHexHeight * 0.91f},
                         {1.0f, 1.0f, 0.85f, 0.0f}, 6, 0.02f);
    cell.pulseFlashRenderer = engine::Ref<engine::SpriteRenderer>(flash);

    // An offered cell shows its ground under a shade, with the price below the middle.
    auto& costGo = engine::GameObject::Create("CostInfo", &t);
    Sprite("ExploreShade", costGo.transform(), "Hex", {1.82f, kHexHeight * 0.91f},
           {0.08f, 0.1f, 0.18f, 0.4f}, 5, 0.015f);
    // The plate and its writing grow together with the camera's size.
    auto& price = engine::GameObject::Create("Price", &costGo.transform());
    price.transform().SetLocalPosition({0.0f, 0.3f, -0.45f});
    price.AddComponent<WorldLabelScaler>().designScale = 1.0f;
    Sprite("Back", price.transform(), "UISprite", {1.0f, 0.4f}, {0.0f, 0.0f, 0.0f, 0.7f}, 13);
    auto& cost =
        Label("Cost", price.transform(), {0.0f, 0.01f, 0.0f}, 28.0f, Cell::AffordableColor, false);
    cell.costInfo = engine::Ref<engine::GameObject>(costGo);
    cell.costText = engine::Ref<engine::Text>(cost);
    costGo.SetActive(false);
    return root;
}

// The common frame of every element: a root with the element, and a bounce holder for its look.
template <typename T>
T& ElementRoot(const std::string& name, engine::Transform* parent, engine::Transform*& look) {
    // T needs a BounceHolder field and must be a component type. The element is returned, while
    // the holder comes back through look, which is overwritten whatever it held; callers put their
    // sprites there. The pointer is valid only as long as the created object lives.
    auto& root = engine::GameObject::Create(name, parent);
    auto& element = root.AddComponent<T>();
    auto& holder = engine::GameObject::Create("BounceHolder", &root.transform());
    // The lift of 0.05 puts the element above the flat layers of the cell, the highest of which is
    // the pulse flash at 0.02.
    holder.transform().SetLocalPosition({0.0f, 0.05f, 0.0f});
    element.BounceHolder = engine::Ref<engine::Transform>(holder.transform());
    look = &holder.transform();
    return element;
}

// Every sprite of the element blinks with its damage flash.
void AttachFlash(CellElement& element) {
    // The sprites are collected once, at the time of the call, so a builder has to create the ones
    // that should blink first. The stop sign of a hero hall is added after the call and so stays
    // out of the flash.
    auto& fx = element.gameObject().AddComponent<FlashFX>();
    // The true asks for inactive children as well; without it, parts that start hidden, such as
    // the upgrade arrow, would be skipped.
    for (engine::SpriteRenderer* sprite :
         element.gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
        fx.visualSprite.emplace_back(*sprite);
    element.flashFX = engine::Ref<FlashFX>(fx);
}

// A world-space canvas lying on the board, for bars and panels, sized as the labels are.
engine::RectTransform& Panel(const std::string& name, engine::Transform& parent, glm::vec3 at,
                             glm::vec2 size, int order = kLabelOrder) {
    auto& go = engine::GameObject::CreateWith<engine::RectTransform>(name, &parent);
    auto& canvas = go.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::WorldSpace);
    auto& rect = static_cast<engine::RectTransform&>(go.transform());
    rect.SetSizeDelta(size);
    go.transform().SetLocalEulerAngles(kFaceUp);
    go.transform().SetLocalScale(glm::vec3(0.01f));
    go.transform().SetLocalPosition(at);
    DrawAmongSprites(go, order);
    return rect;
}

// Creates no canvas of its own, so it has to be placed somewhere below a Panel. Images are drawn
// over the ones added earlier, which is why the builders add the back plate first.
engine::Image& UiImage(const std::string& name, engine::Transform& parent, glm::vec2 at,
                       glm::vec2 size, const engine::Color& color) {
    auto& go = engine::GameObject::CreateWith<engine::RectTransform>(name, &parent);
    auto& rect = static_cast<engine::RectTransform&>(go.transform());
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    auto& image = go.AddComponent<engine::Image>();
    image.SetSprite("UISprite");
    image.SetColor(color);
    return image;
}

// Needs a Panel above it, like UiImage. Unlike Label it leaves the word wrapping setting alone.
engine::Text& UiText(const std::string& name, engine::Transform& parent, glm::vec2 at,
                     glm::vec2 size, float fontSize, const engine::Color& color) {
    auto& go = engine::GameObject::CreateWith<engine::RectTransform>(name, &parent);
    auto& rect = static_cast<engine::RectTransform&>(go.transform());
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    auto& text = go.AddComponent<engine::Text>();
    text.SetFontSize(fontSize);
    text.SetFontStyle(engine::FontStyle::Bold);
    text.SetAlignment(engine::TextAlignment::Center);
    text.SetColor(color);
    text.SetRaycastTarget(false);
    return text;
}

// The label over an extender while a node of its level is dragged onto it: what the drop does
// ("MERGE", or "MAX" and the energy at the top level) above the price, on a dark plate that reads
// over grass and over the lifted node alike.
void MergeLabel(PulseElement& node, engine::Transform& look) {
    auto& panel = Panel("MergeInfo", look, {0.0f, 0.3f, 0.95f}, {170.0f, 104.0f}, kPanelOrder);
    UiImage("Back", panel, {0.0f, 0.0f}, {170.0f, 104.0f}, {0.06f, 0.08f, 0.14f, 0.9f});
    node.upgradeInfoText = engine::Ref<engine::Text>(
        UiText("Info", panel, {0.0f, 18.0f}, {164.0f, 64.0f}, 26.0f, {1.0f, 1.0f, 1.0f, 1.0f}));
    node.costText = engine::Ref<engine::Text>(
        UiText("Cost", panel, {0.0f, -32.0f}, {164.0f, 36.0f}, 28.0f, Cell::AffordableColor));
    node.costInfo = engine::Ref<engine::GameObject>(panel.gameObject());
    panel.gameObject().SetActive(false);
}

// The burst where two extenders become one.
engine::GameObject& BuildMergeVfx(engine::Transform* parent) {
    // A one-shot effect: it does not loop and plays by itself when created, so whoever
    // instantiates the template needs no extra call to start it.
    auto& root = engine::GameObject::Create("ExtenderMergeVFX", parent);
    auto& ps = root.AddComponent<engine::ParticleSystem>();
    ps.main.duration = 0.6f;
    ps.main.loop = false;
    ps.main.playOnAwake = true;
    ps.main.startLifetime = 0.5f;
    // At 5 units a second for half a second, a spark travels about 2.5 units, further than the
    // 1.73 to the next cell's centre.
    ps.main.startSpeed = 5.0f;
    ps.main.startSize = 0.24f;
    ps.main.startColor = {0.55f, 1.0f, 1.0f, 1.0f};
    ps.emission.burstCount = 22;
    // Higher than the other sorting orders used by these templates, which end at 16, so the burst
    // covers elements and their signs.
    ps.SetSortingOrder(20);
    return root;
}

void RegisterPulseNode(const std::string& name, bool source) {
    engine::Templates::Register(
        name, [name, source](engine::Transform* parent) -> engine::GameObject& {
            engine::Transform* look = nullptr;
            auto& node = ElementRoot<PulseElement>(name, parent, look);
            node.isSource = source;
            node.targetTransform = engine::Ref<engine::Transform>(node.transform());
            // Sources stand a first wave of grunts on their own for a while; extenders are never
            // aimed at.
            node._hp = source ? 150 : 60;
            node._radius = 0.5f;
            if (source) {
                engine::Ref<engine::GameObject> bar;
                if (engine::Templates::Has("EntityHealthView"))
                    bar = engine::Instantiate("EntityHealthView", &node.transform());
                engine::GameObject& barGo =
                    bar ? *bar : engine::GameObject::Create("HealthBar", &node.transform());
                barGo.transform().SetLocalPosition({0.0f, 0.1f, 0.85f});
                barGo.SetActive(false);
                node.healthBar.bar = engine::Ref<engine::GameObject>(barGo);
            }
            if (source) {
                // A tall violet crystal (two triangles point to point) in a glowing ring.
                Sprite("Glow", *look, "Ring", {1.5f, 1.5f}, {0.78f, 0.55f, 1.0f, 0.9f}, 10);
                auto& top = Sprite("Crystal", *look, "Triangle", {0.9f, 0.75f},
                                   {0.62f, 0.32f, 0.95f, 1.0f}, 11, 0.01f);
                top.transform().SetLocalPosition({0.0f, 0.01f, 0.37f});
                node.visual = engine::Ref<engine::SpriteRenderer>(top);
                auto& bottom = Sprite("CrystalBase", *look, "Triangle", {0.9f, 0.6f},
                                      {0.5f, 0.24f, 0.8f, 1.0f}, 11, 0.01f);
                bottom.SetFlipY(true);
                bottom.transform().SetLocalPosition({0.0f, 0.01f, -0.3f});
                auto& shine = Sprite("Shine", *look, "Triangle", {0.3f, 0.3f},
                                     {0.92f, 0.85f, 1.0f, 1.0f}, 12, 0.02f);
                shine.transform().SetLocalPosition({-0.1f, 0.02f, 0.25f});
            } else {
                // A round cyan node with a core: what carries the pulse on.
                Sprite("Rim", *look, "Circle", {1.0f, 1.0f}, {0.1f, 0.24f, 0.33f, 1.0f}, 10);
                node.visual = engine::Ref<engine::SpriteRenderer>(
                    Sprite("Node", *look, "Circle", {0.82f, 0.82f}, {0.25f, 0.85f, 0.95f, 1.0f}, 11,
                           0.01f));
                Sprite("Core", *look, "Circle", {0.34f, 0.34f}, {0.95f, 1.0f, 1.0f, 1.0f}, 12,
                       0.02f);
                auto& ui = engine::GameObject::Create("UIHolder", look);
                node.uiHolder = engine::Ref<engine::GameObject>(ui);
                node.levelText =
                    engine::Ref<engine::Text>(Label("Level", ui.transform(), {0.0f, 0.05f, -0.55f},
                                                    28.0f, {1.0f, 1.0f, 1.0f, 1.0f}));
                ui.SetActive(false);
                MergeLabel(node, *look);
                node.extenderMergeVfxPrefab = "ExtenderMergeVFX";
            }
            // A ring of sparks thrown off with every bounce.
            auto& sparks = engine::GameObject::Create("PulseParticles", look);
            sparks.transform().SetLocalPosition({0.0f, 0.03f, 0.0f});
            auto& ps = sparks.AddComponent<engine::ParticleSystem>();
            ps.main.playOnAwake = false;
            ps.main.loop = false;
            ps.main.duration = 0.3f;
            ps.main.startLifetime = 0.3f;
            ps.main.startSpeed = 1.6f;
            ps.main.startSize = 0.09f;
            ps.main.startColor = source ? engine::Color{0.85f, 0.7f, 1.0f, 0.9f}
                                        : engine::Color{0.7f, 0.95f, 1.0f, 0.9f};
            ps.emission.burstCount = 8;
            ps.SetSortingOrder(13);
            node._pulseParticles = engine::Ref<engine::ParticleSystem>(ps);
            AttachFlash(node);
            return node.gameObject();
        });
    CellElementSO::RegisterPrefabKind(name, CellElementKind::Pulse);
}

// What sets one building apart from another. The text pointers are not copied, so they must
// outlive the registered builder; string literals do. The hero flag chooses the component class
// and adds the stop sign.
struct BuildingLook {
    const char* name;
    engine::Color wall;
    engine::Color roof;
    const char* roofSprite;
    bool hero;
};

// The progress bar (battle) and the rate label (between waves) under a producer.
template <typename T>
void ProducerBars(T& producer, engine::Transform& holder, const engine::Color& fillColor) {
    // T needs the fields fillImage, progressHolder, productionText and productionHolder, which
    // buildings and deposits both have. The bar and the rate label share one spot, so only one
    // should be active at a time: the bar starts hidden and the label shown.
    auto& progress = Panel("Progress", holder, {0.0f, 0.06f, -0.62f}, {110.0f, 18.0f});
    UiImage("Back", progress, {0.0f, 0.0f}, {110.0f, 18.0f}, {0.0f, 0.0f, 0.0f, 0.7f});
    auto& fill = UiImage("Fill", progress, {0.0f, 0.0f}, {104.0f, 12.0f}, fillColor);
    // The fill amount, from 0 to 1, sets how much of the image is drawn, so progress needs no
    // resizing. At 104 by 12 inside a back of 110 by 18, it leaves a dark border of 3 pixels.
    fill.SetType(engine::Image::Type::Filled);
    fill.SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill.SetFillAmount(0.0f);
    producer.fillImage = engine::Ref<engine::Image>(fill);
    producer.progressHolder = engine::Ref<engine::GameObject>(progress.gameObject());
    progress.gameObject().SetActive(false);

    auto& rate = Panel("Production", holder, {0.0f, 0.06f, -0.62f}, {120.0f, 34.0f});
    UiImage("Back", rate, {0.0f, 0.0f}, {120.0f, 34.0f}, {0.0f, 0.0f, 0.0f, 0.6f});
    producer.productionText = engine::Ref<engine::Text>(
        UiText("Rate", rate, {0.0f, 0.0f}, {120.0f, 34.0f}, 26.0f, {1.0f, 1.0f, 1.0f, 1.0f}));
    producer.productionHolder = engine::Ref<engine::GameObject>(rate.gameObject());
}

void RegisterBuilding(const BuildingLook& look) {
    engine::Templates::Register(
        look.name, [look](engine::Transform* parent) -> engine::GameObject& {
            engine::Transform* holder = nullptr;
            BuildingElement* building = nullptr;
            HeroBuilding* hero = nullptr;
            if (look.hero) building = hero = &ElementRoot<HeroBuilding>(look.name, parent, holder);
            else building = &ElementRoot<BuildingElement>(look.name, parent, holder);
            building->CanDrag = true;
            // A house: a wall block under its roof, with the level on the roof: the wall's lower
            // half is where the rate label and an offered cell's price lie.
            Sprite("Shadow", *holder, "UISprite", {1.2f, 1.05f}, {0.0f, 0.0f, 0.0f, 0.25f}, 9);
            building->visual = engine::Ref<engine::SpriteRenderer>(
                Sprite("Wall", *holder, "UISprite", {1.05f, 0.7f}, look.wall, 10, 0.01f));
            building->visual->transform().SetLocalPosition({0.0f, 0.01f, -0.12f});
            auto& roof =
                Sprite("Roof", *holder, look.roofSprite, {1.25f, 0.6f}, look.roof, 11, 0.02f);
            roof.transform().SetLocalPosition({0.0f, 0.02f, 0.38f});
            auto& levelInfo = engine::GameObject::Create("LevelInfo", holder);
            building->levelInfoHolder = engine::Ref<engine::GameObject>(levelInfo);
            building->levelText = engine::Ref<engine::Text>(Label("Level", levelInfo.transform(),
                                                                  {0.0f, 0.05f, 0.36f}, 28.0f,
                                                                  {1.0f, 1.0f, 1.0f, 1.0f}));
            ProducerBars(*building, *holder, {0.35f, 0.85f, 0.35f, 1.0f});

            // The sign that an upgrade is affordable: a green arrow at the roof's corner.
            auto& sign = Sprite("UpgradeIndicator", *holder, "Triangle", {0.34f, 0.3f},
                                {0.2f, 0.9f, 0.3f, 1.0f}, 14, 0.04f);
            sign.transform().SetLocalPosition({0.45f, 0.04f, 0.45f});
            building->upgradeIndicator = engine::Ref<engine::GameObject>(sign.gameObject());
            sign.gameObject().SetActive(false);

            // The upgrade panel a tap opens: what the upgrade does, its price, and the button.
            auto& panel =
                Panel("UpgradePanel", *holder, {0.0f, 0.3f, 1.25f}, {300.0f, 130.0f}, kPanelOrder);
            UiImage("Back", panel, {0.0f, 0.0f}, {300.0f, 130.0f}, {0.1f, 0.12f, 0.18f, 0.92f});
            building->upgradeInfoText = engine::Ref<engine::Text>(UiText(
                "Info", panel, {0.0f, 34.0f}, {290.0f, 56.0f}, 22.0f, {1.0f, 1.0f, 1.0f, 1.0f}));
            auto& button = UiImage("UpgradeButton", panel, {0.0f, -30.0f}, {170.0f, 50.0f},
                                   {0.2f, 0.62f, 0.25f, 1.0f});
            auto& press = button.gameObject().AddComponent<engine::Button>();
            press.SetTargetGraphic(&button);
            AddClickSound(press);
            building->upgradeButton = engine::Ref<engine::Button>(press);
            TutorialButton::Tag(press.gameObject(), ButtonName::UpgradeButton);
            building->costText =
                engine::Ref<engine::Text>(UiText("Cost", button.transform(), {0.0f, 0.0f},
                                                 {170.0f, 50.0f}, 28.0f, Cell::AffordableColor));
            building->costInfo = engine::Ref<engine::GameObject>(panel.gameObject());
            panel.gameObject().SetActive(false);

            AttachFlash(*building);

            if (hero) {
                // The stop sign of a hero hall that has sent every hero of the wave.
                auto& stop = Sprite("Stopped", *holder, "Circle", {0.42f, 0.42f},
                                    {0.85f, 0.15f, 0.15f, 1.0f}, 15, 0.05f);
                stop.transform().SetLocalPosition({-0.45f, 0.05f, 0.45f});
                auto& bar = Sprite("Bar", stop.transform(), "UISprite", {0.26f, 0.08f},
                                   {1.0f, 1.0f, 1.0f, 1.0f}, 16);
                bar.transform().SetLocalEulerAngles(glm::vec3(0.0f));
                bar.transform().SetLocalPosition({0.0f, 0.0f, -0.01f});
                hero->stoppedIcon = engine::Ref<engine::GameObject>(stop.gameObject());
                stop.gameObject().SetActive(false);
            }
            return building->gameObject();
        });
    CellElementSO::RegisterPrefabKind(look.name, CellElementKind::Building);
}

struct DepositLook {
    const char* name;
    const char* sprite;
    engine::Color color;
};

void RegisterDeposit(const DepositLook& look) {
    engine::Templates::Register(
        look.name, [look](engine::Transform* parent) -> engine::GameObject& {
            engine::Transform* holder = nullptr;
            auto& deposit = ElementRoot<ResourceElement>(look.name, parent, holder);
            deposit.CanDrag = true;
            // A heap of three lumps with its stock written above it.
            const glm::vec3 lumps[] = {
                {-0.28f, 0.01f, -0.05f}, {0.28f, 0.01f, -0.05f}, {0.0f, 0.02f, 0.22f}};
            int order = 10;
            for (const glm::vec3& at : lumps) {
                auto& s = Sprite("Lump", *holder, look.sprite, {0.55f, 0.55f}, look.color, order++);
                s.transform().SetLocalPosition(at);
                deposit.visuals.emplace_back(s);
            }
            auto& info = engine::GameObject::Create("ResourceInfo", holder);
            deposit.resourceInfoHolder = engine::Ref<engine::GameObject>(info);
            deposit.resourceText = engine::Ref<engine::Text>(Label(
                "Amount", info.transform(), {0.0f, 0.05f, 0.55f}, 28.0f, {1.0f, 1.0f, 1.0f, 1.0f}));
            ProducerBars(deposit, *holder, look.color);
            AttachFlash(deposit);
            return deposit.gameObject();
        });
    CellElementSO::RegisterPrefabKind(look.name, CellElementKind::Resource);
}

}  // namespace

// Has to run before any of these names is instantiated. The names are plain strings repeated
// elsewhere, such as in linkPrefab and extenderMergeVfxPrefab, so a renamed template has to be
// renamed there too.
void RegisterBoardTemplates() {
    engine::Templates::Register("Board", BuildBoard);
    engine::Templates::Register("Cell", BuildCell);
    engine::Templates::Register("Link", BuildLink);
    engine::Templates::Register("ExtenderMergeVFX", BuildMergeVfx);
    RegisterPulseNode("PulseSource", true);
    RegisterPulseNode("PulseExtender", false);
    // The values are the name, the wall colour, the roof colour, the roof sprite and the hero
    // flag, in the order BuildingLook declares them.
    RegisterBuilding({"BarracksBuilding",
                      {0.72f, 0.36f, 0.24f, 1.0f},
                      {0.55f, 0.16f, 0.12f, 1.0f},
                      "Triangle",
                      false});
    RegisterBuilding({"ArcheryRangeBuilding",
                      {0.55f, 0.42f, 0.25f, 1.0f},
                      {0.2f, 0.5f, 0.2f, 1.0f},
                      "Triangle",
                      false});
    RegisterBuilding({"CannonTowerBuilding",
                      {0.5f, 0.5f, 0.55f, 1.0f},
                      {0.2f, 0.2f, 0.24f, 1.0f},
                      "Circle",
                      false});
    // The only entry with the hero flag set, so it is built with a HeroBuilding component and a
    // stop sign.
    RegisterBuilding({"HeroHallBuilding",
                      {0.85f, 0.7f, 0.3f, 1.0f},
                      {0.3f, 0.3f, 0.75f, 1.0f},
                      "Triangle",
                      true});
    RegisterDeposit({"GoldDeposit", "Circle", {1.0f, 0.8f, 0.15f, 1.0f}});
    RegisterDeposit({"WoodDeposit", "UISprite", {0.55f, 0.34f, 0.16f, 1.0f}});
    RegisterDeposit({"CrystalDeposit", "Hex", {0.75f, 0.45f, 1.0f, 1.0f}});
}

}  // namespace game
