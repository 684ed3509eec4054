#pragma once
// Draws a sprite of the sprite table in its transform's local x/y plane (an object lying on the
// board is turned to face the camera looking down), tinted by its colour and by the look parameters
// of its material (see Material.h).
#include <cstdint>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

struct Sprite;

class SpriteRenderer : public Renderer {
public:
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string name) {
        sprite_ = std::move(name);
        foundIn_ = 0;
    }
    const Color& color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool v) { flipX_ = v; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool v) { flipY_ = v; }
    // World size before the transform's scale: the sprite's size / pixels-per-unit, unless set.
    glm::vec2 size() const;
    void SetSize(glm::vec2 s) { size_ = s; }

    // The colour the sprite is drawn in after tint, saturation and flash.
    Color DrawColor() const;

    void Draw(WorldDrawContext& ctx) const override;

private:
    // The sprite of the table, looked up again only when the name or the table changed.
    const Sprite* Found() const;
    // The same for the sprite already looked up (drawing looks it up once).
    glm::vec2 SizeOf(const Sprite* s) const;
    Color ColorOf(const Sprite* s) const;

    std::string sprite_;
    Color color_{1, 1, 1, 1};
    bool flipX_ = false, flipY_ = false;
    glm::vec2 size_{-1.0f};
    mutable const Sprite* found_ = nullptr;
    mutable uint64_t foundIn_ = 0;  // the library generation found_ belongs to; 0: none
};

}  // namespace engine
