#pragma once
// The save system: the registered saveables and the save in memory (a map from each saveable's
// name to its container), written whole into one file per save name.
//
// Containers are immutable snapshots, so an asynchronous save encodes and writes its own copy
// on a worker thread while the game goes on. Every copy gets a generation number when it is
// built; writes of the files are serialised and an older copy is never written over a newer
// one, so the file always ends with the most recently built copy. A synchronous save that
// comes during an asynchronous write waits for it, then writes its own copy.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/serialization/Value.h"
#include "engine/task/Task.h"
#include "game/core/IService.h"
#include "game/core/save/SaveData.h"

namespace game {

class ISaveable;

// The save in memory, in the order its keys were added.
class SaveContainers {
public:
    const SaveData* Find(const std::string& name) const;
    void InsertOrAssign(const std::string& name, SaveData data);
    bool Erase(const std::string& name);
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    const std::vector<std::pair<std::string, SaveData>>& Entries() const { return _entries; }

    // The stream's root: a map from saveable name to container record.
    engine::nrbf::Value ToValue() const;
    // None when the node is not a map from string to well-formed containers.
    static std::optional<SaveContainers> FromValue(const engine::nrbf::Value& root);

private:
    std::vector<std::pair<std::string, SaveData>> _entries;
};

class SaveService : public IService {
public:
    SaveService();
    ~SaveService() override;
    SaveService(const SaveService&) = delete;
    SaveService& operator=(const SaveService&) = delete;

    void OnUpdate() override {}
    void DeInit() override { ResetService(); }

    // Appends the saveable unless it is already registered.
    void Register(ISaveable* saveable);
    void Unregister(ISaveable* saveable);

    bool TryGetSaveData(const ISaveable& saveable, SaveData& saveData) const;
    // Rebuilds the saveable's container under its name.
    void InsertSaveData(const ISaveable& saveable);
    void RemoveSaveData(const ISaveable& saveable);

    // The synchronous save; a failure to write is raised to the caller.
    void SaveGame(const std::string& saveName);
    void WriteContainers(const std::string& saveFileName);
    // The asynchronous save; a failure to write fails the task.
    engine::Task<> SaveGameAsync(const std::string& saveName);
    engine::Task<> WriteContainersAsync(const std::string& saveFileName);

    // Reads the file, then loads every registered saveable in registration order.
    void LoadGame(const std::string& saveName);
    // Replaces the save in memory from the file, first removing the temporaries that writes of
    // a killed process left. No file, or a file that cannot be read or decoded, gives an empty
    // save; a file that exists but cannot be decoded (or is too large) is first moved aside (to
    // the same name with ".corrupt" added) so that a later save never destroys it. A file that
    // cannot be read (permissions, storage) stays, and saves to it fail until a load reads it.
    void ReadContainers(const std::string& saveFileName);

    void DeleteSaveFile(const std::string& saveName);
    static void DeleteAllSaveFiles();

    // The persistent data folder followed by "/Saves", and the file of one save in it.
    static std::filesystem::path GetDirectoryPath();
    static std::filesystem::path GetFilePath(const std::string& saveName);

    // Forgets every saveable and the save in memory (the file is left alone).
    void ResetService();

    const SaveContainers& Containers() const { return _saveContainers; }
    const std::vector<ISaveable*>& Saveables() const { return _saveables; }

private:
    struct WriteState;
    // Saves every registered saveable and takes a copy of the map with its generation.
    std::pair<SaveContainers, std::uint64_t> BuildSnapshot();
    // Takes the copy and hands it to a worker; throws when the copy or the folder cannot be made.
    engine::Task<> StartWrite(const std::string& saveFileName);

    std::vector<ISaveable*> _saveables;
    SaveContainers _saveContainers;
    // Shared with the worker of an asynchronous write, which may outlive this service.
    std::shared_ptr<WriteState> _writes;
};

}  // namespace game
