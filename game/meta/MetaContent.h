#pragma once

namespace game {

// The meta features' settings types and templates, and the leaderboard tab's opener.
void RegisterMetaContent();

}  // namespace game
