/*
 * Sets up the services, an overhead camera and a level layout in the constructor, but leaves
 * making the board to Build(). SourceCell, Ring, LockedCell and Drag read `board`, which is null
 * until Build has run. Drag projects cells through the camera and calls the board's touch
 * listeners directly, with Wait stepping the app in between so that the hold has a real length in
 * engine time. Place puts further elements on a cell once the board stands.
 */
#pragma once
// A small board to play on: a 5 x 5 layout with the source in the middle, a camera looking
// straight down so screen points hit the cells under them, and the services the board, its
// producers and its input talk to.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/resources/Templates.h"
#include "game/battle/BattleService.h"
#include "game/board/Board.h"
#include "game/board/BoardService.h"
#include "game/board/CellElement.h"
#include "game/board/PulseElement.h"
#include "game/core/ConfigsData.h"
#include "game/core/pools/PoolsService.h"
#include "game/economy/UpgradesService.h"
#include "game/economy/WalletService.h"
#include "game/flow/BoardConfig.h"
#include "game/flow/BoardLayoutSO.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/LevelService.h"
#include "game/input/CameraService.h"
#include "game/ui/UIService.h"
#include "tests/game/GameFixture.h"

namespace hexpulse::test {

class BoardPlayFixture : public GameFixture {
public:
    BoardPlayFixture() {
        wallet = &Add<game::WalletService>();
        Add<game::UpgradesService>();
        Add<game::PoolsService>();
        flow = &Add<game::GameFlowService>();
        level = &Add<game::LevelService>();
        boards = &Add<game::BoardService>();
        Add<game::CameraService>();
        battle = &Add<game::BattleService>();
        Add<game::UIService>();
        level->SetCurrentLevelNo(2);

        auto& cam = engine::GameObject::Create("Main Camera");
        cam.SetTag("MainCamera");
        cam.transform().SetPosition({0, 20, 0});
        cam.transform().SetEulerAngles({90, 0, 0});
        camera = &cam.AddComponent<engine::Camera>();
        // Same value as the layout's CameraOrthoSize below, so camera and level agree on the view.
        camera->SetOrthographicSize(6.5f);

        auto layout = std::make_shared<game::BoardLayoutSO>();
        layout->BoardDimension = {5, 5};
        layout->CameraOrthoSize = 6.5f;
        for (int c = 0; c < 5; ++c)
            for (int r = 0; r < 5; ++r) {
                game::CellInfo info;
                info.coordinates = {c, r};
                // Only column 0, row 0 lacks ground, which leaves 24 cells with ground out of 25.
                info.hasGround = !(c == 0 && r == 0);
                if (c == 2 && r == 2) info.forcedElement = Element("PulseSource");
                layout->CellInfoList.push_back(info);
            }
        levelData.BoardLayout = layout;
    }

    static std::shared_ptr<game::CellElementSO> Definition(const std::string& name) {
        return game::ConfigsData::CellElementConfigs()->GetConfig(name);
    }
    // Level 0 and an empty stock are the defaults, so a plain element needs just its name.
    static game::CellObjectElement Element(const std::string& name, int lvl = 0,
                                           glm::ivec2 stock = {0, 0}) {
        return game::CellObjectElement{Definition(name), lvl, stock};
    }
    // A non-const reference to the config object itself, not a copy, so a test can change a
    // setting as well as read it.
    static game::BoardConfig& Settings() { return *game::ConfigsData::Board(); }

    // The seed is set before anything is instantiated, so random draws made while the board comes
    // up repeat from run to run. The service is given the board before Initialize runs. Changes to
    // `levelData` must be made before this call, since it is passed on here.
    game::Board& Build() {
        engine::Random::InitState(7);
        auto go = engine::Instantiate("Board");
        board = go->GetComponent<game::Board>();
        boards->AssignBoardmanager(board);
        board->Initialize(levelData);
        return *board;
    }

    // An element made from its definition and put on the cell, as the board places one.
    template <typename T = game::CellElement>
    T& Place(game::Cell& cell, const game::CellObjectElement& data) {
        // T must be a component that the prefab carries. The element becomes a child of the cell,
        // and it is initialized before AssignElement so that the cell receives one that already
        // has its data.
        auto go = engine::Instantiate(data.cellElement->ElementPrefab, &cell.transform());
        auto* element = go->GetComponent<T>();
        element->Initialize(data);
        cell.AssignElement(*element);
        return *element;
    }

    // Needs a built board with at least one pulse source that is standing on a cell.
    game::Cell& SourceCell() const { return *board->PulseSources.at(0)->CurrentCell; }
    // The unlocked ring around the source, in direction order.
    std::vector<game::Cell*> Ring() const { return board->Neighbours(&SourceCell()); }
    // The first match in the grid's iteration order, or null when no cell is both locked and
    // interactable.
    game::Cell* LockedCell() const {
        for (const auto& [key, ref] : board->Grid())
            if (ref->IsLocked && ref->IsInteractable()) return ref.get();
        return nullptr;
    }

    glm::vec3 ScreenOf(const game::Cell& cell) const {
        glm::vec3 p = camera->WorldToScreenPoint(cell.transform().position());
        // The depth is dropped, leaving a flat screen point like a touch position.
        p.z = 0.0f;
        return p;
    }
    void Wait(float seconds) {
        // The comparison is strict: a wait of 0.5 begun at 1.0 goes on until the time is past 1.5.
        const float until = engine::Time::time + seconds;
        app.StepUntil([&] { return engine::Time::time > until; });
    }
    // A touch on `from` held past the drag delay, moved over `to` and released there.
    void Drag(const game::Cell& from, const glm::vec3& to) {
        board->TouchBeginListener(ScreenOf(from));
        // The extra 0.05 carries the hold clearly past the delay before the move arrives.
        Wait(Settings().DragDelay + 0.05f);
        board->TouchListener(to);
        board->TouchEndListner(to);
    }
    void Drag(const game::Cell& from, const game::Cell& to) { Drag(from, ScreenOf(to)); }

    game::WalletService* wallet = nullptr;
    game::GameFlowService* flow = nullptr;
    game::LevelService* level = nullptr;
    game::BoardService* boards = nullptr;
    game::BattleService* battle = nullptr;
    engine::Camera* camera = nullptr;
    // Null until Build sets it.
    game::Board* board = nullptr;
    game::LevelData levelData;
};

}  // namespace hexpulse::test
