// The ring fill of the layout data (declared with the level data in game/flow): it needs the
// board's hex arithmetic, which lives here.
#include "game/flow/RimsPoolsSO.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/board/Board.h"
#include "game/board/HexaFormulas.h"

namespace game {
namespace {
// The order of the tests matters: HasElement must hold before the element is dereferenced.
bool IsSourceEntry(const CellData& d) {
    return d.cellState != CellState::Hole && d.HasElement() &&
           d.element->cellElement->IsSourceDefinition();
}

// glm::ivec2 has no ordering of its own, so coordinates become pairs to serve as std::set keys.
std::pair<int, int> Key(glm::ivec2 v) { return {v.x, v.y}; }
}  // namespace

// Returns pointers into cellsData, so they hold only while that vector is not resized. Ring
// coordinates with no cell, or with a hole, are skipped, so the result can be shorter than the
// ring.
std::vector<CellData*> RimsPoolsSO::GetRimCells(std::vector<CellData>& cellsData,
                                                const CellData& centre, int k) {
    std::vector<CellData*> rim;
    for (const glm::ivec2& at : Board::GetRingCoords(centre.coordinates, k)) {
        auto it = std::find_if(cellsData.begin(), cellsData.end(), [&](const CellData& d) {
            return d.coordinates == at && d.cellState != CellState::Hole;
        });
        if (it != cellsData.end()) rim.push_back(&*it);
    }
    return rim;
}

// Counts the occupied neighbours of each candidate within this rim only and picks at random among
// those with the fewest. With counts 2, 1, 1 the second candidate replaces the first, the third
// joins it, and one of those two is drawn. No candidates gives null.
CellData* RimsPoolsSO::PickMostIsolatedCellInRim(const std::vector<CellData*>& candidates,
                                                 const std::vector<CellData*>& rim) {
    // Rebuilt on each call, so cells filled by earlier picks count as occupied.
    std::set<std::pair<int, int>> occupied;
    for (const CellData* d : rim)
        if (d->HasElement()) occupied.insert(Key(d->coordinates));
    std::vector<CellData*> kept;
    int best = 0;
    for (CellData* candidate : candidates) {
        const glm::ivec2 at = candidate->coordinates;
        int count = 0;
        const CubeIndex centre = CubeIndex::OfLayout(at.x, at.y);
        for (const CubeIndex& d : HexaFormulas::CubeDirections()) {
            const CubeIndex n = centre + d;
            count += occupied.count(Key(glm::ivec2(n.Column(), n.Row()))) ? 1 : 0;
        }
        // The empty test lets the first candidate set best, whose starting 0 would otherwise beat
        // any count above it.
        if (kept.empty() || count < best) {
            kept.assign(1, candidate);
            best = count;
        } else if (count == best) {
            kept.push_back(candidate);
        }
    }
    if (kept.empty()) return nullptr;
    return kept[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(kept.size())))];
}

// Fills the cells in place and returns the same vector. Ring k around the source cell draws from
// pool k - 1, so ring 1 uses the first pool.
std::vector<CellData>& RimsPoolsSO::RandomFill(std::vector<CellData>& cellsData) const {
    auto centreIt = std::find_if(cellsData.begin(), cellsData.end(), IsSourceEntry);
    if (centreIt == cellsData.end()) {
        engine::Debug::LogError("No crystal center cell found in the provided layout data!");
        return cellsData;
    }
    const CellData centre = *centreIt;
    for (int k = 1; k <= static_cast<int>(RimElementsPools.size()); ++k) {
        std::vector<CellData*> rim = GetRimCells(cellsData, centre, k);
        // A ring with no usable cells ends the whole fill, while a ring that already has enough is
        // only skipped.
        if (rim.empty()) break;
        const RimPool& pool = RimElementsPools[static_cast<size_t>(k - 1)];
        // Elements already in the layout count towards the target: with a target of 4 and 1
        // present, at most 3 are added.
        int filled = static_cast<int>(std::count_if(
            rim.begin(), rim.end(), [](const CellData* d) { return d->HasElement(); }));
        if (filled >= pool.filledCellsAmount) continue;
        std::vector<CellData*> candidates;
        for (CellData* d : rim)
            if (!d->HasElement()) candidates.push_back(d);
        if (candidates.empty()) continue;
        // Drawing from a copy uses each entry at most once per ring and leaves the pool whole for
        // the next fill.
        std::vector<CellObjectElement> copy = pool.elementsPool;
        while (!candidates.empty()) {
            CellData* cell = PickMostIsolatedCellInRim(candidates, rim);
            if (!cell) break;
            // Dropping the pick on each pass ends the loop even when the copy runs out before the
            // target is met.
            std::erase(candidates, cell);
            if (!copy.empty()) {
                const int j = engine::Random::Range(0, static_cast<int>(copy.size()));
                cell->element = copy[static_cast<size_t>(j)];
                copy.erase(copy.begin() + j);
                cell->cellState = CellState::Filled;
                ++filled;
            }
            if (filled >= pool.filledCellsAmount) break;
        }
    }
    return cellsData;
}

}  // namespace game
