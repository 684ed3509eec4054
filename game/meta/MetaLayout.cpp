#include "game/meta/MetaLayout.h"

#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "game/ui/UiBuilder.h"

namespace game::meta_layout {

ScrollList MakeScrollList(const std::string& name, engine::Transform& parent, glm::vec2 anchor,
                          glm::vec2 position, glm::vec2 size, float spacing) {
    engine::Image& view =
        ui::Box(name, parent, anchor, position, size, "White", {0.07f, 0.09f, 0.17f, 1.0f});
    view.SetRaycastTarget(true);  // drags anywhere on the panel scroll it
    // Rows scrolled past the panel's edges are cut there, in drawing and in taps, so they never
    // show over the rest of the window.
    view.gameObject().AddComponent<engine::RectMask2D>();
    auto& scroll = view.gameObject().AddComponent<engine::ScrollRect>();
    auto& contentGo = ui::UiObject("Content", &view.transform());
    engine::RectTransform& content = ui::Rect(contentGo);
    content.SetAnchorMin({0.0f, 1.0f});
    content.SetAnchorMax({1.0f, 1.0f});
    content.SetPivot({0.5f, 1.0f});
    content.SetAnchoredPosition({0.0f, 0.0f});
    content.SetSizeDelta({0.0f, 0.0f});
    auto& column = contentGo.AddComponent<engine::VerticalLayoutGroup>();
    column.padding = {8.0f, 8.0f, 8.0f, 8.0f};
    column.spacing = spacing;
    column.childControlWidth = true;
    column.childForceExpandWidth = true;
    auto& fit = contentGo.AddComponent<engine::ContentSizeFitter>();
    fit.verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll.SetContent(&content);
    return {&scroll, &content};
}

void ClearChildren(engine::Transform& parent) {
    // The test comes before the decrement, so the unsigned index ends at 0 and a parent without
    // children is left alone.
    for (size_t i = parent.childCount(); i-- > 0;) {
        engine::GameObject& child = parent.GetChild(i)->gameObject();
        child.SetActive(false);
        engine::Destroy(&child);
    }
}

}  // namespace game::meta_layout
