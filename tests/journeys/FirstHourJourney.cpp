/*
 * Plays two moments of a new player's first hour and checks what the screen shows and accepts. The
 * battle journey lets the dragon die, notes where the revive offer's buttons are, and taps those
 * places as the defeat panel comes up. The lobby journey reads the honor screen and then changes
 * the language under an open lobby.
 */
#include "engine/data/Localization.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiInspection.h"
#include "foundation/profile/Profile.h"
#include "foundation/screens/UICanvas.h"
#include "foundation/tables/GameData.h"
#include "lobby/LobbyTest.h"
#include "player/ShipController.h"
#include "player/ShipData.h"
#include "support/BattleTest.h"

// What a new player met in the first hour, and now does not.
namespace pyre {
namespace {

/// The screen areas of a panel's buttons that a finger can reach.
std::vector<Rect> ButtonAreas(std::string_view screen) {
  // Stays empty when the screen is not open or has nothing to tap, so a caller that relies on the
  // areas has to check for that first.
  std::vector<Rect> areas;
  for (const UiItem& item : InspectUi()) {
    const UICanvas* owner = item.node->GetInParents<UICanvas>();
    if (item.IsText() || !item.tapPoint || !owner || owner->GetNode()->Name() != screen) continue;
    // The backdrop, which every panel has.
    if (item.area.Size() == kScreenSize) continue;
    areas.push_back(item.area);
  }
  return areas;
}

bool Overlaps(const Rect& one, const Rect& other) {
  // The comparisons are strict, so areas that only share an edge do not overlap: with x from 0 to
  // 100 and from 100 to 200, 100 < 100 is false.
  return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y && other.min.y < one.max.y;
}

class FirstBattleJourney : public BattleTest {};

TEST_F(FirstBattleJourney, TheDefeatPanelTakesNoTapMeantForTheReviveOffer) {
  StartSandbox();
  RunningProfile().SetDataShipEquipOnSlot(1, -1);
  game->Until([] { return !Battle().shipController->shipData->IsUsingShield(); }, "the revive shield to drop");
  KillDragon();
  game->UntilScreen("UiResqawn");
  game->Wait(0.5f);
  // Measured while the offer is still up, as its buttons can no longer be inspected once the
  // defeat panel has replaced it.
  const std::vector<Rect> offer = ButtonAreas("UiResqawn");
  ASSERT_FALSE(offer.empty());

  // Nobody answers the offer, so its countdown has to run out by itself; the limit is that
  // countdown and four seconds more.
  game->Until([this] { return game->IsOpen("UiLose"); }, "the defeat panel",
              Tables().playerData.timeCountDownBackup + 4);
  // No wait comes before these taps: they land in the panel's first moments, when a finger may
  // still be on its way to the offer.
  for (const Rect& area : offer) game->Tap(area.Centre());
  EXPECT_TRUE(game->IsOpen("UiLose")) << "a finger meant for the offer chose nothing here";
  EXPECT_EQ(Battle().data.NumberResqawn, 0);

  game->Wait(1);
  for (const Rect& button : ButtonAreas("UiLose")) {
    for (const Rect& old : offer) EXPECT_FALSE(Overlaps(button, old)) << "a defeat button lies where the offer's was";
  }
}

class FirstLobbyJourney : public LobbyTest {};

TEST_F(FirstLobbyJourney, TheFirstHonorRankSaysItIsReachedAndNumbersFollowTheLanguage) {
  // Five digits, so that the thousands separator shows: a comma in English, a point in Spanish.
  Save::SetCoin(13265);
  EnterLobby();
  EXPECT_TRUE(game->Shows("13,265"));
  game->Tap("Honor");
  game->Wait(1);
  EXPECT_TRUE(game->Shows("Reached"));
  EXPECT_FALSE(game->Shows("0/0"));
  EXPECT_FALSE(game->Shows("3/0"));
  game->Back();

  Service<Localization>().SetLanguage("Spanish");
  game->Wait(0.5f);
  EXPECT_TRUE(game->Shows("13.265")) << "the currency bar writes its counts again in the new language";
}

}  // namespace
}  // namespace pyre
