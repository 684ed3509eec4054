/*
 * Checks the players' info config, which supplies random names and avatars for opponents, and the
 * service that keeps the profiles. The first test reads the shipped config, while the second
 * builds small configs in memory to reach the edge cases of the names file and the avatar folder.
 * The last one shows that profiles live in memory: the save gets a record for the service, but the
 * record is empty.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "game/core/ConfigsData.h"
#include "game/economy/HeroData.h"
#include "game/flow/PlayersInfoConfig.h"
#include "game/flow/PlayersInfoService.h"
#include "tests/game/GameFixture.h"

using namespace game;

namespace {

class PlayersInfoTest : public hexpulse::test::GameFixture {
protected:
    // Unloads resources kept from earlier tests, so that the config is read from the shipped
    // files.
    PlayersInfoTest() : GameFixture([] { engine::Resources::UnloadAll(); }) {}
};

TEST_F(PlayersInfoTest, TheShippedSettingsGiveNamesAvatarsAndASearchWindow) {
    auto config = ConfigsData::PlayersInfoConfig();
    ASSERT_TRUE(config);
    EXPECT_EQ(config->PlayerName, "Player");
    EXPECT_TRUE(engine::SpriteLibrary::Current().Find(config->PlayerAvatar));
    // The x part is the shortest search time and must be above 0; y is the longest and may equal
    // x.
    EXPECT_LT(0.0f, config->OpponentSearchTime.x);
    EXPECT_LE(config->OpponentSearchTime.x, config->OpponentSearchTime.y);
    EXPECT_FLOAT_EQ(config->OpponentSearchFadeOutDuration, 0.5f);

    const std::string name = config->GetRandomName();
    // This text is what the config answers when it has no names, so getting it here would mean the
    // shipped file was not read.
    EXPECT_NE(name, "File Missing");
    EXPECT_GE(config->PlayerNames().size(), 10u);
    const std::string avatar = config->GetRandomAvatar();
    ASSERT_FALSE(avatar.empty());
    EXPECT_TRUE(engine::SpriteLibrary::Current().Find(avatar)) << "an opponent avatar can be drawn";
}

TEST_F(PlayersInfoTest, NamesLoseTheirHyphensAndEmptyLinesAreNeverPicked) {
    PlayersInfoConfig config;
    auto file = std::make_shared<engine::TextAsset>();
    // Covers an empty line, surrounding spaces, hyphens and a Windows line ending; two usable
    // names remain.
    file->text = "Marlow\n\n  -Quince-  \r\n\n";
    config.namesFile = file;
    std::set<std::string> seen;
    // With two names, 64 draws make it practically certain that both turn up, and a wrongly kept
    // empty line would very likely show as well.
    for (int i = 0; i < 64; ++i) seen.insert(config.GetRandomName());
    EXPECT_EQ(seen, (std::set<std::string>{"Marlow", "Quince"}));
    EXPECT_TRUE(app.log().Contains(engine::LogType::Log, "ReadNamesFromFile"));

    PlayersInfoConfig none;
    // A config without a file gives the fallback text as a name, but its list of names stays
    // empty.
    EXPECT_EQ(none.GetRandomName(), "File Missing");
    EXPECT_TRUE(none.PlayerNames().empty());

    // A file without a usable line answers as a missing one.
    PlayersInfoConfig blank;
    auto dashes = std::make_shared<engine::TextAsset>();
    dashes->text = "--\n \n";
    blank.namesFile = dashes;
    EXPECT_EQ(blank.GetRandomName(), "File Missing");

    PlayersInfoConfig noAvatars;
    noAvatars.avatarsFolderPath = "Sprites/Nothing";
    // An unknown folder gives an empty string, so callers have to be ready for an opponent without
    // an avatar.
    EXPECT_EQ(noAvatars.GetRandomAvatar(), "");
    EXPECT_TRUE(PlayersInfoConfig::CheckIfFolderExists(engine::Resources::Root()));
    EXPECT_FALSE(PlayersInfoConfig::CheckIfFolderExists(engine::Resources::Root() + "/Nothing"));
}

TEST_F(PlayersInfoTest, ItsSaveRecordIsEmptyAndReadingItChangesNothing) {
    auto& info = Add<PlayersInfoService>();
    LoadSave();
    ProfileInfoData mine;
    mine.nameString = "Marlow";
    mine.heroLevel = 3;
    info.SetPlayerProfileData(mine);
    WriteSave();

    // Reading the record back changes nothing.
    LoadSave();
    EXPECT_EQ(info.PlayerProfileData().nameString, "Marlow");
    EXPECT_EQ(info.PlayerProfileData().heroLevel, 3);
    EXPECT_EQ(info.EnemyHeroData(), nullptr);
    EXPECT_EQ(info.EnemyProfileData().nameString, "");

    // The file holds the record, with no property in it.
    Service::Create();
    Add<SaveService>();
    auto& again = Add<PlayersInfoService>();
    LoadSave();
    const SaveData* record = Save().Containers().Find("PlayersInfoService");
    // The record must exist even though it has no content, and the pointer is used on the next
    // line.
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->Properties.empty());
    // The name set before saving is gone, because the profile is not part of the record.
    EXPECT_EQ(again.PlayerProfileData().nameString, "");
}

}  // namespace
