#pragma once
// The sample quest set, saved as "SampleQuestsPlacement" with the settings
// "Configs/Quests/SampleQuestsSettings". Nothing in the game creates one.
#include <memory>

#include "game/meta/QuestsPlacement.h"
#include "game/meta/QuestsSettings.h"

namespace game {

class SampleQuestsPlacement : public QuestsPlacement {
public:
    static constexpr const char* SettingsPath = "Configs/Quests/SampleQuestsSettings";

    // The settings are loaded before the set registers with the save, so a save applied to it
    // always finds them.
    SampleQuestsPlacement();
    explicit SampleQuestsPlacement(std::shared_ptr<game::QuestsSettings> settings);

    std::string SaveableName() const override { return "SampleQuestsPlacement"; }
    const game::QuestsSettings* QuestsSettings() const override { return _questsSettings.get(); }

private:
    std::shared_ptr<game::QuestsSettings> _questsSettings;
};

}  // namespace game
