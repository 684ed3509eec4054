#pragma once
#include "game/debug/DDMContext.h"

namespace game {

// The commands of the debug menu's main page: the wallet page, win or lose the level, complete a
// wave, the console, clearing the preferences, starting any level, and the version.
class MainMenuContent {
public:
    static void Build(const DDMContext& context);

    // Completes the wave only in the battle phase of a wave that is not the level's last.
    static void WinWave();
};

}  // namespace game
