#pragma once
// Name lists kept as text resources, one name per line: opponent names and leaderboard bots read
// them alike.
#include <string>
#include <vector>

#include <memory>

#include "engine/resources/Asset.h"
#include "engine/resources/AssetReader.h"

namespace game {

class NamesFile {
public:
    // Splits at every line feed; each piece loses its hyphens, then its white space (carriage
    // returns too) at both ends; the pieces left empty are skipped. Order follows the file.
    static std::vector<std::string> ReadNames(const engine::TextAsset& file);
    // A settings field that names the text resource by path: none when the field is absent or
    // empty; a path without a resource is a format error naming the field.
    static std::shared_ptr<engine::TextAsset> ReadField(const engine::AssetReader& r,
                                                        const char* field);
};

}  // namespace game
