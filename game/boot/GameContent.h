#pragma once

namespace game {

// Registers everything the engine builds by name for this game: settings asset types, object
// templates and scenes. Call once before the first scene loads (again is harmless).
void RegisterGameContent();

}  // namespace game
