/*
 * Keeps a list of live particles that Emit fills, Update moves and expires, and Draw projects into
 * the camera's draw list. Play and the end of each looping cycle release a burst, while a steady
 * rate adds more in between. Stopping ends emission only: particles already in flight go on until
 * their lifetime runs out, unless they are cleared.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/ShapeDraw.h"
#include "engine/render/Sprite.h"

namespace engine {

void ParticleSystem::Start() {
    if (main.playOnAwake) Play();
}

void ParticleSystem::Play() {
    // Calling this while already playing changes nothing, so it cannot cause a second burst.
    if (!playing_) {
        playing_ = true;
        cycleTime_ = 0;
        Emit(emission.burstCount);
    }
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    std::uniform_real_distribution<float> angle(0.0f, glm::two_pi<float>());
    std::uniform_real_distribution<float> spread(0.5f, 1.0f);
    const glm::vec3 origin = transform().position();
    // At maxParticles the rest of the request is dropped; old particles are not recycled.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < main.maxParticles; ++i) {
        const float a = angle(rng_);
        const glm::vec3 dir = planeAxisA * std::cos(a) + planeAxisB * std::sin(a);
        particles_.push_back(
            {origin, dir * main.startSpeed * spread(rng_), 0.0f, main.startLifetime});
    }
}

void ParticleSystem::Update() {
    const float dt = main.useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity += glm::vec3(0, -9.81f * main.gravityModifier, 0) * dt;
        p.position += p.velocity * dt;
    }
    // Expired particles go before new ones are emitted, so their room under maxParticles is free
    // in the same frame.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    cycleTime_ += dt;
    emitDebt_ += emission.rateOverTime * dt;
    // Fractions carry over: a rate of 10 with dt 0.25 owes 2.5, so 2 are emitted now and 3 on the
    // next update.
    const int n = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(n);
    Emit(n);
    if (cycleTime_ >= main.duration) {
        if (main.loop) {
            cycleTime_ = 0;
            Emit(emission.burstCount);
        } else {
            playing_ = false;
        }
    }
}

void ParticleSystem::Draw(WorldDrawContext& ctx) const {
    const Sprite* s = SpriteLibrary::Current().Find(sprite);
    const ShapeKind kind = s ? s->shape : ShapeKind::Circle;
    const Color base = (s ? s->color : Colors::white) * main.startColor;
    const float ppu = ctx.pixelsPerUnit();
    for (const auto& p : particles_) {
        const float life =
            p.lifetime > 0 ? std::clamp(1.0f - p.age / p.lifetime, 0.0f, 1.0f) : 0.0f;
        // Size falls to 40% rather than to nothing, while alpha reaches 0: a 20 pixel particle
        // ends 8 pixels wide.
        const float px = main.startSize * ppu * (0.4f + 0.6f * life);
        const ShapePlacement at{ctx.Project(p.position), {px, 0}, {0, px}};
        DrawSpriteShape(ctx.list, kind, s ? s->param : 0.0f, 1.0f, 0.0f, at,
                        ToColor32(Color(glm::vec3(base), base.a * life)), {});
    }
}

}  // namespace engine
