/*
 * Combines an option list and a save switch in one element with two independent callbacks, one
 * taking an index and the other a bool. Create sets the starting state of both and Start connects
 * them later.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/debug/DDMContext.h"

namespace game {

// A labelled choice with a switch beside it that says whether the choice is to be kept.
class DDMDropdownSave : public engine::Component {
public:
    // initFunc gives a position in the list that optionsFunc returns; an empty initFunc selects 0.
    // Null when no element could be built.
    static DDMDropdownSave* Create(const DDMContext& context, const std::string& label,
                                   const std::function<std::vector<std::string>()>& optionsFunc,
                                   const std::function<int()>& initFunc,
                                   std::function<void(int)> onChange, bool initSave,
                                   std::function<void(bool)> onSave);

    engine::Ref<engine::Dropdown> _dropdown;
    engine::Ref<engine::Text> _label;
    engine::Ref<engine::Toggle> _toggle;
    std::function<void(int)> _onChange;
    std::function<void(bool)> _onSave;

protected:
    void Start() override;
};

}  // namespace game
