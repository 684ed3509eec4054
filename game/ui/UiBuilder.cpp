/*
 * Builds UI objects in code out of small layers: a bare object with a RectTransform, then its
 * placement, then a graphic, then composites such as buttons and currency counters. Placed
 * elements use one anchor point for both anchors and the pivot, while stretched ones fill their
 * parent. Graphics ignore taps unless a builder turns them on, so decoration doesn't swallow input
 * meant for what lies beneath. The returned references point at components living on the created
 * objects.
 */
#include "game/ui/UiBuilder.h"

#include "engine/ui/CanvasScaler.h"
#include "game/platform/SoundInvoker.h"

#include "game/economy/CurrencyView.h"

namespace game::ui {
namespace {

// Shared by both text builders. It always centres the text, so a caller wanting another alignment
// must set it afterwards, as Label does.
engine::Text& SetUpText(engine::Text& label, const std::string& text, float fontSize,
                        const engine::Color& color, bool bold) {
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetFontStyle(bold ? engine::FontStyle::Bold : engine::FontStyle::Normal);
    label.SetAlignment(engine::TextAlignment::Center);
    label.SetEnableWordWrapping(false);
    label.SetColor(color);
    label.SetRaycastTarget(false);
    return label;
}

}  // namespace

// The RectTransform is given at creation, in place of a plain Transform; Rect relies on this.
engine::GameObject& UiObject(const std::string& name, engine::Transform* parent) {
    return engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
}

engine::Canvas& PhoneCanvas(engine::GameObject& go) {
    auto& canvas = go.AddComponent<engine::Canvas>();
    // Sizes and positions passed to the builders are thought of in this 720 by 1280 space.
    go.AddComponent<engine::CanvasScaler>().referenceResolution = {720.0f, 1280.0f};
    return canvas;
}

// The cast is unchecked: pass only objects made with a RectTransform, such as those from UiObject.
engine::RectTransform& Rect(engine::GameObject& go) {
    return static_cast<engine::RectTransform&>(go.transform());
}

// With both anchors at one point, the size delta is the actual size. The pivot matches too, so
// position is the gap from the parent's point to the same point of the element: anchor {1, 1} with
// position {-20, -20} puts the top right corner 20 units in from the parent's.
engine::RectTransform& Place(engine::GameObject& go, glm::vec2 anchor, glm::vec2 position,
                             glm::vec2 size) {
    auto& rect = Rect(go);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

engine::GameObject& Stretched(const std::string& name, engine::Transform* parent) {
    auto& go = UiObject(name, parent);
    Rect(go).StretchToParent();
    return go;
}

engine::Image& Box(const std::string& name, engine::Transform& parent, glm::vec2 anchor,
                   glm::vec2 position, glm::vec2 size, const std::string& sprite,
                   const engine::Color& color) {
    auto& go = UiObject(name, &parent);
    Place(go, anchor, position, size);
    auto& image = go.AddComponent<engine::Image>();
    image.SetSprite(sprite);
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

engine::Text& Label(const std::string& name, engine::Transform& parent, const std::string& text,
                    float fontSize, const engine::Color& color, bool bold,
                    engine::TextAlignment alignment) {
    auto& go = Stretched(name, &parent);
    engine::Text& label = SetUpText(go.AddComponent<engine::Text>(), text, fontSize, color, bold);
    label.SetAlignment(alignment);
    return label;
}

engine::Text& TextAt(const std::string& name, engine::Transform& parent, glm::vec2 anchor,
                     glm::vec2 position, glm::vec2 size, const std::string& text, float fontSize,
                     const engine::Color& color, bool bold) {
    auto& go = UiObject(name, &parent);
    Place(go, anchor, position, size);
    return SetUpText(go.AddComponent<engine::Text>(), text, fontSize, color, bold);
}

engine::GameObject& Backdrop(const std::string& name, engine::Transform* parent,
                             const engine::Color& color, bool blocksTaps) {
    // With blocksTaps the full-size image catches taps before anything behind it; without it the
    // image is only a tint.
    auto& go = Stretched(name, parent);
    auto& image = go.AddComponent<engine::Image>();
    image.SetSprite("White");
    image.SetColor(color);
    image.SetRaycastTarget(blocksTaps);
    return go;
}

engine::Button& MakeButton(const std::string& name, engine::Transform& parent, glm::vec2 anchor,
                           glm::vec2 position, glm::vec2 size, const engine::Color& color,
                           const std::string& label, float fontSize, engine::Text** labelOut) {
    engine::Image& back = Box(name, parent, anchor, position, size, "UISprite", color);
    // Box switches raycasts off, and the button needs its background to be hit. The label on top
    // stays off, so taps on the text reach the background.
    back.SetRaycastTarget(true);
    auto& button = back.gameObject().AddComponent<engine::Button>();
    button.SetTargetGraphic(&back);
    AddClickSound(button);
    engine::Text& text = Label("Label", back.transform(), label, fontSize, colors::Text);
    // The label is handed out for callers that change the text later; null means they don't need
    // it.
    if (labelOut) *labelOut = &text;
    return button;
}

CurrencyView& Counter(const std::string& name, CurrencyType type, engine::Transform& parent,
                      glm::vec2 anchor, glm::vec2 position, float width) {
    engine::Image& back =
        Box(name, parent, anchor, position, {width, 72.0f}, "UISprite", {0.0f, 0.0f, 0.0f, 0.45f});
    // Anchored at the left middle: 56 high in a 72 box leaves 8 above and below, and it spans 12
    // to 68 across.
    engine::Image& icon = Box("Icon", back.transform(), {0.0f, 0.5f}, {12.0f, 0.0f}, {56.0f, 56.0f},
                              "", engine::Colors::white);
    auto& amountGo = Stretched("Amount", &back.transform());
    // Moves only the left edge in, to 80, which leaves 12 units after the icon; the other edges
    // still follow the background, so a wider counter gives the number more room.
    Rect(amountGo).SetOffsetMin({80.0f, 0.0f});
    auto& amount = amountGo.AddComponent<engine::Text>();
    amount.SetFontSize(40.0f);
    amount.SetFontStyle(engine::FontStyle::Bold);
    amount.SetAlignment(engine::TextAlignment::Left);
    amount.SetEnableWordWrapping(false);
    amount.SetRaycastTarget(false);

    auto& view = back.gameObject().AddComponent<CurrencyView>();
    view._currencyType = type;
    view._amountText = &amount;
    view._iconImage = &icon;
    // Flying currency aims at the icon, not at the middle of the whole counter.
    view.flyingCurrencyTarget = icon.rectTransform();
    return view;
}

}  // namespace game::ui
