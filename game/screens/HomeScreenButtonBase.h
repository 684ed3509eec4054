#pragma once
// One tab of the home screen's bottom row. A selected tab opens its own window, a deselected one
// closes it; a locked tab shows only its locked look.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class HomeScreenButtonBase : public engine::Component {
public:
    engine::Ref<engine::Button> _button;
    bool _isDefault = false;
    engine::Ref<engine::GameObject> _lockedState;
    engine::Ref<engine::GameObject> _selectedState;
    engine::Ref<engine::GameObject> _deSelectedState;
    engine::Event<HomeScreenButtonBase&> OnSelected;

    bool IsDefault() const { return _isDefault; }
    bool IsSelected() const { return _isSelected; }

    virtual bool IsUnlocked() const = 0;
    virtual void OnSelectAction() = 0;
    virtual void OnDeSelectAction() = 0;

    void UpdateState(bool isSelected);
    void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _isSelected = false;
};

}  // namespace game
