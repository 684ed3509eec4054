#pragma once

namespace game {

// The dialog overlay, the speakers' portraits and the effects the dialogs name.
void RegisterNarrativeTemplates();

}  // namespace game
