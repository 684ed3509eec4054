#pragma once
// Stand-in for the publisher's analytics and consent SDK. It raises its initialisation-finished
// event (with the two consent flags) once, a few frames after start, and records the level calls it
// receives as JSON lines in the persistent data folder.
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Event.h"

namespace engine::sdk {

using EventProperties = std::map<std::string, std::string>;

class PublisherSdk : public ApplicationExtension {
public:
    // How many frames after start the SDK reports that it is ready; 0 reports at the first frame.
    static inline int readyAfterFrames = 3;
    static inline bool adConsent = true;
    static inline bool analyticsConsent = true;

    explicit PublisherSdk(Application& app);
    ~PublisherSdk() override;

    static PublisherSdk& Current();

    // A handler added after the event came is called at once: the SDK is ready for it.
    EventHandle SubscribeInitializationFinished(
        std::function<void(bool adConsent, bool analyticsConsent)> handler);
    bool initialized() const { return initialized_; }
    // Raises the event now (once).
    void FinishInitialization();

    void LevelStarted(const std::string& levelNumber, const EventProperties* properties = nullptr);
    void LevelFinished(bool isWin, float levelDuration, const std::string& levelNumber,
                       const EventProperties* properties = nullptr);

    std::filesystem::path eventsFile() const;

private:
    void Append(const std::string& line);

    Application& app_;
    EventHandle hook_;
    int frames_ = 0;
    bool initialized_ = false;
    Event<bool, bool> initFinished_;
};

}  // namespace engine::sdk
