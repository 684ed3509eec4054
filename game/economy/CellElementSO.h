#pragma once
#include "game/economy/UpgradeData.h"

namespace game {

// A board element definition (buildings, pulse nodes, deposits). Upgradeable like troops; the
// element's own settings join it with the cell model.
class CellElementSO : public UpgradeData {
public:
    static constexpr const char* FullTypeName = "CellElementSO";

    void Read(const engine::AssetReader& r) { UpgradeData::Read(r); }
};

}  // namespace game
