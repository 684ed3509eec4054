// The backend of last resort: no library, no device. Voices keep a play position on the frame
// clock so that "is playing" ends when a clip would have ended.
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

// Voices are slots in a vector and a voice number is an index into it. Destroying a voice resets
// its slot in place, so other numbers stay valid and CreateVoice can hand the slot out again.
// Every lookup goes through At, so a call on an unknown or destroyed voice does nothing, or
// answers false or zero.
class NullAudioBackend final : public AudioBackend {
public:
    int CreateVoice() override {
        for (size_t i = 0; i < voices_.size(); ++i)
            if (!voices_[i].used) {
                voices_[i] = Voice{};
                voices_[i].used = true;
                return static_cast<int>(i);
            }
        voices_.push_back(Voice{});
        voices_.back().used = true;
        return static_cast<int>(voices_.size() - 1);
    }
    void DestroyVoice(int v) override {
        if (Voice* x = At(v)) *x = Voice{};
    }
    void Play(int v, const std::shared_ptr<const AudioClip>& clip) override {
        if (Voice* x = At(v)) {
            // A null or empty clip has length zero here: it stops what the voice was playing and
            // starts nothing.
            x->length = clip ? clip->length() : 0.0f;
            x->position = 0.0f;
            x->playing = clip && x->length > 0.0f;
        }
    }
    void Stop(int v) override {
        if (Voice* x = At(v)) x->playing = false;
    }
    void SetGain(int v, float g) override {
        if (Voice* x = At(v)) x->gain = g;
    }
    void SetPitch(int v, float p) override {
        if (Voice* x = At(v)) x->pitch = p;
    }
    void SetLoop(int v, bool l) override {
        if (Voice* x = At(v)) x->loop = l;
    }
    bool IsPlaying(int v) const override {
        const Voice* x = At(v);
        return x && x->playing;
    }
    float Gain(int v) const override {
        const Voice* x = At(v);
        return x ? x->gain : 0.0f;
    }
    float Pitch(int v) const override {
        const Voice* x = At(v);
        return x ? x->pitch : 0.0f;
    }
    void Advance(float seconds) override {
        for (auto& x : voices_) {
            if (!x.playing) continue;
            // The position counts seconds of the clip, so pitch scales it: a 2 second clip at
            // pitch 2 ends after 1 second of frames.
            x.position += seconds * x.pitch;
            if (x.position < x.length) continue;
            // Subtracting whole lengths keeps the overshoot, so a 1 second loop at position 2.25
            // goes on from 0.25. The loop ends because Play marks a voice as playing only when its
            // length is above zero.
            if (x.loop)
                while (x.position >= x.length) x.position -= x.length;
            else x.playing = false;
        }
    }

private:
    struct Voice {
        bool used = false;
        bool playing = false;
        bool loop = false;
        float gain = 1.0f;
        float pitch = 1.0f;
        float position = 0.0f;
        float length = 0.0f;
    };
    Voice* At(int v) {
        return v >= 0 && v < static_cast<int>(voices_.size()) && voices_[v].used ? &voices_[v]
                                                                                 : nullptr;
    }
    const Voice* At(int v) const {
        return v >= 0 && v < static_cast<int>(voices_.size()) && voices_[v].used ? &voices_[v]
                                                                                 : nullptr;
    }
    std::vector<Voice> voices_;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeNullAudioBackend() {
    return std::make_unique<NullAudioBackend>();
}

}  // namespace engine
