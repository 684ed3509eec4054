#pragma once
// The sound output of the running application: owns the backend and, once a frame (after the
// late update), hands every source its gain (own volume x mixer groups x listener) and pitch and
// moves playback on by the frame's real time.
//
//   engine::AudioSystem::Install(app, {.output = engine::AudioSystem::ChooseOutput(headless)});
//
// Nothing fails for want of a sound card: a device that cannot open falls back to OpenAL's
// loopback device (mixed in memory as frames step), and that to a null backend of our own.
// Headless runs and tests never open a device: they start on the loopback.
#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Event.h"

namespace engine {

class AudioBackend;
class AudioSource;

enum class AudioOutput { Device, Loopback, Null };
const char* ToString(AudioOutput output);

struct AudioOptions {
    AudioOutput output = AudioOutput::Loopback;
};

class AudioSystem : public ApplicationExtension {
public:
    explicit AudioSystem(Application& app);  // starts on the loopback (or null) output
    ~AudioSystem() override;

    // The running application's audio system, switched to the asked output (or the next one that
    // opens, with a warning).
    static AudioSystem& Install(Application& app, const AudioOptions& options);
    static AudioSystem& Current();
    static AudioSystem* Find();
    // The sound card for a windowed run, the loopback for a headless one.
    static AudioOutput ChooseOutput(bool headless);

    AudioOutput output() const { return output_; }
    AudioBackend& backend() { return *backend_; }

    // Called by sources.
    int Attach(AudioSource* source);
    void Detach(AudioSource* source);
    void Push(const AudioSource& source);

private:
    void Open(AudioOutput wanted);
    void Tick();

    Application& app_;
    std::unique_ptr<AudioBackend> backend_;
    AudioOutput output_ = AudioOutput::Null;
    std::vector<AudioSource*> sources_;
    EventHandle tick_;
};

}  // namespace engine
