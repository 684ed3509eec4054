#pragma once

namespace game {

// The templates of the window framework itself (the layer canvas).
void RegisterUiTemplates();

}  // namespace game
