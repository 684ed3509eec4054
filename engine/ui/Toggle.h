#pragma once
// An on/off switch; its graphic (the check mark) shows while on.
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return isOn_; }
    void SetIsOn(bool v);
    void SetIsOnWithoutNotify(bool v);
    Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* g);
    UiEvent<bool> onValueChanged;

    void OnPointerClick(PointerEventData& e) override;

private:
    void Show();
    bool isOn_ = true;
    Ref<Graphic> graphic_;
};

}  // namespace engine
