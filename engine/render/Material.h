#pragma once
// Shader parameters by name (or by the numeric id of a name): floats, colours and vectors. Our
// sprite drawing reads the ones that change the look: "_StrongTintFade" (0..1) and
// "_StrongTintTint" (a flash colour), "_Saturation" (1 full colour, 0 grey), "_OuterOutlineFade"
// (0..1, a light rim around the shape) with "_OuterOutlineColor". Others are kept for whoever reads
// them back.
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/PropertyList.h"

namespace engine {

class Shader {
public:
    // The same name always answers the same id.
    static int PropertyToID(std::string_view name);
    static const std::string& IdToName(int id);
};

class MaterialProperties {
public:
    void SetFloat(int id, float v) { floats_.Set(id, v); }
    void SetFloat(std::string_view name, float v) { SetFloat(Shader::PropertyToID(name), v); }
    void SetColor(int id, const Color& c) { vectors_.Set(id, c); }
    void SetColor(std::string_view name, const Color& c) {
        SetColor(Shader::PropertyToID(name), c);
    }
    void SetVector(int id, const glm::vec4& v) { vectors_.Set(id, v); }
    void SetVector(std::string_view name, const glm::vec4& v) {
        SetVector(Shader::PropertyToID(name), v);
    }

    std::optional<float> FindFloat(int id) const;
    std::optional<glm::vec4> FindVector(int id) const;
    float GetFloat(int id) const { return FindFloat(id).value_or(0.0f); }
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    Color GetColor(int id) const { return FindVector(id).value_or(Color(0.0f)); }
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    glm::vec4 GetVector(int id) const { return FindVector(id).value_or(glm::vec4(0.0f)); }
    glm::vec4 GetVector(std::string_view name) const {
        return GetVector(Shader::PropertyToID(name));
    }
    bool HasProperty(int id) const { return floats_.Find(id) || vectors_.Find(id); }
    bool HasProperty(std::string_view name) const {
        return HasProperty(Shader::PropertyToID(name));
    }
    bool isEmpty() const { return floats_.empty() && vectors_.empty(); }
    void Clear() {
        floats_.clear();
        vectors_.clear();
    }

    // Texture offset and scale of "_MainTex" (as "_MainTex_ST": scale x, y, offset x, y).
    glm::vec2 mainTextureOffset() const;
    void SetMainTextureOffset(glm::vec2 offset);

private:
    PropertyList<float> floats_;
    PropertyList<glm::vec4> vectors_;
};

// A renderer's own material: its name and its parameters.
class Material : public MaterialProperties {
public:
    std::string name = "Sprites-Default";
};

// Per-renderer overrides laid over the material without copying it.
class MaterialPropertyBlock : public MaterialProperties {};

}  // namespace engine
