#pragma once
// The templates of the meta features' screens: the leaderboard, the quest list and the lootbox
// slots, drawn from sprite-table shapes and text.

namespace game {

void RegisterLeaderboardTemplates();
void RegisterQuestTemplates();
void RegisterLootboxTemplates();

}  // namespace game
