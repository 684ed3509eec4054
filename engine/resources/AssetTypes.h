#pragma once
// The settings asset types the game knows, by the type name written in an asset's "$type".
// Nothing is ever created from a name that is not registered here.
#include <functional>
#include <memory>
#include <string>

#include "engine/resources/AssetReader.h"

namespace engine {

class AssetTypes {
public:
    using Factory = std::function<std::shared_ptr<ScriptableObject>(const AssetReader&)>;

    // T derives from ScriptableObject, is default-constructible and has void Read(const
    // AssetReader&).
    template <typename T>
    static void Register(const std::string& typeName) {
        RegisterFactory(typeName, [](const AssetReader& r) -> std::shared_ptr<ScriptableObject> {
            auto t = std::make_shared<T>();
            t->Read(r);
            return t;
        });
    }
    static void RegisterFactory(const std::string& typeName, Factory factory);
    static bool IsRegistered(const std::string& typeName);
    // Builds the asset described by an object with "$type"; throws AssetFormatError for an unknown
    // type.
    static std::shared_ptr<ScriptableObject> Create(const AssetReader& reader,
                                                    const std::string& where);
};

}  // namespace engine
