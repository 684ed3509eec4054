/*
 * Plays one controller state at a time. Advance moves the time on, fires the clip events in the
 * span just covered, then takes at most one transition through Enter. The setters only store
 * parameter values, which wait there until Advance tests them. Listeners called on the way may
 * change the state, swap the controller or destroy the animator, so epoch_ rises on every such
 * change of state or controller, and the code that called them compares it before going on.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/IAnimationEventListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// Gives name() something to return a reference to when there is no state.
const std::string kNoName;

const char* TypeName(AnimatorControllerParameterType t) {
    switch (t) {
        case AnimatorControllerParameterType::Float:
            return "float";
        case AnimatorControllerParameterType::Int:
            return "int";
        case AnimatorControllerParameterType::Bool:
            return "bool";
        case AnimatorControllerParameterType::Trigger:
            return "trigger";
    }
    return "?";
}
}  // namespace

bool AnimatorStateInfo::IsName(const std::string& n) const {
    return state && state->nameHash == AnimatorController::StringToHash(n);
}

const std::string& AnimatorStateInfo::name() const { return state ? state->name : kNoName; }

void Animator::OnEnable() { Application::Current().GetExtension<AnimatorSystem>().Add(this); }

// Find can return null, and then there is no list to leave.
void Animator::OnDisable() {
    if (auto* s = AnimatorSystem::Find()) s->Remove(this);
}

// Restarts from the new controller's defaults. The raised epoch_ stops an Advance or event
// dispatch that is still running on the old controller.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    state_ = -1;
    time_ = 0.0f;
    ++epoch_;
    if (!controller_) return;
    // Room for the object's event listeners now, not on the first event in the middle of a fight.
    if (listeners_.capacity() == 0) listeners_.reserve(kListenersRoom);
    // One value per parameter in the same order, so an index from FindParameter fits both lists.
    for (const auto& p : controller_->parameters())
        values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    // The first state is the starting one. It is set without Enter, so stateEntered is not invoked
    // for it.
    state_ = controller_->states().empty() ? -1 : 0;
}

// An unknown id or a parameter of another type gives a warning and null, so the setters then
// change nothing. The const overload returns null silently and the getters fall back to false or
// zero.
Animator::Value* Animator::Find(int id, AnimatorControllerParameterType type, const char* op) {
    const int i = controller_ ? controller_->FindParameter(id) : -1;
    if (i < 0 || controller_->parameters()[static_cast<size_t>(i)].type != type) {
        Debug::LogWarning(fmt::format(
            "Animator on {}: {} parameter {} ({}) does not exist", name(), TypeName(type),
            i < 0 ? std::to_string(id) : controller_->parameters()[static_cast<size_t>(i)].name,
            op));
        return nullptr;
    }
    return &values_[static_cast<size_t>(i)];
}

const Animator::Value* Animator::Find(int id, AnimatorControllerParameterType type) const {
    const int i = controller_ ? controller_->FindParameter(id) : -1;
    if (i < 0 || controller_->parameters()[static_cast<size_t>(i)].type != type) return nullptr;
    return &values_[static_cast<size_t>(i)];
}

// The trigger stays set until ResetTrigger, a new controller, or a transition taken with it among
// its conditions.
void Animator::SetTrigger(int id) {
    if (Value* v = Find(id, AnimatorControllerParameterType::Trigger, "SetTrigger")) v->b = true;
}
void Animator::ResetTrigger(int id) {
    if (Value* v = Find(id, AnimatorControllerParameterType::Trigger, "ResetTrigger")) v->b = false;
}
void Animator::SetBool(int id, bool value) {
    if (Value* v = Find(id, AnimatorControllerParameterType::Bool, "SetBool")) v->b = value;
}
bool Animator::GetBool(int id) const {
    const Value* v = Find(id, AnimatorControllerParameterType::Bool);
    return v && v->b;
}
void Animator::SetFloat(int id, float value) {
    if (Value* v = Find(id, AnimatorControllerParameterType::Float, "SetFloat")) v->f = value;
}
float Animator::GetFloat(int id) const {
    const Value* v = Find(id, AnimatorControllerParameterType::Float);
    return v ? v->f : 0.0f;
}
void Animator::SetInteger(int id, int value) {
    if (Value* v = Find(id, AnimatorControllerParameterType::Int, "SetInteger")) v->i = value;
}
int Animator::GetInteger(int id) const {
    const Value* v = Find(id, AnimatorControllerParameterType::Int);
    return v ? v->i : 0;
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
    const int s = controller_ ? controller_->FindState(StringToHash(stateName)) : -1;
    if (s < 0) {
        Debug::LogWarning(fmt::format("Animator on {}: no state named {}", name(), stateName));
        return;
    }
    const auto& clip = controller_->states()[static_cast<size_t>(s)].clip;
    // A start of 0.5 in a 2 s clip means 1 s. Naming the current state enters it again and
    // restarts it.
    Enter(s, clip ? std::max(normalizedTime, 0.0f) * clip->length() : 0.0f);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
    AnimatorStateInfo info;
    if (!controller_ || state_ < 0) return info;
    info.state = &controller_->states()[static_cast<size_t>(state_)];
    info.length = info.state->clip ? info.state->clip->length() : 0.0f;
    // Not wrapped for loops: 3 s into a 2 s clip gives 1.5. A state without a clip, or with one of
    // zero length, reads as 1, already finished.
    info.normalizedTime = info.length > 0.0f ? time_ / info.length : 1.0f;
    return info;
}

void Animator::Enter(int state, float time) {
    state_ = state;
    time_ = time;
    ++epoch_;
    // Invoked last, when state, time and epoch are already the new ones, as a listener may call
    // Play from here.
    stateEntered.Invoke(controller_->states()[static_cast<size_t>(state)].name);
}

// All conditions must hold, so an empty list passes. A parameter the controller lacks fails the
// transition.
bool Animator::ConditionsHold(const AnimatorStateTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const int i = controller_->FindParameter(c.parameterHash);
        if (i < 0) return false;
        const Value& v = values_[static_cast<size_t>(i)];
        const auto type = controller_->parameters()[static_cast<size_t>(i)].type;
        const float x =
            type == AnimatorControllerParameterType::Int ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                ok = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                ok = x > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = x < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                ok = x == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                ok = x != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::FireEvents(const AnimationClip& clip, float from, float to) {
    // An empty span fires nothing, so a paused animator doesn't repeat the event it stands on.
    if (clip.events().empty() || !(to > from)) return;
    const float length = clip.length();
    const Ref<Animator> self(this);
    const uint64_t epoch = epoch_;
    // False once a listener stopped this animator, changed its state or destroyed it.
    // The listeners sit on a list kept between events (a listener's own events stack above).
    auto dispatch = [&](const AnimationEvent& e) {
        // A nested dispatch appends above base and cuts back to its own base, leaving the outer
        // entries in place. Indices are used because the list may reallocate meanwhile.
        const size_t base = listeners_.size();
        gameObject().AppendComponents(listeners_);
        const size_t end = listeners_.size();
        for (size_t i = base; i < end; ++i) {
            listeners_[i]->OnAnimationEvent(e);
            // self comes first: once the animator is destroyed, no member may be touched,
            // listeners_ included.
            if (!self || !isActiveAndEnabled() || epoch_ != epoch) {
                if (self) listeners_.resize(base);
                return false;
            }
        }
        listeners_.resize(base);
        return true;
    };
    // The step that reaches the end also fires events at or beyond it; later steps start past the
    // end and return. A zero-length clip fires its events on the first step only.
    if (!clip.isLooping() || length <= 0.0f) {
        if (from >= length && length > 0.0f) return;
        if (length <= 0.0f && from > 0.0f) return;
        for (const AnimationEvent& e : clip.events())
            if (e.time >= from && (e.time < to || to >= length))
                if (!dispatch(e)) return;
        return;
    }
    // A looping clip: each loop covered by [from, to) fires its own events.
    float cycleStart = std::floor(from / length) * length;
    // With length 1 and a span from 0.9 to 2.2, the loops cover 0.9 to 1, 0 to 1 and 0 to 0.2, so
    // an event at 0.1 fires twice. The cap bounds the work when a step is huge compared with the
    // clip.
    for (int loops = 0; cycleStart < to && loops < 10000; ++loops, cycleStart += length) {
        const float lo = std::max(from - cycleStart, 0.0f);
        const float hi = std::min(to - cycleStart, length);
        for (const AnimationEvent& e : clip.events())
            if (e.time >= lo && (e.time < hi || (hi >= length && e.time >= length)))
                if (!dispatch(e)) return;
    }
}

void Animator::Advance(float deltaTime) {
    if (!controller_ || state_ < 0 || !isActiveAndEnabled()) return;
    // Also keeps st, a reference into the controller, valid while listeners run.
    const std::shared_ptr<const AnimatorController> keep = controller_;  // listeners may replace it
    const AnimatorState& st = keep->states()[static_cast<size_t>(state_)];
    // Time never runs backwards: a negative speed holds it still.
    const float step = std::max(deltaTime * speed_ * st.speed, 0.0f);
    const float before = time_;
    time_ += step;
    const uint64_t epoch = epoch_;
    const Ref<Animator> self(this);
    if (st.clip) {
        const std::shared_ptr<const AnimationClip> clip = st.clip;
        FireEvents(*clip, before, time_);
    }
    // A listener that changed the state has decided this step, so no transition is tested against
    // the old one.
    if (!self || !isActiveAndEnabled() || epoch_ != epoch) return;

    const float length = st.clip ? st.clip->length() : 0.0f;
    const float normalized = length > 0.0f ? time_ / length : 1.0f;
    // Transitions from any state (from is -1) go first, then the current state's own; within a
    // pass the first match in list order wins.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorStateTransition& t : keep->transitions()) {
            if (pass == 0 ? t.from != -1 : t.from != state_) continue;
            // Without this, a condition that stays true would restart the state on every step.
            if (t.from == -1 && !t.canTransitionToSelf && t.to == state_) continue;
            if (t.hasExitTime && normalized < t.exitTime) continue;
            if (!ConditionsHold(t)) continue;
            // Only the taken transition's triggers are used up. ConditionsHold has found every
            // parameter, so the index is valid here. Clearing before Enter lets a stateEntered
            // listener set the trigger again.
            for (const AnimatorCondition& c : t.conditions) {
                const int i = keep->FindParameter(c.parameterHash);
                if (keep->parameters()[static_cast<size_t>(i)].type ==
                    AnimatorControllerParameterType::Trigger)
                    values_[static_cast<size_t>(i)].b = false;
            }
            Enter(t.to, 0.0f);
            return;
        }
    }
}

}  // namespace engine
