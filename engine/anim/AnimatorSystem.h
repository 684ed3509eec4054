#pragma once
// Advances every enabled animator once a frame at Stage::Update, in the order they were enabled.
// Animators enabled during the run first advance in the next frame; disabled ones are skipped
// at once.
#include <vector>

#include "engine/core/Application.h"

namespace engine {

class Animator;

class AnimatorSystem : public ApplicationExtension {
public:
    explicit AnimatorSystem(Application& app);
    ~AnimatorSystem() override;

    static AnimatorSystem* Find();

    void Add(Animator* a);
    void Remove(Animator* a);
    void Tick(float deltaTime);

private:
    Application& app_;
    EventHandle hook_;
    std::vector<Animator*> animators_;  // not owned: each leaves in its OnDisable
    bool ticking_ = false;
};

}  // namespace engine
