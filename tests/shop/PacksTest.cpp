/*
 * Buys packs, chests and passes, and checks the save against what the screen showed. For the
 * comparisons both sides become a Tally: Shown reads the gift cells of the top screen, and
 * GainedSince subtracts an earlier snapshot from the present holdings. A snapshot has to follow
 * the arranging of the save and precede the purchase. Buying a pack credits the save at once,
 * while its chests stay counted there until they are opened and a second list shows their
 * contents.
 */
#include <map>
#include <numeric>

#include "battle/flow/GameController.h"
#include "battle/hud/UiIngameController.h"
#include "engine/data/Format.h"
#include "engine/data/Localization.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiInspection.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/Unit.h"
#include "foundation/save/SavedKey.h"
#include "foundation/save/StoredChests.h"
#include "foundation/tables/GameData.h"
#include "lobby/LobbyTest.h"
#include "lobby/home/UIMainLobby.h"
#include "progression/widgets/ElementUIGift.h"
#include "shop/packs/IapController.h"
#include "shop/packs/PackCells.h"
#include "shop/packs/PackRules.h"
#include "support/BattleTest.h"

namespace pyre {
namespace {

using Save = PlayerDataManager;
/// How much there is of each kind of gift, by its name; kinds at zero are left out.
using Tally = std::map<std::string, int>;

// Erasing an entry that reaches zero lets two tallies be compared with ==, and makes an empty
// tally mean that nothing changed. The amount may be negative.
void Count(Tally& tally, const std::string& kind, int amount) {
  if ((tally[kind] += amount) == 0) tally.erase(kind);
}

// Looks up how much of one kind the save holds. A whole unit counts as 1 when owned and 0 when
// not, so receiving a unit that is already owned shows up as no gain.
int Held(TypeGift kind) {
  if (const auto unit = WholeUnitOf(kind)) return Unit(*unit).IsOwned();
  if (const auto unit = FragmentOwnerOf(kind)) return Unit(*unit).Fragments();
  if (const auto booster = BoosterOf(kind)) return Save::GetBooster(*booster);
  const auto chests = [](const char* key) { return ParseInt(SavedKeyCatalog::Read(key)).value(); };
  const std::map<TypeGift, int> others = {
      {TypeGift::Coin, Save::GetCoin()},
      {TypeGift::Gem, Save::GetGem()},
      {TypeGift::Energy, Save::GetEnergy()},
      {TypeGift::Soul_Stone, Save::GetSoulStone()},
      {TypeGift::Feather, Save::GetNumberFeather()},
      {TypeGift::Fragment_Dragon_ALL, Save::GetFragmentAllDragon()},
      {TypeGift::Fragment_Pet_ALL, Save::GetFragmentAllPet()},
      {TypeGift::Fragment_RS_ALL, Save::GetFragmentAllRS()},
      {TypeGift::RS_Chest, chests("RS_CHEST_COUNT")},
      {TypeGift::Pet_Chest, chests("PET_CHEST_COUNT")},
      {TypeGift::Dragon_Chest, chests("DRAGON_CHEST_COUNT")},
      {TypeGift::King_Chest, chests("KING_CHEST_COUNT")},
  };
  // A kind without a counter above reads as zero, so a popup that shows one fails the comparison
  // with the save instead of passing unnoticed.
  return others.contains(kind) ? others.at(kind) : 0;
}

/// What the save has gained since `before`; with none, all that it holds.
Tally GainedSince(const Tally& before = {}) {
  Tally gained;
  for (const TypeGift kind : ValuesOf<TypeGift>()) Count(gained, NameOf(kind), Held(kind));
  // Going from 600 gems to 100 leaves Gem at -500, and kinds that did not change drop out.
  for (const auto& [kind, amount] : before) Count(gained, kind, -amount);
  return gained;
}

// Finds the first kind, in the order of the enum, whose gift icon or shop icon is this very
// sprite. The text for an unknown picture is no kind's name, so it can never match a gain in the
// save.
std::string KindPictured(const Sprite* picture) {
  for (const TypeGift kind : ValuesOf<TypeGift>()) {
    const DataGift& looks = Tables().dataUI.GetInfoGift(kind);
    if (kind != TypeGift::None && (looks.icon.Get() == picture || looks.iconShopPack.Get() == picture)) {
      return NameOf(kind);
    }
  }
  return "an unknown picture";
}

/// Reads the top screen's cells as a player does, by picture and number.
/// A shown number without its marks between thousands.
std::string Unmarked(std::string text) {
  std::erase(text, Service<Localization>().Marks().group.front());
  return text;
}

// An image counts when its direct parent is a gift cell and its own node has one of the two icon
// names, which leaves out backgrounds and other decoration. Cells of the same kind add up.
Tally Shown() {
  Tally shown;
  for (Image* image : GameManager::Instance()->TopScreen()->GetNode()->GetAllInChildren<Image>()) {
    const Node& node = *image->GetNode();
    const Node& cell = *node.Parent();
    const bool isCell = cell.Get<ElementUIGift>() || cell.Get<ElementUIGiftPack>() || cell.Get<ElementGiftPack>() ||
                        cell.Get<ElementGiftPackDragon>() || cell.Get<ElementGiftBigSaleHalloween>() ||
                        cell.Name() == "giftDragon";
    if (!isCell || (node.Name() != "icon" && node.Name() != "imgIcon")) continue;
    const Text* amount = cell.GetInChildren<Text>();
    // A cell with no text, or with text that is not a number, stands for one piece. "1,500" loses
    // its mark first and counts as 1500.
    Count(shown, KindPictured(image->GetSprite()), amount ? ParseInt(Unmarked(amount->GetText())).value_or(1) : 1);
  }
  return shown;
}

class PacksJourney : public LobbyTest {
 protected:
  // 500 is far above the cap at which energy stops refilling with time, so no point arrives during
  // a test to be mistaken for a gift.
  PacksJourney() { Save::SetEnergy(500); }

  void OpenOffer(IdPack pack, Action onObtained = {}) {
    Lobby().OpenPopupPack(pack, std::move(onObtained));
    game->Wait(0.5f);
  }

  // A button that cannot be reached and one that is disabled both count as unable to buy.
  bool CanBuy() const {
    const auto button = FindReachableControl("btnBuy");
    return button && button->usable;
  }

  /// Collects the list of a pack that was just obtained, and then the chests in it.
  void ExpectReceiptsToMatchSave(IdPack pack, const Tally& before) {
    game->Wait(0.5f);
    Tally shown = Shown();
    EXPECT_FALSE(shown.empty());
    // The comparison comes before the claim: the save already holds the gifts, with chests counted
    // as unopened.
    EXPECT_EQ(GainedSince(before), shown);
    game->Tap("btnClaim");
    game->Wait(0.6f);
    if (!IapController::CheckHaveChestReward(pack)) return;
    // Opened chests leave the save and their contents take their place. A list of 100 gems and one
    // RS_Chest becomes 100 gems plus whatever the second list shows.
    std::erase_if(shown, [](const auto& entry) { return entry.first.ends_with("_Chest"); });
    for (const auto& [kind, amount] : Shown()) Count(shown, kind, amount);
    EXPECT_EQ(GainedSince(before), shown);
    game->Tap("btnClaim");
  }
};

TEST_F(PacksJourney, EveryPackGivesExactlyWhatItsPopupsShow) {
  EnterLobby();
  for (const auto& [pack, row] : Tables().iapConfig.dictInfoPackage) {
    SCOPED_TRACE(NameOf(pack));
    // The dragon packs meet each dragon, and every mix of companions owned and not.
    const int dragon = WholeUnitOf(kDragonsOnSale[ToInt(pack) % kDragonsOnSale.size()])->type;
    Save::SetIdDragonSale(dragon);
    Save::SetUnlockDragon(dragon, false);
    // The two lowest bits of the pack's number decide who is owned: for 6, binary 110, the pet is
    // not and the runestone is.
    Save::SetUnlockPet(ToInt(TypePet::Pet05), ToInt(pack) & 1);
    Save::SetUnlockRunestone(ToInt(TypeSS::SS05), ToInt(pack) & 2);
    // Taken after the units are locked and unlocked above, or those changes would count as gains
    // from the pack.
    const Tally before = GainedSince();
    const int vipBefore = Save::GetVipPoint();

    if (ValueOf(pack)) {
      int successes = 0;
      OpenOffer(pack, [&] { ++successes; });
      // Read before buying, because the list of receipts then becomes the top screen.
      const Tally offered = Shown();
      game->Tap("btnBuy");
      EXPECT_EQ(GainedSince(before), offered);
      ExpectReceiptsToMatchSave(pack, before);
      EXPECT_EQ(successes, 1);
    } else {
      // A pack without a value has no offer to open here, so its purchase is reported straight to
      // the controller.
      IapController::Instance()->SetItemBuySuccessed(pack);
      ExpectReceiptsToMatchSave(pack, before);
    }
    EXPECT_EQ(Save::GetVipPoint() - vipBefore, row.vippoint * 10);
    // Stops the whole test, since a screen left open would cover the offers of the packs that
    // follow.
    ASSERT_THAT(game->OpenScreens(), testing::IsEmpty());
  }
}

TEST_F(PacksJourney, EveryChestCostsItsPriceAndGivesWhatIsShown) {
  Save::SetGem(10'000);
  EnterLobby();
  for (const TypeChest chest : ValuesOf<TypeChest>()) {
    SCOPED_TRACE(NameOf(chest));
    const Tally before = GainedSince();
    Lobby().OpenPopupInfoChest(chest);
    game->Wait(0.5f);
    const Tally promised = Shown();
    game->Tap("btnBuy");
    Tally received = Shown();
    const auto total = [](const Tally& tally) {
      return std::accumulate(tally.begin(), tally.end(), 0,
                             [](int sum, const auto& entry) { return sum + entry.second; });
    };
    // Only the total is compared with the promise; the kinds received are checked against the save
    // below.
    EXPECT_EQ(total(received), total(promised));
    // Turns the list into the net change of the save: the price is taken off, and the feathers
    // that come with a chest, which its cells do not show, are added.
    Count(received, "Gem", -Tables().shopChests.PriceOf(chest));
    const EventLoopConfig& event = Tables().eventLoopConfig;
    Count(received, "Feather",
          chest == TypeChest::SPECIAL_CHEST ? event.numberFeatherSpecialChest : event.numberFeatherNormalChest);
    EXPECT_EQ(GainedSince(before), received);
    game->Tap("btnClaim");
  }

  Save::SetGem(1);
  const Tally before = GainedSince();
  // The popup of the last chest is still open after its claim, so this tap tries to buy that chest
  // again with a single gem.
  game->Tap("btnBuy");
  EXPECT_FALSE(game->IsOpen("PopupInfoChest"));
  EXPECT_THAT(GainedSince(before), testing::IsEmpty());
}

TEST_F(PacksJourney, AnOfferCannotBeTakenAfterMidnightOrTwice) {
  EnterLobby();
  OpenOffer(IdPack::SUPPLY_PACK_X2_GEM);
  // Kept from before the purchase so that the second press can go straight to the button, even if
  // a tap could no longer reach it.
  Button* buy = FindReachableControl("btnBuy")->node->Get<Button>();
  game->Tap("btnBuy");
  const Tally afterOne = GainedSince();
  buy->Click();
  EXPECT_THAT(GainedSince(afterOne), testing::IsEmpty());
  // One claim closes the pack's list and the other closes the contents of its chests.
  game->Tap("btnClaim");
  game->Tap("btnClaim");

  OpenOffer(IdPack::BIG_SALE_GEM_2);
  EXPECT_TRUE(CanBuy());
  Clock::Advance(TimeSpan::FromDays(1));
  game->Wait(0.5f);
  EXPECT_TRUE(game->Shows("00:00:00"));
  game->Tap("btnNext");
  EXPECT_FALSE(CanBuy());
}

TEST_F(PacksJourney, TheHomePagesDealButtonOpensItsOfferAndGoesOnceItIsTaken) {
  EnterLobby();
  Lobby().uiMainLobby->ActiveBtnLimitedDeal(TypePackLimitedDeal::Gold_Pack, IdPack::ROYAL_GOLD_PACK_X2, 0, true);
  game->Tap("deal-Gold_Pack");
  game->Tap("btnBuy");
  game->Tap("btnClaim");
  game->Wait(0.5f);
  EXPECT_TRUE(Save::IsBuySlotPack(0));
  EXPECT_FALSE(FindReachableControl("deal-Gold_Pack"));
}

TEST_F(PacksJourney, ChestsOfAPackSurviveQuittingAndAddUp) {
  EnterLobby();
  // Has to follow EnterLobby, because entering the lobby opens the chests that are stored.
  StoredChests::Add({{TypeGift::RS_Chest, 2}});
  OpenOffer(IdPack::SUPPLY_PACK_X2_GEM);
  game->Tap("btnBuy");
  // Quits between buying and claiming, while the pack's chests are still unopened.
  Restart("2026-03-04 10:00:30");
  // Read before the lobby opens the chests, so the difference below holds their contents alone:
  // two stored and one from the pack make three.
  const int before = Save::GetFragmentAllRS();
  EnterLobby();
  const int perChest = AmountOf(Tables().shopChests.listGiftRSChest, TypeGift::Fragment_RS_ALL);
  EXPECT_EQ(Save::GetFragmentAllRS() - before, 3 * perChest);
  EXPECT_FALSE(StoredChests::Take().Any());
}

TEST_F(PacksJourney, AFragmentOfferKeepsItsChoiceUntilClaimed) {
  EnterLobby();
  OpenOffer(IdPack::FRAGMENT_PACK_X2_COIN);
  const Tally first = Shown();
  EXPECT_TRUE(first.contains("Fragment_Dragon01"));
  game->Back();
  // The save changes between the two openings, yet the same cells must appear, so the choice is
  // remembered and not made anew.
  Save::SetStarDragon(0, 7);
  OpenOffer(IdPack::FRAGMENT_PACK_X2_COIN);
  EXPECT_EQ(Shown(), first);
  game->Tap("btnBuy");
  game->Tap("btnClaim");
  // Claiming clears the remembered choice back to -1.
  EXPECT_EQ(Save::GetFragmentDragonSale(), -1);
}

TEST_F(PacksJourney, APassIsSoldOnceAndOnlyRaisesEnergy) {
  EnterLobby();
  Lobby().OpenPopupPremium();
  game->Tap("elementPopupPremium7D/btnBuy");
  game->Tap("btnClaim");
  EXPECT_TRUE(Save::GetPurchaseSuccess7D());
  EXPECT_FALSE(FindReachableControl("elementPopupPremium7D/btnBuy"));
  RunningProfile().IsMaxEnergy = false;
  RunningProfile().AddEnergy(-5);
  // Holds two things at once: the pass did not cut 500 down to the maximum, and spending 5 while
  // it runs took nothing.
  EXPECT_EQ(Save::GetEnergy(), 500);

  // From below the maximum, the second pass fills the energy up to it.
  Save::SetEnergy(3);
  game->Tap("elementPopupPremium30D/btnBuy");
  EXPECT_EQ(Save::GetEnergy(), RunningProfile().GetEnergyMax());
  EXPECT_EQ(Save::GetCountPremium30D(), 1);
}

using PacksInBattleJourney = BattleTest;

TEST_F(PacksInBattleJourney, TheDefeatScreenOffersTheDealAndOpensItsChests) {
  Save::SetLevelReached(12);
  RunningProfile().InfoSpecialDealPack = {{.IdPack = IdPack::SUPPLY_PACK_X2_GEM, .CurrentSlot = 3}};
  StartSandbox(5);
  Battle().uiIngame->OpenUiUiLose();
  game->Wait(3);
  game->Tap("Supply_Pack");
  game->Tap("btnBuy");
  game->Tap("btnClaim");
  // Taken once the pack's own list is claimed but with its chests still counted, so only their
  // opening is measured.
  const Tally before = GainedSince();
  game->Wait(1);
  Tally expected = Shown();
  // Opening uses up one chest of each kind, which the save records as -1 beside the contents.
  for (const char* chest : {"RS_Chest", "Pet_Chest", "Dragon_Chest"}) Count(expected, chest, -1);
  EXPECT_EQ(GainedSince(before), expected);
  EXPECT_TRUE(Save::IsBuySlotPack(3));
  EXPECT_FALSE(game->IsOpen("PopupSupplyPack"));
}

}  // namespace
}  // namespace pyre
