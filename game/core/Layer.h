#pragma once

namespace game {

// The engine layers the game names.
enum class Layer { Default = 0, Ui = 5 };

// The bit of each layer, for raycast masks.
struct LayerMasks {
    static constexpr int Default = 1;
    static constexpr int Ui = 32;
};

}  // namespace game
