/*
 * Keeps options and a chosen index, and builds the open list from ordinary UI objects each time it
 * is shown. A click on a row goes through SetValue and then Hide, while a click on the blocker
 * only hides. The list_ reference doubles as the expanded state, and the methods that change the
 * options or the value also refresh the caption.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

void Dropdown::ClearOptions() {
    options_.clear();
    // The choice goes back to 0 without raising onValueChanged.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options_.push_back({t, {}});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::SetValueWithoutNotify(int v) {
    // The empty case is split off because std::clamp needs an upper bound not below the lower one,
    // and here it would be -1. With three options, 7 becomes 2 and -1 becomes 0.
    value_ = options_.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
    RefreshShownValue();
}

void Dropdown::SetValue(int v) {
    const int before = value_;
    SetValueWithoutNotify(v);
    // Compared after clamping: asking for 7 of three options while 2 is chosen raises nothing.
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    if (auto* t = caption_.get())
        t->SetText(value_ >= 0 && static_cast<size_t>(value_) < options_.size()
                       ? options_[static_cast<size_t>(value_)].text
                       : "");
}

void Dropdown::SetCaptionText(Text* t) {
    caption_ = t;
    RefreshShownValue();
}

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (e.button != 0 || !isActiveAndEnabled() || !IsInteractable()) return;
    if (isExpanded()) Hide();
    else Show();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list hangs under the root canvas, not under this object, so it has to be closed
    // explicitly.
    Hide();
}

void Dropdown::Show() {
    Hide();
    Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    auto* self = dynamic_cast<RectTransform*>(&transform());
    if (!canvas || !self) return;
    Canvas& root = canvas->rootCanvas();
    // The list lives on its own canvas above everything, and a blocker behind it closes it.
    GameObject& list = GameObject::CreateWith<RectTransform>("Dropdown List", &root.transform());
    auto& lc = list.AddComponent<Canvas>();
    lc.SetOverrideSorting(true);
    lc.SetSortingOrder(30000);
    auto* lrt = dynamic_cast<RectTransform*>(&list.transform());
    lrt->StretchToParent();
    GameObject& blocker = GameObject::CreateWith<RectTransform>("Blocker", lrt);
    dynamic_cast<RectTransform&>(blocker.transform()).StretchToParent();
    blocker.AddComponent<Image>().SetColor({0, 0, 0, 0});
    blocker.AddComponent<Button>().onClick.AddListener([this] { Hide(); });

    std::array<glm::vec3, 4> c;
    self->GetWorldCorners(c);
    // A dropdown without height would give rows without height, so 40 steps in.
    const float rowH = self->rect().height > 0 ? self->rect().height : 40.0f;
    const glm::vec3 topLeftWorld = c[0];
    for (size_t i = 0; i < options_.size(); ++i) {
        GameObject& row = GameObject::CreateWith<RectTransform>(
            "Item " + std::to_string(i) + ": " + options_[i].text, lrt);
        auto& rrt = dynamic_cast<RectTransform&>(row.transform());
        rrt.SetSizeDelta({self->rect().width, rowH});
        rrt.SetPivot({0, 1});
        // Rows step down in world units, hence the scale: with rowH 40 and a scale of 1.5, row 2
        // lies 120 below row 0.
        rrt.SetPosition(topLeftWorld -
                        glm::vec3(0, rowH * static_cast<float>(i) * self->lossyScale().y, 0));
        auto& bg = row.AddComponent<Image>();
        bg.SetSprite("UISprite");
        bg.SetColor(static_cast<int>(i) == value_ ? Color(0.85f, 0.9f, 1.0f, 1.0f) : Colors::white);
        // Captured by value, since the loop counter is gone when the row is clicked.
        const int index = static_cast<int>(i);
        row.AddComponent<Button>().onClick.AddListener([this, index] {
            SetValue(index);
            Hide();
        });
        GameObject& label = GameObject::CreateWith<RectTransform>("Item Label", &rrt);
        auto& lab = dynamic_cast<RectTransform&>(label.transform());
        lab.StretchToParent();
        lab.SetOffsetMin({10, 0});
        auto& t = label.AddComponent<Text>();
        t.SetText(options_[i].text);
        t.SetColor(Colors::black);
        t.SetFontSize(rowH * 0.5f);
        t.SetAlignment(TextAlignment::Left);
        // Lets the pointer hit the row behind the label.
        t.SetRaycastTarget(false);
    }
    list_ = &list;
}

void Dropdown::Hide() {
    if (GameObject* l = list_.get()) Destroy(l);
    // Cleared at once, so isExpanded() is false whenever Destroy takes effect.
    list_ = nullptr;
}

}  // namespace engine
