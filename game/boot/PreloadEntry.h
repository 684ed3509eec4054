#pragma once
#include "engine/core/Component.h"
#include "engine/task/Task.h"

namespace game {

// The start-up entry of the first scene: waits for the publisher SDK, loads the settings, creates
// the service host and hands over to the game flow.
class PreloadEntry : public engine::Component {
public:
    // Starts the start-up and returns at once; a failure ends it in the log.
    void Initialize();

protected:
    void Start() override { Initialize(); }

private:
    engine::Task<> Run();
};

}  // namespace game
