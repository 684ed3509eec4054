#pragma once
#include "engine/resources/AssetReader.h"

namespace game {

// Sizes of the object pools.
class PoolConfig : public engine::ScriptableObject {
public:
    int DefaultPoolCapacity =
        10;                  // initial room of each pool's list of resting items (not a limit)
    int MaxPoolSize = 1000;  // the most resting items one pool keeps

    void Read(const engine::AssetReader& r) {
        r.Field("DefaultPoolCapacity", DefaultPoolCapacity);
        r.Field("MaxPoolSize", MaxPoolSize);
    }
};

}  // namespace game
