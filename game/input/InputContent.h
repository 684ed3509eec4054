#pragma once

namespace game {

// The input subsystem's settings types (camera and joystick) and its templates (the joystick
// window, the main camera handler).
void RegisterInputAssetTypes();
void RegisterInputTemplates();

}  // namespace game
