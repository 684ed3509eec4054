#pragma once
// Collection pieces kept for later screens: a stat line with its gain, a progress bar of a card,
// a unit details pop-up and the drag settings of the collection. No screen uses them yet.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/resources/AssetReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/IStatGroup.h"
#include "game/ui/Window.h"

namespace game {

class CardStatView : public engine::Component {
public:
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> valueText;
    engine::Color upgradeColor{0.3f, 0.9f, 0.3f, 1.0f};

    void Setup(const IStatGroup& statGroup, int level, bool showDelta);
    void Setup(const std::string& icon, const std::string& value, const std::string& delta);
};

class CardProgressBar : public engine::Component {
public:
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Text> progressText;

    // A maximum of 0 shows an empty bar.
    void SetProgress(int current, int max);
    void SetProgress(float current, float max);

private:
    void SetFill(float fraction);
};

class UnitCardDetailsPopup : public Window {
public:
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> rarityImage;
    engine::Ref<engine::Button> upgradeButton;
    std::string cardStatViewPrefab;
    std::string upgradeFormat = "Upgrade{0}{1}{2}";
    std::string attackFormat = "ATK <color=orange>{0}</color>";
};

class CollectionUIConfig : public engine::ScriptableObject {
public:
    float MinThresholdToDetachCard = 0.0f;
    float FollowMouseSpeed = 0.0f;

    void Read(const engine::AssetReader& r) {
        r.Field("MinThresholdToDetachCard", MinThresholdToDetachCard);
        r.Field("FollowMouseSpeed", FollowMouseSpeed);
    }
};

}  // namespace game
