#pragma once
// The row of points that fill as wins count towards the next lootbox.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace game {

class WinStreakPointView : public engine::Component {
public:
    engine::Ref<engine::Image> fillImage;
    void Setup(bool completed);
};

class WinStreakIndicatorsView : public engine::Component {
public:
    engine::Ref<engine::Transform> pointsParent;
    std::string winStreakPointPrefab;  // template of a WinStreakPointView

    void SetWinStreak(int winsCount);
    const std::vector<engine::Ref<WinStreakPointView>>& Indicators() const {
        return _winStreakIndicators;
    }

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<WinStreakPointView>> _winStreakIndicators;
};

}  // namespace game
