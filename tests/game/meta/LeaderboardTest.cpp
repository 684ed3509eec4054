// The leaderboard: its table made and moved on by the clock, the player's rank, the saved record
// against hostile values, and the window behind the home screen's tab.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/ConfigsData.h"
#include "game/core/save/SaveExtension.h"
#include "game/meta/LeaderboardConfig.h"
#include "game/meta/LeaderboardService.h"
#include "game/meta/LeaderboardWindow.h"
#include "game/screens/HomeWindow.h"
#include "game/ui/UiBuilder.h"
#include "tests/game/meta/MetaFixture.h"

namespace {

using namespace game;
using hexpulse::test::MetaFixture;

// Runs the leaderboard service, its config and its window against a table that the fixture
// generates by loading with no save file. Tests reach into the live table through Data() or
// replace it through LoadRecord(), then call TryUpdateLeaderboards() or open the window, which
// also moves the table on. Copies of the points taken before and after show which rows gained. The
// table's clock, LastUpdateDateTime, is kept in whole seconds, so tests move it back instead of
// waiting. The rank, time conversion and small-table tests need no service state and use plain
// data or a config of their own.
class LeaderboardTest : public MetaFixture {
protected:
    // The service has to be registered before LoadSave() runs, because that load is what fills its
    // table.
    LeaderboardTest() : service(Add<LeaderboardService>()) {
        LoadSave();  // no file: the table is generated
    }

    // Returns the shared config itself, not a copy, so a value written here is what the service
    // reads at its next update.
    LeaderboardConfig& Config() { return *ConfigsData::LeaderboardConfig(); }
    // The service hands out its table as const. Casting that away lets a test edit the live rows
    // and time in place, with no save or notification involved.
    LeaderboardData& Data() { return const_cast<LeaderboardData&>(service.LeaderboardData()); }
    // Returns a copy in row order, so it stays unchanged while the service updates. Comparing two
    // copies index by index relies on the update leaving the rows in their places.
    static std::vector<int> Points(const LeaderboardData& d) {
        std::vector<int> out;
        for (const auto& row : d.LeaderboardPlayersData) out.push_back(row.points);
        return out;
    }
    // Applies a record to the service through its saved property, as a load does.
    void LoadRecord(const engine::nrbf::Value& value) {
        // The property name must match the one the service saves under, otherwise the value would
        // not reach the table.
        SaveData data;
        data.Properties.push_back({"LeaderboardData", value});
        SaveExtension::SetFromSaveData(&service, &data);
    }
    // Steps two frames before returning, so callers read a window that has already been through
    // its first updates. The caller closes it.
    LeaderboardWindow& OpenWindow() {
        auto& w = Service::UI().CreateWindow<LeaderboardWindow>(WindowGroup::Default);
        app.Step(2);
        return w;
    }

    // Bound to the service registered in the constructor. A test that calls Service::Create()
    // again has to work with the service it registers afterwards.
    LeaderboardService& service;
};

TEST_F(LeaderboardTest, TheFirstTableHoldsTheConfiguredBotsHighestFirstWithTheirFlags) {
    // A reference to the live table, which is fine here because nothing in this test changes it.
    const auto& rows = service.LeaderboardData().LeaderboardPlayersData;
    ASSERT_EQ(rows.size(), 50u);
    std::vector<std::string> names;
    for (const auto& row : rows) {
        EXPECT_GE(row.points, 100);
        EXPECT_LT(row.points, 100000);
        EXPECT_GE(row.flagId, 0);
        EXPECT_LT(row.flagId, static_cast<int>(Config().FlagSprites().size()));
        names.push_back(row.name);
    }
    // The strict comparison lets neighbours with equal points pass, so random ties do not fail the
    // test.
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(),
                               [](const auto& a, const auto& b) { return a.points > b.points; }));
    // Sorting puts equal names next to each other, which is what adjacent_find needs to find a
    // repeat.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "a name twice";
    EXPECT_EQ(service.LeaderboardData().LastUpdateDateTime,
              LeaderboardConfig::ConvertLeaderboardSaveTime(Now()));
}

TEST_F(LeaderboardTest, ShortNamesAndNoFlagsMakeASmallerTableWithoutFlags) {
    LeaderboardConfig config;
    // Asks for 50 players while the file below yields only two usable names, so the size of 2
    // shows that the names limit the table.
    config.numOfPlayersInLeaderboard = 50;
    // Has to come before namesFile is set: this is the answer when there is no file to draw from.
    EXPECT_EQ(config.GetRandomName(), "File Missing");
    auto names = std::make_shared<engine::TextAsset>();
    // Spaces and hyphens are dropped, so "  Anna-Lena  " becomes "AnnaLena", while "---" has
    // nothing left and gives no player.
    names->text = "  Anna-Lena  \n---\nBrulo\n";
    config.namesFile = names;
    config.flagsFolderPath = "Sprites/Nothing";
    const LeaderboardData data = config.GetInitialLeaderboardData();
    ASSERT_EQ(data.LeaderboardPlayersData.size(), 2u);
    std::vector<std::string> got;
    for (const auto& row : data.LeaderboardPlayersData) {
        got.push_back(row.name);
        // With no sprites in the folder every row's flag id resolves to an empty path, whatever
        // the id is.
        EXPECT_EQ(config.GetFlagByFlagId(row.flagId), "");
    }
    // The rows are ordered by random points, so the names are sorted before they are compared.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::string>{"AnnaLena", "Brulo"}));
}

TEST_F(LeaderboardTest, SaveTimeIsWholeSecondsSince2024HeldToTheInt32Range) {
    // A second is 10,000,000 ticks. 0.9 s past second 1 still gives 1, and 1.5 s before 2024 gives
    // -1, so fractions are cut towards zero, not rounded down. A day and an hour is 86400 + 3600 =
    // 90000. The year 2200 and the minimum time lie outside an int and stop at its limits.
    const struct {
        DateTime time;
        int seconds;
    } cases[] = {
        {*DateTimeUtils::FromCivil(2024, 1, 1), 0},
        {{DateTimeUtils::FromCivil(2024, 1, 1, 0, 0, 1)->ticks + 9'000'000}, 1},
        {{DateTimeUtils::FromCivil(2023, 12, 31, 23, 59, 58)->ticks + 5'000'000}, -1},
        {*DateTimeUtils::FromCivil(2024, 1, 2, 1), 90000},
        {*DateTimeUtils::FromCivil(2200, 1, 1), INT_MAX},
        {DateTimeUtils::MinValue, INT_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LeaderboardConfig::ConvertLeaderboardSaveTime(c.time), c.seconds)
            << DateTimeUtils::Format(c.time);
}

TEST_F(LeaderboardTest, TheTableMovesOnByWholeIntervalsSinceTheLastAdvance) {
    // An interval is 120 minutes and moves two bots. 119 minutes hold no whole interval, 120 hold
    // one, and 359 hold two, which gives four different bots. A time 30 minutes ahead of the clock
    // moves nothing.
    const struct {
        int minutesAgo;
        size_t botsGaining;
    } cases[] = {{119, 0}, {120, 2}, {359, 4}, {-30, 0}};
    for (const auto& c : cases) {
        // Half a minute on top, so the test's own run time cannot cross a minute.
        const int last = LeaderboardConfig::ConvertLeaderboardSaveTime(
            FromNow(-static_cast<int64_t>(c.minutesAgo) * 60 - (c.minutesAgo < 0 ? -30 : 30)));
        Data().LastUpdateDateTime = last;
        // Taken anew for each case, since the points gained in one case stay in the table for the
        // next.
        const std::vector<int> before = Points(service.LeaderboardData());
        service.TryUpdateLeaderboards();
        const std::vector<int> after = Points(service.LeaderboardData());
        size_t gained = 0;
        for (size_t i = 0; i < before.size(); ++i) {
            if (after[i] == before[i]) continue;
            ++gained;
            // A bot that is picked gains 10 to 19 points. The upper bound would also catch one row
            // being picked twice within a case, as two gains make at least 20.
            EXPECT_GE(after[i] - before[i], 10) << c.minutesAgo;
            EXPECT_LT(after[i] - before[i], 20) << c.minutesAgo;
        }
        EXPECT_EQ(gained, c.botsGaining) << c.minutesAgo;
        if (c.botsGaining) {
            // After an advance the time is set to now, not to the end of the last whole interval.
            // In the 359 minute case the remainder of almost two hours is not carried over. The 2
            // seconds allow for the test's own run time.
            EXPECT_NEAR(service.LeaderboardData().LastUpdateDateTime,
                        LeaderboardConfig::ConvertLeaderboardSaveTime(Now()), 2)
                << c.minutesAgo;
        } else {
            // Without a whole interval the time must stay as it was. If it moved to now, opening
            // the board often would keep putting the advance off.
            EXPECT_EQ(service.LeaderboardData().LastUpdateDateTime, last) << c.minutesAgo;
        }
    }
}

TEST_F(LeaderboardTest, AnIntervalOfZeroMovesNothingAndWarns) {
    engine::LogCapture log;
    // The number of intervals comes from dividing by this value, so zero has to be caught before
    // the division.
    Config().UpdateValuesIntervalInMinutes = 0;
    // A full day behind, so a lack of time cannot be the reason that the points stay the same.
    Data().LastUpdateDateTime = LeaderboardConfig::ConvertLeaderboardSaveTime(FromNow(-86400));
    const std::vector<int> before = Points(service.LeaderboardData());
    service.TryUpdateLeaderboards();
    EXPECT_EQ(Points(service.LeaderboardData()), before);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "update interval is not positive"));
}

TEST_F(LeaderboardTest, PlayerRankFollowsTheLevelTowardsJustBelowTheTable) {
    // The rank runs in a straight line from zeroRank at level 0 to rows + 1 when the level equals
    // the last row's points. First case: 75239 - (75239 - 51) * 5 / 150 = 72732.73, so 72733. With
    // two rows and zeroRank 10 it is 10 - (10 - 3) * 1 / 2 = 6.5. Levels past the last row's
    // points are held at the end of the line.
    const struct {
        int rows, lastPoints, level, zeroRank, rank;
    } cases[] = {
        {50, 150, 5, 75239, 72733},  // 72732.73 rounded
        {50, 0, 5, 75239, 75239},    // a last row of 0 points counts the level for nothing
        {50, 150, 150, 75239, 51},   // the level reaches the last row: just below the table
        {50, 150, 900, 75239, 51},  {50, 150, 0, 75239, 75239},
        {2, 2, 1, 10, 6},         // 6.5 to the even 6
        {2, 2, 1, 12, 8},         // 7.5 to the even 8
        {0, 0, 7, 75239, 75239},  // no rows at all
    };
    for (const auto& c : cases) {
        LeaderboardData data;
        for (int i = 0; i < c.rows; ++i) data.LeaderboardPlayersData.push_back({"Bot", 1000, 0});
        // Only the last row's points matter to the rank, the others keep 1000. The check is needed
        // because back() on an empty vector is undefined.
        if (c.rows > 0) data.LeaderboardPlayersData.back().points = c.lastPoints;
        LeaderboardConfig config;
        config.InitialPlayerRankWithZeroPoints = c.zeroRank;
        EXPECT_EQ(LeaderboardService::CalculatePlayerRank(data, config, c.level), c.rank)
            << c.rows << " rows, last " << c.lastPoints << ", level " << c.level;
    }
}

TEST_F(LeaderboardTest, HostileSavedRecordsNeverBreakTheTableOrTheWindow) {
    using namespace engine::nrbf;
    // Writes the rows through the real codec, so the record has a valid form and only its values
    // are out of the ordinary.
    auto record = [](int last, std::vector<LeaderboardPlayerData> rows) {
        LeaderboardData d;
        d.LastUpdateDateTime = last;
        d.LeaderboardPlayersData = std::move(rows);
        return SaveCodec<LeaderboardData>::Write(d);
    };
    const struct {
        const char* what;
        Value value;
        size_t rows;
        bool firstFlagShown;
        const char* firstPoints;  // as the podium shows them; none for a generated table
    } cases[] = {
        {"not a record", Value(42), 50, true, nullptr},
        {"no rows", record(0, {}), 0, true, nullptr},  // the whole place is hidden
        {"flags past the list and negative", record(0, {{"A", 10, 9999}, {"B", 5, -3}}), 2, false,
         nullptr},
        // Far behind: the advance adds to points at the top and holds them there.
        {"points at the top", record(INT_MIN, {{"A", INT_MAX, 0}, {"B", INT_MAX, 1}}), 2, true,
         "2147483647"},
        // Shown as saved: nothing puts a saved table back in range.
        {"negative points and empty names", record(INT_MAX, {{"", -50, 0}, {"", -1, 0}}), 2, true,
         "-50"},
    };
    for (const auto& c : cases) {
        LoadRecord(c.value);
        // Read again for each case, after the load. A value that is not a record leaves a
        // generated table of 50, while a valid record without rows is kept as an empty one.
        const auto& rows = service.LeaderboardData().LeaderboardPlayersData;
        ASSERT_EQ(rows.size(), c.rows) << c.what;
        const std::vector<int> before = Points(service.LeaderboardData());
        service.TryUpdateLeaderboards();  // a table far behind saturates instead of overflowing
        // An overflow would show up as a large drop below the earlier points. Rows already at
        // INT_MAX have to stay there.
        for (size_t i = 0; i < rows.size(); ++i) EXPECT_GE(rows[i].points, before[i]) << c.what;
        auto& window = OpenWindow();
        EXPECT_EQ(window.playerElement->nameText->text(), "YOU") << c.what;
        // A missing flag shows no flag, and podium places without a row are hidden.
        EXPECT_EQ(window.firstPlaceElement->flagIcon->gameObject().activeSelf(), c.firstFlagShown)
            << c.what;
        EXPECT_EQ(window.firstPlaceElement->gameObject().activeSelf(), c.rows > 0) << c.what;
        EXPECT_EQ(window.thirdPlaceElement->gameObject().activeSelf(), c.rows > 2) << c.what;
        // Skipped where the points are random, and also for the flags case: its time of 0 lies far
        // in the past, so its rows gain random points before the window opens.
        if (c.firstPoints) {
            EXPECT_EQ(window.firstPlaceElement->pointsText->text(), c.firstPoints) << c.what;
        }
        // Closing and stepping lets this window go before the next case opens its own.
        window.Close();
        app.Step(3);
    }
}

TEST_F(LeaderboardTest, TheHomeTabOpensTheBoardWithPodiumListAndThePlayersRow) {
    Service::Level().SetCurrentLevelNo(5);
    auto& rows = Data().LeaderboardPlayersData;
    // Six rows fill the three podium places and leave three for the list.
    rows.resize(6);
    const char* names[] = {"Kalo", "Miren", "Tavia", "Rodar", "Zasul", "Nitra"};
    const int points[] = {900, 700, 500, 300, 200, 150};
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = {names[i], points[i], static_cast<int>(i)};
    rows[4].flagId = 99;  // past the flags: no flag
    // A time of now keeps the opening from moving the table on, so the exact points below hold.
    Data().LastUpdateDateTime = LeaderboardConfig::ConvertLeaderboardSaveTime(Now());

    auto& home = Service::UI().CreateWindow<HomeWindow>(WindowGroup::Default);
    app.Step(3);
    // Looks at the whole parent chain, not just the object's own flag. A path that is not found
    // counts as not shown.
    auto shown = [&home](const char* path) {
        engine::Transform* t = home.transform().Find(std::string("Tabs/LeaderboardTab/") + path);
        return t && t->gameObject().activeInHierarchy();
    };
    EXPECT_TRUE(shown("DeSelected"));  // unlocked
    ASSERT_TRUE(ui.ClickButton("LeaderboardTab"));
    app.Step(3);
    // The window opened last is at the back. The cast gives null if the tab opened something else.
    auto* window = dynamic_cast<LeaderboardWindow*>(Service::UI().CurrentWindows().back().get());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(shown("Selected"));
    EXPECT_FALSE(shown("Badge"));

    // The expected text comes from the same calculation the service uses; its numbers are checked
    // in the rank test.
    EXPECT_EQ(window->playerElement->rankText->text(),
              std::to_string(
                  LeaderboardService::CalculatePlayerRank(service.LeaderboardData(), Config(), 5)));
    // The player's points are the current level number, set to 5 above.
    EXPECT_EQ(window->playerElement->pointsText->text(), "5");
    EXPECT_FALSE(window->playerElement->flagIcon->gameObject().activeSelf());
    EXPECT_EQ(window->firstPlaceElement->nameText->text(), "Kalo");
    EXPECT_EQ(window->secondPlaceElement->rankText->text(), "2");
    EXPECT_EQ(window->thirdPlaceElement->pointsText->text(), "500");
    EXPECT_EQ(window->firstPlaceElement->flagIcon->sprite(), Config().GetFlagByFlagId(0));
    engine::Transform& list = *window->listParent;
    ASSERT_EQ(list.childCount(), 3u);
    // The list starts after the podium, so its first child is rank 4, row index 3.
    auto* fourth = list.GetChild(0)->gameObject().GetComponent<LeaderboardElement>();
    EXPECT_EQ(fourth->rankText->text(), "4");
    EXPECT_EQ(fourth->nameText->text(), "Rodar");
    // Row index 4, whose flag id of 99 was set past the end of the flags.
    auto* fifth = list.GetChild(1)->gameObject().GetComponent<LeaderboardElement>();
    EXPECT_FALSE(fifth->flagIcon->gameObject().activeSelf());

    app.Step(1);
    Shot("leaderboard");
    // The player's row is the blue bar just above the tabs, the first place's pedestal gold.
    EXPECT_TRUE(Near(At(420, 1280 - 150 - 68), Byte({0.16f, 0.42f, 0.78f, 1.0f}), 20));
    EXPECT_TRUE(Near(At(300, 390), Byte(ui::colors::Gold), 20));

    // A Ref turns false once its object is destroyed, so it can be tested after the tab change,
    // when the plain pointer may no longer be used.
    engine::Ref<LeaderboardWindow> ref(window);
    ASSERT_TRUE(ui.ClickButton("PlayTab"));
    app.Step(4);
    EXPECT_FALSE(ref);
}

TEST_F(LeaderboardTest, ASaveLastMovedThreeDaysAgoMovesOnOnceWhenTheBoardIsOpened) {
    Data().LastUpdateDateTime = LeaderboardConfig::ConvertLeaderboardSaveTime(FromNow(-3 * 86400));
    // Puts the time set back above into the file, so that the next run starts three days behind.
    WriteSave();
    // A new run on that file.
    auto newRun = [this]() -> LeaderboardService& {
        // Starts with a fresh set of services. All of them are registered before LoadSave(), so
        // that the load finds the leaderboard service to fill.
        Service::Create();
        Add<SaveService>();
        Add<WalletService>();
        Add<TimerService>();
        Add<UIService>();
        Add<LevelService>();
        Add<ServerTimeService>();
        LeaderboardService& loaded = Add<LeaderboardService>();
        LoadSave();
        return loaded;
    };
    LeaderboardService* loaded = &newRun();
    // Taken after the load, so the gains counted below come from opening the window and not from
    // loading.
    const std::vector<int> before = Points(loaded->LeaderboardData());

    OpenWindow().Close();
    app.Step(3);
    const std::vector<int> once = Points(loaded->LeaderboardData());
    const int movedAt = loaded->LeaderboardData().LastUpdateDateTime;
    size_t gained = 0;
    // Each comparison adds 0 or 1, so this counts the rows that changed, not the points gained.
    for (size_t i = 0; i < before.size(); ++i) gained += once[i] != before[i];
    EXPECT_EQ(gained, before.size());  // 36 intervals x 2 bots covers every row, each once
    EXPECT_NEAR(movedAt, LeaderboardConfig::ConvertLeaderboardSaveTime(Now()), 2);

    // The advance wrote the file: a run started on it finds the moved table.
    loaded = &newRun();
    EXPECT_EQ(Points(loaded->LeaderboardData()), once);
    EXPECT_EQ(loaded->LeaderboardData().LastUpdateDateTime, movedAt);

    // Hardly any time has passed since the advance, so a second opening must leave the table
    // alone.
    OpenWindow().Close();
    app.Step(3);
    EXPECT_EQ(Points(loaded->LeaderboardData()), once);
}

}  // namespace
