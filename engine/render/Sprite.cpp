/*
 * Loads the sprite tables into a map by name when the library is made, and serves lookups from it.
 * Callers keep the pointers they find, so one process-wide counter moves whenever a library is
 * made, changed or destroyed, telling them to look again.
 */
#include "engine/render/Sprite.h"

#include <atomic>

#include "engine/core/Log.h"
#include "engine/resources/AssetTypes.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {
std::atomic<uint64_t> g_generation{1};
}  // namespace

void Sprite::Read(const AssetReader& r) {
    r.Field("Name", name);
    r.Field("Shape", shape);
    r.Field("Color", color);
    r.Field("Size", size);
    r.Field("PixelsPerUnit", pixelsPerUnit);
    r.Field("Param", param);
    r.Field("Rotation", rotation);
    // Zero would break the division by this value that gives a sprite its world size.
    if (pixelsPerUnit <= 0.0f) r.Fail("PixelsPerUnit", "must be above 0");
}

void SpriteLibrary::RegisterAssetTypes() {
    if (!AssetTypes::IsRegistered("SpriteTable")) AssetTypes::Register<SpriteTable>("SpriteTable");
}

SpriteLibrary::SpriteLibrary(Application&) {
    ++g_generation;
    RegisterAssetTypes();
    // A table that cannot be read is logged, and the library still comes up.
    try {
        for (auto& table : Resources::LoadAll<SpriteTable>("Sprites"))
            for (auto& s : table->Sprites)
                if (!s.name.empty()) sprites_[s.name] = s;
    } catch (const AssetFormatError& e) {
        Debug::LogError(std::string("The sprite table cannot be read: ") + e.what());
    }
}

SpriteLibrary::~SpriteLibrary() { ++g_generation; }

uint64_t SpriteLibrary::generation() { return g_generation.load(std::memory_order_relaxed); }

SpriteLibrary& SpriteLibrary::Current() {
    return Application::Current().GetExtension<SpriteLibrary>();
}

const Sprite* SpriteLibrary::Find(const std::string& name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) return &it->second;
    // An empty name means no sprite and is not worth a warning.
    if (!name.empty() && !warned_[name]) {
        warned_[name] = true;
        Debug::LogWarning("No sprite named '" + name + "' in the sprite table.");
    }
    return nullptr;
}

void SpriteLibrary::Register(Sprite sprite) {
    // The key is copied first because the move below empties the sprite's name.
    std::string key = sprite.name;
    sprites_[key] = std::move(sprite);
    ++g_generation;
}

}  // namespace engine
