/*
 * Plays purchases through the running game by tapping shop buttons and answering the test store's
 * question, then compares coins, open screens and event marks with what was paid. Two fixtures
 * carry the shared steps: ShopTest opens a shop, buys, dismisses dialogs and restarts, and
 * EventProductTest adds purchases that belong to an event. Faults come from settings of the test
 * store, from stopping the server, and from directories that stand where a save's temporary file
 * would go. Many cases then kill the game, or launch it from a copy of its data folder taken in
 * the middle of a grant, and sync before looking at the balance. The rule behind them is that a
 * payment is granted exactly once, wherever the interruption falls.
 */
#include "board/api/ILevelManager.h"
#include "engine/core/Device.h"
#include "engine/core/Local.h"
#include "engine/core/VirtualClock.h"
#include "engine/core/Workers.h"
#include "engine/scene/Assets.h"
#include "events/api/IGameEventManager.h"
#include "events/api/ISeasonPassGameEventController.h"
#include "events/kitty_bank/KittyBankGameEventController.h"
#include "events/special_offer/SpecialOfferGameEventController.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "market/api/IGameShopScreen.h"
#include "market/api/IMarketManager.h"
#include "market/catalogue/MarketData.h"
#include "play/shop/EasyLevel.h"
#include "player/api/IPlayerProfile.h"
#include "player/api/IRefreshProgress.h"
#include "player/storage/FileHandler.h"
#include "player/storage/LocalDB.h"
#include "standins/store/TestStore.h"
#include "support/GameTest.h"

namespace yumbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The balance that a launched player is expected to have before buying, so expected totals are
// written as this plus the goods: after coins_550 it is 250 + 550 = 800.
constexpr uint32_t kStartingCoins = 250;

class ShopTest : public GameTest, public Object {
protected:
    // Looks the profile up on each call, so a reading taken after a restart does not go through a
    // reference from the run before.
    static uint32_t Coins() { return Service<IPlayerProfile>().CoinCount(); }

    // The shop as a tab of the main menu, whose buttons start with ShopPage/. The popup opened by
    // OpenShopScreen has its own buttons, which start with GameShopScreen/.
    void OpenShopPage() {
        TapAndSettle("MainMenu/ShopTab");
        game->Wait(1);
    }
    // Shows the popup directly, without a tap, so it works at home and inside a level alike. Init
    // must follow the showing, since it hands over the callback for closing.
    void OpenShopScreen(Callback<> onClose = {}) {
        Screens().ShowAsync<IGameShopScreen>(IGameShopScreen::ScreenName).Result()->Init(std::move(onClose));
        game->Wait(1);
    }
    // Drags upwards by 200 at a time, at most ten times, and stops as soon as the button can be
    // tapped. If it never can, the loop just ends and the tap that follows has to deal with it.
    void ScrollTo(const std::string& button) {
        for (int i = 0; i < 10 && !game->CanTap(button); ++i) {
            game->Drag({150, 700}, {150, 500});
            game->Wait(1.5);
        }
    }
    // The answer is the name of a button in the store's question; TestStoreCancel declines instead
    // of paying. A result dialog is left open, so a caller that expects one calls Dismiss before
    // going on.
    void Buy(const std::string& button, const std::string& answer = "TestStoreBuy") {
        ScrollTo(button);
        game->Tap(button);
        TapAndSettle("StandInDialog/" + answer);
        game->Wait(1.5);
    }
    // Closes one dialog. Where several are queued, the next may come up during the wait, so it
    // takes one call for each.
    void Dismiss() {
        TapAndSettle("DialogScreen/Continue");
        game->Wait(0.5);
    }
    // Ends at the home screen. Services belong to a run of the game, so fetch them again after
    // this instead of keeping references.
    void Restart(Driver::Exit exit) {
        game->Restart(exit);
        game->ReachHome();
    }
    // The store offers interrupted payments again after a sync.
    void Sync() {
        const auto sync = Service<IRefreshProgress>().WaitForSyncingGameData();
        game->WaitUntil([&] { return sync.IsDone(); }, "a sync");
        game->ReachHome();
    }
    // Makes the records of purchases fail to write, as on a full disk where the profile still fits. Gives the obstacle.
    std::string BlockRecords() {
        // This database is built just to learn its file's path. Name, security and hashing all
        // have to agree with the real purchase records, or the obstacle would block some other
        // path.
        const LocalDB<PurchaseResult> purchases([](auto& db) { db.DBName("Purchases").UseSecurity().HashFileName(); });
        std::string obstacle = purchases.FilePath().string() + ".tmp";
        // A directory under the temporary file's name cannot be opened as a file, so saving fails
        // while the records already on the disk stay as they are.
        std::filesystem::create_directory(obstacle);
        ExpectError("Cannot write");
        return obstacle;
    }
    // The callback is handed to the restart, which lets a test remove an obstacle between two
    // runs, so that the new run is the first that can write.
    void KillAndSync(const std::function<void()>& whileClosed) {
        game->Restart(Driver::Exit::Kill, whileClosed);
        game->ReachHome();
        Sync();
    }
    // At the first `moment`, copies the data folder as a kill would leave it: writes that the workers have begun are
    // let finish, later ones are not. `isCopied` tells that it has been.
    void CopyTheDiskAt(ETypeEvent moment, const std::filesystem::path& into, bool& isCopied) {
        // The flag is captured by reference and has to outlive the listener, while the target path
        // is copied into it.
        Events().ListenToEvent(moment, Unowned([&isCopied, into] {
                                   // Set before the wait and the copy, so a repeated event returns
                                   // at once. A second recursive copy into the same folder would
                                   // throw on the files already there, and would show a later
                                   // state than the one wanted.
                                   if (std::exchange(isCopied, true)) return;
                                   VirtualClock::WaitForWorkers();
                                   std::filesystem::copy(Device::DataFolder(), into,
                                                         std::filesystem::copy_options::recursive);
                               }));
    }
};

TEST_F(ShopTest, ACoinPackIsGrantedCountedUpAndSurvivesAKill) {
    Launch({.level = 5});
    OpenShopPage();
    std::vector<int> changes;
    Events().ListenToEvent(ETypeEvent::OnCurrencyChange, Bind(this, [&](std::string, int amount, std::string,
                                                                        std::string) { changes.push_back(amount); }));

    Buy("ShopPage/coins_550");
    EXPECT_THAT(game->OpenScreens(), ElementsAre("DialogScreen"));
    EXPECT_TRUE(Shows("Pile of Coins"));
    // The first event carries the whole pack and the eight after it carry zero, so the amounts add
    // up to 550. A listener that sums them must not see the pack twice.
    EXPECT_THAT(changes, ElementsAre(550, 0, 0, 0, 0, 0, 0, 0, 0));
    Dismiss();
    // 250 + 550 = 800, which the header reaches by counting, hence the wait with a limit instead
    // of an immediate check.
    game->WaitUntil([] { return Shows("800"); }, "the header to count up", 10);

    Restart(Driver::Exit::Kill);
    EXPECT_EQ(Coins(), kStartingCoins + 550);
}

TEST_F(ShopTest, APackThatCannotBeSavedIsGrantedAgainAtTheNextStart) {
    Launch({.level = 5});
    OpenShopPage();
    // StoredText serves to work out where the profile is saved; the directory created there makes
    // the save fail.
    const auto obstacle = StoredText(SecuredFile("PlayerSaveGameDataV2"), "").FilePath().string() + ".tmp";
    std::filesystem::create_directory(obstacle);
    ExpectError("Cannot write");
    // With the server down as well, the new balance cannot be uploaded either, so after the kill
    // the coins have to come from the store's own memory of the payment.
    game->Server().Stop();
    Buy("ShopPage/coins_550");

    // The obstacle goes while the game is down, so the repeated grant can be saved.
    game->Restart(Driver::Exit::Kill, [&] { std::filesystem::remove(obstacle); });
    game->ReachHome();
    const auto sync = Service<IRefreshProgress>().WaitForSyncingGameData();
    game->WaitUntil([&] { return sync.IsDone(); }, "a sync");
    game->ReachHome();
    EXPECT_EQ(Coins(), kStartingCoins + 550);
}

TEST_F(ShopTest, APackagesLivesAreHoursAndSurviveAKill) {
    Launch({.level = 9, .server = "none"});
    const int hammers = Service<IPlayerProfile>().GetPlayerDataDictionary().at("Hammer");
    OpenShopPage();
    Buy("ShopPage/pack_picnic");
    Restart(Driver::Exit::Kill);

    auto& profile = Service<IPlayerProfile>();
    // Two hours in seconds, 7200, with a minute of tolerance because the clock runs on during the
    // purchase and the restart.
    EXPECT_NEAR(profile.UnlimitedHeartCycle(), 2 * 3600, 60);
    EXPECT_EQ(profile.GetPlayerDataDictionary().at("Hammer"), hammers + 2);
    // Leaves a level by a kill while the unlimited hours run: the five hearts must still be there,
    // as the pack gives time and not a number of lives.
    game->StartText(kEasyLevel);
    Restart(Driver::Exit::Kill);
    EXPECT_EQ(Service<IPlayerProfile>().HeartCount(), 5u);
}

TEST_F(ShopTest, AOneTimePackageLeavesBothShopsForGood) {
    // The first round buys on the page and then looks in the popup; the second buys in the popup
    // during a level. After a restart both look at the page.
    for (const bool isBoughtInLevel : {false, true}) {
        Launch({.level = 5});
        if (isBoughtInLevel) game->StartText(kEasyLevel);
        OpenShopScreen();
        // Shows that the pack was on sale in this round, without which its absence later would
        // prove nothing.
        ASSERT_TRUE(game->CanTap("GameShopScreen/pack_starter"));
        if (isBoughtInLevel) {
            Buy("GameShopScreen/pack_starter");
        } else {
            TapAndSettle("GameShopScreen/Close");
            OpenShopPage();
            Buy("ShopPage/pack_starter");
            Dismiss();
            EXPECT_FALSE(Shows("Starter Pack"));
            OpenShopScreen();
        }
        EXPECT_FALSE(Shows("Starter Pack"));

        Restart(Driver::Exit::Kill);
        OpenShopPage();
        // Another pack being listed shows that the page has filled, so the missing starter pack is
        // really gone and not just late.
        EXPECT_TRUE(Shows("Picnic Pack"));
        EXPECT_FALSE(Shows("Starter Pack"));
    }
}

TEST_F(ShopTest, InALevelEveryOutcomeLeadsBackToTheShopAndClosingCallsBackOnce) {
    Launch({.level = 5});
    game->StartText(kEasyLevel);
    int closings = 0;
    OpenShopScreen(Bind(this, [&] { ++closings; }));

    // Cancelling returns straight to the shop with no dialog, whereas the failed payment below
    // needs a Dismiss first.
    Buy("GameShopScreen/coins_100", "TestStoreCancel");
    EXPECT_EQ(TopScreen(), "GameShopScreen");
    Local<TestStoreFaults>().failure = MarketErrorCode::NoConsume;
    Buy("GameShopScreen/coins_100");
    Dismiss();
    Local<TestStoreFaults>() = {};
    Buy("GameShopScreen/coins_100");
    // In a level a successful purchase opens no dialog over the shop, unlike the purchase on the
    // page, which ends in a DialogScreen.
    EXPECT_THAT(game->OpenScreens(), ElementsAre("GameShopScreen"));
    // 250 + 100 = 350: of the three attempts just the last one paid out.
    EXPECT_TRUE(Shows("350"));

    // Back is pressed right after the tap, with no wait between them, so two requests to close
    // meet one closing screen and the callback must still run once.
    game->Tap("GameShopScreen/Close");
    game->Press(Key::Back);
    game->Wait(1);
    EXPECT_EQ(closings, 1);
}

TEST_F(ShopTest, APlayerOneCoinShortBuysCoinsAndPlaysOn) {
    Launch({.level = 14});
    // Removes 250 - 99 = 151 coins and leaves 99, one less than playing on costs.
    Service<IPlayerProfile>().RemoveCoin(kStartingCoins - 99);
    // One move against a goal of 99, so the tap below ends the level and brings up the offer to
    // play on.
    game->StartText("moves 1\nstars 1 2 3\ngoal red 99\ngroup ? red\nboard\n? ? ?\n? ? ?\n");
    game->TapCell({5, 5});
    TapAndSettle("OutOfMoveScreen/PlayOn");
    WaitForScreen("GameShopScreen");

    Buy("GameShopScreen/coins_100");
    TapAndSettle("GameShopScreen/Close");
    TapAndSettle("OutOfMoveScreen/PlayOn");
    // An empty name means that no screen is left on top and play has resumed.
    WaitForScreen("");
    // 99 + 100 bought - 100 spent = 99.
    EXPECT_EQ(Coins(), 99u);
    EXPECT_GT(Service<ILevelManager>().RemainMove(), 0);
}

TEST_F(ShopTest, EventOffersHeadTheListAndAnInterruptedPassIsNotLost) {
    Launch({.level = 40});
    ServerChoice::Controls().ChooseEvents({{"SpecialOffer"}, {"KittyBank"}, {"SeasonPass"}});
    // The events are chosen on the server after the launch, so the game has to start again to take
    // them up.
    Restart(Driver::Exit::Quit);
    OpenShopPage();
    auto buttons = game->Buttons();
    // Drops the buttons outside the page, so the first three left are the head of the shop's list.
    // The check on the size must come before resize, which would otherwise pad a short list with
    // empty names.
    std::erase_if(buttons, [](const std::string& name) { return !name.starts_with("ShopPage/"); });
    ASSERT_GE(buttons.size(), 3u);
    buttons.resize(3);
    EXPECT_THAT(buttons, ElementsAre("ShopPage/SeasonPass", "ShopPage/seasonpass_a", "ShopPage/Special_Nowrooz_1"));

    Buy("ShopPage/Special_Nowrooz_1");
    EXPECT_THAT(game->OpenScreens(), IsEmpty());
    EXPECT_EQ(Coins(), kStartingCoins + 1500);

    // The store takes the payment but its answer is lost, so the pass has to be activated by the
    // sync after the kill.
    Local<TestStoreFaults>().isInterrupted = true;
    Buy("ShopPage/seasonpass_a");
    Restart(Driver::Exit::Kill);
    const auto sync = Service<IRefreshProgress>().WaitForSyncingGameData();
    game->WaitUntil([&] { return sync.IsDone(); }, "a sync");
    game->ReachHome();
    EXPECT_TRUE(Service<IGameEventManager>().GetEvent<ISeasonPassGameEventController>()->IsPurchased());
    OpenShopPage();
    EXPECT_FALSE(game->CanTap("ShopPage/seasonpass_a"));
}

TEST_F(ShopTest, FailuresAreShownAndGrantNothing) {
    Launch({.level = 5});
    OpenShopPage();

    // Assigning the whole struct also puts the other faults back to their defaults, so nothing
    // carries over from an earlier case.
    Local<TestStoreFaults>() = {.failure = MarketErrorCode::NoConsume};
    Buy("ShopPage/pack_picnic");
    EXPECT_TRUE(Shows("could not be completed"));
    Dismiss();

    // For these two codes the shop stays silent, while NoConsume above puts up a dialog.
    for (auto code : {MarketErrorCode::NoInternet, MarketErrorCode::NoProduct}) {
        Local<TestStoreFaults>() = {.failure = code};
        Buy("ShopPage/pack_picnic");
        EXPECT_THAT(game->OpenScreens(), IsEmpty());
    }

    Local<TestStoreFaults>() = {.isUnavailable = true, .failure = {}};
    // Tapped directly instead of through Buy, because without a store no question comes up to be
    // answered.
    TapAndSettle("ShopPage/pack_picnic");
    EXPECT_TRUE(Shows("There is no store"));
    EXPECT_EQ(Service<IMarketManager>().Purchase("coins_100", "").Result().ErrorCode, MarketErrorCode::NoShop);
    // An unknown product is reported as such even while the store is unavailable, so the product
    // is judged first.
    EXPECT_EQ(Service<IMarketManager>().Purchase("nothing", "").Result().ErrorCode, MarketErrorCode::NoProduct);
    EXPECT_EQ(Coins(), kStartingCoins);
}

TEST_F(ShopTest, AnInterruptedPaymentIsGrantedOnceAfterTheNextSync) {
    Launch({.level = 5});
    OpenShopPage();
    Local<TestStoreFaults>().isInterrupted = true;
    Buy("ShopPage/pack_picnic");
    ASSERT_EQ(Coins(), kStartingCoins);

    // The first run grants the payment and the second must leave the balance alone: 1350 both
    // times.
    for (int run = 0; run < 2; ++run) {
        Restart(Driver::Exit::Kill);
        const auto sync = Service<IRefreshProgress>().WaitForSyncingGameData();
        game->WaitUntil([&] { return sync.IsDone(); }, "a sync");
        EXPECT_EQ(Coins(), kStartingCoins + 1100) << run;
    }
}

TEST_F(ShopTest, OfflineAnInterruptedPaymentIsGrantedBeforeTheNextPurchase) {
    Launch({.level = 5, .server = "none"});
    OpenShopPage();
    Local<TestStoreFaults>().isInterrupted = true;
    Buy("ShopPage/pack_picnic");
    // With no server, the grant of the lost payment has to come from the next purchase, which
    // needs a store that answers again.
    Local<TestStoreFaults>() = {};
    Buy("ShopPage/pack_picnic");
    EXPECT_EQ(Coins(), kStartingCoins + 2 * 1100);
    // Closes up to two dialogs and stops early if none is left; what matters is that the screens
    // end up empty.
    for (int i = 0; i < 2 && !TopScreen().empty(); ++i) Dismiss();
    EXPECT_THAT(game->OpenScreens(), IsEmpty());
}

// Payments whose answers were lost are granted when the next purchase starts, before the store asks the player.
TEST_F(ShopTest, EarlierPaymentsShowTheirDialogsOneByOneAfterTheStoresQuestion) {
    Launch({.level = 5, .server = "none"});
    OpenShopPage();
    Local<TestStoreFaults>().isInterrupted = true;
    Buy("ShopPage/pack_picnic");
    Restart(Driver::Exit::Kill);
    // A second lost answer, as the store's ledger would hold it after a second kill.
    {
        FileHandler<Json> file(SecuredFile("TestStoreLedger"));
        Json ledger = file.Load().value();
        // Copies the lost payment and gives it an id and a token of its own, so that it counts as
        // a second payment and not as the first one offered again.
        Json second = ledger["unrecorded"][0];
        second["PurchaseId"] = "TEST-000002";
        second["PurchaseToken"] = "2/lost";
        ledger["unrecorded"].push_back(second);
        // Keeps the count of orders in step with the two payments now in the ledger.
        ledger["orders"] = 2;
        ASSERT_TRUE(file.Save(ledger));
    }
    // The ledger was changed behind the running game, so another start is needed for the store to
    // read it from the disk.
    Restart(Driver::Exit::Kill);
    Local<TestStoreFaults>() = {};

    OpenShopPage();
    Buy("ShopPage/pack_picnic");
    // Two lost payments and the new one: 250 + 3 * 1100 = 3550, held before any dialog is
    // dismissed.
    EXPECT_EQ(Coins(), kStartingCoins + 3 * 1100);
    for (int dialog = 0; dialog < 3; ++dialog) {
        EXPECT_THAT(game->OpenScreens(), ElementsAre("DialogScreen")) << dialog;
        Dismiss();
    }
    EXPECT_THAT(game->OpenScreens(), IsEmpty());
}

TEST_F(ShopTest, AStoreTypeWithoutAControllerFailsEveryPurchaseQuietly) {
    // Both errors are announced before the launch, since they may already be logged while the game
    // starts.
    ExpectError("With Name : Editor");
    ExpectError("EmptyController:");
    Launch({.level = 5, .prepare = [] {
                // Changes a copy of the loaded asset and registers it under the same name, leaving
                // the loaded one untouched.
                auto asset = *Assets::Load<MarketDataAsset>(Assets::kResources, "MarketData");
                asset._marketType = MarketType::Editor;
                Assets::Add(Assets::kResources, "MarketData", asset);
            }});
    OpenShopPage();
    game->Tap("ShopPage/pack_picnic");
    game->Wait(1);
    EXPECT_THAT(game->OpenScreens(), IsEmpty());
    EXPECT_EQ(Coins(), kStartingCoins);
}

TEST_F(ShopTest, CompensationsComeOneByOneAndOnlyOnceTheServerAccepts) {
    Launch({.level = 5});
    const int64_t player = Service<IPlayerProfile>().PlayerId();
    // The middle id never gets a dialog: the pile of coins follows the handful directly, and the
    // final sum is 100 + 550.
    for (const char* id : {"coins_100", "withdrawn", "coins_550"})
        ServerChoice::Controls().GrantCompensation(player, id);

    game->Restart();
    WaitForScreen("DialogScreen");
    EXPECT_TRUE(Shows("Handful of Coins"));
    // The dialog alone grants nothing. The coins come after it is dismissed and the server has
    // accepted.
    EXPECT_EQ(Coins(), kStartingCoins);
    Dismiss();
    game->WaitUntil([] { return Shows("Pile of Coins"); }, "the second dialog");
    EXPECT_EQ(Coins(), kStartingCoins + 100);

    // The second acceptance cannot reach the server, so ten seconds later the balance is still
    // 350. After the restart the same compensation is offered again.
    game->Server().Stop();
    Dismiss();
    game->Wait(10);
    EXPECT_EQ(Coins(), kStartingCoins + 100);

    game->Restart();
    WaitForScreen("DialogScreen");
    Dismiss();
    game->WaitUntil([&] { return Logged("All Compensation's Product Recevied"); }, "the end of the list");
    EXPECT_EQ(Coins(), kStartingCoins + 650);
}

TEST_F(ShopTest, AKillDuringTheGrantNeitherLosesNorDoublesIt) {
    for (const bool areGoodsSaved : {false, true}) {
        // The files as a kill would leave them, just before the profile is saved or just after.
        const TemporaryFolder leftBehind;
        Launch({.level = 5, .server = "none"});
        const auto copyFiles = [&] {
            VirtualClock::WaitForWorkers();  // no write is caught half done
            using enum std::filesystem::copy_options;
            // The event may come more than once. Skipping existing files keeps the first copy of
            // each and avoids the exception that a plain copy would throw.
            std::filesystem::copy(Device::DataFolder(), leftBehind.Path(), recursive | skip_existing);
        };
        Events().ListenToEvent(areGoodsSaved ? ETypeEvent::BuyPakage : ETypeEvent::OnGameDataChange,
                               Unowned(copyFiles));
        OpenShopPage();
        Buy("ShopPage/coins_550");

        // The copy holds either the new balance or a payment that the store still has to offer;
        // both must lead to 800 after the sync.
        Launch({.data = leftBehind.Path()});
        const auto sync = Service<IRefreshProgress>().WaitForSyncingGameData();
        game->WaitUntil([&] { return sync.IsDone(); }, "a sync");
        EXPECT_EQ(Coins(), kStartingCoins + 550) << areGoodsSaved;
        // Closes the game before the folder it was launched from goes out of scope at the end of
        // the round.
        game.reset();
    }
}

// An offer's goods are saved only after it is marked as bought, so that a kill never leaves a bought offer on sale.
TEST_F(ShopTest, AKillDuringTheGrantOfAnOfferNeitherLosesItNorLeavesItOnSale) {
    for (const ETypeEvent moment : {ETypeEvent::BuyPakage, ETypeEvent::OnSpecialOfferUpdate}) {
        const TemporaryFolder leftBehind;
        Launch({.level = 40});
        ServerChoice::Controls().ChooseEvents({{"SpecialOffer"}});
        Restart(Driver::Exit::Quit);
        bool isCopied = false;
        CopyTheDiskAt(moment, leftBehind.Path(), isCopied);
        OpenShopPage();
        Buy("ShopPage/Special_Nowrooz_1");

        Launch({.data = leftBehind.Path()});
        const auto sync = Service<IRefreshProgress>().WaitForSyncingGameData();
        game->WaitUntil([&] { return sync.IsDone(); }, "a sync");
        game->ReachHome();
        EXPECT_EQ(Coins(), kStartingCoins + 1500) << static_cast<int>(moment);
        const auto offer = Service<IGameEventManager>().GetEvent<SpecialOfferGameEventController>();
        ASSERT_TRUE(offer);
        EXPECT_TRUE(offer->IsPurchased()) << static_cast<int>(moment);
        game.reset();
    }
}

// The offer's own file cannot be written, while the profile can. Its goods then wait in the store with the payment, and
// come with the offer's mark once the disk takes it: a bought offer is never on sale, nor an unbought one paid.
TEST_F(ShopTest, AnOfferWhoseMarkCannotBeSavedIsGrantedOnlyWithIt) {
    Launch({.level = 40});
    ServerChoice::Controls().ChooseEvents({{"SpecialOffer"}});
    Restart(Driver::Exit::Quit);
    const auto obstacle = StoredText(SecuredFile("SpecialOfferProgressData"), "").FilePath().string() + ".tmp";
    std::filesystem::create_directory(obstacle);
    ExpectError("Cannot write");
    OpenShopPage();
    Buy("ShopPage/Special_Nowrooz_1");

    // The first restart still cannot write the mark, so the offer stays unbought at 250 coins. The
    // second can, and mark and goods arrive together at 1750.
    for (const bool isHealed : {false, true}) {
        KillAndSync([&] {
            if (isHealed) std::filesystem::remove(obstacle);
        });
        const auto offer = Service<IGameEventManager>().GetEvent<SpecialOfferGameEventController>();
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->IsPurchased(), isHealed);
        EXPECT_EQ(Coins(), kStartingCoins + (isHealed ? 1500 : 0)) << isHealed;
    }
}

// The kitty bank and the season pass sell a product of their own, which is marked on the disk before any goods are
// granted, as an offer's is.
struct EventProduct {
    // Used in three ways: the event chosen on the server, the source named in the purchase, and
    // the start of the progress file's name, as in KittyBankProgressData.
    const char* event;
    const char* product;
    // What the grant adds to the balance. For the pass it is 0, so there the mark is the evidence
    // and the coins just show that nothing extra came.
    uint32_t coins;
    // Moments of the grant: once the event has heard of the purchase, and once the goods are held.
    std::vector<ETypeEvent> moments;
};
const EventProduct kEventProducts[] = {
    {"KittyBank", "kittybank_a", 2000, {ETypeEvent::OnKittyBankUpdate, ETypeEvent::BuyPakage}},
    {"SeasonPass", "seasonpass_a", 0, {ETypeEvent::OnSeasonPassRepaintAll}},
};

class EventProductTest : public ShopTest {
protected:
    // A level where both events run, the bank full.
    void LaunchWith(const EventProduct& sold) {
        Launch({.level = 40});
        ServerChoice::Controls().ChooseEvents({{sold.event}});
        Restart(Driver::Exit::Quit);
        // The bank exists only when its event runs, so this does nothing for the pass. The 2000
        // stored here are the coins that kittybank_a is expected to pay out.
        if (const auto bank = KittyBankGameEventController::Find()) bank->SetStorage(2000);
    }
    // Asks the market directly and drops the result, which cannot be waited for here because the
    // question is answered by the next line.
    void Pay(const EventProduct& sold) {
        Service<IMarketManager>().Purchase(sold.product, sold.event);
        TapAndSettle("StandInDialog/TestStoreBuy");
        game->Wait(1.5);
    }
    // A missing event counts as not bought. The name is compared as a string_view because == on
    // two char pointers would compare addresses.
    static bool IsBought(const EventProduct& sold) {
        if (std::string_view(sold.event) == "KittyBank") {
            const auto bank = KittyBankGameEventController::Find();
            return bank && bank->Progress().IsPurchased;
        }
        const auto pass = Service<IGameEventManager>().GetEvent<ISeasonPassGameEventController>();
        return pass && pass->IsPurchased();
    }
};

TEST_F(EventProductTest, AKillDuringTheGrantNeitherLosesItNorLeavesItOnSale) {
    for (const EventProduct& sold : kEventProducts) {
        for (const ETypeEvent moment : sold.moments) {
            const TemporaryFolder leftBehind;
            LaunchWith(sold);
            bool isCopied = false;
            CopyTheDiskAt(moment, leftBehind.Path(), isCopied);
            Pay(sold);
            // Without a copy made, and a purchase that went through in the live game, the launch
            // below would test nothing.
            ASSERT_TRUE(isCopied && IsBought(sold)) << sold.event;

            Launch({.data = leftBehind.Path()});
            Sync();
            const std::string what = fmt::format("{} at {}", sold.event, static_cast<int>(moment));
            EXPECT_TRUE(IsBought(sold)) << what;
            EXPECT_EQ(Coins(), kStartingCoins + sold.coins) << what;
            game.reset();
        }
    }
}

// The event's own file cannot be written, while the profile can. The payment then waits in the store, and is granted
// with the event's mark once the disk takes it.
TEST_F(EventProductTest, AProductWhoseMarkCannotBeSavedIsGrantedOnlyWithIt) {
    for (const EventProduct& sold : kEventProducts) {
        LaunchWith(sold);
        // LaunchWith may just have filled the bank; the workers finish first, so that the obstacle
        // meets the writes of the payment and not those of the preparation.
        Workers::FinishTurns();
        const std::string file = fmt::format("{}ProgressData", sold.event);
        const auto obstacle = StoredText(SecuredFile(file), "").FilePath().string() + ".tmp";
        std::filesystem::create_directory(obstacle);
        ExpectError("Cannot write");
        Pay(sold);

        for (const bool isHealed : {false, true}) {
            KillAndSync([&] {
                if (isHealed) std::filesystem::remove(obstacle);
            });
            EXPECT_EQ(IsBought(sold), isHealed) << sold.event << isHealed;
            EXPECT_EQ(Coins(), kStartingCoins + (isHealed ? sold.coins : 0)) << sold.event << isHealed;
        }
        game.reset();
    }
}

// The records cannot be written, as on a full disk where the profile still fits: the goods are saved, their record is
// not. A second payment must then wait, since the profile names only one payment as granted without a record.
TEST_F(ShopTest, AFailedRecordNeitherLosesNorDoublesAPayment) {
    for (const bool isHealedAtRestart : {false, true}) {
        Launch({.level = 5});
        const std::string obstacle = BlockRecords();
        OpenShopPage();
        Buy("ShopPage/coins_550");
        Dismiss();
        // In this round a second payment is made while the record of the first is still missing.
        // It is refused on screen, and the balance stays at 800 until the records can be written.
        if (isHealedAtRestart) {
            Buy("ShopPage/coins_550");
            EXPECT_TRUE(Shows("could not be completed"));
            Dismiss();
        }
        EXPECT_EQ(Coins(), kStartingCoins + 550);

        // One payment gives 250 + 550 = 800, two give 1350. The second run checks that a further
        // sync adds nothing, even with the records still blocked.
        const uint32_t paid = kStartingCoins + (isHealedAtRestart ? 2 : 1) * 550;
        for (int run = 0; run < 2; ++run) {
            KillAndSync([&] {
                if (isHealedAtRestart) std::filesystem::remove(obstacle);
            });
            EXPECT_EQ(Coins(), paid) << isHealedAtRestart << run;
        }
        // Clears the obstacle in the round that kept it; in the other it is already gone and
        // remove just returns false.
        std::filesystem::remove(obstacle);
        game.reset();
    }
}

// A payment is granted but its record cannot be written, and then a newer copy from the server, which knows nothing of
// the payment, replaces the coins. A copy made before the server took the goods does not hold them, and the store's
// next offer grants them again; one made after holds them, and the offer is only recorded.
TEST_F(ShopTest, APaymentWithoutARecordOutlivesAServerCopyThatReplacesItsCoins) {
    for (const bool isUploaded : {false, true}) {
        Launch({.level = 5});
        const std::string obstacle = BlockRecords();
        OpenShopPage();
        // Stopped before the purchase, so the server's copy is made without the new coins.
        if (!isUploaded) game->Server().Stop();
        Buy("ShopPage/coins_550");
        Dismiss();
        isUploaded ? Sync() : game->Server().Start();

        PlayerServerData copy = ServerChoice::Controls().CopyOf(Service<IPlayerProfile>().PlayerId());
        // Three levels and 100 coins ahead of the player, so the copy counts as newer and its
        // arrival shows in the balance.
        copy.levelIndex += 3;
        copy.coinCount += 100;
        ServerChoice::Controls().PushCopy(copy);
        Events().BroadcastEvent(ETypeEvent::OnGameDataChange);  // the next upload is answered with the copy
        Sync();
        const uint32_t replaced = Coins();
        // With the goods uploaded this is 250 + 550 + 100 = 900, without them 350. It proves that
        // the copy has replaced the coins before the payment is offered again.
        ASSERT_EQ(replaced, kStartingCoins + (isUploaded ? 550 : 0) + 100);

        KillAndSync([&] { std::filesystem::remove(obstacle); });
        EXPECT_EQ(Coins(), kStartingCoins + 550 + 100) << isUploaded;
        // One more start, now with the record written, to show that the payment is not granted a
        // second time.
        Restart(Driver::Exit::Kill);
        EXPECT_EQ(Coins(), kStartingCoins + 550 + 100) << isUploaded;
        game.reset();
    }
}

// The test store takes no money while it cannot write its ledger, and the ledger counts only what was paid.
TEST_F(ShopTest, APaymentThatTheStoreCannotWriteDownIsNeitherTakenNorCounted) {
    Launch({.level = 5});
    const FileHandler<Json> ledger(SecuredFile("TestStoreLedger"));
    const auto obstacle = ledger.FilePath().string() + ".tmp";
    std::filesystem::create_directory(obstacle);
    ExpectError("Cannot write");
    OpenShopPage();
    Buy("ShopPage/coins_550");
    EXPECT_TRUE(Shows("could not be completed"));
    Dismiss();
    std::filesystem::remove(obstacle);
    Buy("ShopPage/coins_550");
    Dismiss();
    EXPECT_EQ(Coins(), kStartingCoins + 550);
    // Read back from the disk: two attempts were made, one was paid, so one order is counted.
    EXPECT_EQ(FileHandler<Json>(SecuredFile("TestStoreLedger")).Load()->at("orders"), 1);
}

TEST_F(ShopTest, APassPaidForBeforeTheEventsArriveIsActivatedWhenTheyDo) {
    // The failure is set up before the game starts, so its first request for events already fails
    // and the pass is paid for with no event to receive it.
    Launch({.prepare = [] { ServerChoice::Controls().Fail("api/events", HttpStatusCode::InternalServerError); }});
    auto& events = Service<IGameEventManager>();
    ASSERT_THAT(events.Events(), IsEmpty());
    Service<IMarketManager>().Purchase("seasonpass_a", "MainShop");
    TapAndSettle("StandInDialog/TestStoreBuy");
    game->Wait(1.5);

    ServerChoice::Controls().StopFailing();
    // Asks for the events again once the server answers. No restart lies in between, so the
    // payment has to be kept by the running game until they come.
    events.Initialize();
    game->WaitUntil([&] { return !events.Events().empty(); }, "the events");
    game->Wait(0.1);  // the market grants once everyone has heard of the events
    EXPECT_TRUE(events.GetEvent<ISeasonPassGameEventController>()->IsPurchased());
}

}  // namespace
}  // namespace yumbo
