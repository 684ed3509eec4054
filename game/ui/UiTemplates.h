#pragma once

namespace game {

// The templates of the window framework (the layer canvas) and of the feedback windows and views.
void RegisterUiTemplates();

}  // namespace game
