/*
 * Loads the feedback settings, pairing each asset field name with the member that receives its
 * value.
 */
#include "game/platform/FeedbackConfig.h"

namespace game {

void FeedbackConfig::Read(const engine::AssetReader& r) {
    r.Field("UpgradePunchScale", UpgradePunchScale);
    r.Field("UpgradeScaleDuration", UpgradeScaleDuration);
    r.Field("UpgradeScaleEase", UpgradeScaleEase);
    r.Field("UpgradeFx", UpgradeFx);
    r.Field("_haptics", _haptics);
}

}  // namespace game
