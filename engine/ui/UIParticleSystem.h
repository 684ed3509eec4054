#pragma once
// A particle burst drawn inside a canvas, in hierarchy order with the other graphics: sprites
// flung out from the object's pivot in the canvas plane, fading and shrinking over their life.
// Sizes and speeds are in the canvas's local units (screen pixels on a screen-space canvas).
// `duration()` is the length of one emission cycle, which pooled effects wait out before they
// are returned. Its randomness is its own, so an effect never moves the game's seeded draws.
#include <random>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/ui/Graphic.h"

namespace engine {

class UIParticleSystem : public Graphic {
public:
    struct MainModule {
        float duration = 0.6f;
        bool loop = false;
        bool playOnAwake = true;
        float startLifetime = 0.6f;
        float startSpeed = 300.0f;  // units per second
        float startSize = 24.0f;    // units
        Color startColor{1, 1, 1, 1};
        float gravity = 0.0f;  // units per second squared, downwards
        int maxParticles = 100;
        bool useUnscaledTime = true;
    };
    MainModule main;
    int burstCount = 16;  // emitted at the start of each cycle
    std::string sprite = "Circle";

    float duration() const { return main.duration; }
    void Play();
    void Stop(bool clear = false);
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void Draw(UiDrawContext& ctx) const override;
    bool Raycast(glm::vec2, const Camera*) const override { return false; }

protected:
    void Start() override;
    void Update() override;

private:
    struct Particle {
        glm::vec2 position;  // local to this object
        glm::vec2 velocity;
        float age = 0;
        float lifetime = 1;
    };
    std::vector<Particle> particles_;
    bool playing_ = false;
    float cycleTime_ = 0;
    std::minstd_rand rng_{0xf1a5u};
};

}  // namespace engine
