#pragma once
// The dialogs settings ("Configs/Tutorials/NarrativeGlobalConfig"): the template of the dialog
// overlay and every dialog of the game.
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/AssetReader.h"
#include "game/onboarding/narrative/NarrativeDialogConfig.h"

namespace game {

class NarrativeGlobalConfig : public engine::ScriptableObject {
public:
    std::string NarrativeViewPrefab;  // template name
    std::vector<std::shared_ptr<NarrativeDialogConfig>> Dialogs;

    void Read(const engine::AssetReader& r) {
        r.Field("NarrativeViewPrefab", NarrativeViewPrefab);
        r.Field("Dialogs", Dialogs);
    }
};

}  // namespace game
