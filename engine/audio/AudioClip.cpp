/*
 * Decodes WAV bytes into 16-bit samples and serves clips by resource path. A load asks the
 * resource store first, and only on a miss reads the file, decodes it and puts the result into the
 * store. LoadAll goes through the same path for each file it finds.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// A clip is a short sound or a music loop; anything larger is not one of ours.
constexpr size_t kMaxWavBytes = 32u << 20;

// Little-endian read: the bytes 44 AC 00 00 (hex) give 44100. The caller must have checked that
// four bytes are there.
uint32_t U32(std::string_view b, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<uint8_t>(b[at + static_cast<size_t>(i)]);
    return v;
}
uint16_t U16(std::string_view b, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) |
                                 (static_cast<uint8_t>(b[at + 1]) << 8));
}

std::shared_ptr<AudioClip> Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return nullptr;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<int16_t> samples,
                                             int frequency, int channels) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->samples = std::move(samples);
    clip->frequency = frequency;
    clip->channels = channels;
    return clip;
}

// The loop only notes the format and where the data lies; checks and decoding come after it, so
// the order of the chunks does not matter and unknown ones are skipped.
std::shared_ptr<AudioClip> AudioClip::FromWav(std::string_view b, std::string name,
                                              std::string* error) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE")
        return Fail(error, "not a WAV file");
    size_t at = 12;
    int format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    std::string_view data;
    bool haveData = false;
    // Padding can move at one past the end when a last odd chunk lacks its pad byte; the test then
    // ends the loop, so the subtraction below cannot wrap.
    while (at + 8 <= b.size()) {
        const std::string_view id = b.substr(at, 4);
        const uint32_t size = U32(b, at + 4);
        at += 8;
        if (size > b.size() - at) return Fail(error, "a chunk runs past the end of the file");
        if (id == "fmt ") {
            // The fields read below reach up to byte 15 of the chunk.
            if (size < 16) return Fail(error, "the format chunk is too short");
            format = U16(b, at);
            channels = U16(b, at + 2);
            rate = U32(b, at + 4);
            bits = U16(b, at + 14);
        } else if (id == "data") {
            data = b.substr(at, size);
            haveData = true;
        }
        at += size + (size & 1u);  // chunks are padded to even sizes
    }
    // A file without a format chunk also ends here, as format is still 0.
    if (format != 1) return Fail(error, "only uncompressed PCM is read");
    if (channels != 1 && channels != 2) return Fail(error, "only mono and stereo are read");
    if (bits != 8 && bits != 16) return Fail(error, "only 8- and 16-bit samples are read");
    if (rate < 1000 || rate > 192000) return Fail(error, "the sample rate is out of range");
    if (!haveData) return Fail(error, "there is no data chunk");

    const size_t bytesPerFrame = static_cast<size_t>(channels) * static_cast<size_t>(bits / 8);
    // Rounds down, dropping an incomplete last frame: 10 bytes of 16-bit stereo, at 4 bytes a
    // frame, give 2 frames and 4 samples.
    const size_t frames = data.size() / bytesPerFrame;
    std::vector<int16_t> samples(frames * static_cast<size_t>(channels));
    // 8-bit values are centred on 128 and scaled to 16 bits: 0 becomes -32768, 128 becomes 0 and
    // 255 becomes 32512.
    for (size_t i = 0; i < samples.size(); ++i) {
        if (bits == 16) samples[i] = static_cast<int16_t>(U16(data, i * 2));
        else  // 8-bit WAV samples are unsigned
            samples[i] =
                static_cast<int16_t>((static_cast<int>(static_cast<uint8_t>(data[i])) - 128) * 256);
    }
    return Create(std::move(name), std::move(samples), static_cast<int>(rate), channels);
}

std::shared_ptr<AudioClip> AudioClips::Load(const std::string& path) {
    if (auto cached = Resources::Load<AudioClip>(path)) return cached;
    const std::filesystem::path file = std::filesystem::path(Resources::Root()) / (path + ".wav");
    auto bytes = ReadWholeFile(file, kMaxWavBytes);
    if (!bytes) return nullptr;
    const auto slash = path.find_last_of('/');
    std::string error;
    auto clip = AudioClip::FromWav(
        *bytes, slash == std::string::npos ? path : path.substr(slash + 1), &error);
    if (!clip) {
        Debug::LogWarning("The sound clip " + path + ".wav cannot be read: " + error);
        return nullptr;
    }
    // Only a decoded clip is stored, so a failed path is tried again on the next call.
    Resources::Inject(path, clip);
    return clip;
}

std::vector<std::shared_ptr<AudioClip>> AudioClips::LoadAll(const std::string& folder) {
    // Trailing slashes are dropped so the paths built below have a single one: "Sounds/" and
    // "Click" give "Sounds/Click", the key that a direct Load would use.
    std::string f = folder;
    while (!f.empty() && f.back() == '/') f.pop_back();
    std::vector<std::string> names;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code ec;
    const auto dir = std::filesystem::path(Resources::Root()) / f;
    for (auto it = std::filesystem::directory_iterator(dir, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file() && it->path().extension() == ".wav")
            names.push_back(it->path().stem().string());
    }
    // Directory iteration has no defined order.
    std::sort(names.begin(), names.end());
    std::vector<std::shared_ptr<AudioClip>> out;
    // Files that fail to load are left out, so the result can be shorter than the folder.
    for (auto& n : names)
        if (auto clip = Load(f.empty() ? n : f + "/" + n)) out.push_back(std::move(clip));
    return out;
}

}  // namespace engine
