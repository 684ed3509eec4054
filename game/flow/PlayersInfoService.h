#pragma once
// The player's and the found opponent's profiles, and the opponent's hero, for the opponent-search
// screen. Saveable with nothing saved, so its container in the save is always empty.
#include <memory>

#include "game/core/IService.h"
#include "game/core/save/ISaveable.h"
#include "game/flow/ProfileInfoData.h"

namespace game {

class HeroData;

class PlayersInfoService : public IService, public ISaveable {
public:
    PlayersInfoService() { RegisterSaveable(); }

    void OnUpdate() override {}
    void DeInit() override {}

    std::string SaveableName() const override { return "PlayersInfoService"; }
    const SavePropertyTable& SaveProperties() const override;
    void FillInitializableProperty(const SaveProperty&) override {}
    void ValidateProperty(const SaveProperty&) override {}

    const ProfileInfoData& PlayerProfileData() const { return _playerProfileData; }
    void SetPlayerProfileData(ProfileInfoData value) { _playerProfileData = std::move(value); }
    const ProfileInfoData& EnemyProfileData() const { return _enemyProfileData; }
    void SetEnemyProfileData(ProfileInfoData value) { _enemyProfileData = std::move(value); }
    const std::shared_ptr<HeroData>& EnemyHeroData() const { return _enemyHeroData; }
    void SetEnemyHeroData(std::shared_ptr<HeroData> value) { _enemyHeroData = std::move(value); }

private:
    ProfileInfoData _playerProfileData;
    ProfileInfoData _enemyProfileData;
    std::shared_ptr<HeroData> _enemyHeroData;
};

}  // namespace game
