/*
 * Joins a text field and a button so that a value is submitted on demand instead of on each edit.
 * Create prepares the element and Start connects the button, whose handler reads the field and
 * calls the stored callback.
 */
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/debug/DDMContext.h"

namespace game {

// A labelled text entry with a button that hands the current text to the callback.
class DDMInputButton : public engine::Component {
public:
    using ContentType = engine::InputField::ContentType;

    static DDMInputButton* Create(const DDMContext& context, const std::string& label,
                                  const std::string& buttonLabel, ContentType contentType,
                                  const std::string& initText,
                                  std::function<void(const std::string&)> onClick);
    // Takes the initial text from a function called during Create; the function is not kept, so
    // the field does not follow later changes of its source.
    static DDMInputButton* Create(const DDMContext& context, const std::string& label,
                                  const std::string& buttonLabel, ContentType contentType,
                                  const std::function<std::string()>& initFunc,
                                  std::function<void(const std::string&)> onClick);

    engine::Ref<engine::InputField> _input;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _label;
    engine::Ref<engine::Text> _buttonLabel;
    std::function<void(const std::string&)> _onClick;

protected:
    void Start() override;
};

}  // namespace game
