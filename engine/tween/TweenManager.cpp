#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

TweenManager::TweenManager(Application& app) : app_(app) {
    hook_ = app_.AddStageCallback(
        Stage::LateUpdate, [this] { Tick(); }, StageOrder::Tweens);
    tweens_.reserve(256);
    added_.reserve(64);
}

TweenManager::~TweenManager() {
    app_.RemoveStageCallback(Stage::LateUpdate, hook_);
    // Anything still waiting was already cancelled in OnShutdown; dropping the rest is quiet.
    auto tweens = std::move(tweens_);
    auto added = std::move(added_);
}

TweenManager& TweenManager::Current() {
    return Application::Current().GetExtension<TweenManager>();
}

void TweenManager::Add(std::shared_ptr<detail::TweenCore> tween) {
    if (shutDown_) {
        tween->Abandon();
        return;
    }
    if (ticking_) added_.push_back(std::move(tween));
    else tweens_.push_back(std::move(tween));
}

void TweenManager::Tick() {
    if (ticking_) return;  // a frame stepped from inside a tween callback does not run tweens again
    ticking_ = true;
    const float scaled = Time::deltaTime;
    const float unscaled = Time::unscaledDeltaTime;
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        detail::TweenCore& t = *tweens_[i];
        if (t.killed() || t.nested()) continue;
        try {
            t.Advance(t.unscaled ? unscaled : scaled);
        } catch (const std::exception& e) {
            // A setter or a plugin that throws must not stop every other tween: this one dies.
            Debug::LogException(e);
            t.Kill(false);
        }
    }
    ticking_ = false;
    Compact();
    for (auto& t : added_) tweens_.push_back(std::move(t));
    added_.clear();
}

void TweenManager::Compact() {
    std::erase_if(tweens_, [](const std::shared_ptr<detail::TweenCore>& t) {
        return t->killed() || t->nested();
    });
}

int TweenManager::Kill(const void* target, bool complete) {
    int count = 0;
    // By index: a completing tween's callbacks may add tweens (outside a run they go straight in).
    for (size_t i = 0, n = tweens_.size(); i < n; ++i) {
        auto t = tweens_[i];
        if (t->killed() || t->nested() || !t->HasTarget(target)) continue;
        t->Kill(complete);
        ++count;
    }
    for (size_t i = 0, n = added_.size(); i < n; ++i) {
        auto t = added_[i];
        if (t->killed() || t->nested() || !t->HasTarget(target)) continue;
        t->Kill(complete);
        ++count;
    }
    return count;
}

int TweenManager::Complete(const void* target) {
    int count = 0;
    for (size_t i = 0, n = tweens_.size(); i < n; ++i) {
        auto t = tweens_[i];
        if (t->killed() || t->nested() || t->complete() || !t->HasTarget(target)) continue;
        t->Complete();
        ++count;
    }
    for (size_t i = 0, n = added_.size(); i < n; ++i) {
        auto t = added_[i];
        if (t->killed() || t->nested() || t->complete() || !t->HasTarget(target)) continue;
        t->Complete();
        ++count;
    }
    return count;
}

size_t TweenManager::activeCount() const {
    auto live = [](const std::shared_ptr<detail::TweenCore>& t) {
        return !t->killed() && !t->nested();
    };
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), live) +
                               std::count_if(added_.begin(), added_.end(), live));
}

void TweenManager::OnShutdown() {
    // The objects are going away: no callback runs any more and awaiters are cancelled, so a
    // coroutine waiting on a tween unwinds instead of carrying on into a dying world.
    shutDown_ = true;
    for (size_t i = 0; i < tweens_.size(); ++i) tweens_[i]->Abandon();
    for (size_t i = 0; i < added_.size(); ++i) added_[i]->Abandon();
    if (!ticking_) {
        Compact();
        added_.clear();
    }
}

}  // namespace engine
