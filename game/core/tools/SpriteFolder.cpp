/*
 * Loads the sprite tables of one folder, registers each named sprite with the current library and
 * collects the names in the same pass. Sprites without a name are skipped, and a name found twice
 * is listed twice.
 */
#include "game/core/tools/SpriteFolder.h"

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"

namespace game {

std::vector<std::string> SpriteFolder::Load(const std::string& folderPath) {
    std::vector<std::string> names;
    if (folderPath.empty()) return names;
    engine::SpriteLibrary::RegisterAssetTypes();
    auto& library = engine::SpriteLibrary::Current();
    for (auto& table : engine::Resources::LoadAll<engine::SpriteTable>(folderPath))
        for (auto& sprite : table->Sprites)
            if (!sprite.name.empty()) {
                names.push_back(sprite.name);
                library.Register(sprite);
            }
    return names;
}

}  // namespace game
