/*
 * Builds a labelled text field of a given content type and passes its edits on as they happen. The
 * form taking a function reduces to the one taking a string, and Start connects the field once the
 * initial text is in place.
 */
#include "game/debug/DDMInput.h"

namespace game {

DDMInput* DDMInput::Create(const DDMContext& context, const std::string& label,
                           ContentType contentType, const std::string& initText,
                           std::function<void(const std::string&)> onChange) {
    if (!context.Config) return nullptr;
    auto* element = InstantiateElement<DDMInput>(context, context.Config->InputPrefab);
    if (!element) return nullptr;
    element->gameObject().SetName(label);
    if (element->_label) element->_label->SetText(label);
    element->_onChange = std::move(onChange);
    // Text and content type are set while no listener is attached, so neither step can reach
    // _onChange.
    if (engine::InputField* input = element->_input.get()) {
        input->SetText(initText);
        input->SetContentType(contentType);
    }
    return element;
}

DDMInput* DDMInput::Create(const DDMContext& context, const std::string& label,
                           ContentType contentType, const std::function<std::string()>& initFunc,
                           std::function<void(const std::string&)> onChange) {
    // initFunc is evaluated before the config is checked, so it runs even when the result is null;
    // an empty function gives an empty text.
    return Create(context, label, contentType, initFunc ? initFunc() : std::string(),
                  std::move(onChange));
}

void DDMInput::Start() {
    if (engine::InputField* input = _input.get())
        input->onValueChanged.AddListener(
            [this](const std::string& text) {
                if (_onChange) _onChange(text);
            },
            this);
}

}  // namespace game
