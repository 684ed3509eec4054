#pragma once
// A tween player for a UI element, set up in its template: steps of scale, position, fade, turn and
// punch, played one after another whenever the object is enabled (or on Play).
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Cancellation.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/resources/AssetReader.h"
#include "engine/task/Task.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"

namespace game {

enum class AnimationType {
    Scale = 0,
    Position = 1,
    Fade = 2,
    Rotate = 3,
    PunchScale = 4,
    PunchRotation = 5,
    PunchPosition = 6
};

// One step of a UIAnimation.
struct AnimatedProperties {
    game::AnimationType AnimationType = AnimationType::Scale;
    engine::Ease EaseType = engine::Ease::Linear;
    int LoopCount = 0;
    float LoopDelay = 0.0f;
    engine::LoopType LoopType = engine::LoopType::Restart;
    glm::vec3 positionStart{0.0f};
    glm::vec3 scaleStart{0.0f};
    glm::vec3 startRotation{0.0f};
    float fadeStart = 0.0f;
    glm::vec3 punchScaleStart{0.0f};
    glm::vec3 punchPositionStart{0.0f};
    glm::vec3 punchRotationStart{0.0f};
    glm::vec3 scaleEnd{0.0f};
    glm::vec3 positionEnd{0.0f};
    float fadeEnd = 0.0f;
    glm::vec3 endRotation{0.0f};
    glm::vec3 punchScaleEnd{0.0f};
    glm::vec3 punchPositionEnd{0.0f};
    glm::vec3 punchRotationEnd{0.0f};
    bool useShortestRotation = false;
    float punchScaleElasticity = 1.0f;
    int punchScaleVibration = 10;
    float punchRotationElasticity = 1.0f;
    int punchRotationVibration = 10;
    float punchPositionElasticity = 1.0f;
    int punchPositionVibration = 10;

    void Read(const engine::AssetReader& r);
};

// Kept with the steps; it holds nothing and nothing uses it.
struct PunchSettings {};

class UIAnimation : public engine::Component {
public:
    bool PlayOnEnable = true;
    float Delay = 0.0f;     // seconds before the sequence starts
    float Duration = 1.0f;  // seconds of each step
    bool IgnoreTimeScale = false;
    std::vector<AnimatedProperties> Animations;
    engine::Ref<engine::RectTransform> rect;  // taken from the object when empty
    engine::Event<> OnStart;
    // Raised Delay + Duration seconds of game time after Play, loops not counted.
    engine::Event<> OnComplete;
    engine::Sequence sequence;

    void Play();
    // The same as being disabled: the sequence dies and OnComplete never comes.
    void ForceDisable();

    bool IsWaitingToComplete() const { return WaitAndTrigger != nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Task<> CompleteLater(engine::CancellationToken token, float seconds);
    void StopCompletion();

    // The running completion timer: cancelled to stop it.
    std::unique_ptr<engine::CancellationTokenSource> WaitAndTrigger;
};

}  // namespace game
