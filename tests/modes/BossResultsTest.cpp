/*
 * Plays a lost boss fight to its result screen and checks what it pays, offers and records. The
 * shop's hooks are replaced by ones that write each request for a deal button into a string, so
 * both the choice of deals and their order can be compared. Each case ends with a restart, so that
 * the next one enters the level in a new game.
 */
#include "battle/screens/BattleUiHooks.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "support/BattleTest.h"

namespace pyre {
namespace {

/// Notes the deal buttons that a defeat shows.
struct DealLog : BattleShopHooks {
  // Keeps a reference, not a copy, so the string has to outlive the calls made through this hook.
  explicit DealLog(std::string& notes) : log(notes) {}
  Action ActiveBtnLimitedDeal(Node*, TypePackLimitedDeal, IdPack, int) override { return Note("limited"); }
  Action ActiveBtnEventDeal(Node*, TypePackEventDeal, IdPack) override { return Note("event"); }
  Action ActiveBtnSaleSpecialEvents(Node*, TypePackBigSaleDeal, IdPack) override { return Note("seasonal"); }
  // Adds the name and a space, hence the trailing spaces in the expected strings. The empty Action
  // stands in for the button's own.
  Action Note(const std::string& deal) {
    log += deal + " ";
    return {};
  }
  std::string& log;
};

using BossResultsJourney = BattleTest;

TEST_F(BossResultsJourney, ALostBossPaysItsCoinsAndOffersTheDealsThatThereAre) {
  // "event limited " also fixes the order, event first. With both packs bought nothing is offered,
  // and a "seasonal" note would fail any of the cases.
  const struct {
    bool hasEvent, eventBought, specialBought;
    const char* deals;
  } cases[] = {{false, false, false, "limited "}, {true, false, false, "event limited "}, {true, true, true, ""}};
  for (const auto& [hasEvent, eventBought, specialBought, deals] : cases) {
    SCOPED_TRACE(deals);
    std::string log;
    InstallHooks<BattleShopHooks>(std::make_unique<DealLog>(log));
    EnterLevel(*game, 3, TypeModeLevel::Easy, "", "", GameMode::BOSS_MODE);
    // The special pack exists in each case and differs only in being bought, while the event pack
    // may be missing altogether.
    RunningProfile().InfoSpecialDealPack.emplace().IsBought = specialBought;
    RunningProfile().InfoEventDealPack.reset();
    if (hasEvent) RunningProfile().InfoEventDealPack.emplace().IsBought = eventBought;
    Battle().data.numberCoinCollect = 25;
    // Read after the level is entered and before the defeat, so the difference is just the 25
    // coins collected.
    const int coins = PlayerDataManager::GetCoin();
    KillDragon();
    game->UntilScreen("UiLoseBossMode", 20);
    game->Wait(1);
    EXPECT_EQ(log, deals);
    EXPECT_EQ(PlayerDataManager::GetCoin(), coins + 25);
    EXPECT_TRUE(game->Shows("Boss 3"));
    EXPECT_FALSE(PlayerDataManager::GetSuccessLevelBossMode(3, TypeModeLevel::Easy));
    Restart();
  }
}

}  // namespace
}  // namespace pyre
