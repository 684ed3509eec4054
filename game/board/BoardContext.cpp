/*
 * Looks up the live settings and flow state on each call and substitutes a fixed fallback when the
 * lookup yields nothing.
 */
#include "game/board/BoardContext.h"

#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/flow/GameFlowService.h"

namespace game::BoardContext {

std::shared_ptr<const BoardConfig> Settings() {
    // Built on first use and shared afterwards, so Settings never returns null.
    static const auto defaults = std::make_shared<const BoardConfig>();
    auto config = ConfigsData::Exists() ? ConfigsData::Board() : nullptr;
    if (config) return config;
    return defaults;
}

GameState State() {
    auto* flow = Service::TryGet<GameFlowService>();
    return flow ? flow->State : GameState::Preload;
}

}  // namespace game::BoardContext
