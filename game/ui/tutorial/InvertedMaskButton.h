#pragma once
// The tap target over a tutorial hole. Its own handlers do nothing: the overlay listens to the
// button's click and passes the tap on to the highlighted button.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"

namespace game {

class InvertedMaskButton : public engine::Component,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler {
public:
    engine::Ref<engine::Button> _button;

    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData&) override {}

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
