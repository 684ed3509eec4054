#pragma once
// A board in its preparation, drawn offscreen at phone size over a plain blue background, for
// the tests that read its pixels.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/RenderSystem.h"
#include "tests/game/board/BoardPlayFixture.h"

namespace hexpulse::test {

class BoardShotFixture : public BoardPlayFixture {
public:
    explicit BoardShotFixture(const std::string& name)
        : r(engine::render::RenderSystem::Install(
              app.app(), {engine::render::Backend::Offscreen, 720, 1280, name})) {
        camera->SetBackgroundColor({0.1f, 0.3f, 0.45f, 1.0f});
        Build();
        flow->SetState(game::GameState::Prepare);
    }
    glm::ivec2 Screen(glm::vec3 world) const {
        const glm::vec3 s = camera->WorldToScreenPoint(world);
        return {static_cast<int>(s.x), static_cast<int>(s.y)};
    }
    engine::Color32 PixelAt(glm::vec3 world) {
        const glm::ivec2 s = Screen(world);
        auto p = r.ReadPixel(s.x, s.y);
        EXPECT_TRUE(p.has_value());
        return p.value_or(engine::Color32{});
    }
    engine::render::RenderSystem& r;
};

}  // namespace hexpulse::test
