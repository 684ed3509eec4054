#include "game/screens/LevelCompletedRewards.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/tween/Tweens.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/core/save/SaveNames.h"
#include "game/core/save/SaveService.h"
#include "game/economy/WalletService.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/LevelService.h"
#include "game/screens/RewardConfig.h"

namespace game {

void LevelCompletedRewards::Awake() {
    _gemsEarned = 100;
    int wave = Service::Level().CurrentWaveId();
    int level = Service::Level().CurrentLevelNo();
    // The win has already moved on to the next level: count the one just completed and the waves
    // it played.
    if (Service::GameFlow().State == GameState::Won) {
        ++wave;
        --level;
    }
    auto config = ConfigsData::Reward();
    _coinsEarned = config ? config->GetReward(wave, level) : 0;
    if (engine::Text* label = _coinsLabel.get()) label->SetText(std::to_string(_coinsEarned));
    PayReward();
}

void LevelCompletedRewards::PayReward() {
    if (_paid) return;
    _paid = true;
    auto config = ConfigsData::Reward();
    if (!config || _coinsEarned <= 0) return;
    Service::Wallet().Add(config->currencyType, _coinsEarned);
    // The win has already raised the level number; the wave ids written with it must be the
    // new level's first, or a game closed on this window starts the next level mid-way. The win
    // resets them the same way right after this window opens.
    if (Service::GameFlow().State == GameState::Won) {
        LevelService& levels = Service::Level();
        levels.SetCurrentWaveId(0);
        levels.MaxReachedWaveId = 0;
    }
    Service::Save().SaveGame(SaveNames::DefaultSave);
}

void LevelCompletedRewards::OnDestroy() { _coinsCounterTween.Kill(); }

void LevelCompletedRewards::MultiplyRewards(float multiplier) {
    const double target = std::nearbyint(static_cast<double>(_coinsEarned) * multiplier);
    const int to = target >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                   : target <= 0.0                           ? 0
                                                             : static_cast<int>(target);
    _coinsCounterTween.Kill();
    engine::Ref<engine::Text> label = _coinsLabel;
    _coinsCounterTween = engine::Tweens::Int(_coinsEarned, to, 0.5f, [label](int v) {
                             if (engine::Text* t = label.get()) t->SetText(FormatThousands(v));
                         }).SetTarget(*this);
}

std::string LevelCompletedRewards::FormatThousands(int value) {
    std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

}  // namespace game
