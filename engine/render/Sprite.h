#pragma once
// A sprite of the sprite table: a named shape with its own colour and size. The game ships no art,
// so every picture is one of these (images multiply their colour with the sprite's).
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Application.h"
#include "engine/render/Color.h"
#include "engine/render/Shape.h"
#include "engine/resources/Asset.h"
#include "engine/resources/AssetReader.h"

namespace engine {

struct Sprite {
    std::string name;
    ShapeKind shape = ShapeKind::Rect;
    Color color{1, 1, 1, 1};
    glm::vec2 size{100.0f, 100.0f};  // pixels for UI; world size = size / pixelsPerUnit
    float pixelsPerUnit = 100.0f;
    float param = 0.0f;     // corner radius (rounded rect) or inner radius (ring), fractions
    float rotation = 0.0f;  // degrees, counter-clockwise (a triangle pointing right: -90)

    void Read(const AssetReader& r);
};

// One file of assets/Resources/Sprites/: {"$type": "SpriteTable", "Sprites": [ {...}, ... ]}.
class SpriteTable : public ScriptableObject {
public:
    std::vector<Sprite> Sprites;
    void Read(const AssetReader& r) { r.Field("Sprites", Sprites); }
};

// Every sprite by name: the tables of assets/Resources/Sprites/ (in file-name order; a later table
// overrides a name) plus sprites registered by code.
class SpriteLibrary : public ApplicationExtension {
public:
    explicit SpriteLibrary(Application& app);
    ~SpriteLibrary() override;
    static SpriteLibrary& Current();
    // Changes whenever any library's sprites may have changed (made, changed, gone): whoever keeps
    // a found sprite finds it again when this moves.
    static uint64_t generation();
    static void RegisterAssetTypes();

    // Null for an unknown name (logged once per name).
    const Sprite* Find(const std::string& name);
    void Register(Sprite sprite);
    size_t count() const { return sprites_.size(); }

private:
    std::unordered_map<std::string, Sprite> sprites_;
    std::unordered_map<std::string, bool> warned_;
};

}  // namespace engine
