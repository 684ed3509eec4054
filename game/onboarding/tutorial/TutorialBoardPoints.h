#pragma once
// Where a tutorial's board coordinates are on the screen. A guided tap or drag names its cells by
// column and cube y, the board's grid position of a cell; the board's forced drag reads the same
// numbers by its own rules, and the lessons' data is written so that both name the same cells.
#include <glm/glm.hpp>

namespace game {

class Board;

namespace tutorial_points {

// The board of the level in play, or null.
Board* CurrentBoard();
// Alpha 1 and the given input for the screens below the overlay (the Default window layer).
void SetDefaultInput(bool interactable);
// The screen point (pixels, bottom-left origin) of a world point through the main camera.
glm::vec2 ToScreen(const glm::vec3& world);
// The world point of the board's grid position (column x, cube y), in the scene the board's cells
// are placed in.
glm::vec3 GridPoint(const Board& board, glm::ivec2 coords);

}  // namespace tutorial_points
}  // namespace game
