#pragma once
// Reads an authored curve from a settings asset: a list of keys {time, value, inTangent,
// outTangent}. An absent field keeps the curve as it is.
#include <vector>

#include "engine/resources/AssetReader.h"
#include "engine/tween/AnimationCurve.h"

namespace game {

namespace curve_detail {
struct KeyframeData {
    engine::Keyframe key;
    void Read(const engine::AssetReader& r) {
        r.Field("time", key.time);
        r.Field("value", key.value);
        r.Field("inTangent", key.inTangent);
        r.Field("outTangent", key.outTangent);
    }
};
}  // namespace curve_detail

inline void ReadAnimationCurve(const engine::AssetReader& r, const char* name,
                               engine::AnimationCurve& out) {
    if (!r.Has(name)) return;
    std::vector<curve_detail::KeyframeData> keys;
    r.Field(name, keys);
    std::vector<engine::Keyframe> frames;
    for (const auto& k : keys) frames.push_back(k.key);
    out = engine::AnimationCurve(std::move(frames));
}

}  // namespace game
