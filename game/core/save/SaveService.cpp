#include "game/core/save/SaveService.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/serialization/Builders.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "engine/task/Scheduler.h"
#include "game/core/save/ISaveable.h"
#include "game/core/save/SaveExtension.h"

namespace game {

using engine::nrbf::Value;

// ---- SaveContainers ----

const SaveData* SaveContainers::Find(const std::string& name) const {
    for (const auto& entry : _entries)
        if (entry.first == name) return &entry.second;
    return nullptr;
}

void SaveContainers::InsertOrAssign(const std::string& name, SaveData data) {
    for (auto& entry : _entries) {
        if (entry.first == name) {
            entry.second = std::move(data);
            return;
        }
    }
    _entries.emplace_back(name, std::move(data));
}

bool SaveContainers::Erase(const std::string& name) {
    auto it = std::find_if(_entries.begin(), _entries.end(),
                           [&](const auto& e) { return e.first == name; });
    if (it == _entries.end()) return false;
    _entries.erase(it);
    return true;
}

Value SaveContainers::ToValue() const {
    engine::nrbf::MapBuilder map(engine::nrbf::types::String(), SaveDataType());
    for (const auto& [name, data] : _entries) map.Add(Value(name), data.ToValue());
    return map.Build();
}

std::optional<SaveContainers> SaveContainers::FromValue(const Value& root) {
    const auto* map = root.As<engine::nrbf::Map>();
    if (!map) return std::nullopt;
    SaveContainers out;
    std::set<std::string> seen;
    for (const engine::nrbf::Pair& pair : map->pairs) {
        const std::string* name = pair.key.As<std::string>();
        if (!name || !seen.insert(*name).second) return std::nullopt;
        auto data = SaveData::FromValue(pair.value);
        if (!data) return std::nullopt;
        out._entries.emplace_back(*name, std::move(*data));
    }
    return out;
}

// ---- writes ----

// One write of a save file at a time; each file remembers the generation of the copy it holds,
// and an older copy is never written over a newer one.
// A file that exists but could not be read at load is never written over: the game in memory
// started empty, and the file may hold good progress. That lasts until a load reads it or the
// file is gone.
struct SaveService::WriteState {
    std::mutex mutex;
    std::uint64_t nextGeneration = 1;  // main thread only
    std::map<std::filesystem::path, std::uint64_t> written;
    std::set<std::filesystem::path> unread;

    void SetUnread(const std::filesystem::path& path, bool value) {
        std::lock_guard lock(mutex);
        if (value) unread.insert(path);
        else unread.erase(path);
    }

    void Write(const std::filesystem::path& path, const SaveContainers& copy,
               std::uint64_t generation) {
        const std::vector<std::uint8_t> bytes = engine::nrbf::Encode(copy.ToValue());
        std::lock_guard lock(mutex);
        if (unread.contains(path)) {
            std::error_code ec;
            if (std::filesystem::exists(path, ec) || ec)
                throw std::runtime_error(
                    "Save file '" + path.string() +
                    "' could not be read at load; it is not saved over until it can be read.");
            unread.erase(path);
        }
        std::uint64_t& last = written[path];
        if (generation < last) return;  // a newer copy is already in the file
        engine::WriteFileAtomically(
            path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        last = generation;
    }
};

SaveService::SaveService() : _writes(std::make_shared<WriteState>()) {}

SaveService::~SaveService() {
    for (ISaveable* s : _saveables) s->_registeredWith = nullptr;
}

void SaveService::Register(ISaveable* saveable) {
    if (!saveable) return;
    if (std::find(_saveables.begin(), _saveables.end(), saveable) != _saveables.end()) return;
    if (saveable->_registeredWith && saveable->_registeredWith != this)
        saveable->_registeredWith->Unregister(saveable);
    _saveables.push_back(saveable);
    saveable->_registeredWith = this;
}

void SaveService::Unregister(ISaveable* saveable) {
    auto it = std::find(_saveables.begin(), _saveables.end(), saveable);
    if (it == _saveables.end()) return;
    (*it)->_registeredWith = nullptr;
    _saveables.erase(it);
}

bool SaveService::TryGetSaveData(const ISaveable& saveable, SaveData& saveData) const {
    const SaveData* found = _saveContainers.Find(saveable.SaveableName());
    if (!found) return false;
    saveData = *found;
    return true;
}

void SaveService::InsertSaveData(const ISaveable& saveable) {
    if (auto data = SaveExtension::GetSaveData(&saveable))
        _saveContainers.InsertOrAssign(saveable.SaveableName(), std::move(*data));
}

void SaveService::RemoveSaveData(const ISaveable& saveable) {
    _saveContainers.Erase(saveable.SaveableName());
}

std::pair<SaveContainers, std::uint64_t> SaveService::BuildSnapshot() {
    // A saveable's Save may register another one; index so the walk stays valid.
    for (size_t i = 0; i < _saveables.size(); ++i) _saveables[i]->Save();
    return {_saveContainers, _writes->nextGeneration++};
}

void SaveService::SaveGame(const std::string& saveName) { WriteContainers(saveName); }

void SaveService::WriteContainers(const std::string& saveFileName) {
    const std::pair<SaveContainers, std::uint64_t> snapshot = BuildSnapshot();
    std::filesystem::create_directories(GetDirectoryPath());
    // Waits behind an asynchronous write of the same file, then writes its own (newer) copy.
    _writes->Write(GetFilePath(saveFileName), snapshot.first, snapshot.second);
}

engine::Task<> SaveService::SaveGameAsync(const std::string& saveName) {
    co_await WriteContainersAsync(saveName);
}

engine::Task<> SaveService::WriteContainersAsync(const std::string& saveFileName) {
    // A coroutine, so that every failure (also building the copy or making the folder) fails the
    // task instead of escaping from the call. It starts at once: the copy is taken right here.
    co_await StartWrite(saveFileName);
}

engine::Task<> SaveService::StartWrite(const std::string& saveFileName) {
    std::pair<SaveContainers, std::uint64_t> snapshot = BuildSnapshot();
    std::filesystem::create_directories(GetDirectoryPath());
    // The worker owns its copy and the shared write state; this service may be gone before it
    // ends. The task completes on the main thread.
    return engine::RunOnWorker(
        [writes = _writes, path = GetFilePath(saveFileName), snapshot = std::move(snapshot)] {
            writes->Write(path, snapshot.first, snapshot.second);
        });
}

void SaveService::LoadGame(const std::string& saveName) {
    ReadContainers(saveName);
    const std::vector<ISaveable*> saveables = _saveables;
    for (ISaveable* s : saveables)
        if (std::find(_saveables.begin(), _saveables.end(), s) != _saveables.end()) s->Load();
}

namespace {

// Keeps an undecodable file for inspection instead of letting the next save replace it.
void MoveAside(const std::filesystem::path& path, const std::string& reason) {
    std::filesystem::path aside = path;
    aside += ".corrupt";
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        engine::Debug::LogError(fmt::format(
            "Save file '{0}' cannot be read ({1}) and could not be moved aside ({2}); starting with an empty save.",
            path.string(), reason, ec.message()));
        return;
    }
    engine::Debug::LogError(fmt::format(
        "Save file '{0}' cannot be read ({1}); it is kept as '{2}' and the game starts with an empty save.",
        path.string(), reason, aside.string()));
}

}  // namespace

void SaveService::ReadContainers(const std::string& saveFileName) {
    _saveContainers = SaveContainers();
    const std::filesystem::path path = GetFilePath(saveFileName);
    // Temporaries of writes that a killed process never finished.
    engine::RemoveStaleTemporaryFiles(path);
    // Every outcome below but a read failure leaves no file that a save could destroy.
    _writes->SetUnread(path, false);
    std::error_code ec;
    const bool exists = std::filesystem::exists(path, ec);
    if (!exists && !ec) return;

    engine::nrbf::DecodeOptions options;
    options.requireSaveRoot = true;
    std::error_code readError = ec;
    const std::optional<std::string> bytes =
        readError ? std::nullopt : engine::ReadWholeFile(path, options.maxFileSize, readError);
    if (!bytes && readError == std::errc::file_too_large) {
        MoveAside(path, "the file is too large");
        return;
    }
    if (!bytes) {
        // Permissions or the storage, not the file's contents: it stays where it is.
        _writes->SetUnread(path, true);
        engine::Debug::LogError(fmt::format(
            "Save file '{0}' cannot be read ({1}); it is left in place, the game starts "
            "with an empty save and nothing is saved over the file until it can be read.",
            path.string(), readError.message()));
        return;
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
    engine::nrbf::DecodeResult decoded =
        engine::nrbf::TryDecode(std::span<const std::uint8_t>(data, bytes->size()), options);
    if (!decoded.ok()) {
        MoveAside(path, decoded.error);
        return;
    }
    std::optional<SaveContainers> containers = SaveContainers::FromValue(decoded.value);
    if (!containers) {
        MoveAside(path, "it does not hold a map of save containers");
        return;
    }
    _saveContainers = std::move(*containers);
}

void SaveService::DeleteSaveFile(const std::string& saveName) {
    std::error_code ec;
    std::filesystem::remove(GetFilePath(saveName), ec);
}

void SaveService::DeleteAllSaveFiles() {
    std::error_code ec;
    std::filesystem::remove_all(GetDirectoryPath(), ec);
}

std::filesystem::path SaveService::GetDirectoryPath() {
    return std::filesystem::path(engine::Application::persistentDataPath().string() + "/Saves");
}

std::filesystem::path SaveService::GetFilePath(const std::string& saveName) {
    return std::filesystem::path(GetDirectoryPath().string() + "/" + saveName + ".kbx");
}

void SaveService::ResetService() {
    for (ISaveable* s : _saveables) s->_registeredWith = nullptr;
    _saveables.clear();
    _saveContainers = SaveContainers();
}

}  // namespace game
