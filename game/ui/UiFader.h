#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace game {

// Shows and hides a window. Each call reports its end through onFinished (when given) once.
class UiFader : public engine::Component {
public:
    virtual void FadeIn(std::function<void()> onFinished) = 0;
    virtual void FadeOut(std::function<void()> onFinished) = 0;
};

// Shows and hides at once.
class DefaultFader : public UiFader {
public:
    void FadeIn(std::function<void()> onFinished) override {
        if (onFinished) onFinished();
    }
    void FadeOut(std::function<void()> onFinished) override {
        if (onFinished) onFinished();
    }
};

}  // namespace game
