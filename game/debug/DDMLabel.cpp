/*
 * Builds a line of text from the label template; without a config or a matching component the
 * result is null.
 */
#include "game/debug/DDMLabel.h"

namespace game {

DDMLabel* DDMLabel::Create(const DDMContext& context, const std::string& text) {
    if (!context.Config) return nullptr;
    auto* element = InstantiateElement<DDMLabel>(context, context.Config->LabelPrefab);
    if (element && element->_label) element->_label->SetText(text);
    return element;
}

}  // namespace game
