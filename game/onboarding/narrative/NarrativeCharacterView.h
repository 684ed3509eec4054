#pragma once
// One speaker slot of the dialog overlay: the portrait under PrefabParent slides between the hidden
// (SlideStart) and the shown (SlideEnd) mark, shakes and turns.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace game {

class NarrativeCharacterView : public engine::Component {
public:
    engine::Ref<engine::RectTransform> SlideStart;
    engine::Ref<engine::RectTransform> SlideEnd;
    engine::Ref<engine::RectTransform> PrefabParent;
    std::string CurrentCharacter;  // template of the portrait last set; "" for none

    // Removes the portrait and puts the slot back at its hidden mark, unturned. The slot then
    // shows nobody, so CurrentCharacter is cleared too: a dialog's first change of speakers must
    // not take a portrait of the last dialog for one still on screen.
    void Init();
    // Replaces the portrait by a new one of `visual` ("" leaves none).
    void SetCharacter(const std::string& visual);
    void SlideIn(float duration);
    void SlideOut(float duration);
    void Shake(float duration);
    void StartRotate(float duration);
    void EndRotate(float duration);

    engine::Ref<engine::GameObject> currentVisual() const { return _currentVisual; }
    const engine::Tween& currentTween() const { return _currentTween; }

private:
    void CompleteTween();
    void DestroyVisual();

    engine::Ref<engine::GameObject> _currentVisual;
    engine::Tween _currentTween;
};

}  // namespace game
