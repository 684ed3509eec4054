#pragma once

namespace game {

// The kinds of dialog step, as the dialog editor lists them.
enum class NarrativeStepEnum {
    Text = 0,
    SlideIn = 1,
    SlideOut = 2,
    SlideBoth = 3,
    Rotate = 4,
    Flash = 5,
    FX = 6,
    Shake = 7
};

}  // namespace game
