#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/screens/UICanvas.h"
#include "modes/worldscore/SeasonBoard.h"
#include "net/messages/PvpBoard.h"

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
class UIRankingPvp1vs1 final : public SeasonBoard<net::InfoRankingPvp1vs1> {
 public:
  UIRankingPvp1vs1();

  void OnCreate() override;
  void OnClickPlay() override;

 private:
  std::optional<net::InfoRankingPvp1vs1> Read(const std::string& body) const override { return ReadPvpBoard(body); }
  void OnOwnRow(const net::DataRankingWorldScore& own) override;
  void GiveLastSeason(const net::InfoRankingPvp1vs1& info, int season) override;
  void OnSeason(const net::InfoRankingPvp1vs1& info) override;
  void OpenRewards(const net::InfoRankingPvp1vs1& info) override;
  void OnOpened() override;

  Ref<PopupInfoRewadsEndSeasonPvp> popupInfoRewardsRanking;
};

/// Opens the board under the lobby's body, made once and kept while the lobby stands, and asks for a fresh board.
void OpenUiRankingPvp1vs1();
/// The world board that the board's screen last had from the backend; none before it asked.
const net::InfoRankingPvp1vs1* LastPvpBoard();

}  // namespace pyre
