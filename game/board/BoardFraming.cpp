/*
 * Fits the board into the free band by boxing its interactable cells on the ground plane, then
 * growing the camera size until the box fits the band's height and the picture's width.
 */
#include "game/board/BoardFraming.h"

#include <algorithm>
#include <limits>

#include "engine/core/Transform.h"
#include "game/board/Board.h"
#include "game/board/BoardContext.h"
#include "game/flow/BoardConfig.h"

namespace game {

BoardFraming BoardFraming::Of(const Board& board, float authoredSize, float aspect) {
    BoardFraming framing;
    framing.orthographicSize = authoredSize;
    // Every cell with ground is drawn, locked ones too: a hexagon of the cell's radius.
    const float r = BoardContext::Settings()->HexaRadius;
    const float halfWidth = r, halfHeight = r * 0.8660254f;
    constexpr float kInf = std::numeric_limits<float>::max();
    glm::vec2 lo(kInf), hi(-kInf);
    for (const auto& [key, ref] : board.Grid()) {
        const Cell* cell = ref.get();
        if (!cell || !cell->IsInteractable()) continue;
        const glm::vec3 p = cell->transform().position();
        lo = glm::min(lo, glm::vec2(p.x - halfWidth, p.z - halfHeight));
        hi = glm::max(hi, glm::vec2(p.x + halfWidth, p.z + halfHeight));
    }
    // With no interactable cell the box is still inverted, so the authored size stays and the
    // camera looks at the board's own position.
    if (lo.x > hi.x) {
        framing.lookAt = board.transform().position();
        return framing;
    }
    const float band = (kReferenceHeight - kTopBand - kBottomBand) / kReferenceHeight;
    const glm::vec2 extent = hi - lo;
    // The band is 670 of 1280 reference pixels, so a board 6.7 units deep needs a size of 3.35 /
    // 0.5234, about 6.4.
    const float forHeight = extent.y * 0.5f / band;
    const float forWidth = aspect > 0.0f ? extent.x * 0.5f / aspect : 0.0f;
    framing.orthographicSize = std::max({authoredSize, forHeight, forWidth});
    // The band's middle lies above the picture's when the buttons take more than the top bar.
    const float unitsPerReferencePixel = 2.0f * framing.orthographicSize / kReferenceHeight;
    // At size 6.4 a reference pixel is 0.01 units, so the 20 pixel offset lowers the view by 0.2.
    const float bandAbove = (kBottomBand - kTopBand) * 0.5f * unitsPerReferencePixel;
    const glm::vec2 middle = (lo + hi) * 0.5f;
    framing.lookAt = {middle.x, board.transform().position().y, middle.y - bandAbove};
    return framing;
}

}  // namespace game
