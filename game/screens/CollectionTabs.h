#pragma once
// The collection's tab helpers: a tab button with its two looks, and a tab page whose cards pop
// in from nothing each time the page is shown.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {

enum class CollectionTabType { None = 0, Units = 1, Modules = 2 };

class CollectionTabButton : public engine::Component {
public:
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::GameObject> SelectedState;
    engine::Ref<engine::GameObject> DeSelectedState;
    CollectionTabType TabType = CollectionTabType::None;

    void SetSelected(bool isSelected);
};

class CollectionTabContainer : public engine::Component {
public:
    CollectionTabType TabType = CollectionTabType::None;
    engine::Ref<engine::Transform> CardsContainer;
    engine::Ref<engine::ScrollRect> _scrollRect;
    float animationDuration = 0.25f;
    engine::Ease animationEase = engine::Ease::InOutQuad;

protected:
    // Back to the top; every active card grows from scale 0, all together.
    void OnEnable() override;
};

class CollectionTabbedView : public engine::Component {
public:
    engine::Ref<engine::RectTransform> background;
    engine::RectTransform* Background() const { return background.get(); }
};

}  // namespace game
