/*
 * Makes a link row from the submenu template: Create sets its name, text and action, and Start
 * connects the button to the stored action.
 */
#include "game/debug/DDMSubmenu.h"

namespace game {

DDMSubmenu* DDMSubmenu::Create(const DDMContext& context, const std::string& label,
                               std::function<void()> action) {
    if (!context.Config) return nullptr;
    auto* element = InstantiateElement<DDMSubmenu>(context, context.Config->SubmenuPrefab);
    if (!element) return nullptr;
    element->gameObject().SetName(label);
    if (element->_label) element->_label->SetText("> " + label);
    element->_action = std::move(action);
    return element;
}

void DDMSubmenu::Start() {
    if (engine::Button* button = _button.get())
        button->onClick.AddListener(
            [this] {
                // Read at click time, so an empty action makes the click do nothing.
                if (_action) _action();
            },
            this);
}

}  // namespace game
