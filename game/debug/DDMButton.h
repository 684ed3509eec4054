/*
 * Create fills in the label and stores the callback, and Start later connects the engine button to
 * it.
 */
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/debug/DDMContext.h"

namespace game {

// A command button of the debug menu.
class DDMButton : public engine::Component {
public:
    // Null when the context has no config or the template yields no such component.
    static DDMButton* Create(const DDMContext& context, const std::string& label,
                             std::function<void()> onClick);

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _label;
    std::function<void()> _onClick;

protected:
    void Start() override;
};

}  // namespace game
