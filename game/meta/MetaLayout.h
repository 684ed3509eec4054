#pragma once
// Pieces the meta screens share: the lobby's window area above the tab bar and a clipped,
// vertically scrolling list.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game::meta_layout {

// The home screen's tab bar stays visible under a lobby window.
inline constexpr float kTabBarHeight = 150.0f;
inline constexpr engine::Color kBack{0.1f, 0.14f, 0.24f, 1.0f};

struct ScrollList {
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;  // rows go here, laid out top down
};

// A panel at one point of the parent with a scroll view over a column of rows.
ScrollList MakeScrollList(const std::string& name, engine::Transform& parent, glm::vec2 anchor,
                          glm::vec2 position, glm::vec2 size, float spacing);

// Deactivates and destroys every child, last first: the destroys wait for the end of the frame,
// and an inactive child is already out of its layout meanwhile.
void ClearChildren(engine::Transform& parent);

}  // namespace game::meta_layout
