#pragma once

namespace game {

// The tutorial's windows: the overlay, the guided tap and drag pop-ups and the lesson pop-ups.
void RegisterTutorialTemplates();

}  // namespace game
