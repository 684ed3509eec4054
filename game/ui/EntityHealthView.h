#pragma once
// The root of a health bar over a troop, the enemy castle or a pulse element. The owner sets the
// separator and the style when it is initialised and drives the bar itself.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/ui/EntityHealthViewStyle.h"

namespace game {

class ProgressBar;

class EntityHealthView : public engine::Component {
public:
    engine::Ref<EntityHealthViewStyle> entityHealthViewStyle;
    float initialWidth = 0.0f;

    engine::Transform* LevelLabelParent() const;
    engine::SpriteRenderer* WidthRoot() const;
    game::ProgressBar* ProgressBar() const;

    // Below full health: shows the bar and gives it its first width.
    void UpdateView(float health01);
    void SetInitialWidth();
    void UpdateProgressBar();
    static void SetNewRectTransformValues(engine::Transform& t);
};

}  // namespace game
