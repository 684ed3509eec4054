/*
 * Simulates short-lived particles in local space and draws them as sprite shapes. Play and each
 * looping cycle call Emit, Update moves and retires particles, and Draw derives size and alpha
 * from their age. Stopping ends emission, not motion: particles already out run on until they
 * expire, unless cleared.
 */
#include "engine/ui/UIParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ShapeDraw.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiDraw.h"

namespace engine {

void UIParticleSystem::Start() {
    // If Play was called before Start, the effect is already under way and must not begin again.
    if (main.playOnAwake && !playing_ && particles_.empty()) Play();
}

void UIParticleSystem::Play() {
    particles_.clear();
    playing_ = true;
    cycleTime_ = 0;
    Emit(burstCount);
}

void UIParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

void UIParticleSystem::Emit(int count) {
    std::uniform_real_distribution<float> angle(0.0f, glm::two_pi<float>());
    // At the default speed of 300 particles leave at 120 to 300, so the burst spreads out instead
    // of forming a single ring.
    std::uniform_real_distribution<float> spread(0.4f, 1.0f);
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < main.maxParticles; ++i) {
        const float a = angle(rng_);
        particles_.push_back({glm::vec2(0.0f),
                              glm::vec2(std::cos(a), std::sin(a)) * main.startSpeed * spread(rng_),
                              0.0f, main.startLifetime});
    }
}

void UIParticleSystem::Update() {
    const float dt = main.useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y -= main.gravity * dt;
        p.position += p.velocity * dt;
    }
    // Removed before the next burst, so expired particles free their places under maxParticles.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    cycleTime_ += dt;
    if (cycleTime_ < main.duration) return;
    if (main.loop) {
        cycleTime_ = 0;
        Emit(burstCount);
    } else {
        playing_ = false;
    }
}

void UIParticleSystem::Draw(UiDrawContext& ctx) const {
    const Sprite* s = SpriteLibrary::Current().Find(sprite);
    const ShapeKind kind = s ? s->shape : ShapeKind::Circle;
    const Color base = (s ? s->color : Colors::white) * main.startColor * color_;
    const float scale = ctx.Scale(transform());
    for (const auto& p : particles_) {
        const float life =
            p.lifetime > 0 ? std::clamp(1.0f - p.age / p.lifetime, 0.0f, 1.0f) : 0.0f;
        // Shrinks towards 0.4 of the full size, not to nothing: halfway through its life a
        // particle is 0.7 as wide.
        const float px = main.startSize * scale * (0.4f + 0.6f * life);
        const glm::vec2 at = ctx.Project(transform().TransformPoint(glm::vec3(p.position, 0)));
        DrawSpriteShape(ctx.list, kind, s ? s->param : 0.0f, 1.0f, 0.0f,
                        ShapePlacement{at, {px, 0}, {0, px}},
                        ToColor32(Color(glm::vec3(base), base.a * life * ctx.alpha)), {});
    }
}

}  // namespace engine
