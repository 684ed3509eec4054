/*
 * Gives board tests ready-made level data and a way to build a board from it. The constructor
 * registers the services and fills levelData, and Build seeds the random generator, instantiates
 * the board and initializes it. Tests steer the next Build by changing levelData, the level and
 * wave numbers or the record in the service.
 */
#pragma once
// A small authored board (5 x 5, the source in the middle, a hole in a corner, two ring pools) and
// the services a board needs.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/resources/Templates.h"
#include "game/board/Board.h"
#include "game/board/BoardService.h"
#include "game/board/CellElement.h"
#include "game/core/ConfigsData.h"
#include "game/economy/WalletService.h"
#include "game/flow/BoardLayoutSO.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/LevelService.h"
#include "game/flow/RimsPoolsSO.h"
#include "game/input/CameraService.h"
#include "tests/game/GameFixture.h"

namespace hexpulse::test {

using namespace game;

inline std::shared_ptr<CellElementSO> Definition(const std::string& name) {
    return ConfigsData::CellElementConfigs()->GetConfig(name);
}

inline CellObjectElement Element(const std::string& name, int level = 0,
                                 glm::ivec2 stock = {0, 0}) {
    return CellObjectElement{Definition(name), level, stock};
}

// A 5 x 5 board with the source in the middle and a hole in a corner.
inline std::shared_ptr<BoardLayoutSO> SmallLayout() {
    auto layout = std::make_shared<BoardLayoutSO>();
    layout->BoardDimension = {5, 5};
    layout->CameraOrthoSize = 6.5f;
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 5; ++r) {
            // The hole gets an entry as well, so the list has 25 entries for 24 cells with ground.
            CellInfo info;
            info.coordinates = {c, r};
            info.hasGround = !(c == 0 && r == 0);
            if (c == 2 && r == 2) info.forcedElement = Element("PulseSource");
            layout->CellInfoList.push_back(info);
        }
    return layout;
}

// The first pool fills the ring next to the source, the second the ring after it.
inline std::shared_ptr<RimsPoolsSO> SmallPools() {
    auto pools = std::make_shared<RimsPoolsSO>();
    pools->RimElementsPools.push_back(
        RimPool{2, {Element("Barracks", 1), Element("GoldDeposit", 0, {5, 5})}});
    pools->RimElementsPools.push_back(
        RimPool{3, {Element("PulseExtender", 2), Element("PulseExtender", 1)}});
    return pools;
}

class BoardFixture : public hexpulse::test::GameFixture {
protected:
    BoardFixture() {
        Add<WalletService>();
        flow = &Add<GameFlowService>();
        level = &Add<LevelService>();
        service = &Add<BoardService>();
        Add<CameraService>();
        // Level 2, because wave 0 of level 1 ignores a saved record and the restore tests need it
        // read.
        level->SetCurrentLevelNo(2);
        levelData.BoardLayout = SmallLayout();
        levelData.RimsPools = SmallPools();
    }

    // Seeding comes before Initialize, which makes the random draws, so the same seed and level
    // data give the same board. The service learns of the board first, as the record it keeps is
    // read or written during Initialize. An earlier board is not removed: a test that wants it
    // gone destroys it itself.
    Board& Build(uint32_t seed = 7) {
        engine::Random::InitState(seed);
        auto go = engine::Instantiate("Board");
        Board* board = go->GetComponent<Board>();
        service->AssignBoardmanager(board);
        board->Initialize(levelData);
        return *board;
    }

    // Gives an empty string for a cell without an element or an element without data, so callers
    // can compare names with no null check.
    static std::string ElementName(const Cell& c) {
        const CellElement* e = c.CellElement.get();
        return e && e->ElementData ? e->ElementData->name : "";
    }

    GameFlowService* flow = nullptr;
    LevelService* level = nullptr;
    BoardService* service = nullptr;
    LevelData levelData;
};

}  // namespace hexpulse::test
