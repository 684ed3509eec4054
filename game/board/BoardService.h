#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/IService.h"
#include "game/core/save/ISaveable.h"
#include "game/core/save/SaveCodec.h"

namespace game {

class Board;
class Cell;

// Holds the board of the running level, drives it every frame, and keeps the board's saved
// record: one entry per cell and the extender nodes bought in the run.
class BoardService : public IService, public ISaveable {
public:
    // One saved cell, member by member in this order.
    struct CellSaveData {
        int32_t QCoord = 0;  // cube x: the column
        int32_t RCoord = 0;  // cube y of the board's convention
        bool IsLocked = false;
        int32_t CellState = 0;
        std::optional<std::string> CellElement;  // asset name of the element, null for none
        int32_t Level = 0;
        int32_t ResourceAmount = 0;

        bool operator==(const CellSaveData&) const = default;

        static constexpr const char* SaveTypeName = "BoardService+CellSaveData";
        static constexpr bool SaveAsValueType = true;
        static auto SaveFields() {
            return std::make_tuple(SaveField("QCoord", &CellSaveData::QCoord),
                                   SaveField("RCoord", &CellSaveData::RCoord),
                                   SaveField("IsLocked", &CellSaveData::IsLocked),
                                   SaveField("CellState", &CellSaveData::CellState),
                                   SaveField("CellElement", &CellSaveData::CellElement),
                                   SaveField("Level", &CellSaveData::Level),
                                   SaveField("ResourceAmount", &CellSaveData::ResourceAmount));
        }
    };

    BoardService();

    void OnUpdate() override;
    void DeInit() override {}

    std::string SaveableName() const override { return "BoardService"; }
    const SavePropertyTable& SaveProperties() const override;
    void FillInitializableProperty(const SaveProperty& property) override;
    // Saved numbers stay ones the board can use: a count the next purchase can raise, cells with
    // a cell state and coordinates whose cube arithmetic cannot overflow (else a new board is
    // built), no negative levels or amounts, and amounts a float counts down exactly.
    void ValidateProperty(const SaveProperty& property) override;
    // The largest coordinate a saved cell may have; boards are far smaller.
    static constexpr int32_t kMaxSavedCoordinate = 1 << 16;
    // The most units a saved deposit may hold: every count below is exact in a float.
    static constexpr int32_t kMaxSavedResourceAmount = 1 << 24;

    // The board of the running level; null between levels or once it has been destroyed.
    Board* GetBoard() const { return _board.get(); }
    void AssignBoardmanager(Board* board);

    int32_t NodePurchasedCount = 0;
    std::vector<CellSaveData> CellSaves;

    bool HasSave() const { return !CellSaves.empty(); }
    // Clears the record; the file is written by whoever saves next.
    void ResetBoardSave();
    // cell null: rebuild from every cell of the board; else patch entry index. Then, when
    // canSave, write the save at once.
    void UpdateCellSaves(const Cell* cell, int index, bool canSave);
    CellSaveData GetCellSave(const Cell& cell) const;

private:
    engine::Ref<Board> _board;
};

}  // namespace game
