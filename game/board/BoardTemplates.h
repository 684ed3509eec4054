#pragma once

namespace game {

// The board's object templates: the board, the cell, and one template per element look.
void RegisterBoardTemplates();

}  // namespace game
