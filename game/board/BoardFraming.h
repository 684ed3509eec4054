#pragma once
#include <glm/glm.hpp>

namespace game {

class Board;

// Where the board's camera stands and how much it sees, so that the whole board lies in the band
// the HUD leaves free between its top bar and its buttons, whatever the window's size.
struct BoardFraming {
    float orthographicSize = 0.0f;
    glm::vec3 lookAt{0.0f};  // the world point in the middle of the picture

    // The HUD at the 720 x 1280 reference it scales from: the top bar's strip and the buttons'
    // row (up to their top edge), each with a little air beside the board.
    static constexpr float kReferenceHeight = 1280.0f;
    static constexpr float kTopBand = 285.0f;
    static constexpr float kBottomBand = 325.0f;

    // The layout's camera size when it already shows the board in the band, else the smallest
    // size that does; `aspect` is the picture's width over its height.
    static BoardFraming Of(const Board& board, float authoredSize, float aspect);
};

}  // namespace game
