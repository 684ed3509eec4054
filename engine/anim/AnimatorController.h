#pragma once
// The shared description of an animator: its parameters, its states (each playing one clip at a
// speed) and the transitions between them. The first state added is the default one. Several
// animators may share one controller; each keeps its own parameter values and time.
//
// Transitions switch at once (there is no blending). One is taken per update, checked after the
// state's time has advanced: transitions from any state first, then the current state's own, each
// group in the order added. A transition is taken when all its conditions hold and, if it has an
// exit time, the state's normalized time has reached it (exit time 1: the clip's end). Triggers
// its conditions read are used up by taking it.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorControllerParameter {
    std::string name;
    int nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    int parameterHash = 0;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1.0f;
};

class AnimatorStateTransition {
public:
    int from = -1;  // -1: any state
    int to = 0;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    // Whether a transition from any state may lead back into the state it comes from.
    bool canTransitionToSelf = false;
    std::vector<AnimatorCondition> conditions;

    AnimatorStateTransition& When(const std::string& parameter, AnimatorConditionMode mode,
                                  float threshold = 0.0f);
    AnimatorStateTransition& AtExitTime(float normalizedTime = 1.0f);
};

class AnimatorController {
public:
    static int StringToHash(const std::string& name);

    AnimatorControllerParameter& AddParameter(const std::string& name,
                                              AnimatorControllerParameterType type);
    AnimatorState& AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip,
                            float speed = 1.0f);
    // Throws std::invalid_argument for a state name that was not added.
    AnimatorStateTransition& AddTransition(const std::string& from, const std::string& to);
    AnimatorStateTransition& AddAnyStateTransition(const std::string& to);

    // References handed out by the Add operations stay valid as more are added.
    const std::deque<AnimatorControllerParameter>& parameters() const { return parameters_; }
    const std::deque<AnimatorState>& states() const { return states_; }
    const std::deque<AnimatorStateTransition>& transitions() const { return transitions_; }
    // Index of the state or parameter with this name hash, or -1.
    int FindState(int nameHash) const;
    int FindParameter(int nameHash) const;

private:
    std::deque<AnimatorControllerParameter> parameters_;
    std::deque<AnimatorState> states_;
    std::deque<AnimatorStateTransition> transitions_;
};

}  // namespace engine
