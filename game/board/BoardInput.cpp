// The board's editing input between waves: lifting, moving, swapping and merging elements by
// touch, the upgrade tap, buying offered cells, exploring, buying nodes, and the tutorial's hooks.
#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Templates.h"
#include "engine/ui/EventSystem.h"
#include "game/board/Board.h"
#include "game/board/BoardContext.h"
#include "game/board/BoardService.h"
#include "game/board/CellElement.h"
#include "game/board/HexaFormulas.h"
#include "game/board/PulseElement.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/flow/BoardConfig.h"
#include "game/flow/LevelService.h"
#include "game/flow/RimsPoolsSO.h"
#include "game/input/CameraService.h"
#include "game/ui/UIService.h"

namespace game {
namespace {

// Falls back to the engine's own test when no UIService is registered.
bool PointerOverUi() {
    auto* ui = Service::TryGet<UIService>();
    return ui ? ui->IsPointerOverUI() : engine::IsPointerOverUI();
}

engine::Camera* MainCamera() {
    auto* cameras = Service::TryGet<CameraService>();
    return cameras ? cameras->Camera() : engine::Camera::main();
}

// Matches by the cell's identity, and leaves the list as it is when the cell is not in it.
void Erase(std::vector<engine::Ref<Cell>>& list, const Cell* cell) {
    std::erase_if(list, [cell](const engine::Ref<Cell>& r) { return r.get() == cell; });
}

bool Holds(const std::vector<engine::Ref<Cell>>& list, const Cell* cell) {
    return std::any_of(list.begin(), list.end(),
                       [cell](const engine::Ref<Cell>& r) { return r.get() == cell; });
}

// Does nothing for null or for an element that is not a PulseElement, so callers can pass whatever
// they just placed.
void FlashFed(CellElement* element) {
    if (auto* node = dynamic_cast<PulseElement*>(element)) node->FlashNeighbours();
}

// Above the orders of every sprite and label a cell or an element draws with.
constexpr int kLiftedSortingOffset = 100;

// The shift is relative, so the element's renderers keep their order among themselves and the
// opposite shift restores them exactly.
void ShiftSortingOrders(CellElement& element, int by) {
    for (engine::Renderer* r : element.gameObject().GetComponentsInChildren<engine::Renderer>(true))
        r->SetSortingOrder(r->sortingOrder() + by);
}

// A uniformly random order: each entry takes a fresh random key.
template <typename T>
void Shuffle(std::vector<T>& items) {
    // The keys are drawn once before sorting, which keeps the comparison consistent while the sort
    // runs; equal keys leave their items in the order they came.
    std::vector<std::pair<float, T>> keyed;
    keyed.reserve(items.size());
    for (auto& item : items) keyed.emplace_back(engine::Random::value(), item);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < items.size(); ++i) items[i] = keyed[i].second;
}

}  // namespace

// Projects the last touch to the configured distance from the camera. Without a camera the screen
// point itself comes back, not a world position.
glm::vec3 Board::MousePos() const {
    engine::Camera* camera = MainCamera();
    const glm::vec3 screen(_lastTouch.x, _lastTouch.y,
                           BoardContext::Settings()->DistanceFromCamera);
    return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

PulseElement* Board::LastHoveredPulseNode() const { return _lastHoveredPulseNode.get(); }

void Board::PatchSave(const Cell& cell) const {
    if (auto* boards = Service::TryGet<BoardService>())
        boards->UpdateCellSaves(&cell, cell.CellIndex, true);
}

// Forgets the node as well as hiding its label, so the next hover over the same node shows the
// label again.
void Board::HideHoveredLabel() {
    if (PulseElement* node = _lastHoveredPulseNode.get()) node->ShowUpgradeInfo(false);
    _lastHoveredPulseNode = nullptr;
}

// Puts back the previously raised element first, so at most one is raised and a repeated call for
// the same element does not add the offset twice.
void Board::DrawLiftedAbove(CellElement& element) {
    DrawLiftedInPlace();
    // Its labels are drawn among the sprites too, so they come along.
    ShiftSortingOrders(element, kLiftedSortingOffset);
    _drawnAbove = engine::Ref<CellElement>(element);
}

// Forgetting the element makes a second call harmless, which lets the end of a touch call this
// whether or not something was lifted. An element destroyed meanwhile, as its handle then gives
// null, is skipped.
void Board::DrawLiftedInPlace() {
    if (CellElement* element = _drawnAbove.get())
        ShiftSortingOrders(*element, -kLiftedSortingOffset);
    _drawnAbove = nullptr;
}

// ---- Touches ----

void Board::TouchBeginListener(const glm::vec3& screenPos) {
    // A touch over the UI belongs to the UI, except the tutorial's guided drag: it starts on its
    // cell under the tutorial's cover, which takes every other touch.
    if (PointerOverUi() && !IsForcedDragStart(screenPos)) return;
    BeginTouch(screenPos);
}

// A tutorial step names its start cell in the offset form of the hex conversions, one row below
// the cell: the lessons' data is written for this rule.
bool Board::AcceptsForcedDragStart(const Cell& cell) const {
    // Without a forced start each cell is accepted. With one of (3, 4), only the cell at offset
    // column 3, row 5 passes, since 5 - 1 = 4.
    if (!_forcedDragStartPosition) return true;
    const OffsetIndex offset = HexaFormulas::CubeToOddFlat(cell.CubeIndex);
    return offset.col == _forcedDragStartPosition->x &&
           offset.row - 1 == _forcedDragStartPosition->y;
}

bool Board::IsForcedDragStart(const glm::vec3& screenPos) const {
    if (!_forcedDragStartPosition) return false;
    bool hitCollider = false;
    const Cell* cell = RaycastCell(screenPos, hitCollider);
    return cell && AcceptsForcedDragStart(*cell);
}

// Selects in two steps. The cell is remembered in each game state and even when locked, because
// the release may buy it; the element is remembered only in Prepare, when it may be dragged and a
// forced start allows it. A selected cell without a selected element therefore still counts as a
// tap.
void Board::BeginTouch(const glm::vec3& screenPos) {
    if (_isDragging) return;
    // Set before the raycast, so a touch that hits nothing also holds off a second touch until
    // TouchEndListner or CancelDrag clears it.
    _isDragging = true;
    _lastTouch = screenPos;
    bool hitCollider = false;
    Cell* cell = RaycastCell(screenPos, hitCollider);
    if (!cell) {
        if (hitCollider)
            engine::Debug::Log(
                fmt::format("TouchBeginListener:{0}", hitCollider ? "True" : "False"));
        return;
    }
    if (!cell->IsInteractable()) return;
    _currentSelectedCell = engine::Ref<Cell>(*cell);
    if (BoardContext::State() != GameState::Prepare) return;
    CellElement* element = cell->CellElement.get();
    if (!element || cell->IsLocked || !element->CanDrag) return;
    if (!AcceptsForcedDragStart(*cell)) return;
    _mouseDownTime = engine::Time::time;
    _currentSelectedElement = engine::Ref<CellElement>(*element);
}

// Moves the held element with the finger. Nothing happens until more than DragDelay has passed
// since BeginTouch, so a shorter touch leaves the element on its cell and DropOn can recognise it
// as a tap.
void Board::TouchListener(const glm::vec3& screenPos) {
    if (BoardContext::State() != GameState::Prepare) return;
    _lastTouch = screenPos;
    const glm::vec3 world = MousePos();
    CellElement* dragged = _currentSelectedElement.get();
    Cell* selected = _currentSelectedCell.get();
    if (!dragged || engine::Time::time - _mouseDownTime <= BoardContext::Settings()->DragDelay)
        return;

    // Lift it off its cell; it keeps the cell as CurrentCell, to go back to.
    if (selected && selected->CellElement.get() == dragged) {
        // Runs once per drag: afterwards the cell no longer holds the element, so the condition
        // above fails on later calls. DropOn relies on the emptied cell to tell a drag from a tap.
        selected->RemoveElement();
        DrawLiftedAbove(*dragged);
    }
    dragged->transform().SetPosition(world + BoardContext::Settings()->TouchOffset);

    // A node of the same level under a dragged node shows its merge label.
    bool hitCollider = false;
    Cell* hovered = RaycastCell(screenPos, hitCollider);
    // Both casts give null for other kinds of element, so dragging a building or hovering over one
    // ends in HideHoveredLabel below.
    auto* draggedNode = dynamic_cast<PulseElement*>(dragged);
    auto* hoveredNode = hovered && hovered->IsInteractable() && !hovered->IsLocked
                            ? dynamic_cast<PulseElement*>(hovered->CellElement.get())
                            : nullptr;
    if (draggedNode && hoveredNode && !hoveredNode->IsSource) {
        // Still over the node whose label is showing, so there is nothing to switch.
        if (hoveredNode == _lastHoveredPulseNode.get()) return;
        HideHoveredLabel();
        if (hoveredNode->Level == draggedNode->Level) {
            _lastHoveredPulseNode = engine::Ref<PulseElement>(*hoveredNode);
            hoveredNode->ShowUpgradeInfo(true);
        }
        return;
    }
    HideHoveredLabel();
}

// Finishes a touch, except in Gameplay, where the release is ignored. An unlocked cell takes the
// drop or tap and a locked one is offered for purchase.
void Board::TouchEndListner(const glm::vec3& screenPos) {
    if (BoardContext::State() == GameState::Gameplay || !_isDragging) return;
    _isDragging = false;
    _lastTouch = screenPos;
    if (Cell* selected = _currentSelectedCell.get()) {
        if (!selected->IsLocked) DropOn(*selected, screenPos);
        else BuyExploredCell(*selected);
    }
    // Cleared only now because DropOn still reads the selected element.
    _currentSelectedElement = nullptr;
    _currentSelectedCell = nullptr;
    HideHoveredLabel();
    DrawLiftedInPlace();
}

// Ends a touch without a drop: no save is patched and no board event is raised. The element goes
// back only if its home cell no longer holds it, which means it had really been lifted.
void Board::CancelDrag() {
    _isDragging = false;
    if (CellElement* lifted = _currentSelectedElement.get()) {
        Cell* home = lifted->CurrentCell.get();
        if (home && home->CellElement.get() != lifted) lifted->ReturnToOriginalCell();
    }
    _currentSelectedElement = nullptr;
    _currentSelectedCell = nullptr;
    HideHoveredLabel();
    DrawLiftedInPlace();
}

// Decides what a release means, in this order: a tap, a move to an empty cell, a merge with
// another node, a swap with it, or a return home. The first three return early; a swap and a
// return share the ending.
void Board::DropOn(Cell& selected, const glm::vec3& screenPos) {
    CellElement* dragged = _currentSelectedElement.get();
    CellElement* resting = selected.CellElement.get();
    // Released before the lift: a tap. It opens a building's upgrade panel and moves nothing.
    if (resting && (resting == dragged || !dragged)) {
        if (resting->CanUpgrade) selected.UpgradeCellElement();
        return;
    }

    bool hitCollider = false;
    Cell* target = RaycastCell(screenPos, hitCollider);
    // A forced end names its cell by layout coordinate, one row below it.
    if (target && _forcedDragEndPosition)
        target = CellAt(glm::ivec2(_forcedDragEndPosition->x, _forcedDragEndPosition->y + 1));
    // Tests the target again for null because CellAt may have replaced it.
    const bool open = target && target->IsInteractable() && !target->IsLocked;

    // Dropping an element back on its own cell also comes through here, since the lift left that
    // cell empty. Both cells are saved: one gained the element and the other lost it.
    if (open && dragged && !target->CellElement) {
        target->AssignElement(*dragged);
        FlashFed(dragged);
        PatchSave(*target);
        PatchSave(selected);
        CheckForNewConnections();
        OnBoardSetupChanged.Invoke();
        OnElementDragged.Invoke(dragged);
        return;
    }
    auto* draggedNode = dynamic_cast<PulseElement*>(dragged);
    auto* targetNode = open ? dynamic_cast<PulseElement*>(target->CellElement.get()) : nullptr;
    // Sources can be neither merged into nor swapped, and with NodeMergingOn off a node dropped on
    // another simply goes home.
    if (draggedNode && targetNode && !targetNode->IsSource &&
        BoardContext::Settings()->NodeMergingOn) {
        // When the target cannot upgrade or refuses this node, control falls through to the swap
        // below.
        if (targetNode->CanUpgrade() && targetNode->UpgradePulseNode(*draggedNode)) {
            targetNode->FlashNeighbours();
            PatchSave(selected);
            PatchSave(*target);
            CheckForNewConnections();
            OnBoardSetupChanged.Invoke();
            OnElementDragged.Invoke(dragged);
            return;
        }
        // The two nodes trade cells. Both cells are saved here because the shared ending below
        // saves nothing.
        target->AssignElement(*draggedNode);
        selected.AssignElement(*targetNode);
        draggedNode->FlashNeighbours();
        targetNode->FlashNeighbours();
        PatchSave(selected);
        PatchSave(*target);
    }
    // Reached after a swap as well as after a failed drop, so ReturnToOriginalCell is also called
    // on a node that has just been given a new cell. A tap on an empty cell gets here with nothing
    // dragged. OnElementDragged is not raised on this path.
    if (dragged) dragged->ReturnToOriginalCell();
    CheckForNewConnections();
    OnBoardSetupChanged.Invoke();
}

// TryPurchased is asked last, so a cell outside the current offer, or a tap while purchasing is
// disabled, never gets as far as the purchase.
void Board::BuyExploredCell(Cell& cell) {
    if (!Holds(_exploredCells, &cell) || !_isPurchasingEnabled || !cell.TryPurchased()) return;
    cell.SetLocked(false);
    // The effect is optional: a missing template does not hold up the unlocking.
    if (!hexUnlockVfxPrefab.empty() && engine::Templates::Has(hexUnlockVfxPrefab))
        engine::Templates::Instantiate(hexUnlockVfxPrefab,
                                       cell.transform().position() + glm::vec3(0.0f, 0.1f, 0.0f),
                                       glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // The cell leaves both lists before its neighbours are looked up, so it can no longer be
    // offered or bought a second time from them.
    Erase(_unlockedCellsNeighbours, &cell);
    Erase(_exploredCells, &cell);
    GetNeighbourOfUnlockedCell(cell);
    // Links leave out elements in the rings that stand on locked cells, so one on this cell may
    // get its links only after the unlock.
    UpdateLinkVisuals();
    PatchSave(cell);
}

void Board::SimulateClick(const glm::vec3& mousePosition) {
    // The tutorial's click pop-up took this tap over the UI; it is meant for the board.
    BeginTouch(mousePosition);
    // With no TouchListener call in between nothing is lifted, so this acts as a tap or a
    // purchase. If a touch was already under way, BeginTouch does nothing and this ends that touch
    // instead.
    TouchEndListner(mousePosition);
}

// An empty start lifts the limit on where a drag begins, and an empty end lets DropOn use the cell
// under the finger.
void Board::SetForcedDragPosition(std::optional<glm::ivec2> dragStartCoords,
                                  std::optional<glm::ivec2> dragEndCoords) {
    _forcedDragStartPosition = dragStartCoords;
    _forcedDragEndPosition = dragEndCoords;
}

// ---- Exploring ----

void Board::ShowLockCellCoinInfo(bool canShow) {
    // Hiding leaves _exploredCells as it is, so the next offer still knows which cells to leave
    // out.
    if (!canShow) {
        for (const auto& ref : _unlockedCellsNeighbours)
            if (Cell* c = ref.get()) c->ShowCostInfo(false);
        return;
    }
    // Works on a copy, because the last offer is struck from it while the cells stay explorable.
    // With 7 explorable cells and an offer of 3, a re-roll picks 3 of the other 4; with 5 it shows
    // just the 2 left.
    std::vector<engine::Ref<Cell>> candidates = _unlockedCellsNeighbours;
    const size_t offer =
        static_cast<size_t>(std::max(0, BoardContext::Settings()->ExploreCellsCount));
    if (!_exploredCells.empty()) {
        // When the offer covers every explorable cell, a re-roll offers them all again.
        if (offer >= _unlockedCellsNeighbours.size()) _exploredCells.clear();
        for (const auto& ref : _exploredCells) {
            if (Cell* c = ref.get()) c->ShowCostInfo(false);
            Erase(candidates, ref.get());
        }
        _exploredCells.clear();
    }
    // With fewer candidates than the offer, all of them are shown and no shuffle is needed.
    if (candidates.size() >= offer) {
        Shuffle(candidates);
        candidates.resize(offer);
    }
    for (auto& ref : candidates) {
        if (Cell* c = ref.get()) {
            c->ShowCostInfo(true);
            _exploredCells.push_back(ref);
        }
    }
}

// Deals new elements onto the locked cells around the first source, then makes a new offer.
// Without rim pools or a placed source only the offer changes.
void Board::ReRollExplore() {
    const RimsPoolsSO* pools = _levelData.RimsPools.get();
    PulseElement* source = PulseSources.empty() ? nullptr : PulseSources.front().get();
    Cell* centre = source ? source->CurrentCell.get() : nullptr;
    if (pools && centre) {
        for (size_t i = 0; i < pools->RimElementsPools.size(); ++i) {
            // A copy, so that entries can be used up without changing the shared pools. Pool 0
            // serves the cells at distance 1, pool 1 those at distance 2.
            std::vector<CellObjectElement> pool = pools->RimElementsPools[i].elementsPool;
            std::vector<Cell*> slots;
            for (Cell* cell : GetCellsAtExactRange(centre, static_cast<int>(i) + 1)) {
                if (!cell->IsInteractable()) continue;
                CellElement* element = cell->CellElement.get();
                if (cell->IsLocked) {
                    if (element) {
                        // Hidden and detached before it is destroyed, so the cell is already empty
                        // when CreateElement fills it.
                        element->gameObject().SetActive(false);
                        cell->RemoveElement();
                        engine::Destroy(&element->gameObject());
                    }
                    slots.push_back(cell);
                } else if (element) {
                    auto same = std::find_if(pool.begin(), pool.end(),
                                             [element](const CellObjectElement& e) {
                                                 return e.cellElement == element->ElementData;
                                             });
                    // An element on an unlocked cell stays and uses up one matching entry, so it
                    // is not dealt again; further copies in the pool remain available.
                    if (same != pool.end()) pool.erase(same);
                }
            }
            Shuffle(slots);
            // With 3 entries left and 5 slots, 3 randomly chosen slots are filled and 2 stay
            // empty.
            const size_t count = std::min(pool.size(), slots.size());
            for (size_t k = 0; k < count; ++k) {
                // Indexing with the result relies on Range leaving out its upper bound. The pool
                // cannot be empty here, as each pass removes one entry and there are at most as
                // many passes as entries.
                const size_t j =
                    static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())));
                CreateElement(*slots[k], pool[j]);
                pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(j));
            }
        }
    }
    ShowLockCellCoinInfo(true);
}

// ---- Buying nodes ----

Cell* Board::FindClosestEmptyCellToSource() const {
    // Measures each free cell by its nearest source: one at distances 4 and 2 counts as 2 and
    // beats one at 3 from both. Gives null when no source stands on a cell or no cell is free.
    std::vector<const Cell*> sources;
    for (const auto& ref : PulseSources)
        if (PulseElement* s = ref.get())
            if (Cell* c = s->CurrentCell.get()) sources.push_back(c);
    if (sources.empty()) return nullptr;
    auto free = [](const Cell* c) {
        return c && !c->IsLocked && !c->CellElement && c->CellState == CellState::Empty;
    };
    auto* levels = Service::TryGet<LevelService>();
    // The first level's first node goes where the tutorial points.
    if (levels && levels->CurrentLevelNo() == 1)
        if (Cell* first = CellAt(CubeIndex(2, -1, -1)); free(first)) return first;
    Cell* best = nullptr;
    int bestDistance = 0;
    for (const auto& [key, ref] : _grid) {
        Cell* c = ref.get();
        if (!free(c)) continue;
        int d = -1;
        for (const Cell* s : sources) {
            const int ds = Distance(*c, *s);
            if (d < 0 || ds < d) d = ds;
        }
        // The strict comparison keeps the first cell found among equally near ones.
        if (!best || d < bestDistance) {
            best = c;
            bestDistance = d;
        }
    }
    return best;
}

// Asks only for a node definition and a free cell; no price is checked here.
bool Board::CanBuyNode() const {
    return BoardContext::Settings()->ExtenderNodePrefab && FindClosestEmptyCellToSource();
}

// Places the node and charges nothing itself. A false result comes before connections, events and
// saves are touched. Connections are renewed before the event, so its listeners see the new node
// already taken into account.
bool Board::BuyNode() {
    Cell* cell = FindClosestEmptyCellToSource();
    const auto definition = BoardContext::Settings()->ExtenderNodePrefab;
    if (!cell || !definition) return false;
    CellElement* node = CreateElement(*cell, CellObjectElement{definition, 0, {0, 0}});
    if (!node) return false;
    CheckForNewConnections();
    OnBoardSetupChanged.Invoke();
    PatchSave(*cell);
    FlashFed(node);
    return true;
}

}  // namespace game
