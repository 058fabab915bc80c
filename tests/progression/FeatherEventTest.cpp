/*
 * Runs the feather event through its schedule, its lobby screen and a battle, with the date set by
 * restarts or by advancing the clock. Setup compares the current day with the schedule and with
 * the save, and from that decides whether the event is open, which theme it has and whether
 * feathers and claimed rewards survive. The lobby tests then open the event's screen, which pays
 * the milestones reached, and count the gifts on show. The save lives on between visits, so the
 * order of the dates matters throughout.
 */
#include <fstream>

#include "engine/ui/Ui.h"
#include "foundation/save/StoredChests.h"
#include "progression/RewardsTest.h"
#include "progression/event/EventLoopManager.h"
#include "progression/widgets/ElementUIGift.h"
#include "support/BattleTest.h"

// The built-in schedule is open from 3 to 13 March 2026, and again from the 15th and from the 27th.
namespace pyre {
namespace {

using enum TypeEventLoop;

class FeatherScheduleTest : public LobbyTest {
 protected:
  // Setup has to follow the restart, because it is what judges the new date.
  EventLoopManager& StartOn(const std::string& day) {
    Restart(day + " 12:00:00");
    FeatherEvent().Setup();
    return FeatherEvent();
  }
};

TEST_F(FeatherScheduleTest, EachNewWindowWipesTheRoundAndTurnsTheTheme) {
  const struct {
    const char* day;
    bool isOpen;
    TypeEventLoop theme;
    bool keepsFeathers;
  } visits[] = {
      {"2026-03-02", false, Bahamus_Dragon, false},  // A newcomer is promised the theme that then comes.
      {"2026-03-04", true, Bahamus_Dragon, true},   {"2026-03-12", true, Bahamus_Dragon, true},
      {"2026-03-14", false, Longius_Dragon, false}, {"2026-03-28", true, Radius_Dragon, false},
      {"2025-12-12", true, Longius_Dragon, false},  // Nine windows back, which takes the count below zero.
  };
  for (const auto& visit : visits) {
    SCOPED_TRACE(visit.day);
    // Each visit begins with feathers and a claimed reward in the save, so that a wipe shows. The
    // save also carries the window of the visit before, against which this one is judged.
    Save::SetNumberFeather(60);
    Save::SetReceiveRewardEventLoop(0, true);
    const EventLoopManager& event = StartOn(visit.day);
    EXPECT_EQ(event.IsActive, visit.isOpen);
    EXPECT_EQ(event.theme, visit.theme);
    EXPECT_EQ(Save::GetNumberFeather() > 0, visit.keepsFeathers);
    EXPECT_EQ(Save::IsReceiveRewardEventLoop(0), visit.keepsFeathers);
    EXPECT_EQ(event.GetRemainTime() > TimeSpan(), visit.isOpen);
  }
  // A second day in that same window must not turn the theme again.
  EXPECT_EQ(StartOn("2025-12-13").theme, Longius_Dragon);
}

TEST_F(FeatherScheduleTest, TheDocumentsStatusDecides) {
  const struct {
    const char* document;
    bool isOpen;
    int feathersLeft;
  } cases[] = {
      {R"({"status": "ok", "data": {"StartTime": 0, "EndTime": 9000000000000, "EventCode": "spring"}})", true, 7},
      {R"({"status": "ok", "data": {"StartTime": 0, "EndTime": 1000, "EventCode": "spring"}})", false, 7},
      {R"({"status": "default", "data": {"Duration": 0, "WaitingTime": 0}})", false, 7},
      {"rubbish", false, 7},
      {R"({"status": "error"})", false, 0},
  };
  // Set once for all cases, so each one inherits what the last one left. The error status stands
  // at the end because it wipes the feathers.
  Save::SetNumberFeather(7);
  for (const auto& each : cases) {
    SCOPED_TRACE(each.document);
    // A new manager for each document keeps the parsed data of one case out of the next, while the
    // save is shared.
    EventLoopManager event;
    event.Data.ParseData(each.document);
    event.Setup();
    EXPECT_EQ(event.IsEnoughCondition(), each.isOpen);
    EXPECT_EQ(event.GetRemainTimeBegins(), TimeSpan());
    EXPECT_EQ(Save::GetNumberFeather(), each.feathersLeft);
  }
  // Documents that carry no event code leave the stored one alone.
  EXPECT_EQ(Save::GetEventCode(), "spring");
}

class FeatherEventJourney : public RewardsTest {
 protected:
  void Visit(DateTime moment) {
    Restart(moment.ToString());
    ClaimCalendars();
    // Taking the chests empties their store, so none from an earlier visit is still waiting when
    // the lobby opens.
    StoredChests::Take();
    EnterLobby();
  }

  void OpenEvent() {
    game->Tap("Event");
    game->Tap("current");
    game->UntilScreen("UIPopupEventLoop", 2);
    // Gives the reward popup time to rise over the event's screen, as GiftsOnShow looks only once.
    game->Wait(0.4f);
  }

  /// The gifts in the reward popup, if it is up.
  int GiftsOnShow() {
    return game->IsOpen("PopupReceiveGift") ? static_cast<int>(FindAllInScene<ElementUIGift>().size()) : 0;
  }
};

TEST_F(FeatherEventJourney, ThirtyDaysPayEachMilestoneOnceARound) {
  PassOverSales();
  std::map<TypeEventLoop, int> paid;
  for (int day = 0; day < 30; ++day) {
    SCOPED_TRACE(day);
    const DateTime noon = DateTime(2026, 3, 3, 12) + TimeSpan::FromDays(day);
    Visit(noon);
    // This sets the feathers and does not add to them, and only while the event is open.
    if (FeatherEvent().IsEnoughCondition()) Save::SetNumberFeather(750);
    OpenEvent();
    paid[FeatherEvent().theme] += GiftsOnShow();
    // On days such as 3, 8 and 15 the clock then goes back two days. That stays inside the same
    // window, day 15 going to day 13, so the milestones already paid must not pay again.
    if (day % 12 != 3 && day % 12 != 8) continue;
    Visit(noon - TimeSpan::FromDays(2));
    OpenEvent();
    EXPECT_EQ(GiftsOnShow(), 0);
  }
  // Windows begin every 12 days, on days 0, 12 and 24, so thirty days reach three themes with 12
  // gifts each.
  EXPECT_THAT(paid, testing::ElementsAre(testing::Pair(Bahamus_Dragon, 12), testing::Pair(Longius_Dragon, 12),
                                         testing::Pair(Radius_Dragon, 12)));
  for (const TypeDragon prize : {TypeDragon::Dragon07, TypeDragon::Dragon11, TypeDragon::Dragon12}) {
    EXPECT_TRUE(Save::GetUnlockDragon(ToInt(prize)));
  }

  // The last visit was on 1 April, so this returns from the third window to the second.
  Visit(DateTime(2026, 3, 20, 12));
  OpenEvent();
  EXPECT_EQ(GiftsOnShow(), 0) << "going back to an earlier round pays nothing";
}

TEST_F(FeatherEventJourney, AnOwnedPrizePaysFragmentsAndChestsOutlastAQuit) {
  const int solmane = ToInt(TypeDragon::Dragon07);
  Save::SetUnlockDragon(solmane, true);
  Save::SetNumberFeather(4200);
  EnterLobby();
  OpenEvent();
  // 4200 feathers reach all twelve milestones in a single opening.
  EXPECT_EQ(GiftsOnShow(), 12);
  EXPECT_EQ(Save::GetFragmentDragon(solmane), 200);
  // The restart comes while the gifts are still on show, so the chests must already have been
  // saved by then.
  Restart();
  const StoredChests chests = StoredChests::Take();
  EXPECT_EQ(std::tuple(chests.rune, chests.pet, chests.dragon), std::tuple(1, 1, 1));
}

TEST_F(FeatherEventJourney, TheIntroComesOnceARunAndANewPlayerIsLockedOut) {
  // Reaching the level of the condition is not enough; the event opens one level above it.
  Save::SetLevelReached(Tables().eventLoopConfig.conditionLevel);
  EnterLobby(true);
  game->Tap("Event");
  game->Tap("btnEnter");
  game->UntilScreen("PopupNotiLockEevent", 2);
  game->Back();

  Save::SetLevelReached(Tables().eventLoopConfig.conditionLevel + 1);
  EnterLobby(true);
  game->Tap("btnJoin");
  game->Wait(1);
  EXPECT_TRUE(Offers("btnEnter"));
  // The lobby is entered again without a restart, so the intro has already been shown in this run.
  EnterLobby(true);
  EXPECT_FALSE(game->IsOpen("UiPopupIntroEventLoop"));
}

TEST_F(FeatherEventJourney, TheScreenClosesWhenItsTimeIsUp) {
  EnterLobby();
  OpenEvent();
  // Leaves 61 minutes of the window, and the two hours added further down run past its end.
  Clock::Advance(FeatherEvent().GetRemainTime() - TimeSpan::FromMinutes(61));
  game->Wait(0.5f);
  EXPECT_TRUE(game->Shows("0D : 01H : 01M"));
  Clock::Advance(TimeSpan::FromHours(2));
  game->Wait(0.5f);
  EXPECT_FALSE(game->IsOpen("UIPopupEventLoop"));
  EXPECT_FALSE(Offers("current"));
}

TEST_F(FeatherEventJourney, TheShopPaysForFiveVideosADay) {
  // Written before the restart in Visit, so that the new run finds it.
  std::ofstream(config.dataDir / "remote-config.json") << R"({"config_hide_shop_feather": false})";
  Visit(Clock::Now());
  game->Wait(2);
  OpenEvent();
  game->Tap("btnShop");
  for (int video = 0; video < EventLoopManager::kVideosPerDay; ++video) WatchVideo("btnBuy");
  EXPECT_FALSE(Offers("btnBuy"));
  EXPECT_EQ(Save::GetNumberFeather(), 150);
  game->Back();
  game->Wait(0.4f);
  // Back on the event's screen, the 150 feathers from the videos pay two milestones.
  EXPECT_EQ(GiftsOnShow(), 2);

  Visit(Clock::Now() + TimeSpan::FromDays(1));
  game->Wait(2);
  OpenEvent();
  game->Tap("btnShop");
  EXPECT_TRUE(Offers("btnBuy"));
}

using FeatherBattleJourney = BattleTest;

TEST_F(FeatherBattleJourney, EnemiesDropFeathersThatAreKept) {
  Restart("2026-03-04 10:00:00");
  PlayerDataManager::SetLevelReached(12);
  // The date lies inside the first window, so the event is open before the waves start.
  FeatherEvent().Setup();
  StartWaves("[{at: 0, enemy: A1, times: 25, every: 0.8, shootPercent: 0}]");
  // Stops as soon as feathers reach the save, so the battle's own count is compared while the
  // fight is still on.
  game->Until([] { return PlayerDataManager::GetNumberFeather() > 0; }, "feathers in the store");
  EXPECT_EQ(PlayerDataManager::GetNumberFeather(), Battle().data.NumberFeather);
}

}  // namespace
}  // namespace pyre
