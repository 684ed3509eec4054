#pragma once
#include <vector>

#include "engine/resources/AssetReader.h"
#include "game/battle/TransformFrame.h"

namespace game::idle {

// A recorded movement: one frame per displayed frame of the recording.
class ReplayConfig : public engine::ScriptableObject {
public:
    float ReplayDuration = 0.0f;
    std::vector<TransformFrame> TransformFrames;

    void Read(const engine::AssetReader& r) {
        r.Field("ReplayDuration", ReplayDuration);
        r.Field("TransformFrames", TransformFrames);
    }
};

}  // namespace game::idle
