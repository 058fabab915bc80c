#pragma once

#include <optional>
#include <string>
#include <vector>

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

/// A board's reply as the screen reads it: a reply without rows lists none, one without the player's row shows it
/// unranked, and a body that does not read is nothing.
std::optional<net::InfoRankingWS> ReadBoard(const std::string& body);

/// The world-score board: the world and the country tab, the player's own row, the season's time, its rewards, and
/// last season's reward, given once.
class UiRankingWorldScore final : public UICanvas {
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
  void LoadDataWorldScore() { List(Tab::World_Score); }
  void LoadDataNationScore() { List(Tab::Nation_Score); }
  void OnClickBtnWorldScore() { SwitchTo(Tab::World_Score); }
  void OnClickBtnRegionScore() { SwitchTo(Tab::Nation_Score); }
  void OnClickDisplayRewards();
  void OnClickDisplayTimeRemain();
  void OnClickPlay();
  void OnClickLoginFB();
  void ReceiveLastSeasonRewrads(const net::InfoRankingWS& info, int claimAtRequest);
  void CheckMaintainSeason(const net::InfoRankingWS& info);
  void UpdateTimeRemain();
  void SetLayouTimeRemain(double seconds);

  int GetNumberOfCells() const { return static_cast<int>(_data.size()); }
  float GetCellViewSize(int index) const { return index == kDotRow ? 100.0f : 80.0f; }
  ElementRankingWorldScore* GetCellView(int index, int cellIndex);

  Tab currentTab = Tab::World_Score;
  Popup currentPopup = Popup::None;
  std::optional<net::InfoRankingWS> infoRankingWS, infoRankingNation, infoCurrentRankingWS;
  std::vector<net::DataRankingWorldScore> _data;
  FlagsCache flagsCache;
  std::string urlFlag;
  bool isShowMaintain = false;
  float _timeReset = 0, _time = 0;
  bool isActiveTime = false;

  static constexpr int kDotRow = 19;

 private:
  void Ask(Tab tab);
  void SwitchTo(Tab tab);
  void List(Tab tab);
  std::optional<net::InfoRankingWS>& BoardOf(Tab tab) {
    return tab == Tab::World_Score ? infoRankingWS : infoRankingNation;
  }
  void ReloadList();

  Ref<Node> content, objWaiting, panelTime, panelMaintain;
  Ref<Text> txtTime;
  Ref<ElementRankingWorldScore> myRanking;
  Ref<FlagLoader> flagNationLoader;
  std::vector<Ref<Node>> tabWorld, tabNation;  // on, off
  Template cell;
  std::vector<Ref<ElementRankingWorldScore>> cells;
};

/// Opens the board over the lobby, made once and kept while the lobby stands.
void OpenUiRankingWorldScore();
/// Asks for the world board again, for the season's round levels, opening it if it is not there.
void RequestWorldScoreBoard();

}  // namespace pyre
