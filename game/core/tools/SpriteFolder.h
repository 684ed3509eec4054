#pragma once
// Pictures kept in a resources folder of their own (avatars, flags): sprite tables outside the
// sprite folder read at start, made drawable when a feature first asks for them.
#include <string>
#include <vector>

namespace game {

class SpriteFolder {
public:
    // Registers every sprite of the folder's tables with the sprite library and answers their
    // names, in file-name order and then table order (empty for a missing folder).
    static std::vector<std::string> Load(const std::string& folderPath);
};

}  // namespace game
