#pragma once
#include <memory>
#include <string_view>
#include <vector>

namespace game {

// The assets of one folder, in the order the store returned them.
template <typename T>
class ConfigsList {
public:
    explicit ConfigsList(std::vector<std::shared_ptr<T>> configs) : Configs(std::move(configs)) {}

    // The first entry whose asset name is exactly configName, or null.
    std::shared_ptr<T> GetConfig(std::string_view configName) const {
        for (const auto& c : Configs)
            if (c && c->name == configName) return c;
        return nullptr;
    }

    std::vector<std::shared_ptr<T>> Configs;
};

}  // namespace game
