#pragma once
// Tween shortcuts for transforms. Each one is bound to its transform: Tweens::Kill(transform) finds
// it, and it dies quietly with the transform's object. Start values are read when the tween starts
// (after its delay), so a tween queued behind another continues from where that one ends.
#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

// Fast: the shortest way to the target angles (each axis turns at most 180 degrees).
// FastBeyond360: the target angles as written, so 360 on an axis turns once fully around.
enum class RotateMode { Fast, FastBeyond360 };

Tween DOMove(Transform& transform, const glm::vec3& endValue, float duration);
Tween DOLocalMove(Transform& transform, const glm::vec3& endValue, float duration);
Tween DOLocalMoveX(Transform& transform, float endValue, float duration);
Tween DOLocalMoveY(Transform& transform, float endValue, float duration);
Tween DOLocalMoveZ(Transform& transform, float endValue, float duration);

// Moves in a straight line to endValue (world space) while the height gains `numJumps` arcs of
// `jumpPower` each: y = line(p).y + jumpPower * 4 f (1 - f), f = fract(p * numJumps), p the eased
// progress. Lands exactly on endValue.
Tween DOJump(Transform& transform, const glm::vec3& endValue, float jumpPower, int numJumps,
             float duration);
// The same in the parent's space: endValue is a local position and the arcs rise along local y.
Tween DOLocalJump(Transform& transform, const glm::vec3& endValue, float jumpPower, int numJumps,
                  float duration);

Tween DOScale(Transform& transform, const glm::vec3& endValue, float duration);
Tween DOScale(Transform& transform, float endValue, float duration);

// Euler angles in degrees, world or local.
Tween DORotate(Transform& transform, const glm::vec3& endValue, float duration,
               RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& transform, const glm::vec3& endValue, float duration,
                    RotateMode mode = RotateMode::Fast);

// Punches: the value swings out by `punch` and back, decaying, and ends exactly where it started.
// offset(p) = punch * (1 - p) * w(p), w(p) = sin(pi * swings * p), the swings back past the start
// (w < 0) scaled by elasticity (0: never past the start, 1: as far as out). swings = vibrato *
// duration, at least 2: vibrato is how many swings a second. Position and rotation are local;
// rotation punches are Euler degrees on top of the start rotation.
Tween DOPunchPosition(Transform& transform, const glm::vec3& punch, float duration,
                      int vibrato = 10, float elasticity = 1.0f);
Tween DOPunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                   float elasticity = 1.0f);
Tween DOPunchRotation(Transform& transform, const glm::vec3& punch, float duration,
                      int vibrato = 10, float elasticity = 1.0f);

}  // namespace engine
