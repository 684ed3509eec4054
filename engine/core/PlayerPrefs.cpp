/*
 * Keeps the preferences as one JSON object in memory and writes the whole of it back when a value
 * changes. The public calls lock the store's mutex and reach the object through Data(), which
 * loads the file on first use. Write relies on the caller's lock, because the mutex is not
 * recursive.
 */
#include "engine/core/PlayerPrefs.h"

#include <mutex>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct Store {
    std::mutex mutex;
    std::optional<nlohmann::json> data;
    std::filesystem::path loadedFrom;
};

Store& S() {
    static Store s;
    return s;
}

std::filesystem::path FilePath() { return Application::persistentDataPath() / "prefs.json"; }

// Caller holds the mutex.
nlohmann::json& Data() {
    Store& s = S();
    const auto path = FilePath();
    // A changed data folder counts as not loaded, so values from the old folder are not carried
    // into the new one.
    if (!s.data || s.loadedFrom != path) {
        s.loadedFrom = path;
        s.data = nlohmann::json::object();
        if (auto text = ReadWholeFile(path, 16u << 20)) {
            // With exceptions turned off, a syntax error yields a discarded value, which is not an
            // object. A valid file whose root is an array, say, is refused by the same test and
            // the empty object stays.
            auto parsed = nlohmann::json::parse(*text, nullptr, false);
            if (parsed.is_object()) s.data = std::move(parsed);
            else
                Debug::LogWarning("The preferences file is unreadable and starts empty: " +
                                  path.string());
        }
    }
    return *s.data;
}

void Write() {
    try {
        WriteFileAtomically(S().loadedFrom, Data().dump(2));
    } catch (const std::exception& e) {
        // A failed write is only logged: the new value stays in memory and goes out with the next
        // write that succeeds.
        Debug::LogError(std::string("Cannot write the preferences: ") + e.what());
    }
}

template <typename T>
T Get(const std::string& key, T def, bool (nlohmann::json::*is)() const noexcept) {
    std::lock_guard lock(S().mutex);
    auto& d = Data();
    auto it = d.find(key);
    // A value of another JSON type reads as the default, not converted: 3 stored by SetInt gives
    // GetFloat its default.
    if (it == d.end() || !((*it).*is)()) return def;
    return it->get<T>();
}

template <typename T>
void Set(const std::string& key, const T& value) {
    std::lock_guard lock(S().mutex);
    Data()[key] = value;
    Write();
}

}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int def) {
    return Get<int>(key, def, &nlohmann::json::is_number_integer);
}
void PlayerPrefs::SetInt(const std::string& key, int value) { Set(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float def) {
    return Get<float>(key, def, &nlohmann::json::is_number_float);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Set(key, static_cast<double>(value));
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& def) {
    return Get<std::string>(key, def, &nlohmann::json::is_string);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool PlayerPrefs::HasKey(const std::string& key) {
    std::lock_guard lock(S().mutex);
    return Data().contains(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    std::lock_guard lock(S().mutex);
    // Erasing an absent key returns 0, and the file is left alone.
    if (Data().erase(key) > 0) Write();
}

void PlayerPrefs::DeleteAll() {
    std::lock_guard lock(S().mutex);
    Data() = nlohmann::json::object();
    Write();
}

void PlayerPrefs::Save() {
    std::lock_guard lock(S().mutex);
    Write();
}

void PlayerPrefs::Reload() {
    std::lock_guard lock(S().mutex);
    S().data.reset();
}

}  // namespace engine
