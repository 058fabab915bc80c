#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/screens/UICanvas.h"
#include "modes/worldscore/RankingWorldScore.h"
#include "net/messages/PvpBoard.h"
#include "online/pictures/FlagLoader.h"

namespace pyre {

class ElementGift;
class Text;

/// A row of the PvP board: as the world score's, but a tap asks for the player's PvP profile.
class ElementRankingPvp final : public ElementRankingWorldScore {
 public:
  void GeProfile() override;
};

/// One tier of the season's rewards: the ranks it covers and its gifts, as many as it has cells for.
class ElementRewardEndSeason final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void SetLayout(const net::RewardPvp& reward);

 private:
  Ref<Text> txtRank;  // may be none
  std::vector<Ref<ElementGift>> listGifts;
};

/// The season's reward tiers. A row without a tier in the reply is hidden.
class PopupInfoRewadsEndSeasonPvp final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void Init(const net::InfoRankingPvp1vs1& info);

 private:
  std::vector<Ref<ElementRewardEndSeason>> listElementRewards;
};

/// A PvP board's reply as the screen reads it: without the player's row it shows them unranked; a body that does not
/// read is nothing.
std::optional<net::InfoRankingPvp1vs1> ReadPvpBoard(const std::string& body);

/// The way into PvP: the backend's PvP board, world-wide or the player's country, the season's time and rewards, last
/// season's reward, given once, and the play button.
class UIRankingPvp1vs1 final : public UICanvas {
 public:
  enum class Tab { World_Score, Nation_Score };
  enum class Popup { Display_Reward, Display_Time_Remain, None };

  void Bind(Fields& fields) override;
  void OnCreate() override;
  void OnFrame() override { UpdateTimeRemain(); }
  void Show(bool isShown, bool isHideMain) override;

  void Init();
  void GetWorldScore() { Ask(Tab::World_Score); }
  void GetNationScore() { Ask(Tab::Nation_Score); }
  /// A reply of the board that `asked` asked for; the claim is the stored one as the request went.
  void OnGetRankingWSSuccess(const std::string& body, Tab asked, int claimAtRequest);
  void OnClickBtnWorldScore() { SwitchTo(Tab::World_Score); }
  void OnClickBtnRegionScore() { SwitchTo(Tab::Nation_Score); }
  void OnClickDisplayRewards();
  void OnClickDisplayTimeRemain();
  void OnClickPlay();
  void OnClickLoginFB();

  int GetNumberOfCells() const { return static_cast<int>(_data.size()); }
  float GetCellViewSize(int index) const { return index == kDotRow ? 100.0f : 80.0f; }
  ElementRankingPvp* GetCellView(int index, int cellIndex);

  Tab currentTab = Tab::World_Score;
  Popup currentPopup = Popup::None;
  std::optional<net::InfoRankingPvp1vs1> infoRankingWS, infoRankingNation, infoCurrentRankingWS;
  std::vector<net::DataRankingWorldScore> _data;
  FlagsCache flagsCache;
  std::string urlFlag;
  bool isShowMaintain = false;
  float _timeReset = 0, _time = 0;
  bool isActiveTime = false;

  /// The 20th row carries the separator below the leaders.
  static constexpr int kDotRow = 19;
  /// Below this rank last season earns only the notice of where the player ended.
  static constexpr int kLastRankNotice = 500;

 private:
  void Ask(Tab tab);
  void SwitchTo(Tab tab);
  void List(Tab tab);
  std::optional<net::InfoRankingPvp1vs1>& BoardOf(Tab tab) {
    return tab == Tab::World_Score ? infoRankingWS : infoRankingNation;
  }
  void ReceiveLastSeasonRewards(const net::InfoRankingPvp1vs1& info, int claimAtRequest);
  void CheckMaintainSeason(const net::InfoRankingPvp1vs1& info);
  void CheckNewSeason(const net::InfoRankingPvp1vs1& info);
  void UpdateTimeRemain();
  void OpenRewardsPopup(const net::InfoRankingPvp1vs1& info);

  Ref<Node> content, objWaiting, objTimeRemain, objMaintain;
  Ref<Text> txtTimeRemain;
  Ref<ElementRankingPvp> myRanking;
  Ref<FlagLoader> flagNationLoader;
  std::vector<Ref<Node>> tabWorld, tabNation;  // on, off
  Template cell;
  std::vector<Ref<ElementRankingPvp>> cells;
  Ref<PopupInfoRewadsEndSeasonPvp> popupInfoRewardsRanking;
};

/// Opens the board under the lobby's body, made once and kept while the lobby stands, and asks for a fresh board.
void OpenUiRankingPvp1vs1();

}  // namespace pyre
