#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/resources/AssetReader.h"
#include "game/flow/CellData.h"
#include "game/flow/CellInfo.h"

namespace game {

// The board of one level: its size, the camera size that shows it, and one entry per position,
// column-major (column c, row r at r + c * rows).
class BoardLayoutSO : public engine::ScriptableObject {
public:
    float CameraOrthoSize = 4.55f;
    glm::ivec2 BoardDimension{0, 0};  // x: columns, y: rows
    std::vector<CellInfo> CellInfoList;

    // One entry per position in list order: a hole without ground, else empty, or filled with
    // the forced element when it names a definition.
    std::vector<CellData> GenerateCellsData() const;
    const CellInfo* GetCellInfo(int x, int y) const;
    const CellInfo* GetCellInfo(int index) const;
    void OnBoardDimensionChanged() {}

    void Read(const engine::AssetReader& r);
};

}  // namespace game
