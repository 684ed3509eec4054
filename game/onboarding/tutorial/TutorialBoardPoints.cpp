/*
 * Turns a step's cell coordinates into world and then screen points for the hand, and reaches the
 * current board and the lower screens' input through services that may be absent.
 */
#include "game/onboarding/tutorial/TutorialBoardPoints.h"

#include "engine/render/Camera.h"
#include "game/board/Board.h"
#include "game/board/BoardService.h"
#include "game/board/Cell.h"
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

// The board takes a step's cells by cube x and y, the hand points at the same ones.
Cell* DragStartCell(const Board& board, glm::ivec2 coords) {
    // Cube coordinates add up to zero, so z follows from the other two: (2, -3) gives z = 1.
    return board.CellAt(coords.x, coords.y, -coords.x - coords.y);
}

Cell* DragEndCell(const Board& board, glm::ivec2 coords) {
    return board.CellAt(coords.x, coords.y, -coords.x - coords.y);
}

glm::vec2 ToScreen(const glm::vec3& world) {
    auto* cameras = Service::TryGet<CameraService>();
    // The main camera is used only when there is no camera service. If no camera results, the
    // world x and y are returned unprojected.
    engine::Camera* camera = cameras ? cameras->Camera() : engine::Camera::main();
    if (!camera) return glm::vec2(world);
    return glm::vec2(camera->WorldToScreenPoint(world));
}

glm::vec3 CellWorld(const Board& board, const Cell* cell, glm::ivec2 coords) {
    return cell ? cell->transform().position() : board.GetWorldPosition(coords.x, coords.y);
}

}  // namespace game::tutorial_points
