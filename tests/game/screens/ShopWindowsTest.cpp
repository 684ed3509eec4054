// The shop's upgrade cards, the upgrade widgets and the hero window: what they show, what a tap
// buys, and how they look.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/resources/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIParticleSystem.h"
#include "game/economy/ActorData.h"
#include "game/economy/HeroData.h"
#include "game/economy/StatGroup.h"
#include "game/economy/UpgradeView.h"
#include "game/economy/UpgradesConfig.h"
#include "game/economy/UpgradesList.h"
#include "game/screens/CollectionExtras.h"
#include "game/screens/CollectionTabs.h"
#include "game/screens/HeroCardView.h"
#include "game/screens/HeroCollectionView.h"
#include "game/screens/HeroDetailsView.h"
#include "game/screens/HeroWindow.h"
#include "game/screens/HomeButtons.h"
#include "game/screens/HomeWindow.h"
#include "game/screens/TroopUpgradeWindow.h"
#include "game/ui/ResourcesWindow.h"
#include "game/ui/UiBuilder.h"
#include "tests/game/screens/ScreensFixture.h"

using namespace game;

namespace {

// The object's path from its root, as the UI driver finds objects.
std::string PathOf(const engine::GameObject& go) {
    // Starts from the object's own name and puts each parent's name in front, so a Label under Row
    // under List gives "List/Row/Label". The full path lets a tap name one particular object where
    // a bare name could match several.
    std::string path = go.name();
    for (const engine::Transform* t = go.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

// Adds shop helpers to the screens fixture. The helpers read the live widgets and services on each
// call, so a test can change a level or a balance and look again without refreshing anything here.
class ShopWindowsTest : public hexpulse::test::ScreensFixture {
protected:
    // Runs after the base constructor, which has already added the services that these calls
    // reach. The state and the save are therefore in place before a test body opens its first
    // window.
    ShopWindowsTest() {
        Service::GameFlow().SetState(GameState::Lobby);
        LoadSave();
    }

    // A linear search by exact name. A miss records a failure but does not stop the test, because
    // ADD_FAILURE is non-fatal, and the caller then goes on with a null definition.
    std::shared_ptr<UpgradeData> Definition(const std::string& name) {
        for (const auto& d : ConfigsData::Upgrades()->UpgradeDatas)
            if (d->name == name) return d;
        ADD_FAILURE() << "no definition " << name;
        return nullptr;
    }
    // Copies the whole level map, changes one entry and hands the map back, so the other
    // definitions keep their levels. Views already on screen do not redraw from this alone: a test
    // follows it with a wallet change or a new setup call.
    void SetLevel(const std::string& name, int level) {
        auto levels = Service::Upgrades().UpgradesLevels();
        levels[name] = level;
        Service::Upgrades().SetUpgradesLevels(levels);
    }
    // Steps four frames because the shop keeps its vertical layout off while the cards settle and
    // turns it back on two frames later. Reading the cards or tapping them sooner would meet an
    // unfinished layout.
    TroopUpgradeWindow& OpenShop() {
        auto& w = Service::UI().CreateWindow<TroopUpgradeWindow>(WindowGroup::Default);
        app.Step(4);
        return w;
    }
    // Returns a marker for a line that is missing or switched off, so one string comparison covers
    // both the text and the visibility. An index past the card's views throws from at() instead of
    // passing as hidden.
    static std::string StatValue(const CardItem& card, size_t i) {
        const StatView* v = card.statViews.at(i).get();
        if (!v || !v->gameObject().activeSelf()) return "<hidden>";
        return v->valueText->text();
    }
    // Looks at the whole parent chain, unlike activeSelf: an object that is on under a parent that
    // is off counts as not shown. Null counts as not shown too.
    static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
    // Children still in the hierarchy after this frame (deferred destroys excluded).
    static size_t LiveChildren(engine::Transform& t) {
        // A destroyed child stays in childCount until its queued destroy is carried out. Skipping
        // queued ones lets a test count replaced lines straight after a redraw, when old and new
        // lines may sit side by side.
        size_t n = 0;
        for (size_t i = 0; i < t.childCount(); ++i)
            n += t.GetChild(i)->gameObject().IsDestroyQueued() ? 0 : 1;
        return n;
    }
};

// Follows the shop through its tab: opened by one tap, closed by a tap on another tab, with the
// badge read in each state. The badge object belongs to the home window, so the reference stays
// good while the shop comes and goes.
TEST_F(ShopWindowsTest, ShopTabOpensTheShopClosesItWhenLeftAndShowsItsBadge) {
    Service::Level().SetCurrentLevelNo(2);
    auto& home = Service::UI().CreateWindow<HomeWindow>(WindowGroup::Default);
    app.Step(3);
    engine::GameObject& badge = home.transform().Find("Tabs/ShopTab/Badge")->gameObject();
    EXPECT_FALSE(badge.activeSelf()) << "nothing is affordable without coins";

    ASSERT_TRUE(ui.ClickButton("ShopTab"));
    app.Step(4);
    // The shop was opened last, so it is at the back of the window list. The cast gives null if
    // the tap opened something else, and the assertion below stops the test before the pointer is
    // used.
    auto* shop = dynamic_cast<TroopUpgradeWindow*>(Service::UI().CurrentWindows().back().get());
    ASSERT_NE(shop, nullptr);
    const auto config = ConfigsData::Upgrades();
    // One card for each troop and each building definition, with the troops first, which is why
    // the front card is compared with the first troop.
    EXPECT_EQ(shop->cardItems().size(),
              config->TroopDatas().size() + config->BuildingDatas().size());
    ASSERT_NE(shop->FirstCardUpgradeButton(), nullptr);
    EXPECT_EQ(shop->FirstCardUpgradeButton(),
              &shop->cardItems().front()->UpgradeButton->gameObject());
    EXPECT_EQ(shop->cardItems().front()->upgradeData(), config->TroopDatas().front());
    EXPECT_TRUE(shop->verticalLayout->enabled()) << "the layout is back on after its two frames";

    // Leaving the tab closes the shop; coins earned meanwhile light the badge.
    engine::Ref<TroopUpgradeWindow> ref(shop);
    ASSERT_TRUE(ui.ClickButton("PlayTab"));
    app.Step(3);
    // The Ref turns false once its window is destroyed. The plain shop pointer dangles from here
    // on and must not be used again.
    EXPECT_FALSE(ref);
    // 20 coins is exactly the price of the Swordsman's first step, so this also checks that a
    // balance equal to the price counts as affordable. The badge must change at once, since no
    // frame is stepped before the check.
    Service::Wallet().Add(CurrencyType::Coin, 20);
    EXPECT_TRUE(badge.activeSelf());
    ASSERT_TRUE(ui.ClickButton("ShopTab"));
    EXPECT_FALSE(badge.activeSelf()) << "hidden while selected";
}

// Buys one Swordsman step and follows the numbers: 30 coins less 20 leaves 10, which is short of
// the 40 for the next step. The large Gold balance would expose any code that checked or charged
// the wrong currency.
TEST_F(ShopWindowsTest, CardShowsChecksAndChargesTheDefinitionsOwnCurrency) {
    Service::Level().SetCurrentLevelNo(2);
    Service::Wallet().Add(CurrencyType::Coin, 30);
    Service::Wallet().Add(CurrencyType::Gold,
                          1000);  // a full purse of another currency buys nothing
    // Read back after the deposit, so the later comparison holds whatever balance the wallet
    // started with.
    const int gold = Service::Wallet().GetAmountOf(CurrencyType::Gold);
    TroopUpgradeWindow& shop = OpenShop();
    CardItem& card = *shop.cardItems().front();
    ASSERT_EQ(card.upgradeData()->name, "Swordsman");
    ASSERT_EQ(card.upgradeData()->PriceType(), CurrencyType::Coin);
    EXPECT_EQ(card.levelText->text(), "1");
    // The current value, then the gain of the next level: damage is 10 at level 1 and 12 at level
    // 2, hence "10+2". After the purchase the same line reads "12+3", because level 3 gives 15.
    EXPECT_EQ(StatValue(card, 0), "10+2");
    EXPECT_EQ(StatValue(card, 1), "100+20");
    CardUpgradeButton& price = *card.UpgradeButton;
    EXPECT_EQ(price.costText->text(), "<sprite name=\"coin\">20");
    EXPECT_EQ(price.costText->color(), (engine::Color{1, 1, 1, 1}));
    EXPECT_TRUE(price.button->interactable());

    ASSERT_TRUE(ui.ClickButton(PathOf(price.gameObject())));
    EXPECT_EQ(Service::Wallet().GetAmountOf(CurrencyType::Coin), 10);
    EXPECT_EQ(Service::Wallet().GetAmountOf(CurrencyType::Gold), gold);
    EXPECT_EQ(Service::Upgrades().GetUpgradeLevel(*card.upgradeData()), 2);
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));
    EXPECT_EQ(card.levelText->text(), "2");
    EXPECT_EQ(StatValue(card, 0), "12+3");
    // The next step costs 40: the button turns red and a tap buys nothing.
    EXPECT_EQ(price.costText->text(), "<sprite name=\"coin\">40");
    EXPECT_EQ(price.costText->color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_FALSE(price.button->interactable());
    // Calls the handler directly, which goes around the button's interactable flag. The purchase
    // has to be refused by the code behind the button, not just by the greyed control.
    price.OnClick();
    EXPECT_EQ(Service::Upgrades().GetUpgradeLevel(*card.upgradeData()), 2);
    EXPECT_EQ(Service::Wallet().GetAmountOf(CurrencyType::Coin), 10);

    // Any wallet change redraws the cards from the service.
    SetLevel("Swordsman", 5);
    // Wood pays for nothing here; the deposit serves to raise a wallet change, since setting the
    // level did not redraw the card.
    Service::Wallet().Add(CurrencyType::Wood, 1);
    EXPECT_EQ(card.levelText->text(), "5");
    EXPECT_EQ(StatValue(card, 0), "22") << "the top level shows the value alone";
    EXPECT_EQ(StatValue(card, 1), "210");
    EXPECT_FALSE(price.gameObject().activeSelf()) << "no upgrade past the top";

    // A locked definition shows its unlock level instead of a button.
    CardItem& archer = *shop.cardItems().at(1);
    // The current level number is 2, the same number the label names, and the card is still
    // locked. The name check guards the index: a reordered config would fail here and not in the
    // puzzling checks below.
    ASSERT_EQ(archer.upgradeData()->name, "Archer");
    EXPECT_EQ(archer.unlockInfoText->text(), "Unlocks at\nLevel 2");
    EXPECT_TRUE(Shown(archer.activateOnLocked.front().get()));
    EXPECT_FALSE(Shown(&archer.UpgradeButton->gameObject()));
    EXPECT_FALSE(Shown(archer.activateOnReadyForUpgrade.front().get()));
}

// Feeds a card with stat groups of unequal length. With three damage values and two health values,
// level 2 has a next damage but no next health, and level 3 has no health at all, so each line
// must decide for itself.
TEST_F(ShopWindowsTest, StatLinesOfMissingLevelsShowTheCurrentValueOrAreSkipped) {
    auto troop = std::make_shared<ActorData>();
    troop->name = "ShortTroop";
    auto damage = std::make_shared<DamageValueStatGroup>();
    // The stat type S cannot be deduced from the arguments, so the calls below spell out
    // operator() with it, while V comes from the vector. Every result has one stat per value,
    // level 1 first.
    auto stats = []<typename S, typename V>(std::vector<V> values) {
        std::vector<S> out(values.size());
        for (size_t i = 0; i < values.size(); ++i) out[i].Value = values[i];
        return out;
    };
    damage->SetStats(stats.operator()<DamageValueStat>(std::vector<int>{10, 14, 20}));
    auto speed = std::make_shared<AttackSpeedStatGroup>();
    speed->SetStats(stats.operator()<AttackSpeedStat>(std::vector<float>{1.0f, 1.1f, 1.2f}));
    auto health = std::make_shared<MaxHpValueStatGroup>();
    health->SetStats(stats.operator()<MaxHpValueStat>(std::vector<int>{100, 150}));
    // The order of the groups is the order of the lines. Attack speed stands in the middle on
    // purpose: a card that left a gap for it would show health in the third view and fail the
    // check of index 1.
    troop->Stats = {damage, speed, health};
    // An entry's index is the level being left, so the 0 in front is a filler: at level 1 the step
    // costs entry 1, which is 5.
    troop->SetPrices({0, 5, 5});
    troop->SetPriceType(CurrencyType::Coin);

    auto& canvas = Service::UI().GetCanvas(WindowGroup::Default)->transform();
    engine::Ref<engine::GameObject> go = engine::Instantiate("TroopCardItem", &canvas);
    auto* card = go->GetComponent<TroopCardItem>();
    struct Case {
        int level;
        std::string damage, health;
    };
    // Attack speed takes no line: health takes the second view.
    for (const Case& c :
         {Case{1, "10+4", "100+50"}, Case{2, "14+6", "150"}, Case{3, "20", "<hidden>"},
          Case{0, "<hidden>", "<hidden>"}, Case{9, "<hidden>", "<hidden>"}}) {
        // The level goes in before the setup call, which reads it to choose the values. Levels 0
        // and 9 lie outside the stat lists; the lines hide there, though the level label still
        // prints the number.
        SetLevel("ShortTroop", c.level);
        card->SetupData(troop);
        EXPECT_EQ(card->levelText->text(), std::to_string(c.level));
        EXPECT_EQ(StatValue(*card, 0), c.damage) << "level " << c.level;
        EXPECT_EQ(StatValue(*card, 1), c.health) << "level " << c.level;
    }
    // A definition of another kind leaves a troop card blank.
    card->SetupData(Definition("CannonTower"));
    // The tower is not a troop, so the card's troop pointer must still hold the last one it was
    // given.
    EXPECT_EQ(card->_actorData, troop);
}

// Covers a price list shorter than the stats. At level 2 there is a level 3 to show, so the button
// stays visible, but no price exists; the cost of -1 must not pass as affordable even with 100
// coins.
TEST_F(ShopWindowsTest, APriceButtonPastThePriceListCannotBeBought) {
    Service::Level().SetCurrentLevelNo(2);  // past its unlock level
    // Three levels of stats but a price only for the step from level 1.
    auto troop = std::make_shared<ActorData>();
    // Levels are stored under the definition's name, so SetLevel must be given this same string.
    troop->name = "ShortPrices";
    auto damage = std::make_shared<DamageValueStatGroup>();
    std::vector<DamageValueStat> values(3);
    for (size_t i = 0; i < values.size(); ++i) values[i].Value = 10 * static_cast<int>(i + 1);
    damage->SetStats(values);
    troop->Stats = {damage};
    // Entry 1 prices the step from level 1 at 5. The step from level 2 would need entry 2, which
    // is absent.
    troop->SetPrices({0, 5});
    troop->SetPriceType(CurrencyType::Coin);
    auto& canvas = Service::UI().GetCanvas(WindowGroup::Default)->transform();
    engine::Ref<engine::GameObject> go = engine::Instantiate("TroopCardItem", &canvas);
    auto* card = go->GetComponent<TroopCardItem>();
    const struct {
        int level, coins;
        const char* price;
        bool buyable;
    } cases[] = {
        {1, 5, "5", true},
        {1, 4, "5", false},
        {2, 100, "-1", false},  // no price for the step to level 3
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.coins << " coins");
        // Sets the level back as well: the purchase in the first case raised it to 2, and the
        // second case starts from 1 again.
        SetLevel("ShortPrices", c.level);
        // Adds the difference, so the balance ends at exactly the wanted amount. The first case
        // spends its 5 coins and leaves 0, so the second adds 4; nothing is bought there, so the
        // third adds 96.
        Service::Wallet().Add(CurrencyType::Coin,
                              c.coins - Service::Wallet().GetAmountOf(CurrencyType::Coin));
        card->SetupData(troop);
        CardUpgradeButton& price = *card->UpgradeButton;
        ASSERT_TRUE(price.gameObject().activeSelf());
        EXPECT_EQ(price.costText->text(), std::string("<sprite name=\"coin\">") + c.price);
        EXPECT_EQ(price.button->interactable(), c.buyable);
        EXPECT_EQ(price.costText->color(),
                  c.buyable ? (engine::Color{1, 1, 1, 1}) : (engine::Color{1, 0, 0, 1}));
        // Clicked through the handler even when the button is disabled, so the unaffordable cases
        // test the refusal itself.
        price.OnClick();
        EXPECT_EQ(Service::Upgrades().GetUpgradeLevel(*troop), c.buyable ? c.level + 1 : c.level);
    }
}

TEST_F(ShopWindowsTest, ShopClosedWhileItsCardsSettleStopsItsBuild) {
    Service::Level().SetCurrentLevelNo(2);
    // Created directly and not through OpenShop, because no frame may pass before the close: the
    // point is to catch the build while it is still waiting.
    auto& shop = Service::UI().CreateWindow<TroopUpgradeWindow>(WindowGroup::Default);
    engine::Ref<TroopUpgradeWindow> ref(&shop);
    EXPECT_FALSE(shop.verticalLayout->enabled()) << "the cards settle first";
    shop.Close();
    // Gives the interrupted build more frames than it needs to finish. If it carried on after the
    // close it would work on a destroyed window, and the log counts below would show it.
    app.Step(4);
    EXPECT_FALSE(ref);
    EXPECT_EQ(app.log().Count(engine::LogType::Exception), 0u);
    EXPECT_EQ(app.log().Count(engine::LogType::Error), 0u);
}

// Builds a view by hand and takes it from the top level down to level 1, then through a purchase.
// The wallet starts each redraw except the first and the one after the purchase, so the texts show
// exactly which changes the view listens to.
TEST_F(ShopWindowsTest, UpgradeViewShowsItsDefinitionAndRedrawsOnItsOwnCurrencyOnly) {
    auto& canvas = Service::UI().GetCanvas(WindowGroup::Default)->transform();
    engine::GameObject& root = ui::UiObject("Card", &canvas);
    auto& stats = ui::UiObject("Stats", &root.transform());
    auto& arrow = ui::UiObject("Arrow", &root.transform());
    auto& ready = ui::UiObject("Ready", &root.transform());
    auto& button = root.AddComponent<engine::Button>();
    engine::Text& name = ui::Label("Name", root.transform(), "", 20, ui::colors::Text);
    engine::Text& level = ui::Label("Level", root.transform(), "", 20, ui::colors::Text);
    engine::Text& price = ui::Label("Price", root.transform(), "", 20, ui::colors::Text);
    auto& view = root.AddComponent<UpgradeView>();
    view._button = &button;
    // Init creates the stat lines from this template under statsParent, so these fields have to be
    // filled before Init is called.
    view.statViewPrefab = "StatView";
    view.statsParent = &stats.transform();
    view.upgradeArrow = &arrow.transform();
    view._upgradeNameText = &name;
    view._levelText = &level;
    view._priceText = &price;
    view._enableIfActiveObjects = {&ready};

    auto swordsman = Definition("Swordsman");
    SetLevel("Swordsman", 5);
    view.Init(swordsman);
    EXPECT_EQ(name.text(), "Swordsman");
    EXPECT_EQ(level.text(), "Lv MAX");
    EXPECT_EQ(price.text(), "MAX");
    EXPECT_FALSE(button.interactable());
    EXPECT_FALSE(arrow.activeSelf());
    EXPECT_EQ(LiveChildren(stats.transform()), swordsman->Stats.size());

    SetLevel("Swordsman", 1);
    // The level is already 1 in the service but the text must stay at "Lv MAX". The stale text is
    // the proof that a Gold change was ignored.
    Service::Wallet().Add(CurrencyType::Gold, 50);  // not the price currency: no redraw
    EXPECT_EQ(level.text(), "Lv MAX");
    // Exactly the 20 coins of the first step, so the arrow, the ready object and the button all
    // turn on at the boundary. This view writes the sprite after the number, the reverse of the
    // shop card.
    Service::Wallet().Add(CurrencyType::Coin, 20);
    EXPECT_EQ(level.text(), "Lv 1");
    EXPECT_EQ(price.text(), "20<sprite name=\"coin\">");
    EXPECT_TRUE(button.interactable());
    EXPECT_TRUE(arrow.activeSelf());
    EXPECT_TRUE(ready.activeSelf());
    EXPECT_EQ(LiveChildren(stats.transform()), swordsman->Stats.size()) << "lines replaced";

    // The button buys; the upgrade redraws the card at the new level.
    view.OnUpgradeButtonClick();
    EXPECT_EQ(level.text(), "Lv 2");
    // The purchase used up the 20 coins, and the next step costs 40.
    EXPECT_FALSE(button.interactable());
    EXPECT_EQ(LiveChildren(stats.transform()), swordsman->Stats.size());

    // The list builds one card per definition, in order, each showing its own definition.
    engine::Templates::Register(
        "NameLevelPriceRow", [](engine::Transform * parent) -> auto& {
            // This row sets just the three texts and leaves the button, arrow and stats parent
            // unset, so the view also has to draw itself without them.
            engine::GameObject& row = ui::UiObject("Row", parent);
            auto& rowView = row.AddComponent<UpgradeView>();
            rowView._upgradeNameText =
                &ui::Label("Name", row.transform(), "", 20, ui::colors::Text);
            rowView._levelText = &ui::Label("Level", row.transform(), "", 20, ui::colors::Text);
            rowView._priceText = &ui::Label("Price", row.transform(), "", 20, ui::colors::Text);
            return row;
        });
    SetLevel("Archer", 3);
    auto& list = ui::UiObject("List", &canvas);
    // The list builds its rows when it becomes active, so it is kept off until the template name
    // and the definitions are set. Adding the component to an active object would build from empty
    // fields.
    list.SetActive(false);
    auto& fill = list.AddComponent<UpgradesList>();
    fill.upgradeViewPrefab = "NameLevelPriceRow";
    fill.upgradeDatas = {swordsman, Definition("Archer")};
    list.SetActive(true);
    ASSERT_EQ(LiveChildren(list.transform()), 2u);
    auto row = [&list](size_t i, const char* label) {
        engine::Transform* t = list.transform().GetChild(i)->Find(label);
        return t ? t->gameObject().GetComponent<engine::Text>()->text() : "<missing>";
    };
    // The Swordsman is at level 2 from the purchase above, not from a SetLevel call, so moving
    // that step would change the first row.
    const struct {
        const char *name, *level, *price;
    } rows[] = {
        {"Swordsman", "Lv 2", "40<sprite name=\"coin\">"},
        {"Archer", "Lv 3", "80<sprite name=\"coin\">"},
    };
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(row(i, "Name"), rows[i].name) << i;
        EXPECT_EQ(row(i, "Level"), rows[i].level) << i;
        EXPECT_EQ(row(i, "Price"), rows[i].price) << i;
    }
}

// Adds hero window helpers on top of the shop ones; the level and path helpers are used by both
// sets of tests.
class HeroWindowTest : public ShopWindowsTest {
protected:
    HeroWindow& OpenHeroes() {
        auto& w = Service::UI().CreateWindow<HeroWindow>(WindowGroup::Default);
        app.Step(3);
        return w;
    }
    // Finds a card by the name of its definition, not by position. It throws on a miss because it
    // returns a reference and has nothing to return; the test framework reports the exception as a
    // failure and ends that test.
    HeroCardView& Card(HeroWindow& w, const std::string& hero) {
        for (const auto& c : w.HeroCollectionView->HeroCardViews())
            if (c->HeroData->name == hero) return *c;
        throw std::runtime_error("no card for " + hero);
    }
};

// Checks that the panel starts with the first card's hero, follows a tap to another one, and
// releases its preview when the window closes.
TEST_F(HeroWindowTest, OneCardPerHeroAndTheDetailsOfTheSelectedOne) {
    HeroWindow& w = OpenHeroes();
    const auto& cards = w.HeroCollectionView->HeroCardViews();
    ASSERT_EQ(cards.size(), 2u);
    HeroDetailsView& details = *w.HeroDetailsView;
    EXPECT_EQ(details.heroData(), cards.front()->HeroData);
    EXPECT_EQ(details.nameText->text(), "Paladin");

    // A hero at level 0 shows level 1, its stats at level 1, and no upgrade or equip.
    SetLevel("HeroPaladin", 0);
    // Setup is called again for the same hero because the level change alone leaves the panel as
    // it was.
    details.Setup(details.heroData());
    EXPECT_EQ(details.levelText->text(), "1");
    EXPECT_FALSE(details.upgradeButton->gameObject().activeSelf());
    EXPECT_FALSE(details.equipButton->gameObject().activeSelf());
    app.Step();
    EXPECT_EQ(LiveChildren(*details.statsContainer), details.heroData()->Stats.size());

    // Tapping the other card shows it; its lines replace the first hero's.
    ASSERT_TRUE(ui.ClickButton(PathOf(Card(w, "HeroRanger").gameObject())));
    EXPECT_EQ(details.nameText->text(), "Ranger");
    // Counted straight after the tap without a frame in between, which works because lines queued
    // for destruction are left out of the count.
    EXPECT_EQ(LiveChildren(*details.statsContainer), details.heroData()->Stats.size());

    // The preview renders into a 512 x 512 texture the panel shows, and goes with the window.
    HeroAnimDisplay* preview = details.heroAnimDisplay();
    ASSERT_NE(preview, nullptr);
    auto texture = preview->camera->targetTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 512);
    EXPECT_EQ(texture->depth(), 24);
    EXPECT_EQ(details.icon->texture(), texture);
    // Watches the camera through a Ref, since preview is a plain pointer that must not be followed
    // after the window closes. The Ref turning false shows that the camera does not outlive the
    // window.
    engine::Ref<engine::Camera> camera(preview->camera.get());
    w.Close();
    app.Step(3);
    EXPECT_FALSE(camera);
}

// Takes the two heroes through the two ways of unlocking: one spends Gold, the other needs a Gems
// balance to be reached and spends nothing.
TEST_F(HeroWindowTest, UnlockPaysOnceByGoldChecksGemsAndNeverLowersALevel) {
    Service::Level().SetCurrentLevelNo(1);
    HeroWindow& w = OpenHeroes();
    HeroCardView& paladin = Card(w, "HeroPaladin");
    HeroCardView& ranger = Card(w, "HeroRanger");
    // These two prices decide which control a card shows: above 0 means payment, 0 means Gems. The
    // field says coins, but the amount is taken from the Gold balance.
    ASSERT_GT(paladin.HeroData->UnlockByCoinsPrice, 0);
    ASSERT_EQ(ranger.HeroData->UnlockByCoinsPrice, 0);
    const int goldPrice = paladin.HeroData->UnlockByCoinsPrice;
    const int gemsPrice = ranger.HeroData->UnlockByGemsPrice;

    // Locked by Gold: only the Gold control, red while Gold is short.
    EXPECT_TRUE(Shown(paladin.unlockByCoins.get()));
    EXPECT_FALSE(Shown(paladin.unlockByGemsButton.get()));
    EXPECT_EQ(paladin.unlockByCoinsPriceText->color(), (engine::Color{1, 0, 0, 1}));
    paladin.OnUnlockButtonClicked();
    EXPECT_FALSE(Service::Upgrades().IsUnlocked(*paladin.HeroData));

    // Raises the level while the hero is still locked, so that an unlock which simply wrote level
    // 1 would be caught below.
    SetLevel("HeroPaladin", 3);
    // Twice the price, so a second payment could be afforded. The balance staying put after the
    // second click then proves a refusal and not a lack of Gold.
    Service::Wallet().Add(CurrencyType::Gold, goldPrice * 2);
    const int gold = Service::Wallet().GetAmountOf(CurrencyType::Gold);
    EXPECT_EQ(paladin.unlockByCoinsPriceText->color(), (engine::Color{1, 1, 1, 1}));
    paladin.OnUnlockButtonClicked();
    EXPECT_EQ(Service::Wallet().GetAmountOf(CurrencyType::Gold), gold - goldPrice);
    EXPECT_TRUE(Service::Upgrades().IsUnlocked(*paladin.HeroData));
    EXPECT_EQ(Service::Upgrades().GetUpgradeLevel(*paladin.HeroData), 3) << "never lowered";
    EXPECT_FALSE(Shown(paladin.unlockByCoins.get()));
    EXPECT_EQ(w.HeroDetailsView->heroData(), paladin.HeroData);
    paladin.OnUnlockButtonClicked();
    EXPECT_EQ(Service::Wallet().GetAmountOf(CurrencyType::Gold), gold - goldPrice) << "paid once";

    // Locked by Gems: the slider until the amount is reached, then the button; Gems stay.
    EXPECT_TRUE(Shown(&ranger.unlockByGemsSlider->gameObject()));
    EXPECT_FALSE(Shown(ranger.unlockByGemsButton.get()));
    // Half the price by integer division, so the 0.5 below holds for an even price: with a price
    // of 100, 50 Gems give 50/100.
    Service::Wallet().Add(CurrencyType::Gems, gemsPrice / 2);
    EXPECT_FLOAT_EQ(ranger.unlockByGemsSlider->value(), 0.5f);
    EXPECT_EQ(ranger.unlockByGemsPriceText->text(),
              std::to_string(gemsPrice / 2) + "/" + std::to_string(gemsPrice));
    Service::Wallet().Add(CurrencyType::Gems, gemsPrice);
    EXPECT_TRUE(Shown(ranger.unlockByGemsButton.get()));
    ranger.OnUnlockButtonClicked();
    EXPECT_TRUE(Service::Upgrades().IsUnlocked(*ranger.HeroData));
    // Both deposits are still there, half a price plus a whole one, so the unlock took no Gems.
    EXPECT_EQ(Service::Wallet().GetAmountOf(CurrencyType::Gems), gemsPrice / 2 + gemsPrice);

    // The purchase is saved.
    WriteSave();
    // Empties the purchases in memory before loading, so the unlock found afterwards can only have
    // come from the save.
    Service::Upgrades().SetUnlockedByPurchase({});
    LoadSave();
    EXPECT_TRUE(Service::Upgrades().IsUnlocked(*ranger.HeroData));
}

// Follows one upgrade from too few coins to the bought level, then the effect it plays and the way
// both the effect and the icon return to rest.
TEST_F(HeroWindowTest, PanelPricesInTheChargedCurrencyAndUpgradesWithItsEffect) {
    HeroWindow& w = OpenHeroes();
    HeroDetailsView& details = *w.HeroDetailsView;
    const auto hero = details.heroData();
    const int cost = Service::Upgrades().GetUpgradeCost(*hero);
    const std::string sprite = "<sprite name=\"coin\">";
    ASSERT_EQ(hero->PriceType(), CurrencyType::Coin);
    // The price is coloured by a tag inside the text, so the coin sprite stays outside the red
    // part. The label next to it is coloured through its own colour property and is checked
    // separately.
    EXPECT_EQ(details.upgradeCostText->text(),
              sprite + "<color=#f00>" + std::to_string(cost) + "</color>");
    EXPECT_EQ(details.upgradeLabelText->color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_FALSE(details.upgradeButton->interactable());
    Service::Wallet().Add(CurrencyType::Coin, cost);
    EXPECT_EQ(details.upgradeCostText->text(),
              sprite + "<color=#fff>" + std::to_string(cost) + "</color>");
    EXPECT_TRUE(details.upgradeButton->interactable());

    ASSERT_TRUE(ui.ClickButton(PathOf(details.upgradeButton->gameObject())));
    EXPECT_EQ(Service::Upgrades().GetUpgradeLevel(*hero), 2);
    EXPECT_EQ(details.levelText->text(), "2");
    // The panel and the collection card are separate views of the same hero, and one purchase has
    // to redraw both.
    EXPECT_EQ(Card(w, hero->name).levelText->text(), "2");
    auto fxs = w.GetComponentsInChildren<engine::UIParticleSystem>();
    ASSERT_EQ(fxs.size(), 1u);
    engine::UIParticleSystem& fx = *fxs.front();
    EXPECT_GT(fx.particleCount(), 0);
    app.Step(8);  // half-way through the punch the preview is bigger, not smaller
    EXPECT_GT(details.icon->transform().localScale().x, 1.05f);
    // Frames are counted at 64 to the second, plus two for rounding: a duration of 1 second gives
    // 66 frames. The return to the pool depends on the fixture's Timers object, which updates the
    // pools each frame.
    app.Step(static_cast<int>(fx.duration() * 64.0f) + 2);
    EXPECT_FALSE(fx.gameObject().activeInHierarchy()) << "back in its pool after its duration";
    // The scale must come back to exactly its starting size, or repeated upgrades would make the
    // icon drift.
    EXPECT_FLOAT_EQ(details.icon->transform().localScale().x, 1.0f);

    // One above the top level, so the panel has to treat anything at or past the maximum as
    // finished and not look for a price.
    SetLevel(hero->name, hero->GetMaxLevel() + 1);
    details.Setup(hero);
    EXPECT_EQ(details.upgradeCostText->text(), "MAX");

    // A panel and a card with no hero yet ignore wallet changes.
    auto& canvas = Service::UI().GetCanvas(WindowGroup::Default)->transform();
    engine::Ref<engine::GameObject> card = engine::Instantiate("HeroCardView", &canvas);
    Service::Wallet().Add(CurrencyType::Gems, 5);
    EXPECT_EQ(card->GetComponent<HeroCardView>()->cardNameText->text(), "");
}

// Two edge cases of zero: divisions whose total is 0, and cards whose scale is 0 at the start of
// their animation.
TEST_F(HeroWindowTest, ZeroDivisorsAnswerZeroAndTabPagesPopInFromNothing) {
    auto& canvas = Service::UI().GetCanvas(WindowGroup::Default)->transform();
    engine::GameObject& barGo = ui::UiObject("Bar", &canvas);
    auto& fill = barGo.AddComponent<engine::Image>();
    auto& bar = barGo.AddComponent<CardProgressBar>();
    bar.fillImage = &fill;
    bar.progressText = &ui::Label("Text", barGo.transform(), "", 20, ui::colors::Text);
    bar.SetProgress(3, 0);
    EXPECT_EQ(fill.fillAmount(), 0.0f);
    EXPECT_EQ(bar.progressText->text(), "3/0");
    // The float arguments choose the other way of printing, with one decimal: "1.5/0.0" where the
    // integers gave "3/0".
    bar.SetProgress(1.5f, 0.0f);
    EXPECT_EQ(fill.fillAmount(), 0.0f);
    EXPECT_EQ(bar.progressText->text(), "1.5/0.0");
    bar.SetProgress(1, 4);
    EXPECT_EQ(fill.fillAmount(), 0.25f);

    // A Gems price of 0 is reached at once: the button shows and the slider stays at 0.
    auto hero = std::make_shared<HeroData>();
    hero->name = "FreeHero";
    // An unlock level far out of reach keeps the hero locked, so the card shows its unlock
    // controls. No price is set, and the checks below rely on both being 0.
    hero->UnlockAtLevel = 99;
    engine::Ref<engine::GameObject> cardGo = engine::Instantiate("HeroCardView", &canvas);
    auto* card = cardGo->GetComponent<HeroCardView>();
    card->SetData(hero);
    // Dividing 0 Gems by a price of 0 would give NaN, so the slider needs an answer of its own for
    // this case.
    EXPECT_EQ(card->unlockByGemsSlider->value(), 0.0f);
    EXPECT_TRUE(Shown(card->unlockByGemsButton.get()));

    // A tab page shown again pops its cards in from scale 0; while at 0 they take no taps.
    HeroWindow& w = OpenHeroes();
    auto* page = w.GetComponentInChildren<CollectionTabContainer>();
    ASSERT_NE(page, nullptr);
    page->gameObject().SetActive(false);
    // Turning the page on again restarts the animation at once. The scale is read before any frame
    // is stepped, since the first frame would already move it off 0.
    page->gameObject().SetActive(true);
    engine::Transform& first = *page->CardsContainer->GetChild(0);
    EXPECT_EQ(first.localScale(), glm::vec3(0.0f));
    const auto at = hexpulse::test::UiDriver::ScreenCenter(first.gameObject());
    ASSERT_TRUE(at.has_value());
    // A zero scale cannot be inverted, so code that maps points through the inverse would produce
    // infinities or NaN. The centre must still be a usable point, and the tap at it must miss the
    // card.
    EXPECT_TRUE(std::isfinite(at->x) && std::isfinite(at->y));
    EXPECT_FALSE(ui.ClickButton(PathOf(first.gameObject())));
    // Enough frames for the whole animation at 64 to the second, plus two to spare; after that the
    // scale is exactly 1 and the same tap lands.
    app.Step(static_cast<int>(page->animationDuration * 64.0f) + 2);
    EXPECT_EQ(first.localScale(), glm::vec3(1.0f));
    EXPECT_TRUE(ui.ClickButton(PathOf(first.gameObject())));
}

// Reads pixels of real frames, so the balances are chosen to give one card of each look: 30 coins
// cover the Swordsman's 20 but not the Archer's next step.
TEST_F(ShopWindowsTest, ShopAndHeroScreensReadAtPhoneSize) {
    // High enough that the Archer is unlocked; a locked card would hide its ready tag for the
    // wrong reason.
    Service::Level().SetCurrentLevelNo(5);
    Service::Wallet().Add(CurrencyType::Coin, 30);
    SetLevel("Archer", 2);  // its next step costs more than the purse holds
    Service::UI().CreateWindow<HomeWindow>(WindowGroup::Default);
    Service::UI().CreateWindow<ResourcesWindow>(WindowGroup::Overlay);
    app.Step(3);
    ASSERT_TRUE(ui.ClickButton("ShopTab"));
    app.Step(4);
    Shot("shop-ready");
    auto* shop = dynamic_cast<TroopUpgradeWindow*>(Service::UI().CurrentWindows().back().get());
    ASSERT_NE(shop, nullptr);
    // The first card is ready (its orange tag shows, above its text), the second is not.
    auto tag = [](CardItem& card) {
        // Screen points count y from the bottom, while At counts from the top, hence the 1279 - y
        // below. Taking 15 more off moves up the picture: y = 900 becomes row 379, then 364, which
        // is above the tag's text.
        return *hexpulse::test::UiDriver::ScreenCenter(*card.activateOnReadyForUpgrade.front());
    };
    const glm::vec2 ready = tag(*shop->cardItems().at(0));
    const glm::vec2 notReady = tag(*shop->cardItems().at(1));
    const engine::Color32 orange = Byte(ui::colors::Orange);
    EXPECT_TRUE(Near(At(int(ready.x), 1279 - int(ready.y) - 15), orange)) << "ready";
    EXPECT_FALSE(Near(At(int(notReady.x), 1279 - int(notReady.y) - 15), orange)) << "not ready";

    // Scrolled down to the buildings: the cards that went up are cut at the list's top edge, so
    // the band between the title and the list shows only the shop's background.
    ui.Drag({360, 300}, {360, 1000}, 12);
    app.Step(2);
    Shot("shop-scrolled");
    auto* scroll = shop->GetComponentInChildren<engine::ScrollRect>();
    // The position is 1 at the top of the list and 0 at the bottom. The upper edge can be judged
    // only if the drag really moved the cards, so this is checked before the pixels.
    EXPECT_LT(scroll->verticalNormalizedPosition(), 0.5f) << "scrolled well down";
    const engine::Color32 back{26, 36, 61, 255};
    // Four columns spread across the 720 pixel width, all 200 rows from the top. A card that was
    // not clipped would cover some of them with its own colour.
    for (int x : {40, 200, 420, 700}) EXPECT_TRUE(Near(At(x, 200), back)) << x;

    ASSERT_TRUE(ui.ClickButton("HeroTab"));
    app.Step(10);
    Shot("heroes");
    // The details panel with the preview's picture (its own background, or the honeycomb drifting
    // over it) at its top left.
    const engine::Color32 preview = At(50, 535);
    // The honeycomb moves, so the sampled pixel may fall on either of two colours. The tolerance
    // of 20 per channel, wider than the usual 12, leaves room for blending at the edges.
    EXPECT_TRUE(Near(preview, {36, 46, 77, 255}, 20) || Near(preview, {48, 64, 102, 255}, 20));
}

}  // namespace
