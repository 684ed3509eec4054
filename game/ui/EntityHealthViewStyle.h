#pragma once
// Colours a health bar by team (one style set per team number) and lays out its width.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace game {

class EntityHealthViewSeparator;
class ProgressBar;

struct ProgressBarStyleSet {
    engine::Color32 colorBarLeft;
    engine::Color32 colorBarRight;
    engine::Color32 colorBack;
    engine::Color32 levelLabelColor;
};

class EntityHealthViewStyle : public engine::Component {
public:
    static constexpr float DefaultColliderWidth = 3.4f;
    static constexpr float DefaultProgressBarWidth = 2.3f;

    std::vector<ProgressBarStyleSet> progressBarStyleSets;
    engine::Ref<engine::SpriteRenderer> fillImage;
    std::vector<engine::Ref<engine::SpriteRenderer>> backImages;
    engine::Ref<engine::Text> levelLabel;
    engine::Ref<engine::SpriteRenderer> widthRoot;
    engine::Ref<engine::SpriteRenderer> fillRoot;
    engine::Ref<engine::Transform> levelLabelParent;
    engine::Ref<engine::SpriteRenderer> levelLabelBack;
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<EntityHealthViewSeparator> entityHealthViewSeparator;

    // Team number: 0 the player, 1 the enemy. An index without a style set changes nothing.
    void ApplyStyle(int index);
    void SetWidth(float w);

    struct Bounds {
        glm::vec3 center;
        glm::vec3 extents;
    };
    // From the leftmost left edge to the rightmost right edge; 0 for none.
    static float CalculateHorizontalDistance(const std::vector<Bounds>& colliders);
};

}  // namespace game
