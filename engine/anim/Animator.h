#pragma once
// Plays an AnimatorController on its object: one current state, its time, the parameter values.
// Every frame (Stage::Update, after the components' Update, on the scaled delta) the state's time
// advances by delta x speed x the state's speed; the playing clip's events between the old and
// the new time go to the object's IAnimationEventListener components (a looping clip's events once
// per loop); then one transition may switch the state, which starts at time 0 and raises
// stateEntered. Drawing code reads the current state and its normalized time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/IAnimationEventListener.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

struct AnimatorStateInfo {
    const AnimatorState* state = nullptr;  // null without a controller
    float normalizedTime = 0.0f;           // loops counted in the integer part
    float length = 0.0f;                   // of the clip, seconds

    bool IsName(const std::string& name) const;
    int shortNameHash() const { return state ? state->nameHash : 0; }
    const std::string& name() const;
    bool loop() const { return state && state->clip && state->clip->isLooping(); }
};

class Animator : public Component {
public:
    static int StringToHash(const std::string& name) {
        return AnimatorController::StringToHash(name);
    }

    // Starts over in the controller's default state with its parameters at their defaults.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    // Parameters by name or by StringToHash id. Setting one the controller does not have, or of
    // another type, logs a warning and changes nothing; reading one answers its type's zero.
    void SetTrigger(int id);
    void SetTrigger(const std::string& name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    void ResetTrigger(const std::string& name) { ResetTrigger(StringToHash(name)); }
    void SetBool(int id, bool value);
    void SetBool(const std::string& name, bool value) { SetBool(StringToHash(name), value); }
    bool GetBool(int id) const;
    bool GetBool(const std::string& name) const { return GetBool(StringToHash(name)); }
    void SetFloat(int id, float value);
    void SetFloat(const std::string& name, float value) { SetFloat(StringToHash(name), value); }
    float GetFloat(int id) const;
    float GetFloat(const std::string& name) const { return GetFloat(StringToHash(name)); }
    void SetInteger(int id, int value);
    void SetInteger(const std::string& name, int value) { SetInteger(StringToHash(name), value); }
    int GetInteger(int id) const;
    int GetInteger(const std::string& name) const { return GetInteger(StringToHash(name)); }

    // Jumps to a state at a normalized time (its events before that time do not fire).
    void Play(const std::string& stateName, float normalizedTime = 0.0f);

    float speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s; }

    AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
    // Raised with the new state's name whenever a state is entered (also by Play, not by
    // SetController).
    Event<const std::string&> stateEntered;

    // Advances by `deltaTime` seconds; the animator system calls it every frame.
    void Advance(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    Value* Find(int id, AnimatorControllerParameterType type, const char* op);
    const Value* Find(int id, AnimatorControllerParameterType type) const;
    bool ConditionsHold(const AnimatorStateTransition& t) const;
    void FireEvents(const AnimationClip& clip, float from, float to);
    void Enter(int state, float time);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Value> values_;  // one per controller parameter
    int state_ = -1;
    float time_ = 0.0f;  // seconds in the current state (not wrapped)
    float speed_ = 1.0f;
    uint64_t epoch_ = 0;  // bumped on every state change, so event dispatch sees one
    static constexpr size_t kListenersRoom = 8;
    std::vector<IAnimationEventListener*> listeners_;  // an event's listeners, kept between events
};

}  // namespace engine
