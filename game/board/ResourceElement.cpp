#include "game/board/ResourceElement.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Random.h"

namespace game {

void ResourceElement::Initialize(const CellObjectElement& elementData) {
    CellElement::Initialize(elementData);
    _resourceElementInfo = ElementData ? ElementData->Info<ResourceElementInfo>() : nullptr;
    if (!_resourceElementInfo) return;
    // Both ends are included; a restored deposit has both ends at its saved amount.
    const int low = std::min(elementData.resourceCount.x, elementData.resourceCount.y);
    const int high = std::max(elementData.resourceCount.x, elementData.resourceCount.y);
    const int top = high == std::numeric_limits<int>::max() ? high : high + 1;
    CurrentResourceAmount = static_cast<float>(high > low ? engine::Random::Range(low, top) : low);
    if (auto* text = amountText.get()) text->SetText(std::to_string(static_cast<int>(CurrentResourceAmount)));
}

}  // namespace game
