// Lootbox slots: boxes given for wins, unlocking on the clock, the skip price, the opening with
// its merged rewards, the saved slots against hostile values, and the slot row's looks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/AssetReader.h"
#include "engine/resources/Templates.h"
#include "engine/ui/Canvas.h"
#include "game/boot/GameContent.h"
#include "game/core/ConfigsData.h"
#include "game/core/save/SaveExtension.h"
#include "game/core/save/SaveNames.h"
#include "game/core/save/SaveService.h"
#include "game/economy/WalletConfig.h"
#include "game/meta/LootboxConfig.h"
#include "game/meta/LootboxContentPopup.h"
#include "game/meta/LootboxRewardResult.h"
#include "game/meta/LootboxRewardResultsWindow.h"
#include "game/meta/LootboxesService.h"
#include "game/meta/LootboxesServiceConfig.h"
#include "game/meta/LootboxesView.h"
#include "game/onboarding/tutorial/TutorialService.h"
#include "tests/game/meta/MetaFixture.h"

namespace {

using namespace game;
using hexpulse::test::MetaFixture;

// Drives the lootbox service through the life of a box: a win puts it in an empty slot,
// StartUnlockSlot() gives it an end time, OnUpdate() completes it once that time has passed, and
// OpenSlot() pays the merged rewards and empties the slot. The tests set slots directly or load
// hand-made records, and use unlock times in the past instead of waiting. Completion is decided in
// the service's update, so a test needs a tick before it sees a completed slot. Others read the
// save file back to show that changes reached it, or check the slot row and pop-up against the
// same slots.
std::shared_ptr<LootboxRewardResult> Currency(CurrencyType type, int amount) {
    auto r = std::make_shared<LootboxCurrencyRewardResult>();
    r->CurrencyType = type;
    r->Amount = amount;
    return r;
}

class LootboxesTest : public MetaFixture {
protected:
    // The lootbox configs are loaded first, so that the settings and kinds are there when the
    // service is registered. The load comes last and sets up the slots.
    LootboxesTest() {
        ConfigsData::LoadLootboxConfigs();
        lootboxes = &Add<LootboxesService>();
        LoadSave();  // no file: empty slots
    }

    LootboxesServiceConfig& Settings() { return *ConfigsData::LootboxesServiceConfig(); }
    // Returns the shared config of that kind. A test that wants other rewards works on a copy.
    std::shared_ptr<LootboxConfig> Kind(const char* name) {
        return ConfigsData::LootboxConfigs()->GetConfig(name);
    }
    // Looks the slot up at each call, because Load() can change how many slots there are. The
    // index is not checked.
    LootboxSlot& Slot(size_t i) { return *lootboxes->Slots()[i]; }
    // Applies the properties straight to the service without a file. Properties left out are not
    // reset to the values of a new game.
    void Load(std::vector<PropertyData> properties) {
        SaveData data;
        data.Properties = std::move(properties);
        SaveExtension::SetFromSaveData(lootboxes, &data);
    }
    // Builds one slot's record. An empty name stands for an empty slot, a name with MinValue for a
    // box whose unlocking has not started, and any other time for a box that is unlocking until
    // then.
    static SaveData SlotSave(const std::string& name, DateTime unlock) {
        SaveData d;
        d.Properties.push_back({"ConfigName", SaveCodec<std::string>::Write(name)});
        d.Properties.push_back({"UnlockTime", SaveCodec<DateTime>::Write(unlock)});
        return d;
    }

    // The slot's record as the save file holds it (read from the file, applied to nothing).
    SaveData SavedSlot(size_t i) {
        // Reads the file again, so the result shows what was really written and not what the
        // service holds in memory.
        Service::Save().ReadContainers(SaveNames::DefaultSave);
        SaveData service;
        if (!Service::Save().TryGetSaveData(*lootboxes, service)) return {};
        for (const PropertyData& p : service.Properties)
            if (p.Name == "SlotsSaveData")
                if (auto slots = SaveCodec<std::vector<SaveData>>::Read(p.Value);
                    slots && i < slots->size())
                    return (*slots)[i];
        return {};
    }
    // Gives no value when the property is missing. A comparison with "" therefore passes only if
    // the name is in the record and empty, not if the record is absent.
    template <typename T>
    static std::optional<T> Saved(const SaveData& slot, const char* property) {
        for (const PropertyData& p : slot.Properties)
            if (p.Name == property) return SaveCodec<T>::Read(p.Value);
        return std::nullopt;
    }
    // The object's path from its root, as the UI driver finds objects.
    static std::string PathOf(const engine::GameObject& go) {
        // Starts at the object and puts each parent's name in front until the root. The full path
        // matters where several objects share a name, such as the buttons of two pop-ups.
        std::string path = go.name();
        for (const engine::Transform* t = go.transform().parent(); t; t = t->parent())
            path = t->gameObject().name() + "/" + path;
        return path;
    }
    // What the open results window shows for a currency: 0 when it has no row of it.
    static int Shown(CurrencyType currency) {
        auto* results =
            dynamic_cast<LootboxRewardResultsWindow*>(Service::UI().CurrentWindows().back().get());
        // -1 cannot be mistaken for an amount, so a test fails clearly when the window on top is
        // not the results window.
        if (!results) return -1;
        // A row has no currency to read, only its icon, so rows are matched by sprite. This relies
        // on each currency having an icon of its own.
        const std::string icon = ConfigsData::Wallet()->GetCurrencyData(currency)->Icon;
        int amount = 0;
        for (const auto& row : results->RewardViews())
            if (row->iconImage->sprite() == icon) amount += std::stoi(row->amountText->text());
        return amount;
    }

    // Set in the constructor body, after the configs are loaded. The service belongs to the
    // registry, not to the fixture.
    LootboxesService* lootboxes = nullptr;
};

TEST_F(LootboxesTest, WinsBringTheTutorialBoxesThenABoxEveryThirdWin) {
    ASSERT_EQ(lootboxes->Slots().size(), 5u);
    std::vector<std::string> given;  // the box each win put in a slot, "" for none
    for (int win = 1; win <= 8; ++win) {
        // The state of the slots before the win. The box given is the one in a slot that was empty
        // here and is occupied afterwards.
        std::vector<bool> before;
        for (const auto& s : lootboxes->Slots()) before.push_back(s->IsOccupied());
        lootboxes->ListenGameEnded(true);
        std::string box;
        for (size_t i = 0; i < before.size(); ++i)
            if (!before[i] && Slot(i).IsOccupied()) box = Slot(i).ConfigName;
        given.push_back(box);
    }
    lootboxes->ListenGameEnded(false);  // a loss counts nothing
    EXPECT_EQ(given[0], "Wooden");
    EXPECT_EQ(given[1], "Silver");
    // Wins 1 and 2 bring the tutorial boxes, then the count starts: wins 3 and 4 only count, win 5
    // brings a box, 6 and 7 count, and 8 brings the next.
    for (int i : {2, 3, 5, 6}) EXPECT_EQ(given[static_cast<size_t>(i)], "") << "win " << i + 1;
    // Only the presence of a box is checked for these wins, not its kind.
    for (int i : {4, 7}) EXPECT_NE(given[static_cast<size_t>(i)], "") << "win " << i + 1;
    EXPECT_EQ(lootboxes->CurrentWinsCount, 0);
    // Four boxes fill slots 0 to 3, so the next free one is 4.
    EXPECT_EQ(lootboxes->CurrentEmptySlotIndex, 4);
}

TEST_F(LootboxesTest, AServiceGoneWithoutDeInitLeavesNothingOnTheGameEndedEvent) {
    auto& ended = Service::GameFlow().OnGameEnded;
    // Already includes the handler of the service that the fixture registered.
    const size_t before = ended.Count();
    {
        // The constructor adds a handler to the event and the destructor has to take it away. A
        // handler left behind would be called on a destroyed object by the Invoke() below.
        LootboxesService standalone;  // never registered, never de-initialised
        EXPECT_EQ(ended.Count(), before + 1);
    }
    EXPECT_EQ(ended.Count(), before);
    ended.Invoke(true);  // reaches only the registered service
    // One win filled slot 0 and moved the index to 1. A second handler still acting on this
    // service would have filled another slot.
    EXPECT_EQ(lootboxes->CurrentEmptySlotIndex, 1);
    EXPECT_TRUE(Slot(0).IsOccupied());
}

TEST_F(LootboxesTest, WithEverySlotFullAWinCountsNothingUntilOneFrees) {
    for (size_t i = 0; i < 5; ++i) Slot(i).SetOccupied(Kind("Golden"));
    // 2 is past both tutorial boxes, so the normal count of three wins applies, and a count of 2
    // makes the next win the one that pays.
    lootboxes->CurrentTutorialLootboxIndex = 2;
    lootboxes->CurrentWinsCount = 2;
    // The slots were filled directly, so the index has to be set to match: -1 means that no slot
    // is empty.
    lootboxes->CurrentEmptySlotIndex = -1;
    lootboxes->ListenGameEnded(true);
    // The count must neither grow nor reset while there is no room, or the player would lose the
    // box already earned.
    EXPECT_EQ(lootboxes->CurrentWinsCount, 2);
    Slot(3).SetEmpty();
    lootboxes->ListenGameEnded(true);  // the third win: a box in the freed slot
    EXPECT_TRUE(Slot(3).IsOccupied());
    EXPECT_EQ(lootboxes->CurrentWinsCount, 0);
    // The box went into the only free slot, so the row is full again.
    EXPECT_EQ(lootboxes->CurrentEmptySlotIndex, -1);
}

TEST_F(LootboxesTest, SkippingCostsOneGemPerStartedMinuteAndNothingWhenDone) {
    // Rounded up to whole minutes: 61 s cost 2 and 630 s are 10.5 minutes, so 11. Zero or negative
    // time left costs nothing.
    const struct {
        int seconds, gems;
    } cases[] = {{0, 0}, {59, 1}, {60, 1}, {61, 2}, {630, 11}, {3601, 61}, {-20, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Settings().GetSkipSecondsCost(c.seconds), c.gems) << c.seconds;

    // The cost is a division by this setting, so the config refuses a zero when it is read and no
    // later calculation can meet it.
    const nlohmann::json zero = {{"$type", "LootboxesServiceConfig"}, {"SecondsSkippedPerGem", 0}};
    LootboxesServiceConfig config;
    EXPECT_THROW(config.Read(engine::AssetReader(zero, "LootboxesService.json")),
                 engine::AssetFormatError);
}

TEST_F(LootboxesTest, UnlockingRunsOnTheClockAndCountsOnlyWhileItRuns) {
    LootboxSlot& slot = Slot(0);
    slot.SetOccupied(Kind("Wooden"));
    EXPECT_EQ(slot.SecondsLeft(), 0);  // not started: nothing to count
    // The clock is read before and after the call. The end time must lie within the two readings
    // plus the duration, which holds however long the call takes.
    const int64_t before = Now().ticks;
    lootboxes->StartUnlockSlot(slot);
    const int64_t after = Now().ticks;
    EXPECT_TRUE(slot.IsUnlocking());
    EXPECT_TRUE(lootboxes->UnlockInProgress());
    // The Wooden box unlocks in 900 seconds, 15 minutes.
    const int64_t duration = 900 * DateTimeUtils::TicksPerSecond;
    EXPECT_GE(slot.UnlockTime.ticks, before + duration);
    EXPECT_LE(slot.UnlockTime.ticks, after + duration);
    const int64_t left = (slot.UnlockTime.ticks - Now().ticks) / DateTimeUtils::TicksPerSecond;
    // The two sides read the clock at different moments and cut to whole seconds, so they may
    // differ by one.
    EXPECT_LE(std::abs(slot.SecondsLeft() - left), 1);
    // An end time one second in the past stands in for waiting. The slot still counts as unlocking
    // until the update sees it.
    slot.SetUnlocking(FromNow(-1));
    lootboxes->OnUpdate();
    EXPECT_TRUE(slot.IsCompleted());
    EXPECT_FALSE(slot.IsUnlocking());
    EXPECT_EQ(slot.SecondsLeft(), 0);
}

TEST_F(LootboxesTest, DuplicatesMergeIntoTheFirstOfTheirCurrency) {
    std::vector<std::shared_ptr<LootboxRewardResult>> results = {
        Currency(CurrencyType::Gold, 5), Currency(CurrencyType::Gems, 2),
        Currency(CurrencyType::Gold, 3), Currency(CurrencyType::Gold, 4)};
    LootboxesService::MergeDuplicates(results);
    // Gold 5 + 3 + 4 = 12 stays at the first Gold's place, and Gems follow it unchanged.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0]->Amount, 12);
    // A duplicate is decided by the currency alone: 12 Gold and 1 Gold match. A null result
    // matches nothing.
    EXPECT_TRUE(results[0]->IsDuplicate(Currency(CurrencyType::Gold, 1).get()));
    EXPECT_EQ(results[1]->Amount, 2);
    EXPECT_FALSE(results[1]->IsDuplicate(nullptr));
}

TEST_F(LootboxesTest, DrawsStopAtTheCountOrAfterTheAttemptsWithAWarning) {
    engine::LogCapture log;
    LootboxConfig box;
    box.RewardsCount = 3;
    auto coins = std::make_shared<CurrencyLootboxReward>();
    coins->SetWeight(1.0f);
    // A single reward in the pool is drawn three times, so drawing does not use a reward up.
    box.Rewards = {coins};
    EXPECT_EQ(lootboxes->GetLootboxRewards(box).size(), 3u);
    // With an empty pool no draw can succeed. The limit on attempts ends the loop, which would
    // otherwise never reach the count of 3.
    box.Rewards.clear();
    EXPECT_TRUE(lootboxes->GetLootboxRewards(box).empty());
    EXPECT_TRUE(
        log.Contains(engine::LogType::Warning, "Can't get reward. Exceeded attempts count"));
}

TEST_F(LootboxesTest, OpeningPaysTheMergedRewardsOnceShowsThemAndEmptiesTheSlot) {
    engine::LogCapture log;
    auto& tutorials = Add<TutorialService>();
    // The copy takes new Rewards and RiggedLootboxRewards lists, so those of the configured kind
    // stay as they are.
    auto box = std::make_shared<LootboxConfig>(*Kind("Wooden"));
    box->name = "Wooden";
    auto gems = std::make_shared<CurrencyLootboxReward>();
    gems->SetWeight(1.0f);
    gems->CurrencyType = CurrencyType::Gems;
    // Equal ends fix the random amount, which makes exact sums possible below.
    gems->AmountRange = {2, 2};
    box->Rewards = {gems};
    box->CoinsReward->AmountRange = {30, 30};
    auto rigged = std::make_shared<RiggedLootboxReward>();
    rigged->amount = 2;
    box->RiggedLootboxRewards = {rigged};
    LootboxSlot& slot = Slot(1);
    slot.SetOccupied(box);
    // An end time in the past and one tick bring the slot to completed, the state it must be in to
    // be opened.
    slot.SetUnlocking(FromNow(-5));
    lootboxes->OnUpdate();
    const int coinsBefore = Service::Wallet().GetAmountOf(CurrencyType::Coin);
    const int gemsBefore = Service::Wallet().GetAmountOf(CurrencyType::Gems);

    // The returned task lasts until the player dismisses the results, though the rewards are paid
    // before that.
    auto opening = lootboxes->OpenSlot(slot);
    auto twice = lootboxes->OpenSlot(slot);  // a double tap opens once
    app.Step(2);
    // The second call returned at once without paying, which the exact wallet amounts below
    // confirm.
    EXPECT_TRUE(twice.IsCompleted());
    EXPECT_EQ(Service::Wallet().GetAmountOf(CurrencyType::Coin), coinsBefore + 30);
    EXPECT_EQ(Service::Wallet().GetAmountOf(CurrencyType::Gems), gemsBefore + 4);
    // The slot is empty while the results are still on screen, so the same box cannot be opened
    // again from there.
    EXPECT_TRUE(slot.IsEmpty());
    // A reward that gives no result is logged and passed over, and the other rewards are still
    // paid.
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "has no result"));
    auto* results =
        dynamic_cast<LootboxRewardResultsWindow*>(Service::UI().CurrentWindows().back().get());
    ASSERT_NE(results, nullptr);
    ASSERT_EQ(results->RewardViews().size(), 2u);  // Gems 2+2, then the coins
    EXPECT_EQ(results->RewardViews()[0]->amountText->text(), "4");
    EXPECT_EQ(results->RewardViews()[1]->amountText->text(), "30");
    app.Step(1);
    Shot("lootbox-results");
    EXPECT_FALSE(opening.IsCompleted());  // until the results are dismissed
    // The lesson has to wait for the results window to go, so it must not be running yet.
    EXPECT_FALSE(tutorials.IsTutorialRunning());
    ASSERT_TRUE(ui.ClickButton("CollectButton"));
    app.Step(30);
    EXPECT_TRUE(opening.IsCompleted());
    // Once the results are gone, the building lesson begins.
    ASSERT_TRUE(tutorials.IsTutorialRunning());
    EXPECT_EQ(tutorials.CurrentTutorial()->name, "Tutorial_Day1_Building");
    // Stopped so that the lesson plays no part in the last check.
    tutorials.StopTutorial();

    // Opening an empty slot is a no-op: the task is complete straight away and the coins stay the
    // same.
    auto empty = lootboxes->OpenSlot(slot);
    EXPECT_TRUE(empty.IsCompleted());
    EXPECT_EQ(Service::Wallet().GetAmountOf(CurrencyType::Coin), coinsBefore + 30);
}

TEST_F(LootboxesTest, HostileSavedSlotsLoadAsEmptyOrFixedNeverACrash) {
    engine::LogCapture log;
    using engine::nrbf::Value;
    // Each case gives the slot count and empty index expected after loading. An unknown kind loads
    // as an empty slot, so index 0 is free. Index 99 is corrected to 1, the first empty slot
    // behind the Golden box. An index that points at a full slot becomes -1 when no other slot is
    // free.
    const struct {
        const char* what;
        std::vector<PropertyData> properties;
        size_t slots;
        int emptyIndex;
    } cases[] = {
        {"a kind that no longer exists",
         {{"SlotsSaveData", SaveCodec<std::vector<SaveData>>::Write(
                                {SlotSave("Diamond", DateTimeUtils::MinValue)})}},
         1,
         0},
        {"an index past the slots and negative counters",
         {{"CurrentWinsCount", Value(-4)},
          {"CurrentEmptySlotIndex", Value(99)},
          {"CurrentTutorialLootboxIndex", Value(-1)},
          {"SlotsSaveData",
           SaveCodec<std::vector<SaveData>>::Write({SlotSave("Golden", DateTimeUtils::MinValue),
                                                    SlotSave("", DateTimeUtils::MinValue)})}},
         2,
         1},
        {"an index on a full slot",
         {{"CurrentEmptySlotIndex", Value(0)},
          {"SlotsSaveData",
           SaveCodec<std::vector<SaveData>>::Write({SlotSave("Golden", {3155378975999999999})})}},
         1,
         -1},
        {"slots of the wrong kind", {{"SlotsSaveData", Value("five")}}, 5, -1},  // -1 is kept
    };
    // All cases load into the same service, one after the other. The last record has no index, so
    // it keeps the -1 from the case before.
    for (const auto& c : cases) {
        Load(c.properties);
        EXPECT_EQ(lootboxes->Slots().size(), c.slots) << c.what;
        EXPECT_EQ(lootboxes->CurrentEmptySlotIndex, c.emptyIndex) << c.what;
        EXPECT_GE(lootboxes->CurrentWinsCount, 0) << c.what;
        EXPECT_GE(lootboxes->CurrentTutorialLootboxIndex, 0) << c.what;
        // The tick, the countdown and a win then run on what was loaded. They have no expected
        // result here; they only have to get through these values.
        lootboxes->OnUpdate();
        for (const auto& slot : lootboxes->Slots()) (void)slot->SecondsLeft();
        lootboxes->ListenGameEnded(true);
    }
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "There is no lootbox kind Diamond"));
}

TEST_F(LootboxesTest, ARowShowsEachSlotsStateAndABoxUnlockedWhileClosedIsReadyAtOnce) {
    // The save of a game closed while slot 4 was unlocking; its time has passed since.
    Load({{"CurrentWinsCount", engine::nrbf::Value(2)},
          {"CurrentEmptySlotIndex", engine::nrbf::Value(0)},
          {"CurrentTutorialLootboxIndex", engine::nrbf::Value(2)},
          {"SlotsSaveData",
           SaveCodec<std::vector<SaveData>>::Write(
               {SlotSave("", DateTimeUtils::MinValue), SlotSave("", DateTimeUtils::MinValue),
                SlotSave("Silver", DateTimeUtils::MinValue), SlotSave("Golden", FromNow(3725)),
                SlotSave("Wooden", FromNow(-60))})}});
    // The view is made after Load(), because it creates its slot views from the slots the service
    // holds at that time.
    auto& canvas = *Service::UI().GetCanvas(WindowGroup::Default);
    engine::Ref<engine::GameObject> go = engine::Instantiate("LootboxesView", &canvas.transform());
    auto* view = go->GetComponent<LootboxesView>();
    ASSERT_EQ(view->SlotViews().size(), 5u);
    lootboxes->OnUpdate();  // the first frame's tick
    app.Step(2);
    // Joins the names of all active state views, so a slot showing two states at once gives a
    // longer text and fails the comparison.
    auto state = [&](size_t i) {
        std::string shown;
        for (auto& s : view->SlotViews()[i]->_slotStateViews)
            if (s->gameObject().activeSelf()) shown += s->gameObject().name();
        return shown;
    };
    // Both slots 0 and 1 are empty, but only the one that CurrentEmptySlotIndex points at shows
    // the progress of wins.
    EXPECT_EQ(state(0), "WinStreak");
    EXPECT_EQ(state(1), "Empty");
    EXPECT_EQ(state(2), "Occupied");
    EXPECT_EQ(state(3), "InProgress");
    EXPECT_EQ(state(4), "Completed");
    // Two of three wins: two points filled. One box unlocking: no start button on the others.
    engine::Transform* points = view->SlotViews()[0]->transform().Find("WinStreak/Points");
    ASSERT_NE(points, nullptr);
    int filled = 0;
    for (size_t i = 0; i < points->childCount(); ++i) {
        engine::Transform* fill = points->GetChild(i)->Find("Fill");
        // Adds 1 for a point whose Fill exists and is active, and 0 otherwise.
        filled += fill && fill->gameObject().activeSelf();
    }
    EXPECT_EQ(filled, 2);
    EXPECT_FALSE(
        view->SlotViews()[2]->transform().Find("Occupied/StartButton")->gameObject().activeSelf());
    engine::Transform* timer = view->SlotViews()[3]->transform().Find("InProgress/Timer/Text");
    ASSERT_NE(timer, nullptr);
    // 3725 s are 1 h 2 min 5 s. Only the hour part is compared, since the rest runs on while the
    // test does.
    EXPECT_EQ(timer->gameObject().GetComponent<engine::Text>()->text().substr(0, 3), "1h ");
    Shot("lootboxes");

    // The content pop-up of the unlocking box: no start button, the Gems button priced.
    Service::Wallet().Add(CurrencyType::Gems, 10);
    auto& popup = Service::UI().CreateWindow<LootboxContentPopup>(WindowGroup::Popup);
    popup.Setup(lootboxes->Slots()[3]);
    app.Step(2);
    EXPECT_FALSE(popup.startUnlockingButton->gameObject().activeSelf());
    EXPECT_TRUE(popup.completeWithGemsButton->gameObject().activeSelf());
    // 3725 s are 62 full minutes and 5 s, and the started minute counts, so the price is 63.
    EXPECT_FALSE(popup.completeWithGemsButton->interactable());  // 63 Gems wanted, 10 held
    // Compares only the end of the text, so whatever stands in front of the price does not matter.
    EXPECT_EQ(popup.completeWithGemsCostText->text().substr(
                  popup.completeWithGemsCostText->text().size() - 3),
              " 63");
    EXPECT_EQ(popup.cardsCountView->cardsCountText->text(), "Max 0x");
    EXPECT_EQ(popup.coinsRewardView->coinsCountText->text(), "150 - 250");
    const int gems = Service::Wallet().GetAmountOf(CurrencyType::Gems);
    // Invokes the handler directly, past the disabled button, so the handler itself must refuse
    // when the Gems do not suffice.
    popup.completeWithGemsButton->onClick.Invoke();  // too few Gems: nothing happens
    app.Step(2);
    EXPECT_EQ(Service::Wallet().GetAmountOf(CurrencyType::Gems), gems);
    EXPECT_TRUE(Slot(3).IsUnlocking());
    Shot("lootbox-popup");

    // Its buttons pressed as a player does. Every opening ends with the building lesson.
    auto& tutorials = Add<TutorialService>();
    // Dismisses the results and stops the lesson that follows, so the next box starts from a quiet
    // screen. A failed ASSERT in here leaves only the lambda, not the test.
    auto collect = [&] {
        ASSERT_TRUE(ui.ClickButton("CollectButton"));
        app.Step(30);
        tutorials.StopTutorial();
        app.Step(2);
    };
    const int coins = Service::Wallet().GetAmountOf(CurrencyType::Coin);
    // Enough Gems: they are spent, the box opens and pays, and the slot is empty, also on file.
    Service::Wallet().Add(CurrencyType::Gems, 63 - gems);
    // Set up again after the wallet was topped up to exactly 63, so that the pop-up works out
    // afresh whether the button can be pressed.
    popup.Setup(lootboxes->Slots()[3]);
    ASSERT_TRUE(popup.completeWithGemsButton->interactable());
    ASSERT_TRUE(ui.ClickButton(PathOf(popup.completeWithGemsButton->gameObject())));
    app.Step(2);
    // The rewards are random, so the wallet is checked against the amounts the results window
    // shows.
    const int paidCoins = Shown(CurrencyType::Coin);
    EXPECT_GE(paidCoins, 150);  // at least the box's coins
    // All 63 Gems were spent, so whatever is in the wallet now came out of the box.
    EXPECT_EQ(Service::Wallet().GetAmountOf(CurrencyType::Gems), Shown(CurrencyType::Gems));
    EXPECT_EQ(Service::Wallet().GetAmountOf(CurrencyType::Coin), coins + paidCoins);
    EXPECT_TRUE(Slot(3).IsEmpty());
    // The empty name must be found in the file: had the slot not been saved at all, there would be
    // no value to equal "".
    EXPECT_EQ(Saved<std::string>(SavedSlot(3), "ConfigName"), "");
    collect();

    // Nothing unlocks now: the occupied box's pop-up starts it, and the file has its end time.
    auto& second = Service::UI().CreateWindow<LootboxContentPopup>(WindowGroup::Popup);
    second.Setup(lootboxes->Slots()[2]);
    app.Step(2);
    ASSERT_TRUE(second.startUnlockingButton->gameObject().activeSelf());
    // The pop-up closes itself and may be destroyed, so after the click it is reached only through
    // this Ref.
    engine::Ref<LootboxContentPopup> secondRef(&second);
    const int64_t before = Now().ticks;
    ASSERT_TRUE(ui.ClickButton(PathOf(second.startUnlockingButton->gameObject())));
    app.Step(30);
    // Accepts either way of closing: the object is gone, or it is still there but hidden.
    EXPECT_FALSE(secondRef && secondRef->gameObject().activeInHierarchy()) << "closed";
    ASSERT_TRUE(Slot(2).IsUnlocking());
    // Silver takes 3600 s. The clock was read before the click, so the end time cannot be earlier
    // than this.
    EXPECT_GE(Slot(2).UnlockTime.ticks, before + 3600 * DateTimeUtils::TicksPerSecond);
    const SaveData saved = SavedSlot(2);
    EXPECT_EQ(Saved<std::string>(saved, "ConfigName"), "Silver");
    // If no time was saved, the default DateTime takes its place and does not match the slot's
    // time.
    EXPECT_EQ(Saved<DateTime>(saved, "UnlockTime").value_or(DateTime{}).ticks,
              Slot(2).UnlockTime.ticks);

    // The completed slot's open button: paid, shown, emptied and saved empty. (Its slot view is
    // named apart from the others, which share the template's name.)
    view->SlotViews()[4]->gameObject().SetName("CompletedSlot");
    // Read again here, as the Golden box opened above has already changed both amounts.
    const int coinsBeforeOpen = Service::Wallet().GetAmountOf(CurrencyType::Coin);
    const int gemsBeforeOpen = Service::Wallet().GetAmountOf(CurrencyType::Gems);
    ASSERT_TRUE(ui.ClickButton(
        PathOf(view->SlotViews()[4]->transform().Find("Completed/OpenButton")->gameObject())));
    app.Step(2);
    EXPECT_GE(Shown(CurrencyType::Coin), 1);
    // What was paid must equal what the window shows, for both currencies. A reward shown but not
    // paid, or paid twice, breaks this.
    EXPECT_EQ(Service::Wallet().GetAmountOf(CurrencyType::Coin),
              coinsBeforeOpen + Shown(CurrencyType::Coin));
    EXPECT_EQ(Service::Wallet().GetAmountOf(CurrencyType::Gems),
              gemsBeforeOpen + Shown(CurrencyType::Gems));
    EXPECT_TRUE(Slot(4).IsEmpty());
    EXPECT_EQ(Saved<std::string>(SavedSlot(4), "ConfigName"), "");
    collect();
}

TEST_F(LootboxesTest, TheSlotsOfTheSaveMonoWroteLoadAndAPastUnlockCompletes) {
    std::filesystem::create_directories(SaveFile().parent_path());
    // Puts a stored save where the game looks for its own, replacing any file already there. The
    // folder has to exist before the copy.
    std::filesystem::copy_file(std::filesystem::path(HEXPULSE_SAVE_FIXTURES) / "sample.kbx",
                               SaveFile(), std::filesystem::copy_options::overwrite_existing);
    // The second load of this test. It replaces the slots set up by the constructor, so there is
    // one slot as in the file and not the five from the settings.
    LoadSave();
    ASSERT_EQ(lootboxes->Slots().size(), 1u);
    EXPECT_EQ(lootboxes->CurrentWinsCount, 1);
    EXPECT_EQ(Slot(0).ConfigName, "Wooden");
    // Compared to the tick, so a time that lost precision on reading would be noticed.
    EXPECT_EQ(Slot(0).UnlockTime.ticks, 638400000000000000);
    // Loading does not complete a slot even when its time has passed. The state changes with the
    // update that follows.
    EXPECT_TRUE(Slot(0).IsUnlocking());
    lootboxes->OnUpdate();
    EXPECT_TRUE(Slot(0).IsCompleted());
}

TEST_F(LootboxesTest, TheRowWalksOnlyTheSlotsThatExist) {
    // Two slots are saved although the settings ask for five. A row that walked the number from
    // the settings would read past the end of the slots.
    Load({{"SlotsSaveData", SaveCodec<std::vector<SaveData>>::Write(
                                {SlotSave("", DateTimeUtils::MinValue),
                                 SlotSave("Golden", DateTimeUtils::MinValue)})}});
    auto& canvas = *Service::UI().GetCanvas(WindowGroup::Default);
    engine::Ref<engine::GameObject> go = engine::Instantiate("LootboxesView", &canvas.transform());
    EXPECT_EQ(go->GetComponent<LootboxesView>()->SlotViews().size(), 2u);  // the settings say 5
}

TEST(LootboxesViewAlone, WithoutTheServiceTheRowShowsNoSlots) {
    hexpulse::test::TestApp app;
    // No fixture is used here, so the configs, the templates and the registry are set up by hand.
    // LootboxesService is left out on purpose, while the content is registered because
    // Instantiate() needs the template.
    ConfigsData::ResetForTests();
    RegisterGameContent();
    Service::Create();
    engine::GameObject& root = engine::GameObject::Create("Root");
    engine::Ref<engine::GameObject> go = engine::Instantiate("LootboxesView", &root.transform());
    // The frames run the view's own updates as well, so they too have to cope without the service.
    app.Step(2);
    EXPECT_TRUE(go->GetComponent<LootboxesView>()->SlotViews().empty());
    // Clears the registry made above, which no fixture does for this test.
    Service::ReleaseAtExit();
}

}  // namespace
