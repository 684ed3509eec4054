#pragma once
// The screens' services plus the trusted clock (the device's, no fetch) for the meta features.
#include <cstdint>

#include "game/core/Service.h"
#include "game/platform/DateTimeUtils.h"
#include "game/platform/ServerTimeService.h"
#include "tests/game/screens/ScreensFixture.h"

namespace hexpulse::test {

class MetaFixture : public ScreensFixture {
protected:
    MetaFixture() { Add<game::ServerTimeService>(); }

    static game::DateTime Now() { return game::Service::ServerTime().ServerTimeUTC(); }
    static game::DateTime FromNow(int64_t seconds) {
        return game::DateTimeUtils::AddSeconds(Now(), seconds);
    }
};

}  // namespace hexpulse::test
