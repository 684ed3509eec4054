#pragma once

namespace game {

// The tutorial's settings types and window templates.
void RegisterTutorialContent();

}  // namespace game
