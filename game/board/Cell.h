#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/board/CubeIndex.h"
#include "game/economy/CurrencyType.h"
#include "game/flow/CellState.h"

namespace game {

class Board;
class CellElement;

// One hexagon of the board: its ground, lock and price visuals, where it sits, its lock and state,
// and at most one element. A pulse reaching it bounces and flashes it.
class Cell : public engine::Component {
public:
    engine::Ref<engine::Collider> groundCollider;  // what the board's touch ray hits
    engine::Ref<engine::GameObject> bounceHolder;
    engine::Ref<engine::GameObject> visual;
    engine::Ref<engine::GameObject> foam;
    engine::Ref<engine::GameObject> lockVisual;
    engine::Ref<engine::GameObject> costInfo;
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::SpriteRenderer> pulseFlashRenderer;  // optional

    Cell() { UnlockCost = -1; }

    // The layout coordinate (column, row) the cell was generated for.
    glm::ivec2 Coord() const { return _coord; }
    void SetCoord(glm::ivec2 coord) { _coord = coord; }

    int UnlockCost = -1;  // gold; computed the first time the price is shown
    bool IsLocked = false;
    game::CubeIndex CubeIndex;
    int CellIndex = 0;  // creation order: the cell's entry in the board save
    engine::Ref<game::CellElement> CellElement;
    game::CellState CellState = game::CellState::Empty;
    bool IsInteractable() const { return CellState != game::CellState::Hole; }

    // The board whose sources price this cell.
    engine::Ref<game::Board> OwnerBoard;

    void Initialize();
    void SetCubeIndex(const game::CubeIndex& index);
    void SetCellState(game::CellState state) { SwitchState(state); }
    void SetLocked(bool locked);
    void DeactivateVisual(bool deactivate);
    void ShowCostInfo(bool showInfo);
    void UpdateCostInfo(CurrencyType currencyType, int cost);
    void CurrencyChangedListner(CurrencyType currencyType, int amount);
    bool TryPurchased();
    void AssignElement(game::CellElement& element);
    void RemoveElement();
    void UpgradeCellElement();
    void PulseListner(int amount);
    void BounceAnimation();
    void PulseFlashAnimation();

    // The price label's two colours: affordable, and not.
    static constexpr engine::Color AffordableColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    static constexpr engine::Color UnaffordableColor{1.0f, 0.0f, 0.0f, 1.0f};

protected:
    void OnDestroy() override;

private:
    void SwitchState(game::CellState state);
    void SetLabelColor(bool affordable);
    void FollowBounce();

    glm::vec3 _originalPos{0.0f};
    glm::vec3 _originalFlashScale{1.0f};
    glm::ivec2 _coord{0, 0};
};

}  // namespace game
