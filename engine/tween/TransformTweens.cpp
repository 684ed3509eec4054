/*
 * Animates transforms through small plugins that the shortcuts fill in and hand to MakeTweener.
 * Setup captures the start value and has to run before Apply, which writes the value for progress
 * u. Apply works from the stored start and end instead of adding to the last result, so repeated
 * or backward steps do not drift. The plugins hold a raw pointer, so the transform has to be alive
 * whenever either method runs.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/tween/detail/TweenFactory.h"
#include "engine/tween/detail/ValueTweens.h"

namespace engine {
namespace {

using detail::Blend;
using detail::MakeTweener;

// Serves both world and local moves; the local flag has to pick the same space for reading the
// start and writing the result.
struct MovePlugin {
    Transform* t;
    bool local;
    glm::vec3 start{0.0f};
    glm::vec3 end;

    void Setup() { start = local ? t->localPosition() : t->position(); }
    void Apply(float u, int increments) {
        glm::vec3 v = Blend(start, end, u);
        // Shifts the whole path by one full change per increment: from 2 to 5 with 2 increments, u
        // = 0.5 gives 3.5 + 6 = 9.5.
        if (increments != 0) v += (end - start) * static_cast<float>(increments);
        if (local) t->SetLocalPosition(v);
        else t->SetPosition(v);
    }
};

struct LocalAxisPlugin {
    Transform* t;
    int axis;
    float start = 0.0f;
    float end;

    void Setup() { start = t->localPosition()[axis]; }
    void Apply(float u, int increments) {
        // Reads the current position on each call and replaces one component, so tweens on the
        // other axes can run at the same time.
        glm::vec3 p = t->localPosition();
        p[axis] = Blend(start, end, u) + (end - start) * static_cast<float>(increments);
        t->SetLocalPosition(p);
    }
};

struct ScalePlugin {
    Transform* t;
    glm::vec3 start{1.0f};
    glm::vec3 end;

    void Setup() { start = t->localScale(); }
    void Apply(float u, int increments) {
        glm::vec3 v = Blend(start, end, u);
        if (increments != 0) v += (end - start) * static_cast<float>(increments);
        t->SetLocalScale(v);
    }
};

// Folds an angle into -180..180: 350 becomes -10 and -190 becomes 170. Exactly 180 or -180 keeps
// its sign.
float ShortestTurn(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180.0f) degrees -= 360.0f;
    if (degrees < -180.0f) degrees += 360.0f;
    return degrees;
}

struct RotatePlugin {
    Transform* t;
    bool local;
    RotateMode mode;
    glm::vec3 target;
    glm::vec3 start{0.0f};
    glm::vec3 end{0.0f};  // target angles, unwrapped from the start for the Fast mode

    void Setup() {
        start = local ? t->localEulerAngles() : t->eulerAngles();
        end = target;
        // From 350 to 10 the difference of -340 folds to 20, so end becomes 370 and the blend
        // crosses 360 instead of turning back. In the other mode end stays as written.
        if (mode == RotateMode::Fast)
            for (int i = 0; i < 3; ++i) end[i] = start[i] + ShortestTurn(target[i] - start[i]);
    }
    void Apply(float u, int increments) {
        glm::vec3 e = Blend(start, end, u);
        // Increments need the unwrapped end, since end - start is the real turn of one loop: 20 in
        // the example above, not -340.
        if (increments != 0) e += (end - start) * static_cast<float>(increments);
        else if (u >= 1.0f) e = target;  // the angles as asked for, not their unwrapped twin
        if (local) t->SetLocalEulerAngles(e);
        else t->SetEulerAngles(e);
    }
};

// A straight blend from start to end with arcs added to y alone.
struct JumpPlugin {
    Transform* t;
    glm::vec3 end;
    float power;
    int jumps;
    bool local = false;
    glm::vec3 start{0.0f};

    void Setup() { start = local ? t->localPosition() : t->position(); }
    void Apply(float u, int increments) {
        glm::vec3 v = Blend(start, end, u);
        if (increments != 0) v += (end - start) * static_cast<float>(increments);
        // An ease can take u outside 0..1; there the object follows the line without an arc.
        if (u > 0.0f && u < 1.0f) {
            const float phase = u * static_cast<float>(jumps);
            const float f = phase - std::floor(phase);
            // 4 f (1 - f) is 0 at both ends of an arc and 1 in its middle: with 2 jumps, u = 0.25
            // gives f = 0.5 and the full power.
            v.y += power * 4.0f * f * (1.0f - f);
        }
        if (local) t->SetLocalPosition(v);
        else t->SetPosition(v);
    }
};

enum class PunchKind { Position, Scale, Rotation };

// One plugin for three properties: kind decides which start field Setup fills and which setter
// Apply calls, so both have to branch alike.
struct PunchPlugin {
    Transform* t;
    PunchKind kind;
    glm::vec3 punch;
    float swings;
    float elasticity;
    glm::vec3 start{0.0f};
    glm::quat startRotation{1.0f, 0.0f, 0.0f, 0.0f};

    void Setup() {
        if (kind == PunchKind::Position) start = t->localPosition();
        else if (kind == PunchKind::Scale) start = t->localScale();
        else startRotation = t->localRotation();
    }
    // Increments are ignored because a punch ends where it began and has no change to add up.
    void Apply(float u, int /*increments*/) {
        glm::vec3 offset{0.0f};
        // At and beyond the ends the stored start is written back as it is, with no rounding from
        // the wave, also when an ease overshoots.
        const bool atRest = u <= 0.0f || u >= 1.0f;
        if (!atRest) {
            // With 2 swings, u = 0.25 gives w = 1 and an offset of 0.75 * punch. At u = 0.75 w is
            // -1, so an elasticity of 0.5 gives -0.125 * punch.
            float w = std::sin(std::numbers::pi_v<float> * swings * u);
            if (w < 0.0f) w *= elasticity;
            offset = punch * ((1.0f - u) * w);
        }
        switch (kind) {
            case PunchKind::Position:
                t->SetLocalPosition(atRest ? start : start + offset);
                break;
            case PunchKind::Scale:
                t->SetLocalScale(atRest ? start : start + offset);
                break;
            case PunchKind::Rotation:
                // The offset is on the right, so it turns about the axes of the start rotation,
                // not those of the parent.
                t->SetLocalRotation(atRest ? startRotation : startRotation * EulerToQuat(offset));
                break;
        }
    }
};

Tween Punch(Transform& t, PunchKind kind, const glm::vec3& punch, float duration, int vibrato,
            float elasticity) {
    // A whole number of swings lets the sine finish on a zero crossing: vibrato 10 over 0.25 gives
    // 2.5, floored to 2. Shorter or negative durations also end up at 2.
    const float swings =
        std::max(2.0f, std::floor(static_cast<float>(vibrato) * std::max(duration, 0.0f)));
    return MakeTweener(PunchPlugin{&t, kind, punch, swings, std::clamp(elasticity, 0.0f, 1.0f)},
                       duration, &t);
}

}  // namespace

Tween DOMove(Transform& t, const glm::vec3& end, float duration) {
    // The empty braces only fill the place of start, which Setup overwrites.
    return MakeTweener(MovePlugin{&t, false, {}, end}, duration, &t);
}
Tween DOLocalMove(Transform& t, const glm::vec3& end, float duration) {
    return MakeTweener(MovePlugin{&t, true, {}, end}, duration, &t);
}
Tween DOLocalMoveX(Transform& t, float end, float duration) {
    // The number after the transform is the component index, 0 for x, 1 for y and 2 for z.
    return MakeTweener(LocalAxisPlugin{&t, 0, 0.0f, end}, duration, &t);
}
Tween DOLocalMoveY(Transform& t, float end, float duration) {
    return MakeTweener(LocalAxisPlugin{&t, 1, 0.0f, end}, duration, &t);
}
Tween DOLocalMoveZ(Transform& t, float end, float duration) {
    return MakeTweener(LocalAxisPlugin{&t, 2, 0.0f, end}, duration, &t);
}

Tween DOJump(Transform& t, const glm::vec3& end, float jumpPower, int numJumps, float duration) {
    // Zero or negative jump counts become a single arc. The local flag is left at its default, so
    // this one works in world space.
    return MakeTweener(JumpPlugin{&t, end, jumpPower, std::max(numJumps, 1)}, duration, &t);
}
Tween DOLocalJump(Transform& t, const glm::vec3& end, float jumpPower, int numJumps,
                  float duration) {
    return MakeTweener(JumpPlugin{&t, end, jumpPower, std::max(numJumps, 1), true}, duration, &t);
}

Tween DOScale(Transform& t, const glm::vec3& end, float duration) {
    return MakeTweener(ScalePlugin{&t, {}, end}, duration, &t);
}
Tween DOScale(Transform& t, float end, float duration) {
    // Spreads one number over the three axes for a uniform scale.
    return DOScale(t, glm::vec3(end), duration);
}

Tween DORotate(Transform& t, const glm::vec3& end, float duration, RotateMode mode) {
    // The angles go into target, not end; Setup derives end from them once the start is known.
    return MakeTweener(RotatePlugin{&t, false, mode, end}, duration, &t);
}
Tween DOLocalRotate(Transform& t, const glm::vec3& end, float duration, RotateMode mode) {
    return MakeTweener(RotatePlugin{&t, true, mode, end}, duration, &t);
}

Tween DOPunchPosition(Transform& t, const glm::vec3& punch, float duration, int vibrato,
                      float elasticity) {
    // The three punches differ only in kind; Punch works out the swings and clamps the elasticity
    // for all of them.
    return Punch(t, PunchKind::Position, punch, duration, vibrato, elasticity);
}
Tween DOPunchScale(Transform& t, const glm::vec3& punch, float duration, int vibrato,
                   float elasticity) {
    return Punch(t, PunchKind::Scale, punch, duration, vibrato, elasticity);
}
Tween DOPunchRotation(Transform& t, const glm::vec3& punch, float duration, int vibrato,
                      float elasticity) {
    return Punch(t, PunchKind::Rotation, punch, duration, vibrato, elasticity);
}

}  // namespace engine
