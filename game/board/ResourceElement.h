#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/board/CellElement.h"
#include "game/economy/ElementInfo.h"

namespace game {

// A resource deposit: turns pulse energy into currency until its stock runs out.
class ResourceElement : public CellElement {
public:
    engine::Ref<engine::Text> amountText;
    float CurrentResourceAmount = 0.0f;

    void Initialize(const CellObjectElement& elementData) override;
    void OnUpdate(float deltaTime) override { (void)deltaTime; }
    void PulseListner(int amount) override { (void)amount; }

protected:
    const ResourceElementInfo* _resourceElementInfo = nullptr;
};

}  // namespace game
