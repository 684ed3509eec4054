/*
 * Cuts a project path down to the extensionless form that Load passes on.
 */
#include "game/core/AssetPath.h"

namespace game {

std::string AssetPath::ConvertToResourcesPath(std::string_view projectPath) {
    if (projectPath.empty()) return {};
    const size_t at = projectPath.find(_resourcesFolderName);
    if (at == std::string_view::npos) return {};
    const size_t start = at + _resourcesFolderName.size();
    const size_t dot = projectPath.rfind('.');
    // A dot before start belongs to a folder name: "My.Game/_Client/Resources/A" still gives "A".
    const size_t end = (dot == std::string_view::npos || dot < start) ? projectPath.size() : dot;
    return std::string(projectPath.substr(start, end - start));
}

}  // namespace game
