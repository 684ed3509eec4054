/*
 * Fills the level funnels and their settings from assets, then picks the funnel in use by its
 * place in the list.
 */
#include "game/flow/LevelFunnelConfig.h"

#include "engine/core/Log.h"

namespace game {

void LevelGroupPrefab::Read(const engine::AssetReader& r) {
    r.Field("Template", Template);
    r.Field("Data", Data);
}

void LevelFunnelData::Read(const engine::AssetReader& r) {
    r.Field("NonLoopedLevelGroups", NonLoopedLevelGroups);
    r.Field("LoopedLevelGroups", LoopedLevelGroups);
}

// SelectedFunnelId counts from 0: with two funnels, 0 and 1 pick one, while -1 or 2 logs an error
// and gives null, so a caller must test the result.
std::shared_ptr<LevelFunnelData> LevelFunnelConfig::LevelFunnel() const {
    if (SelectedFunnelId < 0 || static_cast<size_t>(SelectedFunnelId) >= LevelFunnels.size()) {
        engine::Debug::LogError(
            fmt::format("There is no level funnel with id {0}", SelectedFunnelId));
        return nullptr;
    }
    return LevelFunnels[static_cast<size_t>(SelectedFunnelId)];
}

void LevelFunnelConfig::Read(const engine::AssetReader& r) {
    r.Field("UseDebugLevelNo", UseDebugLevelNo);
    r.Field("DebugLevelNo", DebugLevelNo);
    r.Field("SelectedFunnelId", SelectedFunnelId);
    r.Field("LevelFunnels", LevelFunnels);
}

}  // namespace game
