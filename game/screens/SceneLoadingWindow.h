#pragma once
// Covers the screen while the game boots.
#include "game/ui/Window.h"

namespace game {

class SceneLoadingWindow : public Window {};

}  // namespace game
