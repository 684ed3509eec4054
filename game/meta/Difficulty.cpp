/*
 * Converts difficulties to names and back; parsing compares with ToString's own results, so
 * matching is exact and case-sensitive.
 */
#include "game/meta/Difficulty.h"

namespace game {

const char* ToString(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy:
            return "Easy";
        case Difficulty::Medium:
            return "Medium";
        case Difficulty::Hard:
            return "Hard";
    }
    return "Unknown";
}

bool FromString(std::string_view text, Difficulty& out) {
    for (Difficulty d : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
        if (text == ToString(d)) {
            out = d;
            return true;
        }
    }
    // On failure out keeps its previous value.
    return false;
}

}  // namespace game
