#pragma once
// Links to assets by project path. Nothing in the game creates them; they are kept so that settings
// written with them still read.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/resources/Asset.h"
#include "engine/resources/Resources.h"

namespace game {

class AssetPath {
public:
    static inline const std::string _resourcesFolderName = "/_Client/Resources/";

    // "Assets/_Client/Resources/Configs/A.asset" -> "Configs/A"; "" when the folder is not in the
    // path.
    static std::string ConvertToResourcesPath(std::string_view projectPath);

    template <typename T>
    static std::shared_ptr<T> Load(std::string_view projectPath) {
        if (projectPath.empty()) return nullptr;
        const std::string path = ConvertToResourcesPath(projectPath);
        if (path.empty()) return nullptr;
        if constexpr (std::is_same_v<T, engine::TextAsset>)
            return engine::Resources::LoadText(path);
        else return engine::Resources::Load<T>(path);
    }
};

template <typename T>
class ObjectLink {
public:
    ObjectLink() = default;
    explicit ObjectLink(std::string path) : _path(std::move(path)) {}
    virtual ~ObjectLink() = default;

    std::shared_ptr<T> Load() const { return AssetPath::Load<T>(_path); }
    std::shared_ptr<T> LoadInEditor() const { return AssetPath::Load<T>(_path); }

    // The text between the last "/" and the last "." of the path.
    std::string GetName() const {
        const size_t slash = _path.rfind('/');
        const size_t start = slash == std::string::npos ? 0 : slash + 1;
        const size_t dot = _path.rfind('.');
        const size_t end = (dot == std::string::npos || dot < start) ? _path.size() : dot;
        return _path.substr(start, end - start);
    }
    bool HasName() const { return !_path.empty(); }
    const std::string& path() const { return _path; }

    // Equal only to a link of the same run-time type with the same path.
    bool Equals(const ObjectLink& other) const {
        return typeid(*this) == typeid(other) && _path == other._path;
    }
    bool operator==(const ObjectLink& other) const { return Equals(other); }
    size_t GetHashCode() const { return _path.empty() ? 0 : std::hash<std::string>{}(_path); }

protected:
    std::string _path;
};

// A template is named by its path's file name; loading one answers the asset stored there, if any.
class TemplateLink : public ObjectLink<engine::ScriptableObject> {
public:
    using ObjectLink::ObjectLink;
};
class TextResourceLink : public ObjectLink<engine::TextAsset> {
public:
    using ObjectLink::ObjectLink;
};
// Our store has no separate material or texture assets; these load whatever asset stands there.
class MaterialLink : public ObjectLink<engine::ScriptableObject> {
public:
    using ObjectLink::ObjectLink;
};
class TextureLink : public ObjectLink<engine::ScriptableObject> {
public:
    using ObjectLink::ObjectLink;
};

}  // namespace game
