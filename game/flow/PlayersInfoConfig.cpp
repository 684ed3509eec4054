#include "game/flow/PlayersInfoConfig.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"

namespace game {
namespace {

std::string Trim(const std::string& s) {
    const auto isSpace = [](unsigned char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
    };
    size_t b = 0, e = s.size();
    while (b < e && isSpace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && isSpace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

}  // namespace

std::vector<std::string> PlayersInfoConfig::ReadNamesFromFile(const engine::TextAsset& file) const {
    engine::Debug::Log("ReadNamesFromFile");
    std::vector<std::string> names;
    size_t start = 0;
    while (start <= file.text.size()) {
        size_t end = file.text.find('\n', start);
        if (end == std::string::npos) end = file.text.size();
        std::string line = file.text.substr(start, end - start);
        std::erase(line, '-');
        line = Trim(line);
        if (!line.empty()) names.push_back(std::move(line));
        start = end + 1;
    }
    return names;
}

std::string PlayersInfoConfig::GetRandomName() {
    if (!namesFile) return "File Missing";
    if (_playerNames.empty()) _playerNames = ReadNamesFromFile(*namesFile);
    if (_playerNames.empty()) return "File Missing";
    return _playerNames[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(_playerNames.size())))];
}

void PlayersInfoConfig::LoadSpritesFromPath() {
    _avatarSprites.clear();
    engine::SpriteLibrary::RegisterAssetTypes();
    auto& library = engine::SpriteLibrary::Current();
    // The avatars sit outside the sprite folder read at start, so they are made drawable here.
    for (auto& table : engine::Resources::LoadAll<engine::SpriteTable>(avatarsFolderPath))
        for (auto& sprite : table->Sprites)
            if (!sprite.name.empty()) {
                _avatarSprites.push_back(sprite.name);
                library.Register(sprite);
            }
}

std::string PlayersInfoConfig::GetRandomAvatar() {
    if (_avatarSprites.empty()) LoadSpritesFromPath();
    if (_avatarSprites.empty()) return {};
    return _avatarSprites[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(_avatarSprites.size())))];
}

bool PlayersInfoConfig::CheckIfFolderExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

void PlayersInfoConfig::Read(const engine::AssetReader& r) {
    r.Field("PlayerName", PlayerName);
    r.Field("PlayerAvatar", PlayerAvatar);
    std::string namesPath;
    r.Field("namesFile", namesPath);
    if (!namesPath.empty()) {
        namesFile = engine::Resources::LoadText(namesPath);
        if (!namesFile) r.Fail("namesFile", "no text resource at '" + namesPath + "'");
    }
    r.Field("avatarsFolderPath", avatarsFolderPath);
    r.Field("OpponentSearchTime", OpponentSearchTime);
    r.Field("OpponentSearchFadeOutDuration", OpponentSearchFadeOutDuration);
}

}  // namespace game
