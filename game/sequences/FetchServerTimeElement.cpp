/*
 * Hands back the time service's own fetch task, so the element ends when that does.
 */
#include "game/sequences/FetchServerTimeElement.h"

#include "game/core/Service.h"
#include "game/platform/ServerTimeService.h"

namespace game {

engine::Task<> FetchServerTimeElement::Execute() { return Service::ServerTime().FetchTime(); }

}  // namespace game
