/*
 * Sweeps a needle over the sectors and keeps the multiplier it points at. Start shows the labels
 * and starts a looping tween, whose every step goes through UpdateRotation to turn the needle and
 * look up the sector.
 */
#include "game/screens/MultiplierRoulette.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace game {

void MultiplierRoulette::Start() {
    if (engine::GameObject* go = multiplier.get()) go->SetActive(true);
    StartRotating();
}

void MultiplierRoulette::OnDestroy() { KillAnimation(); }

void MultiplierRoulette::StartRotating() {
    // Killing the old tween first lets a second call restart the sweep instead of leaving two
    // tweens fighting over the needle.
    tween.Kill();
    // Also guards the division below; at the default speed of 0.75 a sweep takes 1 / 0.75, about
    // 1.33 seconds.
    if (speed <= 0.0f) return;
    engine::Ref<MultiplierRoulette> self(this);
    // One sweep of the unit range at `speed` units per second.
    tween = engine::Tweens::Float(0.0f, 1.0f, 1.0f / speed,
                                  [self](float v) {
                                      if (auto* r = self.get()) r->UpdateRotation(v);
                                  })
                .SetEase(rotateEase)
                .SetLoops(-1, rotateLoop)
                .SetTarget(*this);
}

void MultiplierRoulette::KillAnimation() { tween.Kill(); }

void MultiplierRoulette::UpdateRotation(float v) {
    currentRotationValueNormalized = v;
    if (engine::Transform* root = rotationRoot.get())
        root->SetLocalEulerAngles({0.0f, 0.0f, -(v - 0.5f) * totalAngleRange});
    try {
        // When the lookup throws, the assignment is skipped and the previous multiplier stays.
        _lastMultiplier = GetMultiplier();
    } catch (const std::logic_error& e) {
        // Sectors that leave a gap are an authoring slip; the needle keeps sweeping.
        engine::Debug::LogError(e.what());
    }
}

float MultiplierRoulette::GetMultiplier() const {
    float a = 0.0f;
    for (const RouletteSector& sector : sectors) {
        // Sector bounds are running sums of normalized widths. Three sectors of 15 in 45 end at
        // 1/3, 2/3 and 1, so 0.5 falls in the second. Epsilon absorbs rounding at the edges, and
        // on a shared edge the earlier sector wins.
        const float b = a + sector.angleRange / totalAngleRange;
        if (a - Epsilon <= currentRotationValueNormalized &&
            currentRotationValueNormalized <= b + Epsilon)
            return sector.multiplier;
        a = b;
    }
    throw std::logic_error(
        fmt::format("No roulette sector holds {0}", currentRotationValueNormalized));
}

void MultiplierRoulette::SetLastPerfectly() {
    if (sectors.empty()) return;
    float others = 0.0f;
    for (size_t i = 0; i + 1 < sectors.size(); ++i) others += sectors[i].angleRange;
    sectors.back().angleRange = totalAngleRange - others;
}

}  // namespace game
