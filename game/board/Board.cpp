/*
 * Builds a level's hex board, keeps its cells findable by cube index, and turns layout, save and
 * radius settings into world positions, walkable ground and camera framing. Initialize drives the
 * rest: it sizes the grid, makes the cells fresh or from the save, adds the enemy spawn cell, then
 * links elements, hooks up the listeners and bakes the navigation surface. Later placement changes
 * arrive through OnBoardSetupChanged, which refreshes links and walkable ground. The range and
 * ring queries go through CellAt, so they see just the cells that AddCell has registered.
 */
#include "game/board/Board.h"

#include "game/battle/BattleService.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/resources/Templates.h"
#include "engine/ui/EventSystem.h"
#include "game/battle/BattleService.h"
#include "game/battle/EnemyCastle.h"
#include "game/board/BoardContext.h"
#include "game/board/BoardFraming.h"
#include "game/board/BoardService.h"
#include "game/board/CellElement.h"
#include "game/board/HexaFormulas.h"
#include "game/board/PulseElement.h"
#include "game/core/ConfigsData.h"
#include "game/core/Layer.h"
#include "game/core/Service.h"
#include "game/flow/BoardConfig.h"
#include "game/flow/BoardLayoutSO.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/LevelService.h"
#include "game/flow/RimsPoolsSO.h"
#include "game/input/CameraService.h"
#include "game/input/TouchService.h"
#include "game/ui/UIService.h"

namespace game {
namespace {
// A flat-topped hex of radius r is r times this value tall, which makes it the spacing between two
// rows.
constexpr float kSqrt3 = 1.7320508f;

// Compares by address. The handle of a destroyed object reads as null and so never matches a live
// item.
template <typename T>
bool Contains(const std::vector<engine::Ref<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(),
                       [item](const engine::Ref<T>& r) { return r.get() == item; });
}

// The layout coordinate of a saved cell (Q, R: x and y of its cube).
glm::ivec2 LayoutCoordOf(int q, int r) {
    // The three parts of a cube index add up to zero, so the third follows from the two saved
    // ones: Q 2 and R 1 give -3.
    const CubeIndex cube(q, r, -q - r);
    return {cube.Column(), cube.Row()};
}

// The six corners of a flat-topped hex around a point of the x/z plane.
std::vector<glm::vec3> HexCorners(const glm::vec3& centre, float radius) {
    std::vector<glm::vec3> corners;
    corners.reserve(6);
    for (int i = 0; i < 6; ++i) {
        // Corner 0 lies on the +x axis and the others follow at 60 degree steps, which puts the
        // flat edges at the top and bottom. With radius 1, corner 1 is at x 0.5, z 0.866.
        const float a = glm::radians(60.0f * static_cast<float>(i));
        corners.emplace_back(centre.x + radius * std::cos(a), centre.y,
                             centre.z + radius * std::sin(a));
    }
    return corners;
}
}  // namespace

float Board::HexaRadius() const { return BoardContext::Settings()->HexaRadius; }

// Columns overlap by a quarter of a hex, so each adds 1.5 radii, while each row adds a full hex
// height. With radius 1, 4 columns and 4 rows give 6 by about 6.93. GetWorldPosition subtracts
// half of these sizes, so they must be set before a cell is placed.
void Board::SetGridSize(int width, int height) {
    const float r = HexaRadius();
    _gridWidthSize = r * static_cast<float>(width) * 3.0f * 0.5f;
    _gridHeighSize = r * static_cast<float>(height) * kSqrt3;
}

void Board::AddCell(Cell& cell) {
    if (auto it = _gridIndex.find(cell.CubeIndex); it != _gridIndex.end()) {
        // The new cell takes over the old entry's slot, so the insertion order and the stored
        // positions of all other entries stay valid. The replaced cell object itself is not
        // destroyed here.
        _grid[it->second].second = engine::Ref<Cell>(cell);
        return;
    }
    _gridIndex.emplace(cell.CubeIndex, _grid.size());
    _grid.emplace_back(cell.CubeIndex.ToString(), engine::Ref<Cell>(cell));
}

// The index holds positions into the entry list, so the two must be emptied together. Only handles
// are dropped; the cell objects are left alone.
void Board::ClearGrid() {
    _grid.clear();
    _gridIndex.clear();
}

// ---- Generation ----

void Board::Initialize(const LevelData& levelData) {
    _levelData = levelData;
    const BoardLayoutSO* layout = levelData.BoardLayout.get();
    if (layout) {
        Height = layout->BoardDimension.y;
        Width = layout->BoardDimension.x;
        GenerateCellsData(*layout, levelData.RimsPools.get());
    } else {
        // With a size of 0 by 0 the generation loops make no cells, and the remaining setup still
        // runs on an empty grid.
        engine::Debug::LogError("The level has no board layout.");
        Height = Width = 0;
        CellsData.clear();
    }
    // Has to come before either generation path, because both place their cells with
    // GetWorldPosition.
    SetGridSize(Width, Height);
    // Emptied before generation, which appends to the unlocked cells and their neighbours as it
    // goes.
    _exploredCells.clear();
    _connectingCells.clear();
    _unlockedCells.clear();
    _unlockedCellsNeighbours.clear();
    StartPulseCycle();

    // The first wave of level 1 is built from the layout even when a save exists.
    const bool levelStart = Service::Has<LevelService>() &&
                            Service::Level().CurrentLevelNo() == 1 &&
                            Service::Level().CurrentWaveId() == 0;
    const bool hasSave = Service::Has<BoardService>() && !Service::BoardService().CellSaves.empty();
    // IsSaveUsable reads the board service without testing for it, so hasSave must be checked
    // first.
    if (hasSave && !levelStart && IsSaveUsable()) GenerateCellsFromSave();
    else GenerateCells();

    // On a first run the generation's change event fires before this board listens to it. The
    // links and the walkable surface are therefore brought up to date by direct calls further
    // down, once the spawn cell exists as well.
    GetConnectingCells();
    WatchPulseSources();
    CheckForNewConnections();
    UpdateLinkVisuals();
    if (Service::Has<BattleService>()) Service::BattleService().AssignBoard(this);

    // The flag keeps a second call from adding the listeners twice. Each listener holds a weak
    // handle and does nothing once the board is gone, and passing this as the owner lets
    // Deinitialize remove them.
    if (!_subscribed) {
        engine::Ref<Board> self(*this);
        if (Service::Has<TouchService>()) {
            Service::Touch().OnTouch.Add(
                [self](glm::vec3 p) {
                    if (Board* b = self.get()) b->TouchListener(p);
                },
                this);
            Service::Touch().OnTouchBegin.Add(
                [self](glm::vec3 p) {
                    if (Board* b = self.get()) b->TouchBeginListener(p);
                },
                this);
        }
        OnBoardSetupChanged.Add(
            [self] {
                if (Board* b = self.get()) b->OnBoardSetupChangedListener();
            },
            this);
        if (Service::Has<GameFlowService>())
            Service::GameFlow().OnStateChanged.Add(
                [self](GameState n, GameState o) {
                    if (Board* b = self.get()) b->StageChangeListner(n, o);
                },
                this);
        _subscribed = true;
    }
    SizeCameras();
    RecalculateNavmesh();
    // OnUpdate does nothing until this is set, so no source is updated on a half-built board.
    _isInitialized = true;
}

// The type is written with its namespace because inside the class the plain name means this
// method.
game::EnemyCastle* Board::EnemyCastle() const {
    engine::GameObject* castle = _castle.get();
    return castle ? castle->GetComponent<game::EnemyCastle>() : nullptr;
}

// Falls back to a size of 4.55 without a layout and to a 9:16 aspect without a camera. The current
// virtual camera and the main camera get the same size and position, each only if it exists.
void Board::SizeCameras() const {
    const float authored = _levelData.BoardLayout ? _levelData.BoardLayout->CameraOrthoSize : 4.55f;
    engine::Camera* main =
        Service::Has<CameraService>() ? Service::Camera().Camera() : engine::Camera::main();
    const float aspect = main ? main->aspect() : 9.0f / 16.0f;
    const BoardFraming framing = BoardFraming::Of(*this, authored, aspect);
    // The camera looks straight down: it moves over the board and keeps its height.
    auto stand = [&framing](engine::Transform& t) {
        const glm::vec3 p = t.position();
        t.SetPosition({framing.lookAt.x, p.y, framing.lookAt.z});
    };
    if (Service::Has<CameraService>())
        if (CameraHandler* handler = Service::Camera().CurrentCameraHandler.get())
            if (engine::VirtualCamera* camera = handler->Camera()) {
                camera->Lens.OrthographicSize = framing.orthographicSize;
                stand(camera->transform());
            }
    if (main) {
        main->SetOrthographicSize(framing.orthographicSize);
        stand(main->transform());
    }
}

// May run more than once, since OnDestroy calls it too. The death listeners are removed and the
// battle is released whether or not the board had subscribed; only the event removal depends on
// the flag.
void Board::Deinitialize() {
    for (const auto& ref : PulseSources)
        if (PulseElement* s = ref.get()) s->RemoveOnDeath(this);
    // A board torn down takes its sources, and the battle's energy gate, with it.
    if (Service::Exists() && Service::Has<BattleService>() &&
        Service::BattleService().Board() == this)
        Service::BattleService().AssignBoard(nullptr);
    if (!_subscribed) return;
    if (Service::Has<TouchService>()) {
        Service::Touch().OnTouch.RemoveOwner(this);
        Service::Touch().OnTouchBegin.RemoveOwner(this);
    }
    OnBoardSetupChanged.RemoveOwner(this);
    if (Service::Has<GameFlowService>()) Service::GameFlow().OnStateChanged.RemoveOwner(this);
    _subscribed = false;
}

void Board::OnDestroy() { Deinitialize(); }

// The pointer leads into CellsData and is no longer valid once that list is rebuilt.
const CellData* Board::GetCellData(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= CellsData.size()) {
        engine::Debug::LogWarning(
            fmt::format("Index {0} is out of range for CellDataList.", index));
        return nullptr;
    }
    return &CellsData[static_cast<size_t>(index)];
}

const CellData* Board::GetCellData(int x, int y) const {
    // Each coordinate needs its own test, because a bad pair can still give a valid index: with a
    // height of 5, (0, 7) would read entry 7, which belongs to column 1.
    if (x < 0 || x >= Width || y < 0 || y >= Height) {
        engine::Debug::LogWarning(fmt::format("Coordinates ({0}, {1}) are out of bounds.", x, y));
        return nullptr;
    }
    // Cells are stored column by column. With a height of 5, (2, 3) is entry 13.
    return GetCellData(y + x * Height);
}

void Board::GenerateCellsData(const BoardLayoutSO& layout, const RimsPoolsSO* pools) {
    CellsData = layout.GenerateCellsData();
    if (pools) pools->RandomFill(CellsData);
}

// Works without a usable template: a bare object is made when none can be instantiated, and a Cell
// component is added when it has none. The cell is not in the grid yet; the caller registers it
// with AddCell, or leaves it out as the spawn cell is.
Cell* Board::CreateCell(const std::string& name, int cellIndex, const glm::vec3& localPosition,
                        const CubeIndex& cube) {
    engine::Transform* parent = gridParent ? gridParent.get() : &transform();
    engine::Ref<engine::GameObject> go =
        engine::Instantiate(BoardContext::Settings()->CellPrefab, parent);
    if (!go) go = engine::Ref<engine::GameObject>(engine::GameObject::Create("Cell", parent));
    Cell* cell = go->GetComponent<Cell>();
    if (!cell) cell = &go->AddComponent<Cell>();
    // RaycastCell ignores cells whose owner is another board, so without this the cell could not
    // be picked.
    cell->OwnerBoard = engine::Ref<Board>(*this);
    cell->Initialize();
    go->SetName(name);
    cell->CellIndex = cellIndex;
    go->transform().SetLocalPosition(localPosition);
    cell->SetCubeIndex(cube);
    return cell;
}

CellElement* Board::CreateElement(Cell& cell, const CellObjectElement& data) {
    if (!data.cellElement) return nullptr;
    engine::Ref<engine::GameObject> go =
        engine::Instantiate(data.cellElement->ElementPrefab, &cell.transform());
    CellElement* element = go ? go->GetComponent<CellElement>() : nullptr;
    if (!element) {
        engine::Debug::LogError("The element template " + data.cellElement->ElementPrefab + " of " +
                                data.cellElement->name + " makes no board element.");
        // The object was already created under the cell, so it is removed at once instead of
        // staying there without an element.
        if (go) engine::DestroyImmediate(go.get());
        return nullptr;
    }
    element->Initialize(data);
    cell.AssignElement(*element);
    // Only pulse elements defined as sources enter the list; other pulse elements stay reachable
    // through their cell.
    if (auto* pulse = dynamic_cast<PulseElement*>(element);
        pulse && data.cellElement->IsSourceDefinition())
        PulseSources.emplace_back(*pulse);
    return element;
}

void Board::GenerateCells() {
    PulseSources.clear();
    ClearGrid();
    const bool unlockAll = BoardContext::Settings()->UnlockAllCellCheat;
    int i = 0;
    for (int c = 0; c < Width; ++c) {
        // i runs in the same column-by-column order as CellsData, so it serves both as data index
        // and as cell index.
        for (int r = 0; r < Height; ++r, ++i) {
            const CubeIndex cube = CubeIndex::OfLayout(c, r);
            const CellData* data = GetCellData(i);
            // The cube y is passed, not the layout row, because GetWorldPosition adds the half-row
            // shift of each column itself.
            Cell* cell = CreateCell("Cell" + cube.ToString(), i, GetWorldPosition(c, cube.y), cube);
            if (data) {
                cell->SetCoord(data->coordinates);
                cell->SetCellState(data->cellState);
                cell->SetLocked(!unlockAll);
                if (data->cellState != CellState::Hole && data->HasElement()) {
                    CellElement* element = CreateElement(*cell, *data->element);
                    // A source opens its own cell here; the cells around it follow in
                    // UnlockSourceNeighbours.
                    if (element && data->element->cellElement->IsSourceDefinition())
                        cell->SetLocked(false);
                }
            }
            AddCell(*cell);
        }
    }
    // Must wait until the loops are done, since neighbours are looked up in the grid and later
    // cells would be missing.
    UnlockSourceNeighbours();
    CheckForNewConnections();
    if (BoardContext::State() == GameState::Prepare) ShowLockCellCoinInfo(true);
    OnBoardSetupChanged.Invoke();
    if (Service::Has<BoardService>()) Service::BoardService().UpdateCellSaves(nullptr, -1, true);
}

bool Board::IsSaveUsable() const {
    const auto& saves = Service::BoardService().CellSaves;
    // One flag per layout cell, indexed like CellsData. The clamping keeps a negative dimension
    // from turning into a huge size.
    std::vector<bool> taken(static_cast<size_t>(std::max(0, Width) * std::max(0, Height)), false);
    for (size_t k = 0; k < saves.size(); ++k) {
        const auto& s = saves[k];
        const glm::ivec2 at = LayoutCoordOf(s.QCoord, s.RCoord);
        std::string fault;
        // The order matters: the range test has to pass before the coordinate may index the flags.
        // The state test also guarantees that the cast in GenerateCellsFromSave gives a real cell
        // state.
        if (!IsCellState(s.CellState))
            fault = fmt::format("the state {0} is not a cell state", s.CellState);
        else if (at.x < 0 || at.x >= Width || at.y < 0 || at.y >= Height)
            fault = fmt::format("({0}, {1}) lies outside the {2} x {3} layout", s.QCoord, s.RCoord,
                                Width, Height);
        else if (taken[static_cast<size_t>(at.y + at.x * Height)])
            fault = fmt::format("({0}, {1}) is saved twice", s.QCoord, s.RCoord);
        if (!fault.empty()) {
            engine::Debug::LogWarning(fmt::format(
                "The saved board does not fit this level (entry {0}: {1}); a new board is built.",
                k, fault));
            return false;
        }
        taken[static_cast<size_t>(at.y + at.x * Height)] = true;
    }
    return true;
}

void Board::GenerateCellsFromSave() {
    engine::Debug::Log("Load from Save");
    PulseSources.clear();
    ClearGrid();
    auto definitions = ConfigsData::Exists() ? ConfigsData::CellElementConfigs() : nullptr;
    const auto& saves = Service::BoardService().CellSaves;
    for (size_t k = 0; k < saves.size(); ++k) {
        const auto& s = saves[k];
        std::shared_ptr<CellElementSO> definition;
        // Without a saved element or the definitions, the cell is still built, only empty.
        if (s.CellElement && definitions) definition = definitions->GetConfig(*s.CellElement);
        const CubeIndex cube(s.QCoord, s.RCoord, -s.QCoord - s.RCoord);
        Cell* cell = CreateCell("Cell" + cube.ToString(), static_cast<int>(k),
                                GetWorldPosition(s.QCoord, s.RCoord), cube);
        // The layout coordinate of the cube, as a fresh board gives it.
        cell->SetCoord(LayoutCoordOf(s.QCoord, s.RCoord));
        cell->SetCellState(static_cast<CellState>(s.CellState));
        cell->SetLocked(s.IsLocked);
        // Open cells are just collected here. Their locked neighbours are looked up after the
        // loop, when the whole grid is filled.
        if (!cell->IsLocked && cell->CellState != CellState::Hole)
            _unlockedCells.emplace_back(*cell);
        if (definition && cell->CellState != CellState::Hole) {
            CellObjectElement data;
            data.cellElement = definition;
            data.level = s.Level;
            // Both values of the pair get the saved amount, so an amount of 30 becomes 30 and 30
            // and leaves no spread.
            data.resourceCount = {s.ResourceAmount, s.ResourceAmount};
            CreateElement(*cell, data);
        }
        AddCell(*cell);
    }
    for (const auto& ref : _unlockedCells)
        if (Cell* c = ref.get()) GetNeighbourOfUnlockedCell(*c);
    CheckForNewConnections();
    if (BoardContext::State() == GameState::Prepare) ShowLockCellCoinInfo(true);
    OnBoardSetupChanged.Invoke();
}

void Board::UnlockSourceNeighbours() {
    for (const auto& sourceRef : PulseSources) {
        PulseElement* source = sourceRef.get();
        Cell* sourceCell = source ? source->CurrentCell.get() : nullptr;
        if (!sourceCell) continue;
        const std::vector<Cell*> around = Neighbours(sourceCell);
        // All cells around the source are opened before any neighbour is collected. They border
        // each other, so a single pass would list cells as locked that it opens a moment later.
        for (Cell* n : around) n->SetLocked(false);
        for (Cell* n : around) GetNeighbourOfUnlockedCell(*n);
    }
}

void Board::GetNeighbourOfUnlockedCell(const Cell& cell) {
    // An unlocked area shares many border cells, so the list is checked first and each locked cell
    // is entered once.
    for (Cell* n : Neighbours(&cell))
        if (n->IsLocked && !Contains(_unlockedCellsNeighbours, n))
            _unlockedCellsNeighbours.emplace_back(*n);
}

void Board::GetConnectingCells() {
    // The spawn cell and castle of an earlier call are destroyed first, so calling this again
    // leaves one of each.
    for (const auto& ref : _connectingCells)
        if (Cell* c = ref.get()) engine::Destroy(&c->gameObject());
    _connectingCells.clear();
    if (_castle) engine::Destroy(_castle.get());
    // One row past the last, in the middle column.
    const CubeIndex cube = CubeIndex::OfLayout(Width / 2, Height);
    Cell* spawn = CreateCell(fmt::format("Cell{0}", cube.ToString()), -1,
                             GetWorldPosition(cube.x, cube.y), cube);
    spawn->SetLocked(false);
    spawn->SetCellState(CellState::Hole);
    // The spawn cell is kept here and not in the grid, so CellAt and the neighbour queries do not
    // return it. Its index of -1 marks that it has no layout data.
    _connectingCells.emplace_back(*spawn);
    EnemySpawnCell = engine::Ref<Cell>(*spawn);

    const auto settings = BoardContext::Settings();
    if (engine::Templates::Has(settings->CastlePrefab)) {
        // The castle stands 0.9 of a radius from the spawn cell's centre, towards negative z.
        const glm::vec3 at = spawn->transform().position() -
                             glm::vec3(0.0f, 0.0f, 1.0f) * settings->HexaRadius * 0.9f;
        _castle = engine::Instantiate(settings->CastlePrefab, &transform());
        if (auto* castle = _castle.get()) castle->transform().SetPosition(at);
    }
    spawn->DeactivateVisual(true);
}

void Board::OnBoardSetupChangedListener() {
    for (const auto& [key, ref] : _grid)
        if (Cell* c = ref.get())
            if (auto* p = dynamic_cast<PulseElement*>(c->CellElement.get()))
                p->BoardChangedListner();
    UpdateLinkVisuals();
    RecalculateNavmesh();
}

// ---- Navigation ----

void Board::RecalculateNavmesh() {
    // The surface component is looked up once and remembered, and added to the board's object if
    // it has none.
    if (!NavMeshSurface)
        NavMeshSurface = engine::Ref<engine::NavMeshSurface>(
            gameObject().GetComponent<engine::NavMeshSurface>());
    engine::NavMeshSurface* surface = NavMeshSurface.get();
    if (!surface) surface = &gameObject().AddComponent<engine::NavMeshSurface>();
    NavMeshSurface = engine::Ref<engine::NavMeshSurface>(surface);
    // A little short of the full radius, so neighbouring tiles meet without overlapping.
    const float radius = HexaRadius() * 0.999f;
    std::vector<std::vector<glm::vec3>> polygons;
    polygons.reserve(_grid.size() + 1);
    for (const auto& [key, ref] : _grid)
        if (Cell* c = ref.get(); c && c->CellState != CellState::Hole)
            polygons.push_back(HexCorners(c->transform().position(), radius));
    // The spawn cell is a hole outside the grid, so the loop above cannot include it. Without this
    // polygon enemies would start on ground that is not walkable.
    if (Cell* spawn = EnemySpawnCell.get())
        polygons.push_back(HexCorners(spawn->transform().position(), radius));
    surface->SetWalkablePolygons(std::move(polygons));
    surface->BuildNavMesh();
}

glm::vec3 Board::GetClosestWalkablePosition(const glm::vec3& position) const {
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(position, hit, 2.0f, engine::NavMesh::AllAreas))
        return hit.position;
    engine::Debug::LogError(fmt::format(
        "GetClosestWalkablePosition: No walkable position found near ({0:.2f}, {1:.2f}, {2:.2f})",
        position.x, position.y, position.z));
    return position;
}

// ---- Input ----

void Board::OnUpdate(float deltaTime) {
    if (!_isInitialized) return;
    const GameState state = BoardContext::State();
    // The release is polled here, before the sources update, and ends a drag only in the Prepare
    // state.
    if (state == GameState::Prepare && engine::Input::GetMouseButtonUp(0) && _isDragging)
        TouchEndListner(engine::Input::mousePosition());
    if (state != GameState::Gameplay && state != GameState::Prepare) return;
    // A source's update may change the list: walk a copy, kept between frames.
    _updatingSources.assign(PulseSources.begin(), PulseSources.end());
    for (const auto& ref : _updatingSources)
        if (PulseElement* source = ref.get()) source->OnUpdate(deltaTime);
}

// The flag and the result together tell three cases apart: nothing hit (false, null), something
// hit that is no cell of this board (true, null), and a cell (true, cell).
Cell* Board::RaycastCell(const glm::vec3& screenPos, bool& hitCollider) const {
    hitCollider = false;
    engine::Camera* camera =
        Service::Has<CameraService>() ? Service::Camera().Camera() : engine::Camera::main();
    if (!camera) return nullptr;
    engine::RaycastHit hit;
    if (!engine::Physics::RaycastFromScreen(*camera, screenPos, hit, engine::Physics::Infinity,
                                            LayerMasks::Default))
        return nullptr;
    hitCollider = hit.collider.get() != nullptr;
    engine::Collider* collider = hit.collider.get();
    Cell* cell = collider ? collider->GetComponentInParent<Cell>() : nullptr;
    // Only cells of this board answer.
    return cell && cell->OwnerBoard.get() == this ? cell : nullptr;
}

CellElement* Board::CurrentSelectedElement() const { return _currentSelectedElement.get(); }

void Board::StageChangeListner(GameState newState, GameState oldState) {
    (void)oldState;
    if (newState == GameState::Gameplay) {
        CancelDrag();
        ShowLockCellCoinInfo(false);
        for (const auto& ref : PulseSources)
            if (PulseElement* source = ref.get()) source->ShowHealthBar();
    } else if (newState == GameState::Prepare) {
        // The explored cells of the last round are forgotten before the prices are offered again.
        _exploredCells.clear();
        ShowLockCellCoinInfo(true);
        CheckForNewConnections();
    }
}

// ---- Grid queries ----

int Board::Distance(const CubeIndex& a, const CubeIndex& b) {
    // Each step changes two of the three parts by one, so the result is twice the number of steps:
    // a direct neighbour gives 2. The range parameters of the other queries count single steps.
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z);
}

Cell* Board::CellAt(const CubeIndex& index) const {
    auto it = _gridIndex.find(index);
    return it == _gridIndex.end() ? nullptr : _grid[it->second].second.get();
}

Cell* Board::CellAt(glm::ivec2 coords) const {
    for (const auto& [key, ref] : _grid)
        if (Cell* c = ref.get(); c && c->Coord() == coords) return c;
    return nullptr;
}

// Returns up to six cells in direction order; places off the board are skipped, not returned as
// null.
std::vector<Cell*> Board::Neighbours(const Cell* cell) const {
    std::vector<Cell*> out;
    if (!cell) return out;
    for (const CubeIndex& d : HexaFormulas::CubeDirections())
        if (Cell* c = CellAt(cell->CubeIndex + d)) out.push_back(c);
    return out;
}

std::vector<Cell*> Board::CellsInRange(const Cell* center, int range) const {
    std::vector<Cell*> out;
    if (!center || range <= 0) return out;
    for (int dx = -range; dx <= range; ++dx) {
        // The limits on dy keep dz within the range as well, which cuts the square down to a
        // hexagon. For range 2 and dx 1, dy runs from -2 to 1 and dz from 1 to -2. The centre
        // itself is included, so a full range of 2 holds 19 cells.
        for (int dy = std::max(-range, -dx - range); dy <= std::min(range, -dx + range); ++dy) {
            const int dz = -dx - dy;
            if (Cell* c = CellAt(center->CubeIndex + CubeIndex(dx, dy, dz))) out.push_back(c);
        }
    }
    return out;
}

template <typename Visit>
void Board::WalkRing(const Cell* center, int range, Visit&& visit) const {
    if (!center || range <= 0) return;
    const auto& dirs = HexaFormulas::CubeDirections();
    // Starts at the corner in direction 4 and walks the six sides, range steps each, visiting
    // before it moves. Range 2 passes 12 places and ends where it began. This relies on the
    // direction table going round in order; shuffled directions would leave the ring.
    CubeIndex at = center->CubeIndex + dirs[4] * range;
    for (size_t i = 0; i < dirs.size(); ++i) {
        for (int step = 0; step < range; ++step) {
            if (Cell* c = CellAt(at)) visit(c);
            at = at + dirs[i];
        }
    }
}

std::vector<Cell*> Board::GetCellsAtExactRange(const Cell* center, int range) const {
    std::vector<Cell*> out;
    WalkRing(center, range, [&](Cell* c) { out.push_back(c); });
    return out;
}

// Appends without clearing, so a caller can reuse a list it already has. It stores weak handles,
// which stay checkable if a cell is destroyed before the list is used.
void Board::FillRing(const Cell* center, int range, std::vector<engine::Ref<Cell>>& out) const {
    WalkRing(center, range, [&](Cell* c) { out.emplace_back(c); });
}

// Gives the outer ring alone; the inner rings are not part of the result.
std::vector<Cell*> Board::CellsInSpiralRing(const Cell* center, int range) const {
    return GetCellsAtExactRange(center, range);
}

std::vector<glm::ivec2> Board::GetRingCoords(glm::ivec2 centerCoords, int distance) {
    std::vector<glm::ivec2> out;
    if (distance <= 0) return out;
    const auto& dirs = HexaFormulas::CubeDirections();
    // The offset index takes the row first, so y is passed before x. The walk matches WalkRing but
    // looks up no cells, which is why it needs no board and leaves no gaps.
    CubeIndex at = HexaFormulas::OddFlatToCube(OffsetIndex(centerCoords.y, centerCoords.x)) +
                   dirs[4] * distance;
    for (size_t i = 0; i < dirs.size(); ++i) {
        for (int step = 0; step < distance; ++step) {
            const OffsetIndex o = HexaFormulas::CubeToOddFlat(at);
            out.emplace_back(o.col, o.row);
            at = at + dirs[i];
        }
    }
    return out;
}

glm::vec3 Board::GetWorldPosition(int x, int y) const {
    const float r = HexaRadius();
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    glm::vec3 p;
    // Columns are 1.5 radii apart. With radius 1 and 3 columns the width is 4.5, so column 0 lies
    // at x -1.75 and column 2 at 1.25.
    p.x = r * 3.0f * 0.5f * fx - (_gridWidthSize * 0.5f - r * 0.5f);
    p.y = 0.0f;
    // Each column shifts by half a row, so the cube y has to fall by one every two columns to stay
    // level: (2, -1) has the same z as (0, 0).
    p.z = (fy + fx * 0.5f) * (r * kSqrt3) - (_gridHeighSize * 0.5f - r * 0.5f);
    return p;
}

// Averages the computed positions, not the transforms, so a moved cell object does not shift the
// result. Destroyed cells are not counted.
glm::vec3 Board::GetBoardCenterPosition() const {
    glm::vec3 sum{0.0f};
    int n = 0;
    for (const auto& [key, ref] : _grid) {
        if (Cell* c = ref.get()) {
            sum += GetWorldPosition(c->CubeIndex.x, c->CubeIndex.y);
            ++n;
        }
    }
    // An empty grid returns the zero vector instead of dividing by zero.
    return n ? sum / static_cast<float>(n) : sum;
}

}  // namespace game
