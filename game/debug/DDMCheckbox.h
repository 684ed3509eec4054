#pragma once
#include <concepts>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/debug/DDMContext.h"

namespace game {

// A labelled on/off switch; each change after the initial value goes to the callback.
class DDMCheckbox : public engine::Component {
public:
    // Takes exactly a bool, so a lambda always picks the overload that calls it.
    template <std::same_as<bool> B>
    static DDMCheckbox* Create(const DDMContext& context, const std::string& label, B initValue,
                               std::function<void(bool)> onChange) {
        return Build(context, label, initValue, std::move(onChange));
    }
    // The initial value is asked for once, now.
    static DDMCheckbox* Create(const DDMContext& context, const std::string& label,
                               const std::function<bool()>& initFunc,
                               std::function<void(bool)> onChange) {
        return Build(context, label, initFunc && initFunc(), std::move(onChange));
    }

    engine::Ref<engine::Toggle> _toggle;
    engine::Ref<engine::Text> _label;
    std::function<void(bool)> _onChange;

protected:
    void Start() override;

private:
    static DDMCheckbox* Build(const DDMContext& context, const std::string& label, bool initValue,
                              std::function<void(bool)> onChange);
};

}  // namespace game
