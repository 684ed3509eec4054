/*
 * Supplies the sample set's settings and registers the set. When the asset is missing it only logs
 * a warning and still registers, so QuestsSettings() can return null.
 */
#include "game/meta/SampleQuestsPlacement.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace game {

SampleQuestsPlacement::SampleQuestsPlacement()
    : SampleQuestsPlacement(engine::Resources::Load<game::QuestsSettings>(SettingsPath)) {}

SampleQuestsPlacement::SampleQuestsPlacement(std::shared_ptr<game::QuestsSettings> settings)
    : _questsSettings(std::move(settings)) {
    if (!_questsSettings) engine::Debug::LogWarning(std::string("Asset not load: ") + SettingsPath);
    Register();
}

}  // namespace game
