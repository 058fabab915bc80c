#pragma once

#include <string>
#include <vector>

#include "engine/ui/Ui.h"
#include "foundation/screens/UICanvas.h"
#include "net/messages/WorldScore.h"

namespace pyre {

/// The time left of a season: days and hours, hours and minutes, or minutes and seconds.
std::string SeasonTimeText(double seconds);

/// The season's number and the time until it ends, or, in maintenance, until the next one starts. It counts down, and
/// closes itself at 0.
class PopupSeasionEndWS final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void OnFrame() override { UpdateTimeRemain(); }

  void Init(int season, double timeRemain, bool isMaintain);
  void SetLayouTimeRemain(double seconds);
  void UpdateTimeRemain();

 private:
  Ref<Text> txtTitle, txtTime;
  Ref<Node> objEndsIn, objStartsIn;
  double _timeReset = 0;
  float _time = 0;
  bool isCounting = false;
};

/// One tier of the season's rewards.
class ElementReward final : public Behaviour {
 public:
  void Bind(Fields& fields) override { fields.Required("txtCount", txtCount); }
  void SetLayout(int count);

 private:
  Ref<Text> txtCount;
};

/// The season's reward tiers; a cell without a tier keeps its look.
class PopupInfoRewardsRanking final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void Init(const std::vector<net::Reward>& info);

 private:
  std::vector<Ref<ElementReward>> cells;
};

/// Where the player ended the last season, when it was too low for a reward.
class PopupNotiYourRankingLastSeasonWS final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void SetLayout(int rank);

 private:
  Ref<Text> txtMessage;
};

void OpenSeasonPopup(int season, double timeRemain, bool isMaintain);
void OpenRewardsPopup(const std::vector<net::Reward>& rewards);
void OpenPopupNotiLastRankSeasonWS(int rank);
/// Closes the season and the rewards popups if they are open.
void CloseSeasonPopups();

}  // namespace pyre
