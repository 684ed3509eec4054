// OpenAL Soft: a gain and a pitch per source, a loopback device that mixes in memory when asked.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

// Owns the device and its context, with one AL source per voice and one AL buffer per clip, shared
// by the voices that play it. A voice number is an index into sources_, where 0 marks a free slot.
// AL calls act on the current context, which Finish sets before it constructs this object. Without
// a render function the device plays by itself and Advance does nothing.
class OpenAlBackend final : public AudioBackend {
public:
    OpenAlBackend(ALCdevice* device, ALCcontext* context, LPALCRENDERSAMPLESSOFT render, int rate)
        : device_(device), context_(context), render_(render), rate_(rate) {
        // Room for one chunk of stereo: 4096 frames of two samples are 8192 values.
        if (render_) scratch_.resize(kChunkFrames * 2);
    }
    ~OpenAlBackend() override {
        // The order matters: AL calls need the context current, sources must let go of their
        // buffers before these can be deleted, and the context is made not current before it is
        // destroyed. The device closes last.
        alcMakeContextCurrent(context_);
        for (ALuint s : sources_)
            if (s) {
                alSourceStop(s);
                alSourcei(s, AL_BUFFER, 0);
                alDeleteSources(1, &s);
            }
        for (auto& [clip, entry] : buffers_) alDeleteBuffers(1, &entry.buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    int CreateVoice() override {
        ALuint s = 0;
        // AL keeps an error until it is read, so an older one is cleared here to let the check
        // below speak for alGenSources alone.
        alGetError();
        alGenSources(1, &s);
        if (alGetError() != AL_NO_ERROR) return -1;
        // Every source is 2D: it sits on the listener, so nothing is panned or attenuated.
        alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(s, AL_POSITION, 0.0f, 0.0f, 0.0f);
        alSourcef(s, AL_ROLLOFF_FACTOR, 0.0f);
        // Free slots are filled first; existing voices never move, so their numbers stay valid.
        for (size_t i = 0; i < sources_.size(); ++i)
            if (!sources_[i]) {
                sources_[i] = s;
                return static_cast<int>(i);
            }
        sources_.push_back(s);
        return static_cast<int>(sources_.size() - 1);
    }
    void DestroyVoice(int v) override {
        if (ALuint s = At(v)) {
            alSourceStop(s);
            alSourcei(s, AL_BUFFER, 0);
            alDeleteSources(1, &s);
            sources_[static_cast<size_t>(v)] = 0;
        }
    }
    void Play(int v, const std::shared_ptr<const AudioClip>& clip) override {
        ALuint s = At(v);
        if (!s) return;
        // AL refuses to change the buffer of a playing source, so it is stopped first. This also
        // makes a repeated Play start from the beginning.
        alSourceStop(s);
        // A null or unusable clip gives buffer 0, which detaches the previous sound and leaves the
        // voice silent.
        const ALuint buffer = clip ? BufferOf(clip) : 0;
        alSourcei(s, AL_BUFFER, static_cast<ALint>(buffer));
        if (buffer) alSourcePlay(s);
    }
    void Stop(int v) override {
        if (ALuint s = At(v)) alSourceStop(s);
    }
    void SetGain(int v, float g) override {
        if (ALuint s = At(v)) alSourcef(s, AL_GAIN, g);
    }
    void SetPitch(int v, float p) override {
        if (ALuint s = At(v)) alSourcef(s, AL_PITCH, p);
    }
    void SetLoop(int v, bool l) override {
        if (ALuint s = At(v)) alSourcei(s, AL_LOOPING, l ? AL_TRUE : AL_FALSE);
    }
    bool IsPlaying(int v) const override {
        ALuint s = At(v);
        if (!s) return false;
        ALint state = AL_STOPPED;
        alGetSourcei(s, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }
    float Gain(int v) const override {
        float g = 0.0f;
        if (ALuint s = At(v)) alGetSourcef(s, AL_GAIN, &g);
        return g;
    }
    float Pitch(int v) const override {
        float p = 0.0f;
        if (ALuint s = At(v)) alGetSourcef(s, AL_PITCH, &p);
        return p;
    }
    void Advance(float seconds) override {
        if (!render_ || !(seconds > 0.0f)) return;
        // Whole sample frames only; the remainder is carried so the loopback keeps the frame clock.
        pending_ += static_cast<double>(seconds) * rate_;
        // A step of 1/64 second at 44100 Hz is 689.0625 frames: 689 are rendered now and 0.0625 is
        // carried, which adds one extra frame every sixteen steps.
        auto frames = static_cast<long>(pending_);
        pending_ -= static_cast<double>(frames);
        // Long steps are split to fit scratch_: one second is ten chunks of 4096 frames and one of
        // 3140. Each chunk overwrites the last, since rendering serves only to move the sources
        // on.
        while (frames > 0) {
            const long n = std::min<long>(frames, kChunkFrames);
            render_(device_, scratch_.data(), static_cast<ALCsizei>(n));
            frames -= n;
        }
    }

private:
    static constexpr long kChunkFrames = 4096;

    struct BufferEntry {
        std::shared_ptr<const AudioClip> clip;  // keeps the samples' owner as long as the buffer
        ALuint buffer = 0;
    };

    // Gives 0 for a number out of range as well as for a freed slot, so callers need only one
    // test.
    ALuint At(int v) const {
        return v >= 0 && v < static_cast<int>(sources_.size()) ? sources_[static_cast<size_t>(v)]
                                                               : 0;
    }

    // Uploads a clip on first use and then finds it by address. The entry shares ownership of the
    // clip, so that address cannot pass to another clip while it is cached. AL copies the samples,
    // so changing them after the first upload is not heard. Entries stay until the backend is
    // destroyed.
    ALuint BufferOf(const std::shared_ptr<const AudioClip>& clip) {
        if (auto it = buffers_.find(clip.get()); it != buffers_.end()) return it->second.buffer;
        // Clips that cannot be uploaded give 0 and are not cached, so a later Play checks them
        // again.
        if (clip->samples.empty() || clip->frequency <= 0 ||
            (clip->channels != 1 && clip->channels != 2))
            return 0;
        ALuint b = 0;
        alGetError();
        alGenBuffers(1, &b);
        if (alGetError() != AL_NO_ERROR) return 0;
        // The size is in bytes: 1000 stereo frames are 1000 x 2 x 2 = 4000.
        const size_t frames = static_cast<size_t>(clip->sampleFrames());
        alBufferData(
            b, clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip->samples.data(),
            static_cast<ALsizei>(frames * static_cast<size_t>(clip->channels) * sizeof(int16_t)),
            clip->frequency);
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &b);
            return 0;
        }
        buffers_[clip.get()] = {clip, b};
        return b;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    LPALCRENDERSAMPLESSOFT render_;
    int rate_;
    double pending_ = 0.0;
    std::vector<int16_t> scratch_;
    std::vector<ALuint> sources_;
    std::unordered_map<const AudioClip*, BufferEntry> buffers_;
};

// Takes over the device: on failure it is closed here, so callers must not close it again. On
// success the backend owns both device and context.
std::unique_ptr<AudioBackend> Finish(ALCdevice* device, const ALCint* attributes,
                                     LPALCRENDERSAMPLESSOFT render, int rate) {
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<OpenAlBackend>(device, context, render, rate);
}

}  // namespace

std::unique_ptr<AudioBackend> OpenOpenAlDevice() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    return Finish(device, nullptr, nullptr, 0);
}

std::unique_ptr<AudioBackend> OpenOpenAlLoopback() {
    // The loopback is an extension, so its functions are looked up at run time. If one is absent
    // the result is null, and AudioSystem falls back to the null backend.
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
        alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !supported || !render) return nullptr;
    ALCdevice* device = open(nullptr);
    if (!device) return nullptr;
    constexpr int kRate = 44100;
    // The format must match both the attributes below and scratch_, which holds two 16-bit samples
    // per frame.
    if (!supported(device, kRate, ALC_STEREO_SOFT, ALC_SHORT_SOFT)) {
        alcCloseDevice(device);
        return nullptr;
    }
    // Three pairs of key and value, closed by the 0 that ends the list.
    const std::array<ALCint, 7> attributes{
        ALC_FREQUENCY,  kRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
        ALC_SHORT_SOFT, 0};
    return Finish(device, attributes.data(), render, kRate);
}

}  // namespace engine
