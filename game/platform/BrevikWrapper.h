#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/sdk/PublisherSdk.h"

namespace game {

// Stands between the game and the publisher SDK: listens for its initialisation-finished event and
// forwards the level events.
class BrevikWrapper : public engine::Component {
public:
    // Answers false until the SDK's event has come; the handler then installs the always-true
    // function.
    static inline std::function<bool()> IsInitialized = [] { return false; };

    void ListenCorvaskInitFinished(bool adConsent, bool analyticsConsent);

    static void OnGameStarted(const std::string& levelNumber,
                              const engine::sdk::EventProperties* eventProperties);
    static void OnGameFinished(bool isWin, float levelDuration, const std::string& levelNumber,
                               const engine::sdk::EventProperties* eventProperties);

protected:
    void Awake() override;
};

}  // namespace game
