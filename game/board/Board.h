#pragma once
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>
#include "engine/task/Task.h"
#include "game/battle/IBattleBoard.h"

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshSurface.h"
#include "game/battle/IBattleBoard.h"
#include "game/board/Cell.h"
#include "game/board/CubeIndex.h"
#include "game/flow/CellData.h"
#include "game/flow/GameState.h"
#include "game/flow/LevelGroupData.h"

namespace game {

class BoardLayoutSO;
class CellElement;
class EnemyCastle;
class PulseElement;
class RimsPoolsSO;

// The board of a level: built from the level's layout or from the board save, with the cells
// around the sources unlocked, the enemy spawn cell and castle beyond the far edge, and the
// walkable surface the battle navigates. Cells are held through weak handles; a destroyed cell
// reads as absent.
class Board : public engine::Component, public IBattleBoard {
public:
    // Cells in insertion order, each under its key text.
    using GridEntries = std::vector<std::pair<std::string, engine::Ref<Cell>>>;

    int Height = 0;
    int Width = 0;
    engine::Ref<engine::Transform> gridParent;
    std::string hexUnlockVfxPrefab;
    engine::Ref<engine::Transform> linkVisualsParent;
    std::string linkPrefab;
    engine::Ref<engine::NavMeshSurface> NavMeshSurface;
    std::vector<CellData> CellsData;
    engine::Ref<Cell> EnemySpawnCell;
    // The crystal sources in creation order; the enemy's target is entry 0.
    std::vector<engine::Ref<PulseElement>> PulseSources;
    engine::Event<> OnBoardSetupChanged;
    engine::Event<CellElement*> OnElementDragged;

    // Builds the board; once per board.
    void Initialize(const LevelData& levelData);
    // Leaves the touch service, the board's own change event and the game state.
    void Deinitialize();
    bool IsInitialized() const { return _isInitialized; }

    // Driven once a frame by the board service (scaled seconds).
    void OnUpdate(float deltaTime);

    const CellData* GetCellData(int index) const;
    const CellData* GetCellData(int x, int y) const;
    void GenerateCellsData(const BoardLayoutSO& layout, const RimsPoolsSO* pools);

    // Rebuilds the walkable surface: the ground of every board cell (locked ones too) and the
    // enemy spawn cell; holes are left out.
    void RecalculateNavmesh();
    // The nearest walkable point within 2 units, or the position itself (with an error) when none.
    glm::vec3 GetClosestWalkablePosition(const glm::vec3& position) const;

    // Editing input: the touch service's begin and held events, and the release.
    void TouchBeginListener(const glm::vec3& screenPos);
    void TouchListener(const glm::vec3& screenPos);
    void TouchEndListner(const glm::vec3& screenPos);
    void StageChangeListner(GameState newState, GameState oldState);
    // Whether a touch there begins the tutorial's guided drag (a forced start is set and the touch
    // is on its cell).
    bool IsForcedDragStart(const glm::vec3& screenPos) const;
    // The board cell under a screen point, or null (no hit, or a hit that is not a cell).
    Cell* RaycastCell(const glm::vec3& screenPos, bool& hitCollider) const;
    Cell* CurrentSelectedCell() const { return _currentSelectedCell.get(); }
    CellElement* CurrentSelectedElement() const;

    // The main camera's world point under the last touch, at the board's drag depth.
    glm::vec3 MousePos() const;
    // Offers (true) or withdraws the explorable cells' prices.
    void ShowLockCellCoinInfo(bool canShow);
    // New hidden contents for the locked rings around the first source, then a fresh offer.
    void ReRollExplore();
    // Whether BuyNode has a cell to place a node on (ask before taking the price).
    bool CanBuyNode() const;
    // Places a new extender on the empty cell closest to a source; false (nothing placed) when
    // there is no such cell or no extender definition.
    bool BuyNode();
    Cell* FindClosestEmptyCellToSource() const;
    void LockPurchasingForTutorial(bool lockPurchasing) { _isPurchasingEnabled = !lockPurchasing; }
    bool IsPurchasingEnabled() const { return _isPurchasingEnabled; }
    // Where a tutorial drag may start and end (absent: anywhere).
    void SetForcedDragPosition(std::optional<glm::ivec2> dragStartCoords,
                               std::optional<glm::ivec2> dragEndCoords);
    // A touch begun and released at one screen point.
    void SimulateClick(const glm::vec3& mousePosition);
    bool IsDragging() const { return _isDragging; }
    PulseElement* LastHoveredPulseNode() const;
    void GetNeighbourOfUnlockedCell(const Cell& cell);
    const std::vector<engine::Ref<Cell>>& UnlockedCellsNeighbours() const {
        return _unlockedCellsNeighbours;
    }
    const std::vector<engine::Ref<Cell>>& ExploredCells() const { return _exploredCells; }
    // The pulse cycle: the extenders that have taken the current pulse. A source's firing starts a
    // new cycle; an extender takes one pulse a cycle.
    const std::vector<engine::Ref<PulseElement>>& TriggeredPulse() const { return _triggeredPulse; }
    void StartPulseCycle() { _triggeredPulse.clear(); }
    void MarkPulseTaken(PulseElement& node);
    bool HasTakenPulse(const PulseElement& node) const;
    // The extenders reached from a source at the last connection check (twice when two sources
    // reach one).
    const std::vector<engine::Ref<PulseElement>>& ConnectedPusleExtender() const {
        return _connectedPusleExtender;
    }
    void AddConnectedExtender(PulseElement& node);
    bool IsConnectedExtender(const PulseElement& node) const;
    // Connections and links between elements; rebuilt after every change of placement.
    void CheckForNewConnections();
    void RemoveOldConnections();
    // Extenders reachable from a source cell through adjacent unlocked extenders, in discovery
    // order.
    std::vector<PulseElement*> FindAllReachableExtenders(const Cell& sourceNode) const;
    void UpdateLinkVisuals();
    // A pulse of `amount` into the ring around a cell, one cell after another. The tasks end (and
    // touch nothing) once the board is gone.
    engine::Task<> TriggerNeighbours(Cell& centerCell, int amount);
    engine::Task<> TriggerCells(std::vector<Cell*> neighbours, int amount);
    // Appends the ring at exactly `range` steps (the order of GetCellsAtExactRange) to `out`.
    void FillRing(const Cell* center, int range, std::vector<engine::Ref<Cell>>& out) const;
    // The lose trigger: the level is lost when the last source has fallen.
    void PulseSourceDestroyListner(IDamageReceiver& receiver);
    int DestroyedPulseSourceCount() const { return _destroyedPulseSourceCount; }

    // What the battle needs of the board.
    const std::vector<engine::Ref<IDamageReceiver>>& BattlePulseSources() const override {
        return _battleSources;
    }
    glm::vec3 EnemySpawnPosition() const override;
    void RebuildNavigationSurface() override { RecalculateNavmesh(); }

    // The enemy castle placed beyond the spawn cell; null when its template is absent. The level
    // group hands it to its enemy manager.
    engine::GameObject* Castle() const { return _castle.get(); }
    game::EnemyCastle* EnemyCastle() const;

    const LevelData& CurrentLevelData() const { return _levelData; }

    // Sizes the grid from the layout (columns, rows); the world positions depend on it.
    void SetGridSize(int width, int height);
    float GridWidthSize() const { return _gridWidthSize; }
    float GridHeighSize() const { return _gridHeighSize; }

    // Puts the cell under its cube index (replacing a cell with the same key).
    void AddCell(Cell& cell);
    void ClearGrid();
    const GridEntries& Grid() const { return _grid; }

    static int Distance(const CubeIndex& a, const CubeIndex& b);
    static int Distance(const Cell& a, const Cell& b) { return Distance(a.CubeIndex, b.CubeIndex); }

    Cell* CellAt(const CubeIndex& index) const;
    Cell* CellAt(int x, int y, int z) const { return CellAt(CubeIndex(x, y, z)); }
    Cell* CellAt(int x, int z) const { return CellAt(CubeIndex(x, z)); }
    // Linear search by layout coordinate.
    Cell* CellAt(glm::ivec2 coords) const;

    std::vector<Cell*> Neighbours(const Cell* cell) const;
    std::vector<Cell*> Neighbours(const CubeIndex& index) const {
        return Neighbours(CellAt(index));
    }
    std::vector<Cell*> Neighbours(int x, int y, int z) const { return Neighbours(CellAt(x, y, z)); }
    std::vector<Cell*> Neighbours(int x, int z) const { return Neighbours(CellAt(x, z)); }

    std::vector<Cell*> CellsInRange(const Cell* center, int range) const;
    std::vector<Cell*> CellsInRange(const CubeIndex& index, int range) const {
        return CellsInRange(CellAt(index), range);
    }
    std::vector<Cell*> CellsInRange(int x, int y, int z, int range) const {
        return CellsInRange(CellAt(x, y, z), range);
    }
    std::vector<Cell*> CellsInRange(int x, int z, int range) const {
        return CellsInRange(CellAt(x, z), range);
    }

    // The ring at exactly range steps, from the corner in direction 4, round in direction order.
    std::vector<Cell*> GetCellsAtExactRange(const Cell* center, int range) const;
    std::vector<Cell*> CellsInSpiralRing(const Cell* center, int range) const;
    // Layout coordinates of the ring around a layout cell, on the board or not.
    static std::vector<glm::ivec2> GetRingCoords(glm::ivec2 centerCoords, int distance);

    // x: cube x (the column); y: cube y of the board's convention. Local space of the board.
    glm::vec3 GetWorldPosition(int x, int y) const;
    glm::vec3 GetBoardCenterPosition() const;

protected:
    void OnDestroy() override;

private:
    template <typename Visit>
    void WalkRing(const Cell* center, int range, Visit&& visit) const;
    // The pulse through one ring; its list comes from and goes back to the kept rings, since
    // every node of a chain sends a pulse into its ring on every cycle.
    engine::Task<> PulseRing(std::vector<engine::Ref<Cell>> cells, int amount);
    std::vector<engine::Ref<Cell>> TakeRing();
    void GiveBackRing(std::vector<engine::Ref<Cell>> ring);
    std::vector<std::vector<engine::Ref<Cell>>> _keptRings;

    // A touch begun on the board, the over-UI test already passed.
    void BeginTouch(const glm::vec3& screenPos);
    bool AcceptsForcedDragStart(const Cell& cell) const;
    void GenerateCells();
    void GenerateCellsFromSave();
    // Whether the board record fits this level's layout; logs why not.
    bool IsSaveUsable() const;
    void UnlockSourceNeighbours();
    void GetConnectingCells();
    Cell* CreateCell(const std::string& name, int cellIndex, const glm::vec3& localPosition,
                     const CubeIndex& cube);
    CellElement* CreateElement(Cell& cell, const CellObjectElement& data);
    void OnBoardSetupChangedListener();
    // Input helpers (BoardInput.cpp).
    void DropOn(Cell& selected, const glm::vec3& screenPos);
    void BuyExploredCell(Cell& cell);
    void PatchSave(const Cell& cell) const;
    void HideHoveredLabel();
    // The lifted element is drawn over the whole board while it is held, and as before once it is
    // put down (wherever it lands).
    void DrawLiftedAbove(CellElement& element);
    void DrawLiftedInPlace();
    // Battle starts: the touch ends, and an element lifted off its cell goes back to it.
    void CancelDrag();
    void SizeCameras() const;
    float HexaRadius() const;

    GridEntries _grid;
    std::unordered_map<CubeIndex, size_t, CubeIndexHash> _gridIndex;
    float _gridWidthSize = 0.0f;
    float _gridHeighSize = 0.0f;

    engine::Ref<Cell> _currentSelectedCell;
    engine::Ref<CellElement> _currentSelectedElement;
    bool _isDragging = false;
    glm::vec3 _lastTouch{0.0f};
    bool _isValidToDrag = false;
    float _mouseDownTime = 0.0f;
    engine::Ref<PulseElement> _lastHoveredPulseNode;
    engine::Ref<CellElement> _drawnAbove;
    std::optional<glm::ivec2> _forcedDragStartPosition;
    std::optional<glm::ivec2> _forcedDragEndPosition;
    bool _isPurchasingEnabled = true;
    bool _isInitialized = false;
    std::vector<engine::Ref<Cell>> _unlockedCells;
    std::vector<engine::Ref<Cell>> _unlockedCellsNeighbours;
    std::vector<engine::Ref<Cell>> _exploredCells;
    int _destroyedPulseSourceCount = 0;
    std::vector<engine::Ref<PulseElement>> _triggeredPulse;
    std::vector<engine::Ref<PulseElement>> _connectedPusleExtender;
    LevelData _levelData;
    std::vector<engine::Ref<Cell>> _connectingCells;
    engine::Ref<engine::GameObject> _castle;
    bool _subscribed = false;
    std::vector<engine::Ref<IDamageReceiver>> _battleSources;
    std::vector<engine::Ref<engine::GameObject>> _links;
    bool _loseRaised = false;
    std::vector<engine::Ref<PulseElement>> _updatingSources;  // the sources one update walks
    // Sources watched for the lose trigger and handed to the battle.
    void WatchPulseSources();
};

}  // namespace game
