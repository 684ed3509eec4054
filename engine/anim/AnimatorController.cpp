/*
 * Builds the tables an animator plays from and looks entries up by name hash. States must be added
 * before the transitions that name them, because names are turned into indexes at once. Condition
 * parameters are kept as hashes and resolved only when an animator tests them.
 */
#include "engine/anim/AnimatorController.h"

#include <cstdint>
#include <stdexcept>

namespace engine {

int AnimatorController::StringToHash(const std::string& name) {
    // FNV-1a: stable across runs and builds, so ids may be kept in constants.
    uint32_t h = 2166136261u;
    // Taken as unsigned char so that bytes above 127 hash the same whether plain char is signed or
    // not.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    // The upper half of the range becomes negative, so an id below zero is valid, unlike an index.
    return static_cast<int>(h);
}

// The parameter name is not checked here: a misspelt one gives a condition that does not hold.
// Returns itself so calls can be chained.
AnimatorStateTransition& AnimatorStateTransition::When(const std::string& parameter,
                                                       AnimatorConditionMode mode,
                                                       float threshold) {
    conditions.push_back({AnimatorController::StringToHash(parameter), mode, threshold});
    return *this;
}

AnimatorStateTransition& AnimatorStateTransition::AtExitTime(float normalizedTime) {
    hasExitTime = true;
    exitTime = normalizedTime;
    return *this;
}

AnimatorControllerParameter& AnimatorController::AddParameter(
    const std::string& name, AnimatorControllerParameterType type) {
    AnimatorControllerParameter p;
    p.name = name;
    p.nameHash = StringToHash(name);
    p.type = type;
    parameters_.push_back(std::move(p));
    return parameters_.back();
}

AnimatorState& AnimatorController::AddState(const std::string& name,
                                            std::shared_ptr<const AnimationClip> clip,
                                            float speed) {
    states_.push_back({name, StringToHash(name), std::move(clip), speed});
    return states_.back();
}

AnimatorStateTransition& AnimatorController::AddTransition(const std::string& from,
                                                           const std::string& to) {
    // Both names are resolved before anything is appended, so a throw leaves the controller
    // unchanged.
    const int f = FindState(StringToHash(from));
    const int t = FindState(StringToHash(to));
    if (f < 0 || t < 0)
        throw std::invalid_argument("AnimatorController: no state named " + (f < 0 ? from : to));
    transitions_.push_back({});
    transitions_.back().from = f;
    transitions_.back().to = t;
    return transitions_.back();
}

AnimatorStateTransition& AnimatorController::AddAnyStateTransition(const std::string& to) {
    const int t = FindState(StringToHash(to));
    if (t < 0) throw std::invalid_argument("AnimatorController: no state named " + to);
    // from keeps its default of -1, the mark for any state.
    transitions_.push_back({});
    transitions_.back().to = t;
    return transitions_.back();
}

// The first match wins, so a later state with the same name is not reachable by name.
int AnimatorController::FindState(int nameHash) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].nameHash == nameHash) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(int nameHash) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].nameHash == nameHash) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
