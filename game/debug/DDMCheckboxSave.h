/*
 * Pairs a value switch with a save switch, each with a callback of its own. Both Create forms
 * reduce to the private Build, which makes the element from the context's template and sets the
 * initial states; Start connects the toggles afterwards. What saving means is left to the owner of
 * the second callback.
 */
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

// A labelled switch with a second switch beside it that says whether the value is to be kept.
class DDMCheckboxSave : public engine::Component {
public:
    // Without the constraint, B would be deduced as a lambda's own type and this form would win
    // over the std::function one below.
    template <std::same_as<bool> B>
    static DDMCheckboxSave* Create(const DDMContext& context, const std::string& label, B initValue,
                                   std::function<void(bool)> onChange, bool initSave,
                                   std::function<void(bool)> onSave) {
        return Build(context, label, initValue, std::move(onChange), initSave, std::move(onSave));
    }
    // initFunc is called once, before Build checks the config, so it runs even when no element
    // results; an empty function counts as false.
    static DDMCheckboxSave* Create(const DDMContext& context, const std::string& label,
                                   const std::function<bool()>& initFunc,
                                   std::function<void(bool)> onChange, bool initSave,
                                   std::function<void(bool)> onSave) {
        return Build(context, label, initFunc && initFunc(), std::move(onChange), initSave,
                     std::move(onSave));
    }

    engine::Ref<engine::Toggle> _toggle;
    engine::Ref<engine::Toggle> _toggleSave;
    engine::Ref<engine::Text> _label;
    std::function<void(bool)> _onChange;
    std::function<void(bool)> _onSave;

protected:
    void Start() override;

private:
    static DDMCheckboxSave* Build(const DDMContext& context, const std::string& label,
                                  bool initValue, std::function<void(bool)> onChange, bool initSave,
                                  std::function<void(bool)> onSave);
};

}  // namespace game
