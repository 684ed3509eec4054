#pragma once
// A count-down to an end time on the server clock, rewritten every frame while shown.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/platform/DateTimeUtils.h"

namespace game {

class TimerView : public engine::Component {
public:
    engine::Ref<engine::Text> timerText;

    void Setup(DateTime endTime);

protected:
    void Update() override;

private:
    DateTime _endTime = DateTimeUtils::MinValue;
};

}  // namespace game
