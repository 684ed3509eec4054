/*
 * Builds the world-space health bar in code and registers the builder under a template name. The
 * root carries the view and a Bar child, which holds three stacked sprites: back, fill and ticks.
 * The progress bar drives the fill's width through one updater, while the style component gets
 * pointers to the sprites, the bar and the separator. Sizes are shared through the constants, so
 * sprites and components have to change together.
 */
#include "game/ui/HealthBarTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Templates.h"
#include "game/core/tools/LookIntoTheCameraUpdate.h"
#include "game/ui/EntityHealthView.h"
#include "game/ui/EntityHealthViewSeparator.h"
#include "game/ui/EntityHealthViewStyle.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/ProgressBarViewUpdater.h"

namespace game {
namespace {

// World units: a bar a little wider than a troop, thin enough not to hide it.
constexpr float kBarWidth = 1.0f;
constexpr float kBarHeight = 0.16f;
// Taken off the whole width and height, so half of it shows on each side: the fill is 0.96 by
// 0.12, with a rim of 0.02.
constexpr float kBorder = 0.04f;
// The back uses 50, the fill 51 and the ticks 52, so they draw in that order.
constexpr int kSortingOrder = 50;

engine::SpriteRenderer& Sprite(engine::GameObject& go, const char* sprite, glm::vec2 size,
                               int order) {
    auto& sr = go.AddComponent<engine::SpriteRenderer>();
    sr.SetSprite(sprite);
    sr.SetSize(size);
    sr.SetSortingOrder(order);
    return sr;
}

engine::GameObject& BuildEntityHealthView(engine::Transform* parent) {
    auto& root = engine::GameObject::Create("EntityHealthView", parent);
    auto& barGo = engine::GameObject::Create("Bar", &root.transform());
    auto& backGo = engine::GameObject::Create("Back", &barGo.transform());
    auto& back = Sprite(backGo, "White", {kBarWidth, kBarHeight}, kSortingOrder);
    auto& fillGo = engine::GameObject::Create("Fill", &barGo.transform());
    auto& fill =
        Sprite(fillGo, "White", {kBarWidth - kBorder, kBarHeight - kBorder}, kSortingOrder + 1);
    // The ticks ride over the fill; our sprite drawing does not tile, so the strip itself stays
    // clear and only its size and tiling are kept up to date.
    auto& ticksGo = engine::GameObject::Create("Separator", &barGo.transform());
    auto& ticks =
        Sprite(ticksGo, "White", {kBarWidth - kBorder, kBarHeight - kBorder}, kSortingOrder + 2);
    ticks.SetColor(engine::Colors::clear);

    auto& separator = ticksGo.AddComponent<EntityHealthViewSeparator>();
    separator.spriteRenderer = &ticks;
    separator.targetWidth = kBarWidth - kBorder;
    separator.widthPerOneSeparator = 0.032f;

    auto& updater = fillGo.AddComponent<SpriteRendererWidthProgressBarViewUpdater>();
    updater.spriteRenderer = &fill;
    // Must equal the fill sprite's full width above, since the updater sets the size to this value
    // times the progress.
    updater.targetWidth = kBarWidth - kBorder;
    // Keeps the left edge fixed, so the bar empties towards the left.
    updater.pivotX = 0.0f;

    auto& bar = barGo.AddComponent<InstantProgressBar>();
    // Wired by hand, so GetAllUpdaters is not needed; the separator is not in this list and is
    // reached through the style instead.
    bar.progressBarViewUpdaters = {engine::Ref<ProgressBarViewUpdater>(&updater)};
    // Written straight to the field without updating any view, which works because the fill is
    // already built at full width.
    bar.CurrentProgress = 1.0f;

    auto& style = barGo.AddComponent<EntityHealthViewStyle>();
    // Team 0 (the player) green, team 1 (the enemy) red, both on a dark back.
    style.progressBarStyleSets = {
        {{70, 200, 80, 255}, {130, 235, 90, 255}, {25, 25, 30, 220}, {255, 255, 255, 255}},
        {{220, 50, 40, 255}, {250, 110, 60, 255}, {25, 25, 30, 220}, {255, 255, 255, 255}},
    };
    style.fillImage = &fill;
    style.backImages = {engine::Ref<engine::SpriteRenderer>(&back)};
    style.widthRoot = &back;
    style.fillRoot = &fill;
    style.progressBar = &bar;
    style.entityHealthViewSeparator = &separator;
    // Comes after the sprites, bar and separator are assigned, so the style has its references
    // when it is applied.
    style.ApplyStyle(0);

    auto& view = root.AddComponent<EntityHealthView>();
    view.entityHealthViewStyle = &style;
    // The same width as the back sprite, which is also the style's widthRoot.
    view.initialWidth = kBarWidth;
    root.AddComponent<LookIntoTheCameraUpdate>().anchor = &root.transform();
    return root;
}

}  // namespace

void RegisterHealthBarTemplates() {
    engine::Templates::Register("EntityHealthView", BuildEntityHealthView);
}

}  // namespace game
