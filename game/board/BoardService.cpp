/*
 * Holds the saved record of the board, one entry per cell plus a count of purchased nodes, and
 * passes frame updates to the current board. The constructor registers the service for saving; the
 * property table exposes the two fields, and the fill and validate methods reset or bound them by
 * name. During play UpdateCellSaves rebuilds the whole record or replaces one entry, with
 * GetCellSave turning each cell into its saved form.
 */
#include "game/board/BoardService.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/board/Board.h"
#include "game/board/BuildingElement.h"
#include "game/board/Cell.h"
#include "game/board/CellElement.h"
#include "game/board/PulseElement.h"
#include "game/board/ResourceElement.h"
#include "game/core/ConfigPath.h"
#include "game/core/Service.h"
#include "game/core/save/SaveService.h"
#include "game/core/save/SavedRange.h"
#include "game/flow/CellState.h"

namespace game {

BoardService::BoardService() { RegisterSaveable(); }

const SavePropertyTable& BoardService::SaveProperties() const {
    using namespace save_markers;
    static const SavePropertyTable table{
        SaveProperty::Field("NodePurchasedCount", &BoardService::NodePurchasedCount, S | I | V),
        SaveProperty::Field("CellSaves", &BoardService::CellSaves, S | I | V),
    };
    return table;
}

void BoardService::FillInitializableProperty(const SaveProperty& property) {
    if (property.Name() == "CellSaves") CellSaves.clear();
    else if (property.Name() == "NodePurchasedCount") NodePurchasedCount = 0;
}

void BoardService::ValidateProperty(const SaveProperty& property) {
    if (property.Name() == "NodePurchasedCount") {
        // The upper limit is one below the largest int, so adding one more purchase cannot
        // overflow.
        NodePurchasedCount =
            SavedRange::Clamp(SaveableName(), "NodePurchasedCount", NodePurchasedCount, 0,
                              std::numeric_limits<int32_t>::max() - 1);
        return;
    }
    if (property.Name() != "CellSaves") return;
    for (size_t k = 0; k < CellSaves.size(); ++k) {
        CellSaveData& s = CellSaves[k];
        const std::string entry = fmt::format("CellSaves[{0}].", k);
        const char* drop = "the saved board is dropped and a new board is built";
        // A wrong position or state has no sensible nearest value, so one bad entry discards the
        // whole list, whereas level and amount are merely clamped below.
        if (!SavedRange::Check(SaveableName(), entry + "QCoord", s.QCoord, -kMaxSavedCoordinate,
                               kMaxSavedCoordinate, drop) ||
            !SavedRange::Check(SaveableName(), entry + "RCoord", s.RCoord, -kMaxSavedCoordinate,
                               kMaxSavedCoordinate, drop) ||
            !SavedRange::Check(SaveableName(), entry + "CellState", s.CellState, 0,
                               static_cast<int32_t>(CellState::Hole), drop)) {
            CellSaves.clear();
            // Must leave at once, since clearing the list invalidates s and the loop's entry.
            return;
        }
        s.Level = SavedRange::Clamp(SaveableName(), entry + "Level", s.Level, 0,
                                    std::numeric_limits<int32_t>::max() - 1);
        s.ResourceAmount = SavedRange::Clamp(SaveableName(), entry + "ResourceAmount",
                                             s.ResourceAmount, 0, kMaxSavedResourceAmount);
    }
}

void BoardService::OnUpdate() {
    if (Board* board = _board.get()) board->OnUpdate(engine::Time::deltaTime);
}

void BoardService::AssignBoardmanager(Board* board) { _board = engine::Ref<Board>(board); }

void BoardService::ResetBoardSave() {
    NodePurchasedCount = 0;
    CellSaves.clear();
}

// A null cell rebuilds every entry from the board; otherwise only the entry at index is replaced.
// An index outside the list changes nothing, yet the game is still saved when canSave is set.
void BoardService::UpdateCellSaves(const Cell* cell, int index, bool canSave) {
    engine::Debug::Log("UpdateCellSaves");
    if (!cell) {
        // Without a board there is nothing to rebuild from: the record of the level stays as it
        // is rather than being wiped.
        if (Board* board = _board.get()) {
            std::vector<CellSaveData> saves;
            for (const auto& [key, ref] : board->Grid())
                if (const Cell* c = ref.get()) saves.push_back(GetCellSave(*c));
            // Replaced only once the new list is complete.
            CellSaves = std::move(saves);
        }
    } else if (index >= 0 && static_cast<size_t>(index) < CellSaves.size()) {
        CellSaves[static_cast<size_t>(index)] = GetCellSave(*cell);
    }
    if (canSave) Service::Save().SaveGame(SaveNames::DefaultSave);
}

BoardService::CellSaveData BoardService::GetCellSave(const Cell& cell) const {
    CellSaveData data;
    // Two cube coordinates are enough, as the third is minus their sum.
    data.QCoord = cell.CubeIndex.x;
    data.RCoord = cell.CubeIndex.y;
    data.IsLocked = cell.IsLocked;
    data.CellState = static_cast<int32_t>(cell.CellState);
    const CellElement* element = cell.CellElement.get();
    // An empty cell keeps the default element name, level and amount.
    if (!element) return data;
    if (element->ElementData) data.CellElement = element->ElementData->name;
    if (const auto* building = dynamic_cast<const BuildingElement*>(element)) {
        data.Level = building->Level;
    } else if (const auto* node = dynamic_cast<const PulseElement*>(element)) {
        // A source is always recorded at level 0, whatever its current level.
        data.Level = node->IsSource ? 0 : node->Level;
    } else if (const auto* deposit = dynamic_cast<const ResourceElement*>(element)) {
        // Whole units only, so 12.7 is saved as 12. The clamp is done in double because casting a
        // value outside the int range is undefined.
        const double amount = std::floor(static_cast<double>(deposit->CurrentResourceAmount));
        data.ResourceAmount = static_cast<int32_t>(std::clamp(amount, 0.0, 2147483647.0));
    }
    return data;
}

}  // namespace game
