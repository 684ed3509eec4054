/*
 * Builds a switch with a companion save switch and reports the two separately, the value to
 * _onChange and the save choice to _onSave. Build puts both into their initial state while no
 * listener is attached yet, and Start attaches them.
 */
#include "game/debug/DDMCheckboxSave.h"

namespace game {

DDMCheckboxSave* DDMCheckboxSave::Build(const DDMContext& context, const std::string& label,
                                        bool initValue, std::function<void(bool)> onChange,
                                        bool initSave, std::function<void(bool)> onSave) {
    if (!context.Config) return nullptr;
    auto* element =
        InstantiateElement<DDMCheckboxSave>(context, context.Config->CheckboxSavePrefab);
    if (!element) return nullptr;
    element->gameObject().SetName(label);
    if (element->_label) element->_label->SetText(label);
    element->_onChange = std::move(onChange);
    if (engine::Toggle* toggle = element->_toggle.get()) toggle->SetIsOn(initValue);
    element->_onSave = std::move(onSave);
    // Neither switch touches the other: turning this one on does not send the current value to
    // _onChange again.
    if (engine::Toggle* save = element->_toggleSave.get()) save->SetIsOn(initSave);
    return element;
}

void DDMCheckboxSave::Start() {
    if (engine::Toggle* toggle = _toggle.get())
        toggle->onValueChanged.AddListener(
            [this](bool on) {
                if (_onChange) _onChange(on);
            },
            this);
    // Connected independently of the value switch, so a template with just one of the two toggles
    // still works for that one.
    if (engine::Toggle* save = _toggleSave.get())
        save->onValueChanged.AddListener(
            [this](bool on) {
                if (_onSave) _onSave(on);
            },
            this);
}

}  // namespace game
