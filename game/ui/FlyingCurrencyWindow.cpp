/*
 * Sends a burst of icons of one currency from a point to a target and closes the window when the
 * last has landed. StartAnimation settles the icon count, target and template, then starts each
 * icon with its own delay and a shared arrival callback. That callback pays out, punches the
 * target and counts; the final count leads to Finish. Paths that can't fly anything after the
 * currency is accepted also go through Finish, so listeners are told.
 */
#include "game/ui/FlyingCurrencyWindow.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Templates.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/core/tools/VectorExtensions.h"
#include "game/economy/WalletConfig.h"
#include "game/ui/FlyingCurrencyObject.h"
#include "game/ui/ResourcesWindow.h"
#include "game/ui/UIService.h"

namespace game {

void FlyingCurrencyWindow::StartAnimation(CurrencyType currencyType, glm::vec2 startPosition,
                                          int amount, float spreadScale,
                                          std::function<void()> onObjectFlyComplete,
                                          float punchScalePower,
                                          engine::RectTransform* targetOverride, float totalFlyTime,
                                          float flyDelay) {
    // The time is stored in the field, so a later call that passes -1 uses it again.
    if (totalFlyTime != -1.0f) _totalFlyTime = totalFlyTime;
    auto entry =
        std::find_if(targetOverrides.begin(), targetOverrides.end(),
                     [&](const FlyingCurrencyData& d) { return d.CurrencyType == currencyType; });
    // A currency without an entry starts nothing: neither the callback nor OnAnimationFinished
    // runs.
    if (entry == targetOverrides.end()) return;

    _canvas = gameObject().GetComponentInParent<engine::Canvas>();
    std::shared_ptr<WalletConfig> wallet = ConfigsData::Exists() ? ConfigsData::Wallet() : nullptr;
    _amount = amount;
    // Without a wallet the count is 0, which leads to the early finish below.
    _amountToAnimate = wallet ? wallet->GetFlyingCurrencyAmount(amount) : 0;

    // The caller's target wins, then the entry's own; only gold and gems fall back to the
    // resources bar.
    engine::RectTransform* target = targetOverride ? targetOverride : entry->FlightTarget.get();
    if (!target && (currencyType == CurrencyType::Gold || currencyType == CurrencyType::Gems))
        target =
            Service::UI().TryGetWindow<ResourcesWindow>().GetFlyingCurrencyTarget(currencyType);

    const CurrencyData* data = wallet ? wallet->GetCurrencyData(currencyType) : nullptr;
    if (target && (!data || !engine::Templates::Has(data->FlyingPrefab)))
        engine::Debug::LogError(std::string("There is no flying icon for ") +
                                ToString(currencyType));
    // Nothing to fly (no target, no icon, or an amount that makes no icons): the fly-in ends now,
    // rather than leaving the window open and its listeners waiting.
    const int count = _amountToAnimate;
    if (!target || !data || !engine::Templates::Has(data->FlyingPrefab) || count <= 0) {
        // No icon was made, so onObjectFlyComplete is not called on this path.
        Finish();
        return;
    }

    // Turns canvas units into screen points: a deviation of 60 at a factor of 2 is a radius of
    // 120.
    const float scaleFactor = _canvas ? _canvas->scaleFactor() : 1.0f;
    // The deviation is divided by this, so a larger spreadScale packs the icons tighter: 2 turns
    // 60 into 30. Zero counts as 1 to avoid dividing by it.
    const float spread = spreadScale == 0.0f ? 1.0f : spreadScale;
    // One tally per fly-in: the window ends when every icon of it has arrived, whichever comes
    // last.
    auto arrived = std::make_shared<int>(0);
    // Icons can land after the window or the target is gone, so the callback holds references it
    // can test instead of plain pointers.
    engine::Ref<FlyingCurrencyWindow> self(this);
    engine::Ref<engine::RectTransform> targetRef(target);
    auto arrive = [self, targetRef, arrived, count, onObjectFlyComplete, punchScalePower] {
        if (onObjectFlyComplete) onObjectFlyComplete();
        if (punchScalePower > 0.0f)
            if (engine::RectTransform* t = targetRef.get()) {
                // Icons can land while the last punch still runs. Stopping it and restoring scale
                // 1 keeps the new punch from starting at a half-punched size and leaving the
                // target there.
                engine::DOKill(*t);
                t->SetLocalScale(glm::vec3(1.0f));
                engine::DOPunchScale(*t, glm::vec3(punchScalePower), 0.1f, 10, 1.0f);
            }
        // Each icon has its own copy of the callback, but the copies share one counter through the
        // pointer.
        if (++*arrived == count)
            if (FlyingCurrencyWindow* w = self.get()) w->Finish();
    };

    const glm::vec2 end0(target->position());
    for (int i = 0; i < count; ++i) {
        engine::Ref<engine::GameObject> go = engine::Instantiate(data->FlyingPrefab, target);
        FlyingCurrencyObject* icon = go ? go->GetComponent<FlyingCurrencyObject>() : nullptr;
        if (!icon) {
            engine::Debug::LogError("The flying icon " + data->FlyingPrefab +
                                    " has no FlyingCurrencyObject.");
            if (go) engine::Destroy(go.get());
            // An icon that can't be made still counts as arrived; otherwise the tally would never
            // reach count and the window would stay open. Its payout runs too.
            arrive();
            continue;
        }
        const glm::vec2 start = startPosition + VectorExtensions::InsideUnitCircle() *
                                                    (_prefabPositionDeviation / spread) *
                                                    scaleFactor;
        const glm::vec2 end = end0 + VectorExtensions::InsideUnitCircle() * (scaleFactor * 0.1f);
        // Departures are evenly spaced: 5 icons over 0.5 seconds leave at 0, 0.1, 0.2, 0.3 and
        // 0.4.
        icon->Play(start, end, _totalFlyTime / static_cast<float>(count) * static_cast<float>(i),
                   arrive, flyDelay);
    }
}

// A listener may destroy the window during the event, so it is closed only if it still exists.
void FlyingCurrencyWindow::Finish() {
    engine::Ref<FlyingCurrencyWindow> self(this);
    OnAnimationFinished.Invoke();
    if (self) Close();
}

}  // namespace game
