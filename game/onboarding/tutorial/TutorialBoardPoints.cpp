/*
 * Helpers shared by the tutorial service and its board windows: they find the board, switch the
 * input of the screens below, and take a cell from grid coordinates through GridPoint to a world
 * point and through ToScreen to pixels.
 */
#include "game/onboarding/tutorial/TutorialBoardPoints.h"

#include "engine/render/Camera.h"
#include "game/board/Board.h"
#include "game/board/BoardService.h"
#include "game/core/Service.h"
#include "game/input/CameraService.h"
#include "game/ui/UIService.h"

namespace game::tutorial_points {

Board* CurrentBoard() {
    auto* boards = Service::TryGet<BoardService>();
    return boards ? boards->GetBoard() : nullptr;
}

void SetDefaultInput(bool interactable) {
    if (auto* ui = Service::TryGet<UIService>())
        ui->SetCanvasGroup(WindowGroup::Default, 1, interactable);
}

glm::vec2 ToScreen(const glm::vec3& world) {
    auto* cameras = Service::TryGet<CameraService>();
    engine::Camera* camera = cameras ? cameras->Camera() : engine::Camera::main();
    // With no camera the world x and y come back unchanged.
    if (!camera) return glm::vec2(world);
    return glm::vec2(camera->WorldToScreenPoint(world));
}

glm::vec3 GridPoint(const Board& board, glm::ivec2 coords) {
    // The cells sit at these positions under the grid's parent, so the point goes through it too.
    const glm::vec3 local = board.GetWorldPosition(coords.x, coords.y);
    const engine::Transform* parent =
        board.gridParent ? board.gridParent.get() : &board.transform();
    // Under an unscaled, unrotated parent at (2, 0, 0), a local point (1, 3, 0) becomes (3, 3, 0).
    return parent->TransformPoint(local);
}

}  // namespace game::tutorial_points
