#pragma once

namespace game {

class GameFlowService;

// Plugs the game's sequences into the flow's commands.
void PlugGameSequences(GameFlowService& flow);

}  // namespace game
