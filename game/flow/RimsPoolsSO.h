#pragma once
#include <optional>
#include <vector>

#include "engine/resources/AssetReader.h"
#include "game/economy/CellObjectElement.h"
#include "game/flow/CellData.h"

namespace game {

// The elements one ring around the crystal source may receive, each at most once per fill.
struct RimPool {
    int filledCellsAmount = 3;  // cells of the ring that should hold an element after the fill
    std::vector<CellObjectElement> elementsPool;

    void Read(const engine::AssetReader& r) {
        r.Field("filledCellsAmount", filledCellsAmount);
        r.Field("elementsPool", elementsPool);
    }
};

// Scatters elements over the rings around a layout's crystal source: entry i fills ring i + 1.
// The fill works on layout coordinates, so it is defined with the board's hex arithmetic
// (game/board/RimsPoolsSO.cpp).
class RimsPoolsSO : public engine::ScriptableObject {
public:
    std::vector<RimPool> RimElementsPools;

    // Fills the list in place and hands it back.
    std::vector<CellData>& RandomFill(std::vector<CellData>& cellsData) const;

    // The ring's entries at exactly k steps around the centre, in ring order, holes skipped.
    static std::vector<CellData*> GetRimCells(std::vector<CellData>& cellsData,
                                              const CellData& centre, int k);
    // One of the candidates with the fewest filled ring neighbours, drawn uniformly; null when
    // there are none.
    static CellData* PickMostIsolatedCellInRim(const std::vector<CellData*>& candidates,
                                               const std::vector<CellData*>& rim);

    void Read(const engine::AssetReader& r) { r.Field("RimElementsPools", RimElementsPools); }
};

}  // namespace game
