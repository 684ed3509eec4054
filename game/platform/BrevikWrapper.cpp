/*
 * Passes level events on to the publisher SDK and records when that SDK is ready. Awake resets the
 * shared IsInitialized function and then subscribes; the SDK's event replaces it. The level calls
 * are static, so they need no instance, and they do not consult IsInitialized.
 */
#include "game/platform/BrevikWrapper.h"

#include "engine/core/GameObject.h"

namespace game {

void BrevikWrapper::Awake() {
    engine::DontDestroyOnLoad(&gameObject());
    // A new game in this process listens afresh (tests run several games one after another).
    IsInitialized = [] { return false; };
    // The event may come after this component is destroyed; the Ref then yields null and the event
    // is ignored.
    engine::Ref<BrevikWrapper> self(this);
    engine::sdk::PublisherSdk::Current().SubscribeInitializationFinished(
        [self](bool ad, bool analytics) {
            if (auto* w = self.get()) w->ListenCorvaskInitFinished(ad, analytics);
        });
}

// Neither consent value is used: the event's arrival alone marks the SDK as ready.
void BrevikWrapper::ListenCorvaskInitFinished(bool, bool) {
    IsInitialized = [] { return true; };
}

void BrevikWrapper::OnGameStarted(const std::string& levelNumber,
                                  const engine::sdk::EventProperties* props) {
    engine::sdk::PublisherSdk::Current().LevelStarted(levelNumber, props);
}

void BrevikWrapper::OnGameFinished(bool isWin, float levelDuration, const std::string& levelNumber,
                                   const engine::sdk::EventProperties* props) {
    engine::sdk::PublisherSdk::Current().LevelFinished(isWin, levelDuration, levelNumber, props);
}

}  // namespace game
