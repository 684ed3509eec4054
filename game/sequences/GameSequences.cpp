/*
 * Registers one factory for each flow command listed here, tying the command to a sequence class.
 * The sequences queue their steps in their constructors, so building them late matters:
 * DebugStartLevelSequence, for one, reads the current level group template while it is being
 * constructed.
 */
#include "game/sequences/GameSequences.h"

#include <memory>

#include "game/flow/GameFlowService.h"
#include "game/sequences/DebugStartLevelSequence.h"
#include "game/sequences/ExitOpponentSearchSequence.h"
#include "game/sequences/LoseGameSequence.h"
#include "game/sequences/PreloadSequence.h"
#include "game/sequences/StartGameSequence.h"
#include "game/sequences/StartOpponentSearchSequence.h"
#include "game/sequences/WaveCompleteSequence.h"
#include "game/sequences/WinGameSequence.h"

namespace game {
namespace {

// T needs a constructor without arguments, since the factory has none to pass.
template <typename T>
void Plug(GameFlowService& flow, FlowSequence kind) {
    // Makes a new object on every call, so no queued steps are shared between two runs.
    flow.SetSequenceFactory(kind, [] { return std::make_shared<T>(); });
}

}  // namespace

void PlugGameSequences(GameFlowService& flow) {
    Plug<PreloadSequence>(flow, FlowSequence::Preload);
    Plug<StartGameSequence>(flow, FlowSequence::StartGame);
    Plug<WaveCompleteSequence>(flow, FlowSequence::WaveComplete);
    Plug<WinGameSequence>(flow, FlowSequence::WinGame);
    Plug<LoseGameSequence>(flow, FlowSequence::LoseGame);
    Plug<DebugStartLevelSequence>(flow, FlowSequence::DebugStartGame);
    Plug<StartOpponentSearchSequence>(flow, FlowSequence::StartOpponentSearch);
    Plug<ExitOpponentSearchSequence>(flow, FlowSequence::ExitOpponentSearch);
}

}  // namespace game
