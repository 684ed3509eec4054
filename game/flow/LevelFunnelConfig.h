#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/AssetReader.h"
#include "game/flow/LevelGroupData.h"

namespace game {

// A level-group template of the funnel: the template to spawn and the levels it plays. The data
// sits beside the template name so the funnel can be walked without building any object.
struct LevelGroupPrefab {
    std::string Template;
    std::shared_ptr<LevelGroupData> Data;

    int LevelsCount() const { return Data ? static_cast<int>(Data->LevelsData.size()) : 0; }
    void Read(const engine::AssetReader& r);
};

// The groups played once, in order, then the groups repeated forever.
class LevelFunnelData : public engine::ScriptableObject {
public:
    std::vector<LevelGroupPrefab> NonLoopedLevelGroups;
    std::vector<LevelGroupPrefab> LoopedLevelGroups;

    void Read(const engine::AssetReader& r);
};

class LevelFunnelConfig : public engine::ScriptableObject {
public:
    bool UseDebugLevelNo = false;
    int DebugLevelNo = 1;
    int SelectedFunnelId = 0;
    std::vector<std::shared_ptr<LevelFunnelData>> LevelFunnels;

    // The funnel in use; null (with an error) when SelectedFunnelId is outside the list.
    std::shared_ptr<LevelFunnelData> LevelFunnel() const;

    void Read(const engine::AssetReader& r);
};

}  // namespace game
