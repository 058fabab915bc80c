#include <climits>

#include "devtools/Hack.h"
#include "engine/ui/InputField.h"
#include "foundation/Hooks.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/save/SavedKey.h"
#include "foundation/screens/LoadingScene.h"
#include "foundation/tables/GameData.h"
#include "lobby/LobbyController.h"
#include "modes/BattleModeHooks.h"
#include "modes/WorldScoreTest.h"
#include "online/services/Context.h"
#include "online/services/TesterAccess.h"
#include "server/handlers/Accounts.h"
#include "shop/UITopLobby.h"

// The tester's panel behind the lobby's hidden control, against the game's own backend: only an account that the
// backend calls a tester's reaches it, and every number typed into it is held to what the game can hold.
namespace pyre {
namespace {

using Save = PlayerDataManager;

constexpr int kTapsToOpen = 10;

class TesterPanelTest : public WorldScoreTest {
 protected:
  TesterPanelTest() { StartGame(); }

  /// The hidden control, tapped as a finger would, then the wait for the detector's window to close.
  void TapHiddenControl(int taps) {
    for (int tap = 0; tap < taps; ++tap) game->Tap("btnHack");
    game->Wait(2.5f);
  }

  /// The operator makes the account a tester's; the game learns it at its next login.
  void MakeTester() {
    backend::accounts::SetRole(server->GetStore(), Context::CurrentUserProfile().ZentorId, net::UserRole::Tester);
    StartGame();
    ASSERT_TRUE(IsTester());
  }

  Hack& OpenPanel() {
    TapHiddenControl(kTapsToOpen);
    Hack* panel = Lobby().GetNode()->GetInChildren<Hack>();
    EXPECT_TRUE(panel && panel->IsShow()) << game->DescribeUi();
    return *panel;
  }

  /// The panel's change is shown by loading the lobby again.
  void UntilLobbyReloaded() {
    game->Until([this] { return !game->IsOpen("Hack"); }, "the panel gone with the lobby");
    game->UntilScene(LoadingScene::kLobby);
    game->Wait(0.5f);
  }

  /// Types into a field of the panel and presses the button beside it.
  void Enter(const std::string& field, const std::string& text, const std::string& button) {
    game->Tap(field);
    Lobby().GetNode()->Find(field)->Get<InputField>()->SetText("");
    if (!text.empty()) game->Type(text);
    game->Tap(button);
  }
};

TEST_F(TesterPanelTest, APlayerWhoIsNoTesterCannotOpenThePanelByAnyWay) {
  ASSERT_EQ(Context::CurrentUserProfile().UserRole, UserRole::Player);
  for (const int taps : {9, 10, 30}) {
    TapHiddenControl(taps);
    EXPECT_FALSE(game->IsOpen("Hack")) << taps << " taps";
    EXPECT_FALSE(game->IsOpen("DialogBehaviour")) << "no word of a panel either";
  }
  Hooks<TesterPanelHooks>().OpenTesterPanel(Lobby().popupTranform2.Get());
  EXPECT_FALSE(game->IsOpen("Hack")) << "the lobby's way in asks again";
  game->Open("Hack");
  game->RunFrames(2);
  EXPECT_FALSE(game->IsOpen("Hack")) << "the panel itself stays down";

  // The currency bar's tester shortcut, should a button ever call it, gives a player nothing.
  const int coins = Save::GetCoin();
  (*Lobby().uiTopLobby->FindOperation("OnClickAddCoin"))(0);
  EXPECT_EQ(Save::GetCoin(), coins);
}

TEST_F(TesterPanelTest, ATesterOpensThePanelWithTenQuickTapsAndNotWithNine) {
  MakeTester();
  TapHiddenControl(kTapsToOpen - 1);
  EXPECT_FALSE(game->IsOpen("Hack"));
  Hack& panel = OpenPanel();
  if (const char* folder = std::getenv("PYRELUNE_JOURNEY_SHOTS"); folder && *folder) {
    game->Wait(1);
    game->Shot(std::filesystem::path(folder) / "tester-panel.png");
    game->Tap("ipHackLevelNormal");
    game->Type("20");
    game->Tap("ipHackStar");
    game->Type("lots");
    game->Wait(0.5f);
    game->Shot(std::filesystem::path(folder) / "tester-panel-typed.png");
  }
  panel.OnBackPressed();
  game->Wait(0.5f);
  EXPECT_FALSE(game->IsOpen("Hack"));
  // A tap after the window starts one of its own: 5 and then 5 more are two windows of 5.
  for (int tap = 0; tap < 5; ++tap) game->Tap("btnHack");
  game->Wait(2.5f);
  for (int tap = 0; tap < 5; ++tap) game->Tap("btnHack");
  game->Wait(2.5f);
  EXPECT_FALSE(game->IsOpen("Hack"));

  // The operator takes the role back: from the next login on, the taps open nothing.
  backend::accounts::SetRole(server->GetStore(), Context::CurrentUserProfile().ZentorId, net::UserRole::Player);
  StartGame();
  TapHiddenControl(kTapsToOpen);
  EXPECT_FALSE(game->IsOpen("Hack"));
}

TEST_F(TesterPanelTest, EveryTypedNumberIsHeldToItsRange) {
  const int most = Tables().dataGameConfig.starDragonUpgradeMax;
  const int kinds = 13;
  struct Case {
    std::string typed;
    int reached;                // campaign
    std::optional<int> unlock;  // of 13 dragons; none is all
    int honor, stars;
  };
  const std::vector<Case> cases = {
      {"", 161, std::nullopt, 99, 5},
      {"-4", 161, std::nullopt, 99, 5},
      {"0", 1, 0, 0, 0},
      {"20", 21, 12, 20, std::min(20, most)},
      {"3", 4, 3, 3, 3},
      {"160", 161, 12, 160, most},
      {"161", 161, 12, 161, most},
      {"5000", 161, 12, 480, most},
      {"99999999999999999999999", 161, 12, 480, most},
      {"-99999999999999999999999", 161, std::nullopt, 99, 5},
  };
  for (const Case& each : cases) {
    const tester::Typed typed = tester::Read(each.typed);
    ASSERT_TRUE(typed.isNumber) << each.typed;
    EXPECT_EQ(tester::ReachedLevel(typed), each.reached) << each.typed;
    EXPECT_EQ(tester::UnitToUnlock(typed, kinds), each.unlock) << each.typed;
    EXPECT_EQ(tester::Honor(typed), each.honor) << each.typed;
    EXPECT_EQ(tester::Stars(typed), each.stars) << each.typed;
  }
  for (const char* rubbish : {"abc", "12abc", "1.5", " 7", "+3", "--1"})
    EXPECT_FALSE(tester::Read(rubbish).isNumber) << rubbish;
}

TEST_F(TesterPanelTest, TheButtonsSetUpThePlayerThroughThePanelAndStopAtTheLimits) {
  MakeTester();
  OpenPanel();

  // Campaign at Normal with 20: levels 1 to 20 won at Easy and Normal, none at Heroic, and older wins above cleared.
  Save::SetSuccessLevel(30, TypeModeLevel::Easy, true);
  Enter("ipHackLevelNormal", "20", "btnHackLevelNormal");
  UntilLobbyReloaded();
  EXPECT_EQ(Save::GetLevelReached(), 21);
  for (const int level : {1, 20}) {
    EXPECT_TRUE(Save::GetSuccessLevel(level, TypeModeLevel::Easy)) << level;
    EXPECT_TRUE(Save::GetSuccessLevel(level, TypeModeLevel::Normal)) << level;
    EXPECT_FALSE(Save::GetSuccessLevel(level, TypeModeLevel::Heroeic)) << level;
  }
  EXPECT_FALSE(Save::GetSuccessLevel(21, TypeModeLevel::Easy));
  EXPECT_FALSE(Save::GetSuccessLevel(30, TypeModeLevel::Easy));

  // A level past the campaign stands at its end.
  OpenPanel();
  Enter("ipHackLevelHeroeic", "100000", "btnHackLevelHeroeic");
  UntilLobbyReloaded();
  EXPECT_EQ(Save::GetLevelReached(), 161);
  EXPECT_TRUE(Save::GetSuccessLevel(160, TypeModeLevel::Heroeic));

  // Text that is no number changes nothing.
  OpenPanel();
  Enter("ipHackLevelEasy", "lots", "btnHackLevelEasy");
  EXPECT_EQ(Save::GetLevelReached(), 161);
  EXPECT_TRUE(game->IsOpen("Hack")) << "no reload either";

  // Unlock with 3: only the fourth dragon; then with a number past the last kind, the last one.
  Enter("ipUnlockDaragon", "3", "btnUnlockDragon");
  EXPECT_TRUE(Save::GetUnlockDragon(3));
  EXPECT_FALSE(Save::GetUnlockDragon(12));
  Enter("ipUnlockDaragon", "999", "btnUnlockDragon");
  EXPECT_TRUE(Save::GetUnlockDragon(12));
  Enter("ipUnlockPet", "", "btnUnlockPet");
  for (int pet = 0; pet < 11; ++pet) EXPECT_TRUE(Save::GetUnlockPet(pet)) << pet;

  // Sums stop at the largest amount instead of wrapping round.
  Save::SetCoin(INT_MAX - 5);
  game->Tap("btnAddCoin");
  EXPECT_EQ(Save::GetCoin(), INT_MAX);
  const int gems = Save::GetGem();
  game->Tap("btnAddDiamond");
  EXPECT_EQ(Save::GetGem(), gems + Hack::kGems);
  Save::SetFragmentAllPet(kLargestCount - 10);
  game->Tap("btnAddFragAll");
  EXPECT_EQ(Save::GetFragmentAllPet(), kLargestCount);
  const int dragonShards = Save::GetFragmentDragon(0);
  game->Tap("btnAddFrag");
  EXPECT_EQ(Save::GetFragmentDragon(0), dragonShards + Hack::kFragments);

  // Stars past a dragon's highest stand at the highest, for every dragon, each then unlocked.
  Enter("ipHackStar", "5000", "btnHackStar");
  UntilLobbyReloaded();
  for (int dragon = 0; dragon < 13; ++dragon) {
    EXPECT_TRUE(Save::GetUnlockDragon(dragon)) << dragon;
    EXPECT_EQ(Save::GetStarDragon(dragon), Tables().dataGameConfig.starDragonUpgradeMax) << dragon;
  }
}

}  // namespace
}  // namespace pyre
