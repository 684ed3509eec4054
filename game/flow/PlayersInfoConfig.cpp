/*
 * Supplies random opponent names and avatars from the sources named in the profile settings. Both
 * lists are filled on first use and then kept in memory, so later picks read no files.
 */
#include "game/flow/PlayersInfoConfig.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/tools/NamesFile.h"
#include "game/core/tools/SpriteFolder.h"

namespace game {

std::vector<std::string> PlayersInfoConfig::ReadNamesFromFile(const engine::TextAsset& file) const {
    return NamesFile::ReadNames(file);
}

// An empty list counts as not yet loaded, so a file without usable names is read again on each
// call. Once names are held, a change of namesFile has no effect on the picks.
std::string PlayersInfoConfig::GetRandomName() {
    if (!namesFile) return "File Missing";
    if (_playerNames.empty()) _playerNames = ReadNamesFromFile(*namesFile);
    if (_playerNames.empty()) return "File Missing";
    return _playerNames[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(_playerNames.size())))];
}

void PlayersInfoConfig::LoadSpritesFromPath() {
    // The avatars sit outside the sprite folder read at start, so they are made drawable here.
    _avatarSprites = SpriteFolder::Load(avatarsFolderPath);
}

// Loads on the first call, and again on later calls for as long as the folder has yielded no
// sprites.
std::string PlayersInfoConfig::GetRandomAvatar() {
    if (_avatarSprites.empty()) LoadSpritesFromPath();
    if (_avatarSprites.empty()) return {};
    return _avatarSprites[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(_avatarSprites.size())))];
}

// The error_code overload reports a failed lookup as false instead of throwing.
bool PlayersInfoConfig::CheckIfFolderExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

void PlayersInfoConfig::Read(const engine::AssetReader& r) {
    r.Field("PlayerName", PlayerName);
    r.Field("PlayerAvatar", PlayerAvatar);
    namesFile = NamesFile::ReadField(r, "namesFile");
    r.Field("avatarsFolderPath", avatarsFolderPath);
    r.Field("OpponentSearchTime", OpponentSearchTime);
    r.Field("OpponentSearchFadeOutDuration", OpponentSearchFadeOutDuration);
}

}  // namespace game
