/*
 * Gives shader parameter names small numeric ids and reads stored parameters by id. One table
 * serves the whole process, with a mutex held around each lookup, so ids agree between all
 * materials and property blocks.
 */
#include "engine/render/Material.h"

#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {
struct Names {
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};
Names& TheNames() {
    static Names n;
    return n;
}
}  // namespace

int Shader::PropertyToID(std::string_view name) {
    Names& n = TheNames();
    std::lock_guard lock(n.mutex);
    auto it = n.ids.find(std::string(name));
    if (it != n.ids.end()) return it->second;
    // Ids start at 1 and the name sits at index id - 1, so 0 never stands for a name.
    const int id = static_cast<int>(n.names.size()) + 1;
    n.names.emplace_back(name);
    n.ids.emplace(std::string(name), id);
    return id;
}

// Zero, negative and unassigned ids answer the empty string.
const std::string& Shader::IdToName(int id) {
    static const std::string none;
    Names& n = TheNames();
    std::lock_guard lock(n.mutex);
    return id >= 1 && static_cast<size_t>(id) <= n.names.size()
               ? n.names[static_cast<size_t>(id) - 1]
               : none;
}

std::optional<float> MaterialProperties::FindFloat(int id) const {
    if (const float* v = floats_.Find(id)) return *v;
    return std::nullopt;
}

std::optional<glm::vec4> MaterialProperties::FindVector(int id) const {
    if (const glm::vec4* v = vectors_.Find(id)) return *v;
    return std::nullopt;
}

glm::vec2 MaterialProperties::mainTextureOffset() const {
    static const int st = Shader::PropertyToID("_MainTex_ST");
    const glm::vec4 v = FindVector(st).value_or(glm::vec4(1, 1, 0, 0));
    return {v.z, v.w};
}

void MaterialProperties::SetMainTextureOffset(glm::vec2 offset) {
    static const int st = Shader::PropertyToID("_MainTex_ST");
    // The whole vector is read first to keep the scale: (2, 2, 0, 0) with offset (0.5, 0) becomes
    // (2, 2, 0.5, 0). If unset, scale starts at 1.
    glm::vec4 v = FindVector(st).value_or(glm::vec4(1, 1, 0, 0));
    v.z = offset.x;
    v.w = offset.y;
    vectors_.Set(st, v);
}

}  // namespace engine
