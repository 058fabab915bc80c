/*
 * Drives the collection page, where dragons, pets and rune stones are unlocked, upgraded, evolved,
 * equipped and tried out. What holds for all three kinds runs once per kind from a table of
 * KindCase rows, and the rest is tested singly, mostly on dragons. Tests usually set the stock
 * through Save or Unit, open the page, bring a card into view with Pick and tap the buttons of the
 * selected unit. Some call the Collection rules directly, so that a refusal is shown to come from
 * the rule and not just from a disabled button.
 */
#include <set>

#include "battle/flow/GameController.h"
#include "engine/ui/Ui.h"
#include "foundation/TutorialHooks.h"
#include "foundation/rules/ProgressRules.h"
#include "lobby/TabViewController.h"
#include "lobby/collection/CollectionRules.h"
#include "lobby/collection/UISelectDragon.h"
#include "lobby/home/UIMainLobby.h"
#include "player/ShipController.h"
#include "progression/RewardsTest.h"

namespace pyre {
namespace {

using enum TAB_DRAGON;
using testing::ElementsAre;

// The readers look the page up again at each call and keep no pointer, because a battle or a
// restart replaces the scene in the middle of a test. They need the lobby to be entered first.
class CollectionJourney : public RewardsTest {
 protected:
  static UISelectDragon& Page() { return *Lobby().uiSelectDragon; }
  static int CurrentPage() { return Lobby().tabViewController->currentIndexChooser; }
  static Node& Part(std::string_view path) { return *Ref(Page().GetNode()->Find(path)); }
  static std::string TextOf(std::string_view path) { return Part(path).Get<Text>()->GetText(); }
  // A button that is shown but disabled gives false.
  static bool IsLive(std::string_view button) { return Part(button).Get<Button>()->IsInteractable(); }

  void OpenCollection(TAB_DRAGON kind = DRAGON) {
    EnterLobby();
    game->Tap("tabCollection");
    game->Tap(kind == DRAGON ? "tabDragon" : kind == PET ? "tabPet" : "tabRuneStone");
  }

  /// Brings the card into view, and out from under the selected card's buttons, before it taps it.
  void Pick(int type) {
    const std::string card = "card" + std::to_string(type);
    game->Wait(0.4f);
    Part("elementSelectDragon").SetActive(false);
    Part("scrollRect").Get<ScrollView>()->CenterOn(&Part(card));
    game->Tap(card);
    // A failed assertion here leaves Pick alone; the calling test is marked as failed but runs on.
    ASSERT_EQ(Page().typeDragonSelected, type);
  }
};

struct KindCase {
  TAB_DRAGON kind;
  // The type number of a unit that gems can buy, not its price.
  int soldForGems;
  int gemPrice;
  int coinsForItsStar;  ///< All levels of the second star, which it comes with.
  // Taken for the step from the second star to the third, from the unit's own fragments first and
  // then from the general ones.
  int fragmentsToEvolve;
  // The type number of a unit that videos unlock, not a number of videos.
  int earnedByVideos;
};

class CollectionKindJourney : public CollectionJourney, public testing::WithParamInterface<KindCase> {};

INSTANTIATE_TEST_SUITE_P(Each, CollectionKindJourney,
                         testing::Values(KindCase{DRAGON, 3, 400, 9400, 50, 2}, KindCase{PET, 2, 200, 2750, 25, 1},
                                         KindCase{RUNSTONE, 2, 200, 1680, 25, 1}),
                         [](const auto& test) { return NameOf(test.param.kind); });

// Takes a locked unit through its whole second star and on to the third with exact funds. A price
// that is off, or charged twice, shows up in what is left over.
TEST_P(CollectionKindJourney, UnlockUpgradeEvolveAndEquipAreRightToTheCoinAfterARestart) {
  const KindCase& given = GetParam();
  const Unit unit(given.kind, given.soldForGems);
  Save::SetGem(given.gemPrice);
  // The 7 extra coins must be all that remains after the last upgrade, so paying too little is
  // caught as well as paying too much.
  Save::SetCoin(given.coinsForItsStar + 7);
  unit.AddFragments(10);
  unit.Kind().AddGeneralFragments(60);
  OpenCollection(given.kind);
  Pick(unit.type);
  // The coins are there, so it is being locked that keeps the upgrade off.
  EXPECT_FALSE(IsLive("btnUpgrade"));

  game->Tap("btnUnlock");
  // Evolving must stay closed until the star's top level is reached, and at that level upgrading
  // closes in its turn.
  for (int level = 0; level < Helper::HighestGrade(given.kind).level; ++level) {
    EXPECT_FALSE(IsLive("btnEvolve"));
    game->Tap("btnUpgrade");
  }
  EXPECT_FALSE(IsLive("btnUpgrade"));
  game->Tap("btnEvolve");
  game->Tap("btnConfirm");
  game->Wait(0.1f);
  // The list must match exactly, so the confirmation has to be gone by the time the success popup
  // is up.
  EXPECT_THAT(game->OpenScreens(), ElementsAre("PopupEvolveSuccess"));
  game->Back();
  game->Tap("btnEquip");
  EXPECT_FALSE(Offers("btnEquip"));

  Restart();
  EXPECT_TRUE(unit.IsOwned());
  EXPECT_EQ(unit.Slot(), 0);
  EXPECT_EQ(unit.Grade().star, 3);
  // A new star begins again at level 0.
  EXPECT_EQ(unit.Grade().level, 0);
  EXPECT_EQ(Save::GetGem(), 0);
  EXPECT_EQ(Save::GetCoin(), 7);
  EXPECT_EQ(unit.Fragments(), 0);
  // The stock was 10 of its own and 60 general, 70 in all. A dragon takes 50, which uses up its
  // own 10 and 40 general ones and leaves 20; the other kinds take 25 and leave 45.
  EXPECT_EQ(unit.Kind().GeneralFragments(), 70 - given.fragmentsToEvolve);
}

TEST_P(CollectionKindJourney, EveryUnitCanBeLookedAtAndTried) {
  const TAB_DRAGON kind = GetParam().kind;
  OpenCollection(kind);
  for (int type = 0; type < UnitKind(kind).Count(); ++type) {
    Pick(type);
    // Trying out is withheld just from the unit in the first slot.
    EXPECT_EQ(Offers("btnTryNow"), Unit(kind, type).Slot() != 0) << type;
    game->Tap("btnInfo");
    game->UntilScreen("PopupInfoDragon", 1);
    EXPECT_FALSE(game->Shows("des_")) << type;
    game->Back();
  }
}

TEST_P(CollectionKindJourney, TheDrawerClosesOnTheUnitTheSlotHoldsWhichSaysItIsEquipped) {
  const TAB_DRAGON kind = GetParam().kind;
  UnitKind(kind).Choose(0, 0);
  OpenCollection(kind);
  const std::string equipped = "card0";
  // Selecting another card must not take the mark from the equipped one, and closing the drawer
  // brings the selection back to it.
  Pick(GetParam().soldForGems);
  EXPECT_TRUE(Part(equipped + "/gSelected").IsActive());
  EXPECT_EQ(TextOf(equipped + "/gSelected/label"), "Equipped");

  game->Tap("btnCloseDrawer");
  EXPECT_EQ(Page().typeDragonSelected, 0);
  EXPECT_FALSE(Offers("btnCloseDrawer"));
  EXPECT_FALSE(Offers("btnTryNow"));
}

TEST_P(CollectionKindJourney, TheLastVideoUnlocks) {
  const Unit unit(GetParam().kind, GetParam().earnedByVideos);
  // Two videos short of the goal, so the first must not unlock and the second must. The dragon
  // needs 5: it starts at 3, reads 4/5 after one and is owned after the next.
  unit.SetVideosWatched(unit.Row().countVideoUnlock - 2);
  OpenCollection(unit.kind);
  Pick(unit.type);
  WatchVideo("btnUnlockByVideo");
  game->Wait(0.5f);
  EXPECT_FALSE(unit.IsOwned());
  EXPECT_EQ(TextOf("btnUnlockByVideo/label"), unit.kind == DRAGON ? "4/5" : "1");
  WatchVideo("btnUnlockByVideo");
  EXPECT_TRUE(Offers("btnEquip"));
}

TEST_P(CollectionKindJourney, ATryOutIsFreeAndComesBackToTheTriedUnit) {
  const Unit unit(GetParam().kind, GetParam().soldForGems);
  // Progress is set well beyond the levels a try-out is played on, so a try-out that disturbed it
  // would show on the map at the end.
  Save::SetLevelReached(32);
  OpenCollection(unit.kind);
  const int energy = Save::GetEnergy();
  Pick(unit.type);
  game->Tap("btnTryNow");
  game->UntilScene(2);
  game->Until([] { return Battle().isActionIngame; }, "play");
  EXPECT_THAT(RunningProfile().CurrentLevelSelect, testing::AnyOf(2, 3, 5, 6, 8, 9));
  auto* dragon = FindInScene<ShipController>();
  // Just the tried kind changes the ship: a dragon replaces it, a pet comes as a pair, and a rune
  // stone is what makes GetSS give something. For the other two kinds the ship stays dragon 0.
  EXPECT_EQ(dragon->IdShip, unit.kind == DRAGON ? unit.type : 0);
  EXPECT_EQ(dragon->Pets().size(), unit.kind == PET ? 2 : 0);
  EXPECT_EQ(dragon->GetSS() != nullptr, unit.kind == RUNSTONE);

  // Losing the ship ends the try-out and leads straight back to the lobby, on the page and the
  // unit it began from.
  dragon->Die();
  game->UntilScene(1);
  EXPECT_TRUE(Offers("btnUnlock"));
  EXPECT_EQ(CurrentPage(), TabViewController::kCollection);
  EXPECT_EQ(Page().Selected(), unit);
  // The mark of a running try-out has to be cleared, while the count of tries goes up by one and
  // no energy is charged.
  EXPECT_EQ(Helper::TypeTryNow(), NONE);
  EXPECT_EQ(Save::GetNumberTryShip(unit.type), 1);
  EXPECT_EQ(Save::GetEnergy(), energy);
  EXPECT_FALSE(unit.IsOwned());

  game->Tap("tabHome");
  game->Tap("btnPlay");
  EXPECT_TRUE(Offers("level32"));
}

TEST_F(CollectionJourney, TheGridListsTheTeamThenTheOwnedThenTheLocked) {
  for (const auto& [type, star] : {std::pair(0, 3), {4, 2}, {5, 1}}) {
    Save::SetUnlockDragon(type, true);
    Save::SetStarDragon(type, star);
  }
  // Dragon 0 holds the team's slot and comes first. Of the owned ones that follow, 5 with one star
  // stands before 4 with two. The locked ones close the list in an order that is not that of their
  // numbers.
  EXPECT_THAT(Collection::DisplayOrder(DRAGON), ElementsAre(0, 1, 5, 4, 2, 3, 8, 6, 10, 11, 12, 7, 9));
}

TEST_F(CollectionJourney, WhoCannotPayLosesNothing) {
  Save::SetCoin(139);
  // One gem short of the 400 that dragon 3 costs.
  Save::SetGem(399);
  const Unit pet(PET, 0);
  pet.SetGrade({1, 5});
  pet.AddFragments(4);
  pet.Kind().AddGeneralFragments(5);
  EXPECT_FALSE(Collection::Upgrade({DRAGON, 0}));
  EXPECT_FALSE(Collection::UnlockWithGems({DRAGON, 3}));
  EXPECT_FALSE(Collection::Evolve(pet));
  EXPECT_EQ(Save::GetCoin(), 139);
  EXPECT_EQ(Save::GetGem(), 399);
  // The pet has 4 fragments of its own and 5 general ones, and 9 are one too few. Eight more make
  // 12 of its own, so the price of 10 is met without touching the general stock and leaves 2.
  EXPECT_EQ(FragmentStock(pet).Total(), 9);

  pet.AddFragments(8);
  EXPECT_TRUE(Collection::Evolve(pet));
  EXPECT_EQ(pet.Fragments(), 2);
  EXPECT_EQ(pet.Kind().GeneralFragments(), 5);
}

TEST_F(CollectionJourney, EachShortageLeadsToTheShopAndBack) {
  Save::SetCoin(0);
  Save::SetGem(0);
  // Level 10 is the top of dragon 1's star, which is what makes the evolve button usable.
  Save::SetLevelDragon(1, 10);
  OpenCollection();
  for (const auto& [dragon, button] : {std::pair(0, "btnUpgrade"), {3, "btnUnlock"}}) {
    Pick(dragon);
    game->Tap(button);
    // From the page, a lack of coins or gems turns to the shop's tab, so the way back is a tab as
    // well and not the back key.
    EXPECT_EQ(CurrentPage(), TabViewController::kShop) << button;
    game->Tap("tabCollection");
  }

  Pick(1);
  game->Tap("btnEvolve");
  game->Tap("btnConfirm");
  game->Wait(0.5f);
  EXPECT_TRUE(game->Shows("Evolving takes 20 fragments and you have 0.")) << "the shop opens only once it says why";
  game->Tap("PopupNotEnoughResource/btnBuy");
  EXPECT_THAT(game->OpenScreens(), ElementsAre("UIShopIapNew"));
  // The fragments arrive while the shop covers the confirmation, which must show the new count of
  // 17 when it is uncovered.
  Unit(DRAGON, 1).AddFragments(17);
  game->Back();
  EXPECT_TRUE(Offers("btnConfirm"));
  EXPECT_TRUE(game->Shows("17/20"));
  game->Back();

  // Opened as a screen over the lobby, the same page has to open the shop as a screen too, so that
  // the back key returns to it.
  Lobby().OpenUISelectDragon(0);
  game->Tap("btnUpgrade");
  EXPECT_THAT(game->OpenScreens(), ElementsAre("UIShopIapNew"));
  game->Back();
  EXPECT_TRUE(Offers("btnUpgrade"));
}

TEST_F(CollectionJourney, EquippingTakesAUnitOutOfItsOtherSlot) {
  Save::SetUnlockDragonNest(1, true);
  OpenCollection();
  game->Tap("slotBar/slot1/open");
  // Entering through an empty slot selects nothing, so a unit has to be picked before equipping.
  EXPECT_FALSE(Page().Selected());
  Pick(0);
  game->Tap("btnEquip");
  // The unit moves and is not copied: its old slot is left at -1, which means empty. The card
  // counts slots from one, so slot 1 reads 2.
  EXPECT_EQ(Save::GetDragonChosenBySlot(0), -1);
  EXPECT_EQ(Save::GetDragonChosenBySlot(1), 0);
  EXPECT_EQ(TextOf("card0/txtSlot"), "2");
}

TEST_F(CollectionJourney, AnotherUnitsUnlockLeavesALockedOneWithoutUpgrade) {
  OpenCollection();
  Pick(3);
  // The save is changed while the page is open, and the page must follow it: card 4 loses its
  // lock, but the buttons still belong to the locked dragon 3.
  Save::SetUnlockDragon(4, true);
  EXPECT_FALSE(IsLive("btnUpgrade"));
  EXPECT_FALSE(Part("card4/gLock").IsActive());
}

TEST_F(CollectionJourney, ASlotsBadgeFollowsItsOwnDragon) {
  Save::SetCoin(1000);
  Save::SetLevelDragon(1, 9);
  OpenCollection();
  Pick(1);
  game->Tap("btnUpgrade");
  ASSERT_TRUE(Helper::IsDragonMaxLevel(1));
  // The badge belongs to dragon 0 in the first slot, so dragon 1 reaching its top level must not
  // put it out.
  EXPECT_TRUE(Lobby().uiMainLobby->dragon[0]->GetNode()->Find("gNoti")->IsActiveSelf());
}

TEST_F(CollectionJourney, AFullyGrownUnitShowsNoGains) {
  Unit(DRAGON, 1).SetGrade(Helper::HighestGrade(DRAGON));
  OpenCollection();
  // Dragon 0 is selected on opening and still has something to gain; the fully grown one must show
  // an empty text, not a zero.
  EXPECT_EQ(TextOf("power/txtBonus"), "80");
  Pick(1);
  EXPECT_EQ(TextOf("power/txtBonus"), "");
  EXPECT_FALSE(IsLive("btnUpgrade"));
  EXPECT_FALSE(IsLive("btnEvolve"));
}

TEST_F(CollectionJourney, AsAScreenItOnlyEquipsAndTheBackKeyReturnsItToItsPage) {
  EnterLobby();
  int closings = 0;
  Lobby().OpenUISelectDragon(0, [&] { ++closings; });
  Pick(3);
  EXPECT_FALSE(Offers("btnUnlock"));
  EXPECT_FALSE(Offers("btnTryNow"));
  game->Back();
  game->Tap("tabCollection");
  // The back key must call the closing callback once and hand the page back to its tab, where
  // unlocking is on offer again.
  EXPECT_EQ(closings, 1);
  EXPECT_THAT(game->OpenScreens(), ElementsAre());
  EXPECT_TRUE(Offers("btnUnlock"));
}

TEST_F(CollectionJourney, EveryExplanationOpensAndTheBackKeyClosesIt) {
  OpenCollection();
  const std::pair<const char*, const char*> explanations[] = {{"btnInfo", "hot-headed"},
                                                              {"skill2", "heavy attack"},
                                                              {"health", "before it falls"},
                                                              {"btnDragonSoul", "to 3 stars"}};
  for (const auto& [control, words] : explanations) {
    game->Tap(control);
    game->Wait(0.5f);
    EXPECT_TRUE(game->Shows(words)) << control;
    game->Back();
    EXPECT_THAT(game->OpenScreens(), ElementsAre()) << control;
  }
}

/// A tutorial that remembers where it was told to point.
struct PointingTutorial final : TutorialHooks {
  // A step is due until DoneAction removes it, so each step points once and the page must report
  // it done for the next to follow.
  bool CheckStatusTutorials(StepTut step) override { return due.contains(step); }
  void RunTutorials(StepTut, Node* node) override { target = node->Name(); }
  void DoneAction(StepTut step) override { due.erase(step); }

  std::set<StepTut> due;
  std::string target;
};

TEST_F(CollectionJourney, TheTutorialGoesOnFromThisPageWithoutTheCoinsForItsUpgrade) {
  Save::SetCoin(0);
  EnterLobby();
  // The hooks go in after the lobby is entered, so the first step to point is the one the tap on
  // the slot sets off. The cast below is sound because this very object was just installed.
  InstallHooks<TutorialHooks>(std::make_unique<PointingTutorial>());
  auto& tutorial = static_cast<PointingTutorial&>(Hooks<TutorialHooks>());
  for (int step = ToInt(StepTut::Go_Select_Dragon_Lvl_1); step <= ToInt(StepTut::Go_Lobby_2); ++step) {
    tutorial.due.insert(static_cast<StepTut>(step));
  }

  game->Tap("slot0");
  // Each tap has to move the pointer to the next name. The name card0 comes up twice because pets
  // and rune stones number their cards from zero too.
  for (const char* target : {"btnUpgrade", "btnPetLeft", "card0", "btnEquip", "btnRuneStone", "card0", "btnEquip"}) {
    ASSERT_EQ(tutorial.target, target);
    game->Tap(target);
    // With no coins the upgrade would normally turn to the shop, which would strand the tutorial
    // on another page.
    ASSERT_EQ(CurrentPage(), TabViewController::kCollection);
  }
  EXPECT_EQ(tutorial.target, "tabHome");
  EXPECT_EQ(Helper::GetPetMain(), 0);
  EXPECT_EQ(Helper::GetRSMain(), 0);
}

}  // namespace
}  // namespace pyre
