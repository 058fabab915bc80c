#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/scene/Timers.h"
#include "foundation/config/ServerConfig.h"
#include "foundation/screens/UICanvas.h"
#include "foundation/tables/SpriteRef.h"
#include "net/messages/WorldScore.h"
#include "online/pictures/FlagLoader.h"
#include "pvp/PVPRank.h"

namespace pyre {

class Button;
class Image;
class Text;
class Toggle;

/// Where a rider's points stand on the ladder of reward tiers, which they fill one after another.
struct LadderStanding {
  PVPRank rank = PVPRank::None;  ///< The highest tier filled; none below the first.
  int nextTier = 0;              ///< The tier being filled; the tier count once all are.
  int intoNext = 0;              ///< Points put into that tier so far.

  bool IsTop(const std::vector<PVPConfigRewardItem>& tiers) const;
};
LadderStanding StandingOf(int points, const std::vector<PVPConfigRewardItem>& tiers);
PVPRank RankOfPoints(int points, const std::vector<PVPConfigRewardItem>& tiers);
/// The rank's name as the player reads it ("Gold II"); empty for none.
std::string RankName(PVPRank rank);

/// What one tier of the ladder pays, a cell for each of the six rewards. A reward the tier does not pay is hidden.
class PVP_Gift final : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  void SetReward(const PVPConfigRewardItem& reward);
  /// Taken: the icons in grey and ticked.
  void setReceivedGift(bool isReceived);
  /// Ticks each reward with a stamp, then greys the icons and calls `done`.
  void runReceivedGiftEffect(Action done);

  static constexpr float kTickSeconds = 0.2f;
  static constexpr float kTickFromScale = 2;

 private:
  struct Kind {
    Ref<Image> icon;
    Ref<Text> amount;
    const SpriteRef* colour;
    const SpriteRef* taken;
  };
  std::vector<Kind> Kinds() const;
  void ShowIcons(bool isReceived);

  Ref<Text> nCoin, nDiamond, nGas, nGear, nMedal, nNut;
  Ref<Image> coin, diamond, gas, gear, medal, nut;
  std::vector<Ref<Node>> checks;
};

/// A tier of the ladder: its rank, how far the player's points fill it, and what it pays.
class PVPRewardItem final : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  void SetReward(int rank, const PVPConfigRewardItem& reward);
  void setProgress(int points);
  void setReceivedGift(bool isReceived) { gift->setReceivedGift(isReceived); }
  void setIsCurrentRank(bool isCurrent);

  PVPRank rank = PVPRank::None;
  PVPConfigRewardItem rewardItem;
  int progress = 0;

 private:
  Ref<Image> rankIcon;
  Ref<Text> levelRank, rankTxt;
  Ref<Image> progressImage;
  Ref<PVP_Gift> gift;
  Ref<Text> progressTxt;
  Ref<Node> currentMark;  // may be none
};

/// The reward tab: a row for each tier of the arena's settings. Rows beyond the tiers there are stay hidden.
class PVP_Reward final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnStart() override { updateReward(); }

  void UpdateDisplay() { updateReward(); }
  void updateReward();
  /// Points fill the tiers in order, each up to what it needs.
  void updateProgress(int points);
  /// Every tier up to `rank` is taken.
  void updateReceivedGift(int rank);
  void updateCurrentRank(int rank);
  /// The rows that have a tier.
  int ShownRows() const;

  std::vector<Ref<PVPRewardItem>> RewardItems;
};

/// A row of the arena's ranking: place, crest, picture, flag, name and points. The top three wear medals.
class PVPRankingItem final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnStart() override;

  void Init(FlagsCache& cache) { flagLoader->Init(cache); }
  void SetData(int order, const std::string& playerName, int points, PVPRank playerRank, std::string country, bool me);
  /// A rider of the board, whose picture comes when it has downloaded.
  void SetData(const net::DataRankingWorldScore& row, bool me);
  void ResetFlag();
  void updateFlag();
  void updateRankImg();
  void updateTextureBg();

  PVPRank rank = PVPRank::None;
  std::string countryCode;
  bool isMe = false;
  Action onClick;

  static constexpr int kMedals = 3;

 private:
  SpriteRef rank1, rank2, rank3, light1, light2, light3, bgTop, bgMe, bgNormal;
  Ref<Image> bg;
  Ref<Text> orderTxt;
  Ref<Image> rankImg, avatar;
  Ref<Text> name, pvpPoint;
  Ref<Image> topImg, topLight;
  Ref<FlagLoader> flagLoader;
  int order = 0;
  std::string avatarUrl;  // the picture this row waits for; a late one of another rider is dropped
};

/// The ranking tab: the whole ranking or the ranks around the player, with the player's own row below.
class PVP_Ranking final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnStart() override;
  void OnEnable() override;

  int GetNumberOfCells() const { return static_cast<int>(shown.size()); }
  float GetCellViewSize(int) const { return kCellSize; }
  PVPRankingItem* GetCellView(int index);

  /// The player's own row: as the board last ranked them, else from what this device knows of them.
  void LoadMe();
  /// The riders just above and below the player; the top of the board while the player is not on it.
  void setRankAroundMe();
  /// The riders from the top of the board.
  void setTotalRank();

  static constexpr float kCellSize = 103;
  static constexpr float kLoadingClearSeconds = 0.01f;
  /// How many riders stand on each side of the player in the list around them.
  static constexpr int kAroundMe = 5;

 private:
  /// The rows of the arena's board that this device last had, as the board's screen keeps them.
  std::vector<net::DataRankingWorldScore> BoardRows() const;
  void ShowRows(std::vector<net::DataRankingWorldScore> rows);
  void Refresh();

  Ref<Node> scroller;
  Template cell;
  Ref<Text> loadingTxt;
  Ref<Toggle> totalRankToggle, myRankToggle;
  Ref<PVPRankingItem> myRank;
  Ref<Node> rankingTable;
  std::string serviceId;
  FlagsCache flagsCache;
  std::vector<Ref<PVPRankingItem>> cells;
  std::vector<net::DataRankingWorldScore> shown;
  bool isStarted = false;
};

/// The window of the arena's ranking and its ladder of rewards, with a tab for each and the season's countdown.
class PVP_RankingReward final : public SingletonUICanvasAutoClose<PVP_RankingReward> {
 public:
  static constexpr SingletonAttribute kSingleton{"Pvp/PVP_RankingReward"};

  void Bind(Fields& fields) override;
  void OnStart() override;
  void Show(bool isShown, bool isHideMain) override;

  void ShowRanking();
  void ShowReward();
  void OnEnableCanvas();
  void OnDisableCanvas();
  void GetSessionTime() {}
  void SetupSessionManager() {}
  void updateRemainTime();

  Ref<PVP_Ranking> ranking;
  Ref<PVP_Reward> reward;

 private:
  void ShowTab(bool isReward);
  void OnRankingToggle(bool) {}

  Ref<Image> spriteBGRank;
  Ref<Toggle> rankingToggle, rewardToggle;
  Ref<Button> backButton;
  Ref<Text> RemainTime, SessionText;
  std::vector<Ref<Node>> fx;
  TimerHandle tick;
};

/// The season's countdown as the arena writes it: days, hours, minutes and seconds, none below zero.
std::string SessionCountdownText(int seconds);
/// A rider's wins among their matches, as the screens write it ("75%"); 0% before the first match.
std::string WinRateText(int wins, int losses);
/// The picture of a rider who has none of their own.
inline constexpr std::string_view kDefaultAvatar = "icons/profile";

/// Fills the reward tab for the player's stored points: the tiers filled, taken up to their rank, their rank marked.
void ShowLadderFor(PVP_Reward& reward, int points);

}  // namespace pyre
