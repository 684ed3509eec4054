#pragma once

namespace game {

enum class CameraPlacement { Main = 0 };

}  // namespace game
