/*
 * Holds the references of an upgrade panel as public fields: a button, a badge, two transforms and
 * the texts for cost, level and stats. It adds no methods to Window, so nothing in the class fills
 * or reads them.
 */
#pragma once
// A one-building upgrade panel kept for later; nothing opens it.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/Window.h"

namespace game {

class SingleUpgradeWindow : public Window {
public:
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<engine::GameObject> badge;
    engine::Ref<engine::Transform> castleHolder;
    engine::Ref<engine::Text> upgradeText;
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Transform> upgradeFxSpawnPos;
    engine::Ref<engine::Text> attackStatText;
    engine::Ref<engine::Text> healthStatText;
};

}  // namespace game
