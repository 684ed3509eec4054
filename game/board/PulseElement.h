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
    engine::Ref<engine::GameObject> costInfo;  // the merge label, shown while a node is dragged over

    bool IsSource = false;
    int EnergyAmount = 1;
    float PulseInterval = 0.0f;
    int Level = 1;
    int UpgradeCost = 0;  // price of merging into the next level; 0 at the top

    bool IsConnectedToSource() const { return _isConnectedToSource; }
    void SetConnectedToSource(bool isConnected, float pulseInterval);
    // Whether a node of the same level may merge into this one: a next level exists and the
    // wallet holds its price.
    bool CanUpgradeNode() const;
    // Absorbs `other` (same level, below the top): spends the price, takes other off the board
    // and deactivates it, and rises one level. False, and nothing done, when refused.
    bool UpgradePulseNode(PulseElement& other);
    void ShowUpgradeInfo(bool show);
    // Blinks the buildings and deposits around the node, to show what it feeds.
    void FlashNeighbours();

    void Initialize(const CellObjectElement& elementData) override;
    void OnUpdate(float deltaTime) override { (void)deltaTime; }
    void PulseListner(int amount) override { (void)amount; }

protected:
    const PulseElementInfo* _elementInfo = nullptr;
    bool _isConnectedToSource = false;

private:
    void SetEnergyFromLevel();
};

}  // namespace game
