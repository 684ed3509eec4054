#pragma once

namespace game {

// The screens' settings types and window templates.
void RegisterScreensContent();

}  // namespace game
