/*
 * Builds a dropdown with a save switch beside it, sharing the option filling with DDMDropdown.
 * Create sets the initial selection and switch state, and Start then connects the two controls to
 * their separate callbacks.
 */
#include "game/debug/DDMDropdownSave.h"

#include "game/debug/DDMDropdown.h"

namespace game {

DDMDropdownSave* DDMDropdownSave::Create(
    const DDMContext& context, const std::string& label,
    const std::function<std::vector<std::string>()>& optionsFunc,
    const std::function<int()>& initFunc, std::function<void(int)> onChange, bool initSave,
    std::function<void(bool)> onSave) {
    if (!context.Config) return nullptr;
    auto* element =
        InstantiateElement<DDMDropdownSave>(context, context.Config->DropdownSavePrefab);
    if (!element) return nullptr;
    element->gameObject().SetName(label);
    if (element->_label) element->_label->SetText(label);
    element->_onChange = std::move(onChange);
    element->_onSave = std::move(onSave);
    // The option functions run just when the template has a dropdown; on the early null returns
    // above they are not called at all.
    if (engine::Dropdown* dropdown = element->_dropdown.get())
        DDMDropdown::Fill(*dropdown, optionsFunc, initFunc);
    // Set before Start adds the listener, so initSave is not reported through _onSave.
    if (engine::Toggle* toggle = element->_toggle.get()) toggle->SetIsOn(initSave);
    return element;
}

void DDMDropdownSave::Start() {
    if (engine::Dropdown* dropdown = _dropdown.get())
        dropdown->onValueChanged.AddListener(
            [this](int index) {
                if (_onChange) _onChange(index);
            },
            this);
    // The switch passes on its own state alone; a handler that needs the selected index has to
    // keep it from _onChange.
    if (engine::Toggle* toggle = _toggle.get())
        toggle->onValueChanged.AddListener(
            [this](bool on) {
                if (_onSave) _onSave(on);
            },
            this);
}

}  // namespace game
