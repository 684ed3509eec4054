#pragma once
#include <memory>
#include <vector>

#include "engine/resources/AssetReader.h"

namespace game {

// Alternative versions (A/B variants) of one settings asset; a loader given an index picks one.
class ConfigABWrapper : public engine::ScriptableObject {
public:
    const std::vector<std::shared_ptr<engine::ScriptableObject>>& Configs() const {
        return _configs;
    }

    void Read(const engine::AssetReader& r) { r.Field("_configs", _configs); }

private:
    std::vector<std::shared_ptr<engine::ScriptableObject>> _configs;
};

}  // namespace game
