// Quest sets: variant draws, progress and claims, refreshes on the clock, the saved record, and
// the list view.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/resources/Templates.h"
#include "engine/ui/Canvas.h"
#include "game/core/save/SaveExtension.h"
#include "game/core/tools/EnumerableRandomExtensions.h"
#include "game/meta/CultureDateTimeText.h"
#include "game/meta/QuestsService.h"
#include "game/meta/QuestsView.h"
#include "game/meta/SampleQuestsPlacement.h"
#include "game/meta/TimeSpanText.h"
#include "tests/game/meta/MetaFixture.h"

namespace {

using namespace game;
using hexpulse::test::MetaFixture;

// Builds one variant. `variantIndex` is left alone here, because it depends on the list the target
// ends up in; `Definition` sets it. The `{0}` in the description is filled with the amount when a
// row shows it, so an amount of 20 reads "Win 20 levels".
std::shared_ptr<AmountTarget> Target(Difficulty difficulty, int amount, int reward = 10,
                                     CurrencyType currency = CurrencyType::Coin) {
    auto t = std::make_shared<AmountTarget>();
    t->Description = "Win {0} levels";
    t->Difficulty = difficulty;
    t->Amount = amount;
    t->RewardAmount = reward;
    t->CurrencyType = currency;
    return t;
}

// Wraps targets into one quest definition and numbers them by position, which is the number that
// saved records and the draw history refer to. Passing the same target to two definitions would
// overwrite its first number, since the targets are shared pointers.
QuestData Definition(std::vector<std::shared_ptr<QuestTarget>> targets,
                     std::string listener = "SampleQuestListener") {
    QuestData d;
    d.QuestListener = std::move(listener);
    d.TargetVariants = std::move(targets);
    // Goes through `d.TargetVariants`, not `targets`, which has been moved from by now.
    for (size_t i = 0; i < d.TargetVariants.size(); ++i)
        d.TargetVariants[i]->variantIndex = static_cast<int>(i);
    return d;
}

// Sets the locale variables for one scope and puts the process's own back after it.
class CultureEnvironment {
public:
    // A null argument removes the variable instead of leaving the process's value in place, so a
    // test's outcome does not depend on the machine it runs on. The old values are read for all
    // three names before the first one is changed.
    CultureEnvironment(const char* all, const char* time, const char* lang) {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // Copies the text, since the pointer from `getenv` may not survive the `setenv` calls
            // below. An empty optional means the variable was not set, which differs from being
            // set to an empty text.
            _saved.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
        Set("LC_ALL", all);
        Set("LC_TIME", time);
        Set("LANG", lang);
    }
    // Puts the values back by index: `_saved[i]` belongs to `kNames[i]`, and a variable that was
    // not set before is removed again.
    ~CultureEnvironment() {
        for (size_t i = 0; i < kNames.size(); ++i)
            Set(kNames[i], _saved[i] ? _saved[i]->c_str() : nullptr);
    }

private:
    static void Set(const char* name, const char* value) {
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    static constexpr std::array<const char*, 3> kNames{"LC_ALL", "LC_TIME", "LANG"};
    std::vector<std::optional<std::string>> _saved;
};

// Each test starts with one definition holding two Easy variants and an order asking for two Easy
// quests. Tests that need other settings change `settings`, mostly before calling `Placement()`,
// because that call draws the first set from them.
class QuestsTest : public MetaFixture {
protected:
    // The base class has added the server clock by the time the quests service is created here.
    QuestsTest() : quests(Add<QuestsService>()) {
        settings = std::make_shared<QuestsSettings>();
        // An hour is long enough that no refresh falls due while a test runs, so one happens when
        // a test moves the clock, ages the record or calls `ResetQuests`.
        settings->RefreshDurationInMinutes = 60;
        // As many places as there are Easy variants, so a single set uses up the whole pool and
        // the next one has to start over.
        settings->QuestsOrder = {Difficulty::Easy, Difficulty::Easy};
        settings->QuestsData = {
            Definition({Target(Difficulty::Easy, 10), Target(Difficulty::Easy, 4)})};
    }

    // A set on the settings, its record loaded from the save (none: a first set is drawn).
    SampleQuestsPlacement& Placement() {
        // The reference is taken before the pointer is moved into the service, as `p` is empty
        // afterwards.
        auto p = std::make_shared<SampleQuestsPlacement>(settings);
        SampleQuestsPlacement& ref = *p;
        quests.AddQuestsPlacement(std::move(p));
        ref.Load();
        return ref;
    }
    // Collects the variant numbers of the current set, skipping empty places. A set drops
    // duplicates, so {0, 1} from two places proves that two different variants were drawn. The
    // definition is not part of the number, so this tells variants apart only while one definition
    // is in use.
    static std::set<int> Variants(const QuestsPlacement& p) {
        std::set<int> out;
        for (const auto& l : p.QuestListeners())
            if (l) out.insert(l->QuestTarget()->variantIndex);
        return out;
    }

    QuestsService& quests;
    // Shared with the placements made from it, so a change made after `Placement()` reaches the
    // live set's next draw.
    std::shared_ptr<QuestsSettings> settings;
};

// Two places and two variants: after each set both variants count as used, so each refresh tests
// the restart of the pool. A draw that repeated one would give {0} or {1}.
TEST_F(QuestsTest, EachSetGivesEveryVariantOfADifficultyBeforeRepeatingOne) {
    auto& placement = Placement();
    ASSERT_EQ(placement.QuestListeners().size(), 2u);
    EXPECT_EQ(Variants(placement), (std::set<int>{0, 1}));
    for (int refresh = 0; refresh < 3; ++refresh) {
        placement.ResetQuests();
        EXPECT_EQ(Variants(placement), (std::set<int>{0, 1})) << refresh;
    }
}

// The only Medium variant is already in the history, but under Easy. If a restart of the pool
// forgot just the entries recorded as Medium, variant 0 would stay used and the draw would find
// nothing to give.
TEST_F(QuestsTest, AUsedVariantWhoseDifficultyChangedStillLetsTheDrawEnd) {
    settings->QuestsOrder = {Difficulty::Medium};
    auto& placement = Placement();
    // The history says variant 0 was drawn as Easy; the settings now call it Medium, the only one.
    settings->QuestsData[0].TargetVariants[0]->Difficulty = Difficulty::Medium;
    // The record carries a history and no quests: definition 0, variant 0, drawn as Easy.
    QuestPlacementSave save;
    save.UsedQuestsVariants = {{0, 0, Difficulty::Easy}};
    SaveData data;
    data.Properties.push_back({"_questPlacementSave", SaveCodec<QuestPlacementSave>::Write(save)});
    SaveExtension::SetFromSaveData(&placement, &data);

    auto variant = placement.GetQuestVariantByDifficulty(Difficulty::Medium);
    ASSERT_TRUE(variant);
    EXPECT_EQ(variant->Target->variantIndex, 0);
    // One entry, not two: the old Easy entry is gone and the new draw is recorded under the
    // difficulty the settings give now.
    ASSERT_EQ(placement.UsedQuestsVariants().size(), 1u);
    EXPECT_EQ(placement.UsedQuestsVariants()[0].Difficulty, Difficulty::Medium);
}

TEST_F(QuestsTest, ProgressCompletesOnceAndAClaimPaysOnce) {
    auto& placement = Placement();
    BaseQuestListener& quest = *placement.QuestListeners()[0];
    int changes = 0, completions = 0, claims = 0;
    quest.OnProgressChanged.Add([&](BaseQuestListener&) { ++changes; });
    placement.OnQuestCompleted.Add([&](BaseQuestListener&) { ++completions; });
    placement.OnQuestClaimed.Add([&](BaseQuestListener&) { ++claims; });
    // Read from the quest because the draw decides which variant comes first: 10 or 4.
    const int target = quest.TargetProgress();
    const int coins = Service::Wallet().GetAmountOf(CurrencyType::Coin);

    EXPECT_FALSE(quest.TryClaim());  // not completed: nothing paid
    quest.SetCurrentProgress(target - 1);
    // With a target of 10 the calls are 9, 13 and 1. The first two each report a change and 13
    // completes the quest. The overshoot is kept, so progress reads 13 while `Progress01` stops at
    // 1.
    quest.SetCurrentProgress(target + 3);
    quest.SetCurrentProgress(1);  // after completion: ignored
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(quest.CurrentProgress(), target + 3);
    EXPECT_FLOAT_EQ(quest.Progress01(), 1.0f);

    EXPECT_TRUE(quest.TryClaim());
    EXPECT_FALSE(quest.TryClaim());
    EXPECT_EQ(claims, 1);
    // The 10 is the default reward of `Target`. The comparison starts from the balance read
    // earlier, so it holds whatever the wallet began with.
    EXPECT_EQ(Service::Wallet().GetAmountOf(CurrencyType::Coin), coins + 10);
    EXPECT_EQ(placement.CompletedQuestsCount(), 1);
    EXPECT_EQ(placement.ClaimedQuestsCount(), 1);
}

TEST_F(QuestsTest, TheClockReplacesTheSetAndKeepsTheCounters) {
    auto& placement = Placement();
    BaseQuestListener& quest = *placement.QuestListeners()[0];
    quest.SetCurrentProgress(quest.TargetProgress());
    quest.TryClaim();
    int refreshes = 0;
    placement.OnQuestsRefreshed.Add([&] { ++refreshes; });
    // A weak pointer shows whether the old quest is really released, not just dropped from the
    // list. After the refresh below, `quest` refers to a destroyed object and must not be used.
    std::weak_ptr<BaseQuestListener> old = placement.QuestListeners()[0];

    quests.OnUpdate();
    EXPECT_EQ(refreshes, 0);  // an hour to go
    // The full hour is 3600 seconds; asking for more than 3500 leaves slack for the time the test
    // itself takes.
    ASSERT_GT(placement.TillNextQuestsRefresh().ticks, 3500LL * DateTimeUtils::TicksPerSecond);

    // Moves the clock 3601 seconds ahead, one past the 60 minutes. The key is deleted right after
    // the update so that later code sees the real time again.
    engine::PlayerPrefs::SetInt(ServerTimeService::Key, 3601);
    quests.OnUpdate();
    engine::PlayerPrefs::DeleteKey(ServerTimeService::Key);
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(old.expired());
    EXPECT_EQ(placement.QuestListeners()[0]->CurrentProgress(), 0);
    // The counters belong to the placement and not to the set, so they outlive the quests they
    // counted.
    EXPECT_EQ(placement.CompletedQuestsCount(), 1);
    EXPECT_EQ(placement.ClaimedQuestsCount(), 1);
}

TEST_F(QuestsTest, TheSavedRecordComesBackAndAPastResetTimeRefreshesOnTheFirstFrame) {
    // The reset time is written in the current culture's form; fixing the culture is what lets
    // `ParseInvariant` read it below.
    CultureEnvironment invariant("C", nullptr, nullptr);
    auto& placement = Placement();
    // 2 is below both possible targets, 10 and 4, so the quest stays unfinished whichever variant
    // was drawn.
    placement.QuestListeners()[1]->SetCurrentProgress(2);
    const QuestPlacementSave saved =
        *SaveCodec<QuestPlacementSave>::Read(placement.SaveProperties()[0].Get(placement));
    EXPECT_TRUE(CultureDateTimeText::ParseInvariant(saved.ResetQuestsTime))
        << saved.ResetQuestsTime;

    // This second placement is not given to the service and never calls `Load`; its state comes
    // from the record alone, and its updates are called by hand.
    auto again = std::make_shared<SampleQuestsPlacement>(settings);
    SaveData data;
    data.Properties.push_back({"_questPlacementSave", SaveCodec<QuestPlacementSave>::Write(saved)});
    SaveExtension::SetFromSaveData(again.get(), &data);
    ASSERT_EQ(again->QuestListeners().size(), 2u);
    EXPECT_EQ(again->QuestListeners()[1]->CurrentProgress(), 2);
    EXPECT_EQ(again->UsedQuestsVariants().size(), 2u);
    // The written text stops at whole seconds, so up to one second is lost on the way through the
    // save.
    EXPECT_NEAR(static_cast<double>(again->ResetQuestsTime().ticks),
                static_cast<double>(placement.ResetQuestsTime().ticks),
                1.0 * DateTimeUtils::TicksPerSecond);

    QuestPlacementSave past = saved;
    past.ResetQuestsTime = QuestsPlacement::FormatResetTime(FromNow(-60));
    data.Properties[0].Value = SaveCodec<QuestPlacementSave>::Write(past);
    SaveExtension::SetFromSaveData(again.get(), &data);
    int refreshes = 0;
    // Subscribed after the record is applied, so the count covers just the update that follows.
    again->OnQuestsRefreshed.Add([&] { ++refreshes; });
    again->OnUpdate();
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(again->QuestListeners()[1]->CurrentProgress(), 0);
}

TEST_F(QuestsTest, TheResetTimeIsWrittenInTheCulturesGeneralFormAndEarlierFormsStillRead) {
    // One culture beside the invariant one, made from the system's locale sources into a folder
    // of this run.
    const std::filesystem::path locales =
        std::filesystem::temp_directory_path() / ("hexpulse-locales-" + std::to_string(getpid()));
    // The process id in the folder name keeps parallel runs from sharing or removing each other's
    // locales.
    std::filesystem::create_directories(locales);
    if (std::system("command -v localedef >/dev/null") != 0) GTEST_SKIP() << "no localedef";
    // The exit status is not looked at; the check for the `LC_TIME` file below decides whether the
    // locale was made.
    std::system(
        ("localedef -i de_DE -f UTF-8 '" + (locales / "de_DE.UTF-8").string() + "' >/dev/null 2>&1")
            .c_str());
    ASSERT_TRUE(std::filesystem::exists(locales / "de_DE.UTF-8" / "LC_TIME"));
    // The C library looks in this folder for compiled locales, so it has to be set before the
    // first case names de_DE.
    setenv("LOCPATH", locales.c_str(), 1);

    // `time` carries a fraction of a second that the text cannot hold, so what is read back is
    // compared with `whole`.
    const DateTime time{DateTimeUtils::FromCivil(2024, 3, 20, 20, 25, 20)->ticks + 5'200'000};
    const DateTime whole = *DateTimeUtils::FromCivil(2024, 3, 20, 20, 25, 20);
    // Null means the variable is not set. The cases walk the order of precedence: LC_ALL, then
    // LC_TIME, then LANG.
    const struct {
        const char *all, *time, *lang;
        const char* written;
    } cases[] = {
        {nullptr, nullptr, nullptr, "03/20/2024 20:25:20"},  // no culture named: invariant
        {"C", nullptr, nullptr, "03/20/2024 20:25:20"},
        {nullptr, nullptr, "C.UTF-8", "03/20/2024 20:25:20"},
        {"POSIX", "de_DE.UTF-8", nullptr, "03/20/2024 20:25:20"},  // LC_ALL wins
        {nullptr, nullptr, "xx_XX.UTF-8", "03/20/2024 20:25:20"},  // not on this system
        {"de_DE.UTF-8", nullptr, nullptr, "20.03.2024 20:25:20"},
        {nullptr, "de_DE.UTF-8", "C", "20.03.2024 20:25:20"},  // LC_TIME before LANG
    };
    for (const auto& c : cases) {
        CultureEnvironment culture(c.all, c.time, c.lang);
        const std::string what = std::string(c.all ? c.all : "-") + " " + (c.time ? c.time : "-") +
                                 " " + (c.lang ? c.lang : "-");
        EXPECT_EQ(QuestsPlacement::FormatResetTime(time), c.written) << what;
        // Its own text, the invariant one and the ISO 8601 one written before: the same instant.
        for (const char* text : {c.written, "03/20/2024 20:25:20", "2024-03-20T20:25:20Z"}) {
            // Day 20 cannot be a month, so the month-first and day-first forms cannot be confused,
            // even under the German culture.
            const DateTime read = QuestsPlacement::ParseResetTime(text);
            EXPECT_EQ(read.ticks, whole.ticks) << what << ": " << text;
            EXPECT_EQ(read.kind, DateTimeKind::Utc) << what << ": " << text;
        }
    }
    {
        // A text that is none of them, and a date that does not exist, are due now.
        CultureEnvironment culture("de_DE.UTF-8", nullptr, nullptr);
        // The text with a zero byte needs its length given: 19 characters, the zero byte and
        // "more" make 24. Without it the string would end at the zero byte and be a valid time.
        for (const std::string& text :
             {std::string("31.02.2024 10:00:00"), std::string("02/31/2024 10:00:00"),
              std::string("20.03.2024"), std::string("20.03.2024 20:25:20 and more"),
              std::string("20.03.2024 20:25:20\0more", 24), std::string()})
            EXPECT_EQ(QuestsPlacement::ParseResetTime(text).ticks, DateTimeUtils::MinValue.ticks)
                << text;
    }
    // `CultureEnvironment` does not cover this variable, so it is removed by hand before the
    // folder goes.
    unsetenv("LOCPATH");
    std::filesystem::remove_all(locales);
}

TEST_F(QuestsTest, ARandomTargetOrDefinitionIsTheListsRandomPick) {
    // The same pick a list draw makes from the same seed, not a draw of its own.
    std::vector<std::shared_ptr<QuestTarget>> targets;
    for (int i = 0; i < 40; ++i) targets.push_back(Target(Difficulty::Easy, i + 1));
    // Separate settings with 40 definitions, where a matching pick is unlikely to be luck.
    QuestsSettings many;
    for (int i = 0; i < 40; ++i)
        many.QuestsData.push_back(Definition({Target(Difficulty::Easy, 1)}));
    const QuestData definition = Definition(targets);
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        engine::Random::InitState(seed);
        // `RandomElement` returns a reference into the list, so the distance from the first
        // element is the index it picked.
        const auto expected =
            &EnumerableRandomExtensions::RandomElement(definition.TargetVariants) -
            definition.TargetVariants.data();
        engine::Random::InitState(seed);
        // Target 99 is past the 40 in the list, which makes the listener pick a random one. Its
        // constructor writes the chosen index back into `record`, and that is what is compared.
        QuestListenerSave record{0, 99, 0, false};
        SampleQuestListener listener(definition, record);
        EXPECT_EQ(record.TargetVariantIndex, expected) << seed;
        EXPECT_EQ(listener.QuestTarget(), definition.TargetVariants[static_cast<size_t>(expected)]);

        engine::Random::InitState(seed);
        const QuestData* pick = &EnumerableRandomExtensions::RandomElement(many.QuestsData);
        engine::Random::InitState(seed);
        // An index of -1 asks for a random definition. Comparing addresses checks that it is the
        // same element, not an equal copy.
        EXPECT_EQ(many.TryGetBy(-1), pick) << seed;
    }
}

TEST_F(QuestsTest, HostileRecordsAndSettingsLeaveEmptyPlacesNeverACrash) {
    engine::LogCapture log;
    // Becomes definition 1, and the one without targets below becomes definition 2; the records in
    // `cases` refer to them by these numbers.
    settings->QuestsData.push_back(Definition({Target(Difficulty::Hard, 3)}, "NoSuchListener"));
    settings->QuestsData.push_back(Definition({}));
    auto& placement = Placement();
    auto load = [&](QuestPlacementSave save) {
        SaveData data;
        data.Properties.push_back(
            {"_questPlacementSave", SaveCodec<QuestPlacementSave>::Write(save)});
        SaveExtension::SetFromSaveData(&placement, &data);
    };
    const struct {
        const char* what;
        // The first three values are the definition index, the target index and the progress.
        QuestListenerSave record;
        bool made;
    } cases[] = {
        {"definition past the list", {7, 0, 0, false}, false},
        {"negative definition", {-1, 0, 0, false}, false},
        {"unknown listener class", {1, 0, 0, false}, false},
        {"definition without targets", {2, 0, 0, false}, false},
        {"target past the list: a random one", {0, 99, 3, true}, true},
        {"negative progress", {0, 1, -40, false}, true},
    };
    for (const auto& c : cases) {
        QuestPlacementSave save;
        save.CompletedQuestsCount = -5;
        save.ResetQuestsTime = "the day after tomorrow";
        // The first entry names a definition that does not exist, the second a variant that does
        // not exist in definition 0. Both are dropped on load, hence the empty history below.
        save.UsedQuestsVariants = {{99, 99, Difficulty::Hard},
                                   {0, -2, static_cast<Difficulty>(77)}};
        save.QuestsData = {c.record};
        load(save);
        // A record that cannot become a quest still keeps its place as null, so code going through
        // the listeners has to check for it.
        ASSERT_EQ(placement.QuestListeners().size(), 1u) << c.what;
        EXPECT_EQ(placement.QuestListeners()[0] != nullptr, c.made) << c.what;
        EXPECT_TRUE(placement.UsedQuestsVariants().empty()) << c.what;
        EXPECT_LT(placement.TillNextQuestsRefresh().ticks, 0) << c.what;  // unreadable: due now
        if (c.made) {
            EXPECT_NE(placement.QuestListeners()[0]->QuestTarget(), nullptr) << c.what;
        }
    }
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "cannot be read"));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "no quest listener named NoSuchListener"));

    // A difficulty without variants and a refresh of 0 minutes.
    settings->QuestsOrder = {Difficulty::Medium, Difficulty::Easy};
    settings->RefreshDurationInMinutes = 0;
    // The clock is read on both sides of the reset because the exact moment is unknown. A duration
    // of 0 counts as one minute, so the next reset lies between `before` and `after` plus a
    // minute; a plain 0 would make the set due again at once.
    const int64_t before = Now().ticks;
    placement.ResetQuests();
    const int64_t after = Now().ticks;
    ASSERT_EQ(placement.QuestListeners().size(), 2u);
    // Nothing can be drawn for Medium, so its place stays empty, and the Easy place after it is
    // still filled.
    EXPECT_EQ(placement.QuestListeners()[0], nullptr);
    EXPECT_NE(placement.QuestListeners()[1], nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "No quests for difficulty Medium"));
    const int64_t minute = 60 * DateTimeUtils::TicksPerSecond;
    EXPECT_GE(placement.ResetQuestsTime().ticks, before + minute);
    EXPECT_LE(placement.ResetQuestsTime().ticks, after + minute);
}

// Here the placement is made without being handed settings, so it has to bring its own: both a
// first draw and an applied record depend on them.
TEST_F(QuestsTest, TheSampleSetHasItsSettingsBeforeTheSaveIsAppliedToIt) {
    SampleQuestsPlacement sample;
    ASSERT_NE(sample.QuestsSettings(), nullptr);
    EXPECT_EQ(sample.QuestsSettings()->QuestsOrder.size(), 3u);
    sample.Load();  // no record: the first set is drawn from those settings at once
    ASSERT_EQ(sample.QuestListeners().size(), 3u);
    for (const auto& quest : sample.QuestListeners()) EXPECT_NE(quest, nullptr);
}

// Progress is a share of the target, and 0 of 0 has no quotient; the result must be 1 and not a
// NaN that would reach the bars.
TEST_F(QuestsTest, ATargetOfZeroIsDoneFromTheStart) {
    settings->QuestsData = {Definition({Target(Difficulty::Easy, 0)})};
    settings->QuestsOrder = {Difficulty::Easy};
    auto& placement = Placement();
    EXPECT_FLOAT_EQ(placement.QuestListeners()[0]->Progress01(), 1.0f);
}

TEST(TimeSpanText, WritesTheCustomPartsOfATimeSpan) {
    const int64_t s = DateTimeUtils::TicksPerSecond;
    // 3723 seconds are 3600 + 2 * 60 + 3, so 01:02:03. The plain `{0}` does show whole days, in
    // front of a dot: a day and 61 seconds give 1.00:01:01. The custom hour format leaves them
    // out, and a negative span is written as zero.
    const struct {
        const char* format;
        int64_t ticks;
        const char* text;
    } cases[] = {
        {"{0:hh\\:mm\\:ss}", 3723 * s, "01:02:03"},
        {"{0:hh\\:mm\\:ss}", (86400 + 7200) * s, "02:00:00"},  // whole days do not show
        {"{0:hh\\:mm\\:ss}", -5 * s, "00:00:00"},
        {"in {0:d'd 'h'h'}", (2 * 86400 + 5 * 3600) * s, "in 2d 5h"},
        {"{0}", (86400 + 61) * s, "1.00:01:01"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeSpanText::Format(c.format, c.ticks), c.text) << c.format;
}

TEST_F(QuestsTest, TheListPutsReadyQuestsFirstAndClaimedOnesLast) {
    // One variant per difficulty makes the draw certain: listener 0 is Easy, 1 is Medium and 2 is
    // Hard.
    settings->QuestsOrder = {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard};
    settings->QuestsData = {
        Definition({Target(Difficulty::Easy, 5, 20), Target(Difficulty::Medium, 10, 60),
                    Target(Difficulty::Hard, 20, 5, CurrencyType::Gems)})};
    auto& placement = Placement();
    auto& canvas = *Service::UI().GetCanvas(WindowGroup::Default);
    engine::Ref<engine::GameObject> go =
        engine::Instantiate("SampleQuestsView", &canvas.transform());
    auto* view = go->GetComponent<SampleQuestsView>();
    app.Step(2);
    ASSERT_EQ(view->ItemViews().size(), 3u);
    // Gives the bare pointer, so rows are matched with quests by identity. `medium` and `hard`
    // below point into the current set and end with it at `ResetQuests`.
    auto listenerAt = [&](size_t i) { return view->ItemViews()[i]->QuestListener().get(); };
    BaseQuestListener* medium = placement.QuestListeners()[1].get();
    BaseQuestListener* hard = placement.QuestListeners()[2].get();

    medium->SetCurrentProgress(10);  // ready to claim: first, with the claim button on
    hard->SetCurrentProgress(7);
    app.Step(64);  // the bars run to their values
    EXPECT_EQ(listenerAt(0), medium);
    QuestItemView& ready = *view->ItemViews()[0];
    EXPECT_TRUE(ready._claimButton->interactable());
    EXPECT_EQ(ready._sliderProgressText->text(), "10/10");
    EXPECT_EQ(ready._backgroundImage->color(), ready._readyToClaimColor);
    // Hard stays behind Easy although it is further along, 7/20 against 0/5: partial progress does
    // not move a row up.
    QuestItemView& rowOfHard = *view->ItemViews()[2];
    EXPECT_EQ(rowOfHard._sliderProgressText->text(), "7/20");
    EXPECT_EQ(rowOfHard._descriptionText->text(), "Win 20 levels");
    // Less than the full hour is left by now, so the hours begin with 0. Just the start is
    // compared because the rest keeps counting down.
    EXPECT_TRUE(TextOf("RefreshTime").starts_with("Teams.Quests.NewQuestsIn: 0"));
    Shot("quests");

    ASSERT_TRUE(ui.ClickButton("ClaimButton"));
    app.Step(2);
    EXPECT_EQ(listenerAt(2), medium);  // claimed: last, checkmark and overlay on
    QuestItemView& claimed = *view->ItemViews()[2];
    EXPECT_FALSE(claimed._claimButton->gameObject().activeSelf());
    EXPECT_TRUE(claimed._checkmarkImage->gameObject().activeSelf());
    EXPECT_TRUE(claimed._claimedOverlayImage->gameObject().activeSelf());
    EXPECT_EQ(claimed._backgroundImage->color(), claimed._defaultColor);

    placement.ResetQuests();  // every row is made anew for the new quests
    app.Step(2);
    ASSERT_EQ(view->ItemViews().size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(view->ItemViews()[i]->QuestListener()->CurrentProgress(), 0);
}

TEST_F(QuestsTest, AViewLeavesTheSetItListensToEvenWhenTheServiceNowHoldsAnother) {
    // The test keeps its own pointer, so the set stays alive when the service is replaced below.
    auto first = std::make_shared<SampleQuestsPlacement>(settings);
    quests.AddQuestsPlacement(first);
    first->Load();
    // Counted after loading and before the view exists, since others may already be subscribed;
    // the view must add one and later take exactly that one away.
    const size_t refreshed = first->OnQuestsRefreshed.Count();
    const size_t completed = first->OnQuestCompleted.Count();
    const size_t claimed = first->OnQuestClaimed.Count();
    auto& canvas = *Service::UI().GetCanvas(WindowGroup::Default);
    engine::Ref<engine::GameObject> go =
        engine::Instantiate("SampleQuestsView", &canvas.transform());
    app.Step(3);
    ASSERT_EQ(go->GetComponent<SampleQuestsView>()->ItemViews().size(), 2u);
    EXPECT_EQ(first->OnQuestsRefreshed.Count(), refreshed + 1);

    // A new quests service with a set of its own; the first set lives on elsewhere.
    QuestsService& other = Add<QuestsService>();
    auto second = std::make_shared<SampleQuestsPlacement>(settings);
    other.AddQuestsPlacement(second);
    second->Load();
    // Destroys the view at once and not at the end of a frame, so the counts can be checked on the
    // next line. By now the service holds `second`, so a view that looked its set up again would
    // unsubscribe from the wrong one.
    engine::DestroyImmediate(go.get());
    EXPECT_EQ(first->OnQuestsRefreshed.Count(), refreshed);
    EXPECT_EQ(first->OnQuestCompleted.Count(), completed);
    EXPECT_EQ(first->OnQuestClaimed.Count(), claimed);
    first->ResetQuests();  // reaches no destroyed view
    app.Step(2);
}

// `Placement()` is not called, so the quests service is there but has no set for the view to find.
TEST_F(QuestsTest, AViewWithoutItsSetShowsNothing) {
    auto& canvas = *Service::UI().GetCanvas(WindowGroup::Default);
    engine::Ref<engine::GameObject> go =
        engine::Instantiate("SampleQuestsView", &canvas.transform());
    app.Step(3);
    EXPECT_TRUE(go->GetComponent<SampleQuestsView>()->ItemViews().empty());
    EXPECT_EQ(TextOf("RefreshTime"), "");
}

}  // namespace
