#pragma once
// Loaders of settings assets: one asset by path (optionally an entry of an A/B wrapper), or every
// asset of a type in a folder.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/task/Task.h"
#include "game/core/ConfigABWrapper.h"

namespace game {

class IAssetAsyncLoader {
public:
    virtual ~IAssetAsyncLoader() = default;
    virtual engine::Task<> StartLoading() = 0;
};

template <typename T>
class AssetAsyncLoader : public IAssetAsyncLoader {
public:
    // id -1 loads the asset itself; 0 or more loads that entry of an A/B wrapper asset.
    AssetAsyncLoader(std::string assetPath, std::function<void(std::shared_ptr<T>)> assignAction,
                     int id = -1)
        : _assetPath(std::move(assetPath)), _assignAction(std::move(assignAction)), _id(id) {}

    engine::Task<> StartLoading() override {
        // The request is issued here; the caller may start other loads before awaiting.
        _loadingRequest = engine::Resources::LoadAsync(_assetPath);
        return Finish();
    }

private:
    engine::Task<> Finish() {
        std::shared_ptr<engine::ScriptableObject> asset = co_await _loadingRequest;
        if (!asset) engine::Debug::LogError("Asset not load: " + _assetPath);
        if (_id == -1) {
            // An asset of another type answers none, silently.
            _assignAction(std::dynamic_pointer_cast<T>(asset));
            co_return;
        }
        auto wrapper = std::dynamic_pointer_cast<ConfigABWrapper>(asset);
        if (!wrapper)
            throw std::runtime_error("The asset at " + _assetPath + " is not an A/B wrapper.");
        if (_id < 0 || static_cast<size_t>(_id) >= wrapper->Configs().size())
            throw std::out_of_range("Index " + std::to_string(_id) +
                                    " is outside the A/B wrapper at " + _assetPath);
        _assignAction(std::dynamic_pointer_cast<T>(wrapper->Configs()[static_cast<size_t>(_id)]));
    }

    std::string _assetPath;
    std::function<void(std::shared_ptr<T>)> _assignAction;
    engine::Task<std::shared_ptr<engine::ScriptableObject>> _loadingRequest;
    int _id;
};

template <typename T>
class ConfigsListLoader {
public:
    // Loads at once; the returned task is already complete. id is accepted and ignored.
    engine::Task<> StartLoading(const std::string& path,
                                std::function<void(std::vector<std::shared_ptr<T>>)> assignAction,
                                int id = -1) {
        (void)id;
        auto assets = engine::Resources::LoadAll<T>(path);
        if (assets.empty())
            engine::Debug::LogError(
                fmt::format("Configs {0} not found in path: {1}", T::FullTypeName, path));
        assignAction(std::move(assets));
        return engine::CompletedTask();
    }
};

}  // namespace game
