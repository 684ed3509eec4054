/*
 * Carries one fetched time together with whether it counts.
 */
#pragma once
#include "game/platform/DateTimeUtils.h"

namespace game {

struct TimeResult {
    bool IsValid = false;
    DateTime Time{};
};

}  // namespace game
