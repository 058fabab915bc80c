/*
 * Checks how arena points become ranks and how the lobby's arena screens show them. The standing
 * tests call the point arithmetic directly with tiers of their own, while the fixture's tests run
 * a whole lobby. Those write the saved player or the tier settings first, then open a screen, wait
 * until it is shown, and read its nodes by path. The screens draw on the same saved points and
 * tier list, so one points value can be followed through the panel, the reward rows and the
 * profile. Later taps, waits and calls act on the screen already open, so the order of steps
 * within a test matters.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/data/Localization.h"
#include "engine/ui/Ui.h"
#include "foundation/config/ServerConfig.h"
#include "foundation/save/PlayerDataManager.h"
#include "lobby/LobbyTest.h"
#include "pvp/PvpSprite.h"
#include "pvp/PvpTracking.h"
#include "pvp/screens/PVP_Lobby.h"
#include "pvp/screens/RankUp.h"
#include "pvp/screens/RewardLadder.h"

// The arena's ladder of ranks in the lobby: the panel, the ranking and rewards window, the rank-up and a rider's
// profile, on the ladder of the built-in settings (nine tiers of 100 points, three of 200, three of 300).
namespace pyre {
namespace {

using Tiers = std::vector<PVPConfigRewardItem>;

class PvpLadderTest : public LobbyTest {
 protected:
  PvpLadderTest() { EnterLobby(); }

  // Gives null both when the scene has no such screen and when it has one that is not shown, so a
  // closed screen left in the scene does not count as open.
  template <class Screen>
  static Screen* Find() {
    Screen* screen = FindInScene<Screen>();
    return screen && screen->IsShow() ? screen : nullptr;
  }

  // Call it after the step that opens the screen. It polls Find until the screen is shown, then
  // runs two more frames, so checks see the screen after its first frame and not in its set-up
  // state. A screen of the same type that is already shown satisfies it at once, so close the old
  // one before waiting for a new one.
  template <class Screen>
  Screen& Until() {
    game->Until([] { return Find<Screen>() != nullptr; }, "the screen opens", 3);
    game->RunFrames(2);
    return *Find<Screen>();
  }

  // At 20 ms a frame, 50 frames give the art at least one second of real time.
  static constexpr int kShotFrames = 50;

  // A reference into the live settings, not a copy: a test that assigns to it changes the ladder
  // for screens opened afterwards.
  static Tiers& LadderTiers() { return ServerConfigManager::Instance().Config().pvpConfig.rewardList; }

  // Neither lookup is checked, so the path must lead from the owner's node to a node that carries
  // a Text.
  static std::string TextAt(const Behaviour& owner, std::string_view path) {
    return owner.GetNode()->Find(path)->Get<Text>()->GetText();
  }
  static bool IsShown(const Behaviour& owner, std::string_view path) { return owner.GetNode()->Find(path)->IsActive(); }

  // Does nothing unless the variable names a folder. When it does, the extra frames also move the
  // game on, so checks that follow a shot must not count frames from before it.
  void Shot(const char* name) {
    if (const char* folder = std::getenv("PYRELUNE_JOURNEY_SHOTS"); folder && *folder) {
      // Art streams in as it is drawn, on a thread of its own: a first picture asks for the pages, real time brings
      // them.
      const auto file = std::filesystem::path(folder) / name;
      game->Shot(file);
      for (int frame = 0; frame < kShotFrames; ++frame) {
        game->RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      // The same path as the first picture, so the file ends up holding the settled one.
      game->Shot(file);
    }
  }
};

// A plain TEST, with no lobby: the results depend only on the points and tiers passed in.
TEST(PvpLadderStanding, PointsFillTheTiersInTurn) {
  // Each number is what that tier needs on its own, not a running total, so the ladder is full at
  // 25 + 25 + 50 = 100.
  const Tiers tiers = {{25}, {25}, {50}};
  struct Case {
    int points;
    PVPRank rank;
    int nextTier;
    int intoNext;
  };
  // For 60 points, the first two tiers use up 50, which gives the second rank, and 10 are left
  // towards tier index 2. Negative points count as none, and points beyond the last tier are not
  // carried, so 5000 reads the same as 100.
  for (const Case& c : {Case{-10, PVPRank::None, 0, 0}, Case{0, PVPRank::None, 0, 0}, Case{24, PVPRank::None, 0, 24},
                        Case{25, PVPRank::Bronze_3, 1, 0}, Case{60, PVPRank::Bronze_2, 2, 10},
                        Case{100, PVPRank::Bronze_1, 3, 0}, Case{5000, PVPRank::Bronze_1, 3, 0}}) {
    const LadderStanding standing = StandingOf(c.points, tiers);
    EXPECT_EQ(standing.rank, c.rank) << c.points;
    EXPECT_EQ(standing.nextTier, c.nextTier) << c.points;
    EXPECT_EQ(standing.intoNext, c.intoNext) << c.points;
    // At the top, nextTier equals the number of tiers, here 3, so it is not a valid index into
    // them.
    EXPECT_EQ(standing.IsTop(tiers), c.nextTier == 3) << c.points;
  }
  // A ladder of more tiers than ranks ends at the top rank.
  EXPECT_EQ(RankOfPoints(1'000'000, Tiers(20, {10})), PVPRank::Diamond_1);
  // A tier that needs nothing is reached from the start.
  EXPECT_EQ(RankOfPoints(0, {{0}, {10}}), PVPRank::Bronze_3);
}

TEST_F(PvpLadderTest, TheArtBankHasACrestForEveryRankAndNoneOutsideTheLadder) {
  const PvpSprite& art = *PvpSprite::Instance();
  // Fatal on a mismatch, because the loop below relies on there being one crest per rank.
  ASSERT_EQ(std::ssize(art.rankSprites), PvpSprite::kRankCount);
  for (int rank = 0; rank < PvpSprite::kRankCount; ++rank) EXPECT_NE(art.RankSprite(rank)->Get(), nullptr) << rank;
  // Ranks run from 0 to kRankCount - 1; the values tested here and on the next line fall outside
  // that range and give null instead of a sprite.
  EXPECT_EQ(art.RankSprite(static_cast<int>(PVPRank::None)), nullptr);
  EXPECT_EQ(art.RankSprite(PvpSprite::kRankCount), nullptr);
  EXPECT_EQ(art.coin_grey.id, art.coin.id);
  EXPECT_TRUE(art.coin_grey.isGreyed);
  EXPECT_FALSE(art.coin.isGreyed);
}

TEST_F(PvpLadderTest, ThePanelShowsTheRidersRankTheNextOneAndTheSeasonsCountdown) {
  Save::SetUserName("Riven");
  // 260 points fill two tiers of 100 and leave 60, hence Bronze II, with 60/100 towards Bronze I.
  Save::SavePvpPoint(260);
  Save::SetNumberWinPvp(3);
  Save::SetNumberLosePvp(1);
  OpenPvpLobby();
  PVP_Lobby& panel = Until<PVP_Lobby>();
  Shot("pvp-lobby-panel.png");

  EXPECT_EQ(TextAt(panel, "rider/name"), "Riven");
  EXPECT_EQ(TextAt(panel, "crest/rankTxt"), "Bronze II");
  EXPECT_EQ(TextAt(panel, "next/rankTxt2"), "Bronze I");
  EXPECT_EQ(TextAt(panel, "next/progress/label"), "60/100");
  // Three wins in four duels.
  EXPECT_EQ(TextAt(panel, "record/winRate/label"), "75%");
  EXPECT_EQ(TextAt(panel, "record/medals/label"), "3");
  // The next rank pays coins and five kinds at twenty each; the countdown never goes below zero.
  EXPECT_EQ(TextAt(panel, "next/gift/coin/amount"), "3,000");
  SessionManager::StartCount(1 * 86400 + 2 * 3600 + 3 * 60 + 4);
  // Refreshes the label straight away, so the exact text can be checked before a tick changes it.
  panel.updateRemainTime();
  EXPECT_EQ(TextAt(panel, "rider/season/label"), "Ends in 1d 02:03:04");
  game->Wait(3.05f);
  // Two answers are allowed because the ticks need not line up with the start of the count: after
  // 3.05 s, either two or three seconds may have come off.
  EXPECT_THAT(TextAt(panel, "rider/season/label"), testing::AnyOf("Ends in 1d 02:03:02", "Ends in 1d 02:03:01"))
      << "it ticks once a second";
  SessionManager::StartCount(-30);
  game->Wait(1.1f);
  EXPECT_EQ(TextAt(panel, "rider/season/label"), "Ends in 0d 00:00:00");

  // Only duels are fought: the four-seat kind is shown but shut, and the buttons nobody offers are hidden.
  EXPECT_FALSE(panel.GetNode()->Find("kinds/tog1vs3")->Get<Toggle>()->IsInteractable());
  EXPECT_FALSE(IsShown(panel, "crest/questionMarkButton"));
  EXPECT_TRUE(IsShown(panel, "crest/rankingButton"));

  // Closing ends its ticking and the season's own reset check.
  Service<SessionManager>().enableAutoCheckReset = true;
  game->Tap("btnClose");
  game->RunFrames(2);
  EXPECT_FALSE(panel.IsShow());
  // The flag was raised by hand before closing, so finding it down shows that the closing lowered
  // it.
  EXPECT_FALSE(Service<SessionManager>().enableAutoCheckReset);
}

TEST_F(PvpLadderTest, AtTheTopThePanelHasNoNextRank) {
  // Far above the 2,400 points that fill all fifteen tiers (900 + 600 + 900).
  Save::SavePvpPoint(100'000);
  OpenPvpLobby();
  PVP_Lobby& panel = Until<PVP_Lobby>();
  EXPECT_EQ(TextAt(panel, "crest/rankTxt"), "Diamond I");
  EXPECT_EQ(TextAt(panel, "next/rankTxt2"), "Top of the ladder");
  EXPECT_FALSE(IsShown(panel, "next/rankImg2"));
  EXPECT_FALSE(IsShown(panel, "next/gift"));
}

TEST_F(PvpLadderTest, TheRewardsTabFillsTheTiersInTurnMarksTheCurrentAndTicksTheReached) {
  Save::SavePvpPoint(260);
  OpenPvpLobby();
  Until<PVP_Lobby>();
  game->Tap("rewardButton");
  PVP_RankingReward& window = Until<PVP_RankingReward>();
  Shot("pvp-ladder-rewards.png");
  ASSERT_TRUE(window.reward->GetNode()->IsActive());
  EXPECT_FALSE(window.ranking->GetNode()->IsActive());

  const auto& rows = window.reward->RewardItems;
  // Fatal on a mismatch, since the checks below index rows up to 14.
  ASSERT_EQ(rows.size(), 15u);
  const struct {
    int row;
    std::string progress;
    bool isTaken;
    bool isCurrent;
  } expected[] = {{0, "100/100", true, false},
                  {1, "100/100", true, true},
                  {2, "60/100", false, false},
                  {3, "0/100", false, false},
                  {14, "0/300", false, false}};
  // The current row is the last one filled, not the one in progress: with 260 points row 1 is
  // marked, while row 2 stands at 60/100 and is neither taken nor current.
  for (const auto& row : expected) {
    const PVPRewardItem& item = *rows[row.row];
    EXPECT_EQ(TextAt(item, "progress/label"), row.progress) << row.row;
    EXPECT_EQ(IsShown(item, "gift/coin/claimed"), row.isTaken) << row.row;
    EXPECT_EQ(IsShown(item, "you"), row.isCurrent) << row.row;
  }
  EXPECT_EQ(TextAt(*rows[2], "rankTxt"), "Bronze I");
  EXPECT_EQ(TextAt(*rows[14], "rankTxt"), "Diamond I");

  game->Tap("tabs/ranking");
  game->RunFrames(2);
  EXPECT_TRUE(window.ranking->GetNode()->IsActive());
  EXPECT_FALSE(window.reward->GetNode()->IsActive());
}

// Settings with fewer tiers than the tab has rows fill the rows they can and hide the rest; a reward that a tier does
// not pay takes no cell.
TEST_F(PvpLadderTest, FewerTiersThanRowsFillWhatExistsAndHideTheRest) {
  LadderTiers() = {{10, 500, 5, 0, 0, 0, 0}, {20, 800, 0, 3, 0, 0, 0}, {30, 1000, 0, 0, 0, 0, 2}};
  // 10 + 20 are used up by the first two tiers, so the third shows 5/30 and the second is the
  // current one.
  Save::SavePvpPoint(35);
  OpenPvpRankingReward(true);
  PVP_RankingReward& window = Until<PVP_RankingReward>();
  const auto& rows = window.reward->RewardItems;
  EXPECT_EQ(window.reward->ShownRows(), 3);
  // Spare rows stay in the list and are only switched off, so its size does not tell how many are
  // shown.
  for (std::size_t row = 0; row < rows.size(); ++row) EXPECT_EQ(rows[row]->GetNode()->IsActive(), row < 3) << row;
  EXPECT_TRUE(IsShown(*rows[0], "gift/diamond"));
  EXPECT_FALSE(IsShown(*rows[0], "gift/gas"));
  EXPECT_TRUE(IsShown(*rows[1], "gift/gas"));
  EXPECT_FALSE(IsShown(*rows[1], "gift/diamond"));
  EXPECT_EQ(TextAt(*rows[2], "progress/label"), "5/30");
  EXPECT_TRUE(IsShown(*rows[1], "you"));

  // A rank-up to a rank past the settings' tiers shows no rewards rather than another rank's.
  OpenPvpRankUp(Lobby().popupTranform2.Get(), PVPRank::Gold_1, false, {});
  PVP_RankUp& popup = Until<PVP_RankUp>();
  EXPECT_FALSE(IsShown(popup, "gifts"));
  EXPECT_EQ(TextAt(popup, "rankTxt"), "Gold I");
}

TEST_F(PvpLadderTest, ARankUpClaimsTakenRewardsAtOnceAndStampsUntakenOnesFirst) {
  int claims = 0;
  // The callback counts claims and stays with the popup, so the second half of the test counts
  // through it too.
  OpenPvpRankUp(Lobby().popupTranform2.Get(), PVPRank::Silver_3, true, [&claims] { ++claims; });
  PVP_RankUp& popup = Until<PVP_RankUp>();
  EXPECT_TRUE(IsShown(popup, "gifts/coin/claimed")) << "set up as taken, it keeps that look after its first frame";
  EXPECT_EQ(TextAt(popup, "rankTxt"), "Silver III");
  EXPECT_EQ(TextAt(popup, "gifts/coin/amount"), "5,000");
  game->Tap("btnClaim");
  EXPECT_EQ(claims, 1);

  claims = 0;
  // Reuses the open popup for another rank, this time with its rewards not yet taken.
  popup.SetRank(PVPRank::Gold_3, false);
  Shot("pvp-rank-up.png");
  EXPECT_FALSE(IsShown(popup, "gifts/coin/claimed"));
  game->Tap("btnClaim");
  game->Tap("btnClaim");
  EXPECT_TRUE(IsShown(popup, "gifts/coin/claimed")) << "the ticks stamp in at once";
  EXPECT_EQ(claims, 0) << "the claim waits for the stamps";
  // The extra 0.1 s carries the wait past the end of the stamp animation, when the claim is made.
  game->Wait(PVP_Gift::kTickSeconds + 0.1f);
  EXPECT_EQ(claims, 1) << "a second tap while stamping claims nothing more";
  EXPECT_TRUE(popup.isReceivedGift);
  EXPECT_FLOAT_EQ(popup.GetNode()->Find("gifts/coin/claimed")->LocalScale().x, 1);
}

TEST_F(PvpLadderTest, TheRankingTabShowsTheRidersOwnRow) {
  Save::SetUserName("Riven");
  Save::SavePvpPoint(130);
  OpenPvpRankingReward(false);
  PVP_RankingReward& window = Until<PVP_RankingReward>();
  Shot("pvp-ladder-ranking.png");
  const PVP_Ranking& ranking = *window.ranking;
  EXPECT_EQ(TextAt(ranking, "myRank/name"), "Riven");
  EXPECT_EQ(TextAt(ranking, "myRank/points/value"), "130");
  EXPECT_EQ(TextAt(ranking, "myRank/orderTxt"), "--");
  EXPECT_TRUE(IsShown(ranking, "myRank/crest"));
  EXPECT_EQ(TextAt(ranking, "rankingTable/loadingTxt"), "") << "the loading note clears as the tab shows";
  EXPECT_TRUE(ranking.GetNode()->Find("filters/all")->Get<Toggle>()->IsOn());
}

TEST_F(PvpLadderTest, ARankingRowWearsAMedalInTheTopThreeAndTheGoldRowIsTheRiders) {
  OpenPvpRankingReward(false);
  PVP_RankingReward& window = Until<PVP_RankingReward>();
  // One row is refilled for each case, so a case also checks that the look of the one before is
  // undone: going from place 3 to 4 must drop the medal and bring back the number.
  PVPRankingItem& row = *window.ranking->GetCellView(0);
  const struct {
    int place;
    bool isMe;
    bool hasMedal;
    const char* background;
  } cases[] = {{1, false, true, "badges/row1"},
               {3, false, true, "badges/row1"},
               {4, false, false, "ui/row"},
               {2, true, true, "ui/row-gold"},
               {40, true, false, "ui/row-gold"}};
  for (const auto& c : cases) {
    row.SetData(c.place, "Zarqi", 900, PVPRank::Gold_2, "", c.isMe);
    EXPECT_EQ(IsShown(row, "medal"), c.hasMedal) << c.place;
    EXPECT_EQ(IsShown(row, "orderTxt"), !c.hasMedal) << c.place;
    EXPECT_EQ(row.GetNode()->Find("bg")->Get<Image>()->GetSprite(), LoadSprite(c.background)) << c.place;
  }
  EXPECT_TRUE(row.countryCode.empty());
  EXPECT_EQ(row.GetNode()->Find("flag")->Get<Image>()->GetSprite(), LoadSprite("badges/flag-unknown"));
  int taps = 0;
  row.onClick = [&taps] { ++taps; };
  game->RunFrames(1);
  row.Get<Button>()->Click();
  EXPECT_EQ(taps, 1);
}

TEST_F(PvpLadderTest, ARidersProfileShowsTheirRecordAndTurnsTheLightBehindTheirBestDragon) {
  Save::SetUserName("Riven");
  Save::SavePvpPoint(240);
  Save::SetNumberWinPvp(1);
  Save::SetNumberLosePvp(3);
  OpenPvpProfile(PvpProfileShown::Own());
  PvpProfileWindow& window = Until<PvpProfileWindow>();
  Shot("pvp-profile.png");
  const PVP_ProfilePopup& profile = window.popup;
  EXPECT_EQ(profile.Name->GetText(), "Riven");
  EXPECT_EQ(profile.WinRate->GetText(), "25%");
  EXPECT_EQ(profile.PvpPoint->GetText(), "240");
  // The expected name is worked out from the live tiers, so this check follows the settings if
  // they change.
  EXPECT_EQ(profile.Rank->GetText(), RankName(RankOfPoints(240, LadderTiers())));
  EXPECT_TRUE(profile.bestShip->GetNode()->IsActive()) << "the first dragon is everyone's";
  const float angle = profile.light->LocalAngle();
  game->Wait(1);
  EXPECT_NE(profile.light->LocalAngle(), angle);
  game->Tap("btnExit");
  game->RunFrames(2);
  EXPECT_FALSE(window.IsShow());
}

// Spanish runs a third longer than English: every word of the panel, the ladder and the rank-up still fits.
TEST_F(PvpLadderTest, EveryWordOfTheArenasScreensFitsInBothLanguages) {
  Save::SetUserName("Riven");
  // 1,500 points fill the first twelve tiers and 150 go towards the next 300, so the panel still
  // has a next rank to name.
  Save::SavePvpPoint(1650);
  for (const char* language : {"English", "Spanish"}) {
    Service<Localization>().SetLanguage(language);
    OpenPvpLobby();
    PVP_Lobby& panel = Until<PVP_Lobby>();
    OpenPvpRankingReward(true);
    PVP_RankingReward& window = Until<PVP_RankingReward>();
    OpenPvpRankUp(Lobby().popupTranform2.Get(), PVPRank::Platinum_2, false, {});
    PVP_RankUp& popup = Until<PVP_RankUp>();
    for (const Behaviour* screen : std::initializer_list<const Behaviour*>{&panel, &window, &popup}) {
      for (const Text* text : screen->GetNode()->GetAllInChildren<Text>()) {
        EXPECT_FALSE(text->Overflows()) << language << ": " << text->GetNode()->Describe() << " \"" << text->GetText()
                                        << "\"";
      }
    }
    if (std::string_view(language) == "Spanish") Shot("pvp-lobby-panel-es.png");
    // All three are closed before the next language; otherwise Until would find the old screens
    // still shown and return them at once.
    popup.Show(false, false);
    window.Show(false, false);
    panel.Show(false, false);
    game->RunFrames(2);
  }
  // Reached even when a text overflows, since the loop uses only EXPECT checks, so Spanish is not
  // left set.
  Service<Localization>().SetLanguage("English");
}

}  // namespace
}  // namespace pyre
