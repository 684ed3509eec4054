#pragma once
#include <string>
#include <vector>

#include "engine/resources/AssetReader.h"

namespace game {

// The camera handler templates the boot creates once, by template name.
class CameraConfig : public engine::ScriptableObject {
public:
    std::vector<std::string> CameraHandlerPrefabs;

    void Read(const engine::AssetReader& r) {
        r.Field("CameraHandlerPrefabs", CameraHandlerPrefabs);
    }
};

}  // namespace game
