/*
 * A sequence step that switches the game flow to a state fixed at construction.
 */
#pragma once
#include "game/flow/GameState.h"
#include "game/flow/ISequenceElement.h"

namespace game {

class SetGameState : public ISequenceElement {
public:
    explicit SetGameState(GameState state) : _state(state) {}
    engine::Task<> Execute() override;

private:
    GameState _state;
};

}  // namespace game
