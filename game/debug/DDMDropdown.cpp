/*
 * Builds a labelled dropdown, fills it from two functions and forwards later selections by index.
 * Fill is static and takes the dropdown as an argument, so another element that holds one can
 * share it.
 */
#include "game/debug/DDMDropdown.h"

namespace game {

void DDMDropdown::Fill(engine::Dropdown& dropdown,
                       const std::function<std::vector<std::string>()>& optionsFunc,
                       const std::function<int()>& initFunc) {
    // The old options go first and the selection comes last, because the index refers to the new
    // list. Without optionsFunc the list stays empty, and without initFunc index 0 is selected.
    dropdown.ClearOptions();
    if (optionsFunc) dropdown.AddOptions(optionsFunc());
    dropdown.SetValue(initFunc ? initFunc() : 0);
    dropdown.RefreshShownValue();
}

DDMDropdown* DDMDropdown::Create(const DDMContext& context, const std::string& label,
                                 const std::function<std::vector<std::string>()>& optionsFunc,
                                 const std::function<int()>& initFunc,
                                 std::function<void(int)> onChange) {
    if (!context.Config) return nullptr;
    auto* element = InstantiateElement<DDMDropdown>(context, context.Config->DropdownPrefab);
    if (!element) return nullptr;
    element->gameObject().SetName(label);
    if (element->_label) element->_label->SetText(label);
    element->_onChange = std::move(onChange);
    // Both functions are called here and not kept, so later changes in their source do not show
    // until Fill runs again.
    if (engine::Dropdown* dropdown = element->_dropdown.get())
        Fill(*dropdown, optionsFunc, initFunc);
    return element;
}

void DDMDropdown::Start() {
    if (engine::Dropdown* dropdown = _dropdown.get())
        dropdown->onValueChanged.AddListener(
            [this](int index) {
                if (_onChange) _onChange(index);
            },
            this);
}

}  // namespace game
