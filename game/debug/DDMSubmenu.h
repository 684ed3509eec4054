#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/debug/DDMContext.h"

namespace game {

// A link to another page: its text is "> " and the page's name.
class DDMSubmenu : public engine::Component {
public:
    static DDMSubmenu* Create(const DDMContext& context, const std::string& label,
                              std::function<void()> action);

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _label;
    std::function<void()> _action;

protected:
    void Start() override;
};

}  // namespace game
