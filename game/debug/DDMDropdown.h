#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "game/debug/DDMContext.h"

namespace game {

// A labelled choice among options; a new selection goes to the callback as its index.
class DDMDropdown : public engine::Component {
public:
    static DDMDropdown* Create(const DDMContext& context, const std::string& label,
                               const std::function<std::vector<std::string>()>& optionsFunc,
                               const std::function<int()>& initFunc,
                               std::function<void(int)> onChange);

    engine::Ref<engine::Dropdown> _dropdown;
    engine::Ref<engine::Text> _label;
    std::function<void(int)> _onChange;

    // Replaces the options of `dropdown` with what optionsFunc gives and selects initFunc's index.
    static void Fill(engine::Dropdown& dropdown,
                     const std::function<std::vector<std::string>()>& optionsFunc,
                     const std::function<int()>& initFunc);

protected:
    void Start() override;
};

}  // namespace game
