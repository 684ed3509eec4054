#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/debug/DDMContext.h"

namespace game {

// A labelled text entry; every change of its text goes to the callback (not the initial text).
class DDMInput : public engine::Component {
public:
    using ContentType = engine::InputField::ContentType;

    static DDMInput* Create(const DDMContext& context, const std::string& label,
                            ContentType contentType, const std::string& initText,
                            std::function<void(const std::string&)> onChange);
    // The initial text is asked for once, now.
    static DDMInput* Create(const DDMContext& context, const std::string& label,
                            ContentType contentType, const std::function<std::string()>& initFunc,
                            std::function<void(const std::string&)> onChange);

    engine::Ref<engine::InputField> _input;
    engine::Ref<engine::Text> _label;
    std::function<void(const std::string&)> _onChange;

protected:
    void Start() override;
};

}  // namespace game
