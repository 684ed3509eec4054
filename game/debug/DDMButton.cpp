#include "game/debug/DDMButton.h"

namespace game {

DDMButton* DDMButton::Create(const DDMContext& context, const std::string& label,
                             std::function<void()> onClick) {
    if (!context.Config) return nullptr;
    auto* element = InstantiateElement<DDMButton>(context, context.Config->ButtonPrefab);
    if (!element) return nullptr;
    element->gameObject().SetName(label);
    if (element->_label) element->_label->SetText(label);
    element->_onClick = std::move(onClick);
    return element;
}

// Connected on the first frame, so nothing set while building the element reaches the callback.
void DDMButton::Start() {
    if (engine::Button* button = _button.get())
        button->onClick.AddListener(
            [this] {
                if (_onClick) _onClick();
            },
            this);
}

}  // namespace game
