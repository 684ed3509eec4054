/*
 * Switches a tab between its locked, selected and deselected looks and runs its action on a
 * change; a click only raises OnSelected, and the listener decides which tabs to update.
 */
#include "game/screens/HomeScreenButtonBase.h"

namespace game {
namespace {
void Show(engine::Ref<engine::GameObject>& go, bool visible) {
    if (engine::GameObject* g = go.get()) g->SetActive(visible);
}
}  // namespace

void HomeScreenButtonBase::Awake() {
    if (engine::Button* b = _button.get()) b->onClick.AddListener([this] { OnClick(); }, this);
}

void HomeScreenButtonBase::OnDestroy() {
    if (engine::Button* b = _button.get()) b->onClick.RemoveOwner(this);
}

void HomeScreenButtonBase::UpdateState(bool isSelected) {
    if (!IsUnlocked()) {
        Show(_lockedState, true);
        Show(_selectedState, false);
        Show(_deSelectedState, false);
        return;
    }
    Show(_lockedState, false);
    Show(_deSelectedState, !isSelected);
    Show(_selectedState, isSelected);
    // The looks are refreshed on every call, the action runs only on a change, so tapping the
    // selected tab again doesn't reopen its window.
    if (isSelected == _isSelected) return;
    _isSelected = isSelected;
    if (isSelected) OnSelectAction();
    else OnDeSelectAction();
}

void HomeScreenButtonBase::OnClick() {
    if (IsUnlocked()) OnSelected.Invoke(*this);
}

}  // namespace game
