/*
 * Converts currencies to names and back; parsing compares with the very names that printing
 * returns, so the two directions cannot drift apart.
 */
#include "game/economy/CurrencyType.h"

namespace game {

const char* ToString(CurrencyType type) {
    switch (type) {
        case CurrencyType::Gold:
            return "Gold";
        case CurrencyType::Gems:
            return "Gems";
        case CurrencyType::Wood:
            return "Wood";
        case CurrencyType::Coin:
            return "Coin";
        case CurrencyType::Crystal:
            return "Crystal";
    }
    // Reached only by a value outside the enum, such as an unknown number cast to it.
    return "";
}

bool FromString(std::string_view text, CurrencyType& out) {
    for (CurrencyType t : kAllCurrencyTypes) {
        if (text == ToString(t)) {
            out = t;
            return true;
        }
    }
    // Without an exact, case-sensitive match, out keeps its old value.
    return false;
}

}  // namespace game
