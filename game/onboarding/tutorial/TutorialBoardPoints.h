#pragma once
// Where a tutorial's board coordinates are on the screen. A guided drag's start and end name their
// cells the way the board's forced drag reads them, so the hand points at the very cells the board
// accepts; without such a cell the board's grid position stands in.
#include <glm/glm.hpp>

namespace game {

class Board;
class Cell;

namespace tutorial_points {

Cell* DragStartCell(const Board& board, glm::ivec2 coords);
Cell* DragEndCell(const Board& board, glm::ivec2 coords);
// The board of the level in play, or null.
Board* CurrentBoard();
// Alpha 1 and the given input for the screens below the overlay (the Default window layer).
void SetDefaultInput(bool interactable);
// The screen point (pixels, bottom-left origin) of a world point through the main camera.
glm::vec2 ToScreen(const glm::vec3& world);
glm::vec3 CellWorld(const Board& board, const Cell* cell, glm::ivec2 coords);

}  // namespace tutorial_points
}  // namespace game
