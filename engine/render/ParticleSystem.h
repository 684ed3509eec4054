#pragma once
// A simple particle effect: sprites flung out from the object in the camera's plane, fading and
// shrinking over their life. Its randomness is its own, so effects never shift the game's random
// sequence.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystem : public Renderer {
public:
    struct MainModule {
        float duration = 1.0f;
        bool loop = false;
        bool playOnAwake = true;
        float startLifetime = 0.6f;
        float startSpeed = 2.0f;
        float startSize = 0.2f;
        Color startColor{1, 1, 1, 1};
        float gravityModifier = 0.0f;
        int maxParticles = 200;
        bool useUnscaledTime = false;
    };
    struct EmissionModule {
        float rateOverTime = 0.0f;
        int burstCount = 12;  // emitted at the start of each cycle
    };

    MainModule main;
    EmissionModule emission;
    std::string sprite = "Circle";
    // The plane particles fly in (the board's plane by default: x and z).
    glm::vec3 planeAxisA{1, 0, 0};
    glm::vec3 planeAxisB{0, 0, 1};

    void Play();
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void Draw(WorldDrawContext& ctx) const override;

protected:
    void Start() override;
    void Update() override;

private:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age = 0;
        float lifetime = 1;
    };
    std::vector<Particle> particles_;
    bool playing_ = false;
    float cycleTime_ = 0;
    float emitDebt_ = 0;
    std::minstd_rand rng_{0x5eedu};
};

}  // namespace engine
