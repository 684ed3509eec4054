#pragma once
#include "game/core/IService.h"

namespace game {

// The level progress: which level (1-based) and wave is in play.
class LevelService : public IService {
public:
    void OnUpdate() override {}
    void DeInit() override {}

    int CurrentLevelNo() const { return _currentLevelNo; }

private:
    int _currentLevelNo = 1;
};

}  // namespace game
