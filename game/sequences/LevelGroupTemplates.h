#pragma once

namespace game {

// The level-group templates the level funnel names: the first level's group teaches, the rest
// play. Their levels come with the funnel entry that spawns them.
void RegisterLevelGroupTemplates();

}  // namespace game
