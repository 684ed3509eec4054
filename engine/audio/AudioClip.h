#pragma once
// A sound clip: 16-bit samples in memory, mono or stereo, read from a PCM WAV file. Clips live in
// the resource store under their path ("AudioClips/ButtonClick"); a clip's name is its file name.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Asset.h"

namespace engine {

class AudioClip : public ScriptableObject {
public:
    int frequency = 22050;
    int channels = 1;
    std::vector<int16_t> samples;  // interleaved when stereo

    int sampleFrames() const {
        return channels > 0 ? static_cast<int>(samples.size()) / channels : 0;
    }
    // Seconds at pitch 1.
    float length() const {
        return frequency > 0 ? static_cast<float>(sampleFrames()) / frequency : 0.0f;
    }

    // A clip made from samples (tests and generated sounds).
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<int16_t> samples,
                                             int frequency, int channels = 1);
    // Decodes an uncompressed PCM WAV (8 or 16 bits, 1 or 2 channels). Null, with the reason in
    // `error`, for anything else or a file whose chunks do not fit in it.
    static std::shared_ptr<AudioClip> FromWav(std::string_view bytes, std::string name,
                                              std::string* error = nullptr);
};

// Clips by resource path, through the resource store: loaded from assets/Resources/<path>.wav on
// first use and kept there (Resources::UnloadAll forgets them too).
class AudioClips {
public:
    // The clip at path, or null (with a warning naming the file when it exists but cannot be read).
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // Every .wav of the folder (not below it), in file-name order.
    static std::vector<std::shared_ptr<AudioClip>> LoadAll(const std::string& folder);
};

}  // namespace engine
