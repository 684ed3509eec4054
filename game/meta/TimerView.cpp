/*
 * Writes the time left until a stored end time, measured against the server clock. Setup stores
 * the end and Update recomputes the difference from scratch each time, so skipped frames cause no
 * drift.
 */
#include "game/meta/TimerView.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Service.h"
#include "game/core/tools/DataExtension.h"
#include "game/platform/ServerTimeService.h"

namespace game {

void TimerView::Setup(DateTime endTime) {
    _endTime = endTime;
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    // Writes the new time at once, so the text of an earlier end time doesn't linger until the
    // next frame.
    Update();
}

void TimerView::Update() {
    engine::Text* text = timerText.get();
    auto* clock = Service::TryGet<ServerTimeService>();
    if (!text || !clock) return;
    // Negative once the end has passed. The clamp comes before the narrowing to int, as an end
    // time still at MinValue can lie too far back to fit.
    const int64_t seconds =
        (_endTime.ticks - clock->ServerTimeUTC().ticks) / DateTimeUtils::TicksPerSecond;
    text->SetText(DataExtension::FormatOpeningTime(static_cast<int>(std::clamp<int64_t>(
        seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()))));
}

}  // namespace game
