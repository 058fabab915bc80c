#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Timers.h"
#include "engine/ui/Ui.h"
#include "foundation/screens/UICanvas.h"
#include "net/messages/WorldScore.h"
#include "online/pictures/FlagLoader.h"

namespace pyre {

/// One row of a board, or the player's own. The PvP board's rows are of a class derived from it.
class ElementRankingWorldScore : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  /// Binds the screen's flags, once.
  void Init(FlagsCache& flagsCache);
  /// Fills the row anew: nothing of the player it showed before stays. `cellIndex` is -1 for the own row.
  void SetData(const net::DataRankingWorldScore& row, int cellIndex, bool isMyRank);
  void SetLayoutRank(std::int64_t rank, bool isMyRank);
  void SetLayoutAvatar(const net::DataRankingWorldScore& row);
  void OnClickBtnProfile() { GeProfile(); }
  /// Asks for the player's collection, and shows it with this row's name and picture.
  virtual void GeProfile();
  void OnGetRankingWSSuccess(const std::string& body);

  const std::string& Id() const { return id; }
  const std::string& Name() const { return txtName->GetText(); }

  /// The 20th row carries the separator below the leaders.
  static constexpr int kDotRow = 19;

 protected:
  Ref<Image> imgRank, imgBoundAvatar, imgAvatar, imgBG;
  Ref<Text> txtRank, txtScore, txtName;
  Ref<FlagLoader> flagLoader;
  Ref<Node> objDot;
  std::string id;
  std::string avatarUrl;  // the picture this row waits for; a late one of another player is dropped
  bool isInited = false;
};

/// The rank a row shows: 0, or below -1, fits no case and is unranked (-1).
std::int64_t ShownRank(std::int64_t rank);

/// The player's own row where a reply lacks it: unranked, under the stored name.
net::DataRankingWorldScore UnrankedOwnRow();

/// Where a board keeps, in the saved data, the season it saw last and the season whose reward it gave last. The
/// backend is told both with every request, and decides by them whether last season's reward is still due.
struct SeasonClaims {
  int (*lastVersion)();
  int (*lastVersionClaim)();
  void (*setLastVersionClaim)(int season);
};

/// What tells one board's screen from another's before any reply: the backend's name for it, its claims, and the
/// template keys of its season-time widgets.
struct SeasonBoardSetup {
  std::string_view boardName;
  SeasonClaims claims;
  std::string_view timePanel, maintainPanel, timeText;
  /// Past this rank, last season earns only the notice of where the player ended.
  int lastRankNotice = 0;
};

/// A season's board with a world and a country tab, the player's own row, the season's countdown or the break
/// between seasons, and last season's reward. A reply is filed under the tab that asked for it, whichever is shown
/// when it comes, and of two replies in flight that both carry last season's reward only the first gives it: the one
/// that finds the claim still as its request carried it. `Info` is the board's reply record; boards differ in the
/// shape of their rewards, which the screen of each board shows and gives.
template <class Info>
class SeasonBoard : public UICanvas {
 public:
  enum class Tab { World_Score, Nation_Score };
  enum class Popup { Display_Reward, Display_Time_Remain, None };

  void Bind(Fields& fields) override;
  void OnCreate() override;
  void Show(bool isShown, bool isHideMain) override;

  /// Forgets every reply and asks for the world board again.
  void Init();
  void GetWorldScore() { Ask(Tab::World_Score); }
  void GetNationScore() { Ask(Tab::Nation_Score); }
  /// A reply of the board that `asked` asked for; the claim is the stored one as the request went.
  void OnGetRankingWSSuccess(const std::string& body, Tab asked, int claimAtRequest);
  void OnClickBtnWorldScore() { SwitchTo(Tab::World_Score); }
  void OnClickBtnRegionScore() { SwitchTo(Tab::Nation_Score); }
  void OnClickDisplayRewards();
  void OnClickDisplayTimeRemain();
  virtual void OnClickPlay() = 0;
  void OnClickLoginFB();

  int GetNumberOfCells() const { return static_cast<int>(_data.size()); }
  float GetCellViewSize(int index) const { return index == kDotRow ? kDotRowHeight : kRowHeight; }
  ElementRankingWorldScore* GetCellView(int index, int cellIndex);

  Tab currentTab = Tab::World_Score;
  Popup currentPopup = Popup::None;
  std::optional<Info> infoRankingWS, infoRankingNation, infoCurrentRankingWS;
  std::vector<net::DataRankingWorldScore> _data;
  FlagsCache flagsCache;
  std::string urlFlag;
  bool isShowMaintain = false;
  float _timeReset = 0, _time = 0;
  bool isActiveTime = false;
  /// Drives the countdown once a frame, from each opening until the screen hides.
  TimerHandle disposable;

  /// The separator's row is the taller.
  static constexpr int kDotRow = ElementRankingWorldScore::kDotRow;
  static constexpr float kRowHeight = 80, kDotRowHeight = 100;

 protected:
  explicit SeasonBoard(SeasonBoardSetup setup) : setup(setup) {}

  /// Reads a reply; a body that does not read is nothing.
  virtual std::optional<Info> Read(const std::string& body) const = 0;
  /// A reply as it comes, the player's own row already shown: what else the screen keeps of it.
  virtual void OnOwnRow(const net::DataRankingWorldScore& /*own*/) {}
  /// Gives last season's reward, which the player earned at rank `lastRank` in the season `season`.
  virtual void GiveLastSeason(const Info& info, int season) = 0;
  /// After the reward and the countdown: what a new season starts.
  virtual void OnSeason(const Info& info) = 0;
  virtual void OpenRewards(const Info& info) = 0;
  virtual void OnOpened() {}

  std::optional<Info>& BoardOf(Tab tab) { return tab == Tab::World_Score ? infoRankingWS : infoRankingNation; }
  void List(Tab tab);
  void ReceiveLastSeasonRewards(const Info& info, int claimAtRequest);
  void CheckMaintainSeason(const Info& info);
  void UpdateTimeRemain();
  void SetLayouTimeRemain(double seconds);

  Ref<ElementRankingWorldScore> myRanking;

 private:
  void Ask(Tab tab);
  void SwitchTo(Tab tab);

  SeasonBoardSetup setup;
  Ref<Node> content, objWaiting, timePanel, maintainPanel;
  Ref<Text> timeText;
  Ref<FlagLoader> flagNationLoader;
  std::vector<Ref<Node>> tabWorld, tabNation;  // on, off
  Template cell;
  std::vector<Ref<ElementRankingWorldScore>> cells;
};

}  // namespace pyre
