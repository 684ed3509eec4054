#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/debug/DDMContext.h"

namespace game {

// A line of text on a debug page.
class DDMLabel : public engine::Component {
public:
    static DDMLabel* Create(const DDMContext& context, const std::string& text);

    engine::Ref<engine::Text> _label;
};

}  // namespace game
