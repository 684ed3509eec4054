/*
 * Loads settings assets and texts from the Resources folder and shares them through a process-wide
 * cache keyed by path. Load parses a file and passes it to AssetTypes::Create, which picks the
 * factory registered for its type name; reading the fields can re-enter Load through
 * ReadAssetValue when an asset refers to another. Types must therefore be registered before assets
 * that name them are loaded. A mutex guards the factory table but not the cache or its depth
 * counter, so calls using those must not overlap across threads.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/FileSystem.h"
#include "engine/resources/AssetTypes.h"
#include "engine/task/Scheduler.h"

namespace engine {
namespace {

constexpr size_t kMaxAssetBytes = 64u << 20;

struct Registry {
    std::mutex mutex;
    std::map<std::string, AssetTypes::Factory> factories;
};
// A function-local static is built on first use, so registrations made during static
// initialisation work whatever the order of the source files.
Registry& Types() {
    static Registry r;
    return r;
}

struct Cache {
    std::unordered_map<std::string, std::shared_ptr<ScriptableObject>> assets;
    // Number of "$ref" loads currently in progress, one inside another.
    int depth = 0;
};
Cache& TheCache() {
    static Cache c;
    return c;
}

std::filesystem::path ResourcesDir() { return Application::assetsPath() / "Resources"; }

std::string StemOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::shared_ptr<ScriptableObject> ParseAsset(const std::filesystem::path& file,
                                             const std::string& name) {
    auto text = ReadWholeFile(file, kMaxAssetBytes);
    if (!text) return nullptr;
    const std::string fileName = file.lexically_relative(ResourcesDir()).generic_string();
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        throw AssetFormatError(fileName + ": not valid JSON: " + e.what());
    }
    if (!j.is_object()) throw AssetFormatError(fileName + ": a settings asset is a JSON object");
    // The reader points into the local j, which is fine because Create finishes reading before
    // this function returns.
    AssetReader reader(j, fileName);
    auto asset = AssetTypes::Create(reader, "$type");
    asset->name = name;
    return asset;
}

}  // namespace

void AssetTypes::RegisterFactory(const std::string& typeName, Factory factory) {
    std::lock_guard lock(Types().mutex);
    // Registering a name again replaces its earlier factory.
    Types().factories[typeName] = std::move(factory);
}

bool AssetTypes::IsRegistered(const std::string& typeName) {
    std::lock_guard lock(Types().mutex);
    return Types().factories.count(typeName) > 0;
}

std::shared_ptr<ScriptableObject> AssetTypes::Create(const AssetReader& reader,
                                                     const std::string& where) {
    const auto& j = reader.json();
    auto it = j.find("$type");
    if (it == j.end() || !it->is_string()) reader.Fail(where, "the asset names no \"$type\"");
    Factory f;
    {
        std::lock_guard lock(Types().mutex);
        auto fit = Types().factories.find(it->get<std::string>());
        if (fit == Types().factories.end())
            reader.Fail(where, "unknown asset type '" + it->get<std::string>() + "'");
        // The factory is copied out so that it runs after the lock is released. Reading an asset
        // can call Create again for a nested one, and locking this non-recursive mutex twice on
        // one thread would deadlock.
        f = fit->second;
    }
    return f(reader);
}

namespace detail {
std::shared_ptr<ScriptableObject> ReadAssetValue(const AssetReader& parent, const nlohmann::json& j,
                                                 const std::string& where) {
    if (!j.is_object()) parent.Fail(where, "expected an asset object");
    // "$ref" is looked at first, so an object holding both keys is treated as a reference.
    if (auto ref = j.find("$ref"); ref != j.end()) {
        if (!ref->is_string()) parent.Fail(where, "\"$ref\" must be a path");
        Cache& c = TheCache();
        // An asset enters the cache only after it is fully read, so a cycle A to B to A would keep
        // loading without this limit. Depths 0 to 32 pass, allowing 33 nested references; the next
        // one fails.
        if (c.depth > 32) parent.Fail(where, "asset references nest too deep (a cycle?)");
        ++c.depth;
        std::shared_ptr<ScriptableObject> a;
        try {
            a = Resources::Load(ref->get<std::string>());
        } catch (...) {
            // The counter must drop on failure too, or later, unrelated loads would start with
            // part of the limit used up.
            --c.depth;
            throw;
        }
        --c.depth;
        if (!a) parent.Fail(where, "no asset at '" + ref->get<std::string>() + "'");
        return a;
    }
    // An inline asset keeps the outer file's name and field path for its error messages. It is not
    // cached, and its name is not set here.
    AssetReader sub(j, parent.file(), where);
    return AssetTypes::Create(sub, where);
}
}  // namespace detail

std::string Resources::Root() { return ResourcesDir().string(); }

std::shared_ptr<ScriptableObject> Resources::Load(const std::string& path) {
    Cache& c = TheCache();
    // Callers share one object per path string, so a change made through one pointer is seen by
    // the others.
    if (auto it = c.assets.find(path); it != c.assets.end()) return it->second;
    const auto file = ResourcesDir() / (path + ".json");
    std::error_code ec;
    // A missing file is not remembered, so a later call finds it once it exists. A malformed one
    // throws from ParseAsset instead of giving null.
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    auto asset = ParseAsset(file, StemOf(path));
    if (asset) c.assets[path] = asset;
    return asset;
}

// The path is taken by value so the coroutine owns it after suspending; a reference could outlive
// the caller's string.
Task<std::shared_ptr<ScriptableObject>> Resources::LoadAsync(std::string path) {
    co_await Yield();
    co_return Load(path);
}

std::vector<std::shared_ptr<ScriptableObject>> Resources::LoadFolder(const std::string& folder) {
    // Trailing slashes go so that "Levels/" and "Levels" both give keys like "Levels/a", matching
    // a direct Load. An empty result means the Resources folder itself.
    std::string f = folder;
    while (!f.empty() && f.back() == '/') f.pop_back();
    const auto dir = ResourcesDir() / f;
    std::vector<std::string> names;
    std::error_code ec;
    // A folder that cannot be opened sets ec, which skips the loop and gives an empty list.
    // Subfolders are not entered.
    for (auto it = std::filesystem::directory_iterator(dir, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file() && it->path().extension() == ".json")
            names.push_back(it->path().stem().string());
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    std::vector<std::shared_ptr<ScriptableObject>> out;
    for (auto& n : names)
        if (auto a = Load(f.empty() ? n : f + "/" + n)) out.push_back(std::move(a));
    return out;
}

std::shared_ptr<TextAsset> Resources::LoadText(const std::string& path) {
    Cache& c = TheCache();
    // The prefix keeps a text apart from a settings asset with the same path. The static cast
    // below relies on it, so an asset injected under a "text:" path must be a TextAsset.
    const std::string key = "text:" + path;
    if (auto it = c.assets.find(key); it != c.assets.end())
        return std::static_pointer_cast<TextAsset>(it->second);
    // With both files present, .txt wins.
    for (const char* ext : {".txt", ".json"}) {
        if (auto text = ReadWholeFile(ResourcesDir() / (path + ext), kMaxAssetBytes)) {
            auto t = std::make_shared<TextAsset>();
            t->name = StemOf(path);
            t->text = std::move(*text);
            c.assets[key] = t;
            return t;
        }
    }
    return nullptr;
}

// Objects still held elsewhere stay alive, but the next Load builds a new one. Injected assets are
// dropped as well.
void Resources::UnloadAll() { TheCache().assets.clear(); }

void Resources::Inject(const std::string& path, std::shared_ptr<ScriptableObject> asset) {
    if (asset && asset->name.empty()) asset->name = StemOf(path);
    // Replaces an existing entry. Injecting null makes Load return null for this path without
    // looking at the disk.
    TheCache().assets[path] = std::move(asset);
}

}  // namespace engine
