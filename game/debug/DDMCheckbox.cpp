/*
 * Builds a labelled switch from the checkbox template and forwards its changes. Build stores the
 * callback and the initial state, and Start connects the toggle afterwards.
 */
#include "game/debug/DDMCheckbox.h"

namespace game {

DDMCheckbox* DDMCheckbox::Build(const DDMContext& context, const std::string& label, bool initValue,
                                std::function<void(bool)> onChange) {
    if (!context.Config) return nullptr;
    auto* element = InstantiateElement<DDMCheckbox>(context, context.Config->CheckboxPrefab);
    if (!element) return nullptr;
    element->gameObject().SetName(label);
    if (element->_label) element->_label->SetText(label);
    element->_onChange = std::move(onChange);
    // The listener is added in Start, so this initial state does not reach _onChange; a template
    // without a toggle still gives an element.
    if (engine::Toggle* toggle = element->_toggle.get()) toggle->SetIsOn(initValue);
    return element;
}

void DDMCheckbox::Start() {
    if (engine::Toggle* toggle = _toggle.get())
        toggle->onValueChanged.AddListener(
            [this](bool on) {
                if (_onChange) _onChange(on);
            },
            this);
}

}  // namespace game
