/*
 * Registers the RewardConfig asset type under its name, then runs the template registration of
 * each screen group declared in ScreenTemplates.h.
 */
#include "game/screens/ScreensContent.h"

#include "engine/resources/AssetTypes.h"
#include "game/screens/RewardConfig.h"
#include "game/screens/ScreenTemplates.h"

namespace game {

void RegisterScreensContent() {
    engine::AssetTypes::Register<RewardConfig>("RewardConfig");
    RegisterHudTemplates();
    RegisterResultTemplates();
    RegisterLobbyTemplates();
    RegisterShopTemplates();
    RegisterUpgradeTemplates();
}

}  // namespace game
