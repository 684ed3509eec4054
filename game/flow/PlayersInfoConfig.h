#pragma once
// Profile settings ("Configs/PlayersInfoConfig"): the player's default name and avatar, where
// random opponent names and avatars come from, and the opponent-search timing.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/resources/AssetReader.h"

namespace game {

class PlayersInfoConfig : public engine::ScriptableObject {
public:
    std::string PlayerName = "Player";
    std::string PlayerAvatar;                      // sprite name
    std::shared_ptr<engine::TextAsset> namesFile;  // one opponent name per line
    std::string avatarsFolderPath;  // resources folder of sprite tables with the opponent avatars
    glm::vec2 OpponentSearchTime{0.0f, 0.0f};  // seconds, minimum and maximum
    float OpponentSearchFadeOutDuration = 0.5f;

    // The lines of the file without hyphens and surrounding white space, empty ones left out.
    std::vector<std::string> ReadNamesFromFile(const engine::TextAsset& file) const;
    // "File Missing" without a names file (or when it holds no usable name).
    std::string GetRandomName();
    void LoadSpritesFromPath();
    // A sprite name, or "" when the folder holds none.
    std::string GetRandomAvatar();
    static bool CheckIfFolderExists(const std::string& path);

    const std::vector<std::string>& PlayerNames() const { return _playerNames; }

    // "namesFile" is the path of a text resource.
    void Read(const engine::AssetReader& r);

private:
    std::vector<std::string> _playerNames;
    std::vector<std::string> _avatarSprites;
};

}  // namespace game
