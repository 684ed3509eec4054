#pragma once
// Small builders for window templates: every screen is drawn from sprite-table shapes and text, so
// the templates share one way of placing boxes, labels, buttons and currency counters.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/CurrencyType.h"

namespace game {

class CurrencyView;

namespace ui {

engine::GameObject& UiObject(const std::string& name, engine::Transform* parent);
// A screen canvas on this object, laid out on the 720 x 1280 phone and scaled to the window.
engine::Canvas& PhoneCanvas(engine::GameObject& go);
engine::RectTransform& Rect(engine::GameObject& go);
// Anchors at one point of the parent (0..1 each way), with the pivot there too.
engine::RectTransform& Place(engine::GameObject& go, glm::vec2 anchor, glm::vec2 position,
                             glm::vec2 size);
// A full-parent object (a window's root, a dim).
engine::GameObject& Stretched(const std::string& name, engine::Transform* parent);

engine::Image& Box(const std::string& name, engine::Transform& parent, glm::vec2 anchor,
                   glm::vec2 position, glm::vec2 size, const std::string& sprite,
                   const engine::Color& color);
// A text filling its parent, centred unless told.
engine::Text& Label(const std::string& name, engine::Transform& parent, const std::string& text,
                    float fontSize, const engine::Color& color, bool bold = true,
                    engine::TextAlignment alignment = engine::TextAlignment::Center);
// A text of its own size at one point of the parent.
engine::Text& TextAt(const std::string& name, engine::Transform& parent, glm::vec2 anchor,
                     glm::vec2 position, glm::vec2 size, const std::string& text, float fontSize,
                     const engine::Color& color, bool bold = true);
// A full-parent flat colour (a screen's background or a dim); it takes taps unless told.
engine::GameObject& Backdrop(const std::string& name, engine::Transform* parent,
                             const engine::Color& color, bool blocksTaps = true);
// A rounded button with a centred label; the label is returned through labelOut when asked.
engine::Button& MakeButton(const std::string& name, engine::Transform& parent, glm::vec2 anchor,
                           glm::vec2 position, glm::vec2 size, const engine::Color& color,
                           const std::string& label, float fontSize,
                           engine::Text** labelOut = nullptr);
// A dark pill with the currency's icon (from the wallet settings) and its amount; the icon is the
// fly-in target.
CurrencyView& Counter(const std::string& name, CurrencyType type, engine::Transform& parent,
                      glm::vec2 anchor, glm::vec2 position, float width = 220.0f);

namespace colors {
inline constexpr engine::Color Text{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color DarkText{0.12f, 0.12f, 0.16f, 1.0f};
inline constexpr engine::Color Dim{0.0f, 0.0f, 0.0f, 0.6f};
inline constexpr engine::Color Panel{0.16f, 0.19f, 0.3f, 1.0f};
inline constexpr engine::Color Green{0.2f, 0.72f, 0.3f, 1.0f};
inline constexpr engine::Color Blue{0.2f, 0.5f, 0.9f, 1.0f};
inline constexpr engine::Color Orange{0.95f, 0.55f, 0.15f, 1.0f};
inline constexpr engine::Color Red{0.85f, 0.25f, 0.22f, 1.0f};
inline constexpr engine::Color Grey{0.42f, 0.44f, 0.5f, 1.0f};
inline constexpr engine::Color Gold{1.0f, 0.82f, 0.2f, 1.0f};
}  // namespace colors

}  // namespace ui
}  // namespace game
