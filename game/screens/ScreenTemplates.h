#pragma once

namespace game {

// The window templates of the screens, by group (each registers under its window type's name).
void RegisterHudTemplates();
void RegisterResultTemplates();
void RegisterLobbyTemplates();
void RegisterShopTemplates();
// The upgrade card "UpgradeView" (a definition with every stat of its level).
void RegisterUpgradeTemplates();

}  // namespace game
