/*
 * Turns the stored list of positions into working cells for board generation and looks up single
 * positions by coordinates or by list index. Lookups return null when there is no such entry, so
 * callers must check the result.
 */
#include "game/flow/BoardLayoutSO.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace game {

std::vector<CellData> BoardLayoutSO::GenerateCellsData() const {
    std::vector<CellData> out;
    out.reserve(CellInfoList.size());
    for (const CellInfo& info : CellInfoList) {
        CellData data;
        data.coordinates = info.coordinates;
        data.cellState = info.hasGround ? CellState::Empty : CellState::Hole;
        // A forced element counts only on ground: a hole that names one stays a hole and gets no
        // element.
        if (info.hasGround && info.forcedElement.cellElement) {
            data.element = info.forcedElement;
            data.cellState = CellState::Filled;
        }
        out.push_back(std::move(data));
    }
    return out;
}

const CellInfo* BoardLayoutSO::GetCellInfo(int x, int y) const {
    if (x < 0 || x >= BoardDimension.x || y < 0 || y >= BoardDimension.y) {
        engine::Debug::LogWarning(fmt::format("Coordinates ({0}, {1}) are out of bounds.", x, y));
        return nullptr;
    }
    // Columns follow one another in the list: with 5 rows, column 2, row 3 is at 3 + 2 * 5 = 13.
    const long index = static_cast<long>(y) + static_cast<long>(x) * BoardDimension.y;
    // A list shorter than the board dimensions yields null here, without a warning.
    if (index >= static_cast<long>(CellInfoList.size())) return nullptr;
    // The pointer refers into CellInfoList, so it is valid only until the list is resized or
    // replaced.
    return &CellInfoList[static_cast<size_t>(index)];
}

const CellInfo* BoardLayoutSO::GetCellInfo(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= CellInfoList.size()) {
        engine::Debug::LogWarning(
            fmt::format("Index {0} is out of range for CellInfoList.", index));
        return nullptr;
    }
    return &CellInfoList[static_cast<size_t>(index)];
}

void BoardLayoutSO::Read(const engine::AssetReader& r) {
    r.Field("CameraOrthoSize", CameraOrthoSize);
    r.Field("BoardDimension", BoardDimension);
    r.Field("CellInfoList", CellInfoList);
}

}  // namespace game
