/*
 * Builds a text field with a button and hands over the text when the button is clicked, not while
 * it is being edited. Create fills in both labels, the text and the content type; Start connects
 * the button, and the field itself gets no listener.
 */
#include "game/debug/DDMInputButton.h"

namespace game {

DDMInputButton* DDMInputButton::Create(const DDMContext& context, const std::string& label,
                                       const std::string& buttonLabel, ContentType contentType,
                                       const std::string& initText,
                                       std::function<void(const std::string&)> onClick) {
    if (!context.Config) return nullptr;
    auto* element = InstantiateElement<DDMInputButton>(context, context.Config->InputButtonPrefab);
    if (!element) return nullptr;
    element->gameObject().SetName(label);
    if (element->_label) element->_label->SetText(label);
    if (element->_buttonLabel) element->_buttonLabel->SetText(buttonLabel);
    element->_onClick = std::move(onClick);
    if (engine::InputField* input = element->_input.get()) {
        input->SetText(initText);
        input->SetContentType(contentType);
    }
    return element;
}

DDMInputButton* DDMInputButton::Create(const DDMContext& context, const std::string& label,
                                       const std::string& buttonLabel, ContentType contentType,
                                       const std::function<std::string()>& initFunc,
                                       std::function<void(const std::string&)> onClick) {
    // The initial text is asked for once, before the config check in the other form; an empty
    // function gives an empty text.
    return Create(context, label, buttonLabel, contentType, initFunc ? initFunc() : std::string(),
                  std::move(onClick));
}

void DDMInputButton::Start() {
    if (engine::Button* button = _button.get())
        button->onClick.AddListener(
            [this] {
                if (!_onClick) return;
                engine::InputField* input = _input.get();
                // The text is read at the moment of the click, so the callback gets the latest
                // edit, or the initial text if nothing was typed. A template without a field
                // passes an empty string.
                _onClick(input ? input->text() : std::string());
            },
            this);
}

}  // namespace game
