#pragma once
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/board/CellElement.h"
#include "game/economy/ElementInfo.h"

namespace game {

// A pulse node: a crystal source or an extender that passes the source's pulse on.
class PulseElement : public CellElement {
public:
    bool isSource = false;  // authored on the template
    engine::Ref<engine::SpriteRenderer> visual;
    engine::Ref<engine::GameObject> connectedVisual;
    engine::Ref<engine::GameObject> noConnectedVisual;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::GameObject> uiHolder;

    bool IsSource = false;
    int EnergyAmount = 1;
    float PulseInterval = 0.0f;
    int Level = 1;

    void Initialize(const CellObjectElement& elementData) override;
    void OnUpdate(float deltaTime) override { (void)deltaTime; }
    void PulseListner(int amount) override { (void)amount; }

protected:
    const PulseElementInfo* _elementInfo = nullptr;
};

}  // namespace game
