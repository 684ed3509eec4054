#pragma once
// The details panel of the hero window: name, description, special skill, level, stat lines, the
// live preview, the upgrade button with its price and the equip button.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/HeroAnimDisplay.h"
#include "game/economy/HeroData.h"

namespace game {

class HeroDetailsView : public engine::Component {
public:
    engine::Ref<engine::Transform> statsContainer;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> specialSkillNameText;
    engine::Ref<engine::Text> specialSkillDescriptionText;
    engine::Ref<engine::Image> specialSkillIcon;
    std::string heroAnimDisplayPrefab;  // template of the HeroAnimDisplay preview
    engine::Ref<engine::RectTransform> upgradeFxSpawnPos;
    engine::Ref<engine::Text> upgradeLabelText;
    engine::Ref<engine::Text> upgradeCostText;
    engine::Ref<engine::RawImage> icon;
    engine::Ref<engine::GameObject> badge;
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<engine::Button> equipButton;
    std::string cardStatViewPrefab;  // template of a StatView

    void Setup(std::shared_ptr<HeroData> heroData);
    // Drops the preview; the next Setup makes a new one.
    void Close();
    void OnUpgradeButtonClick();
    void OnEquipButtonClick();

    const std::shared_ptr<HeroData>& heroData() const { return _heroData; }
    HeroAnimDisplay* heroAnimDisplay() const { return _heroAnimDisplay.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetupStats(int level);
    void PlayUpgradeFx();
    void Punch();

    std::shared_ptr<HeroData> _heroData;
    engine::Ref<HeroAnimDisplay> _heroAnimDisplay;
    engine::EventHandle _walletHandle;
};

}  // namespace game
