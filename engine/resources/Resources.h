#pragma once
// The resource store: assets by path under assets/Resources/, without extension, as the game names
// them ("Configs/AppConfig"). Settings are JSON files; text resources are .txt files. A loaded
// asset is kept, so loading a path twice gives the same object.
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Asset.h"
#include "engine/task/Task.h"

namespace engine {

class Resources {
public:
    // The asset at path whatever its type, or null when there is none (no log: callers log their
    // own words). A malformed file throws AssetFormatError naming the file and field.
    static std::shared_ptr<ScriptableObject> Load(const std::string& path);
    template <typename T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(Load(path));
    }
    // Completes on a later frame with what Load would answer.
    static Task<std::shared_ptr<ScriptableObject>> LoadAsync(std::string path);

    // Every asset of type T in the folder (not below it), in file-name order.
    template <typename T>
    static std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder) {
        std::vector<std::shared_ptr<T>> out;
        for (auto& a : LoadFolder(folder))
            if (auto t = std::dynamic_pointer_cast<T>(a)) out.push_back(std::move(t));
        return out;
    }
    static std::vector<std::shared_ptr<ScriptableObject>> LoadFolder(const std::string& folder);

    // A text resource (path without extension; .txt preferred, then .json).
    static std::shared_ptr<TextAsset> LoadText(const std::string& path);

    // Forgets every loaded asset (tests load fresh copies).
    static void UnloadAll();
    // Puts an asset at a path without a file (tests).
    static void Inject(const std::string& path, std::shared_ptr<ScriptableObject> asset);
    static std::string Root();
};

}  // namespace engine
