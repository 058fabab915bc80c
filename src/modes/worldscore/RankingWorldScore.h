#pragma once

#include <optional>
#include <string>

#include "modes/worldscore/SeasonBoard.h"
#include "net/messages/WorldScore.h"

namespace pyre {

/// A board's reply as the screen reads it: a reply without rows lists none, one without the player's row shows it
/// unranked, and a body that does not read is nothing.
std::optional<net::InfoRankingWS> ReadBoard(const std::string& body);

/// The world-score board: the world and the country tab, the player's own row, the season's time, its rewards, and
/// last season's reward, given once.
class UiRankingWorldScore final : public SeasonBoard<net::InfoRankingWS> {
 public:
  UiRankingWorldScore();

  void LoadDataWorldScore() { List(Tab::World_Score); }
  void LoadDataNationScore() { List(Tab::Nation_Score); }
  void OnClickPlay() override;

 private:
  std::optional<net::InfoRankingWS> Read(const std::string& body) const override { return ReadBoard(body); }
  void GiveLastSeason(const net::InfoRankingWS& info, int season) override;
  void OnSeason(const net::InfoRankingWS& info) override;
  void OpenRewards(const net::InfoRankingWS& info) override;
};

/// Opens the board over the lobby, made once and kept while the lobby stands.
void OpenUiRankingWorldScore();
/// Asks for the world board again, for the season's round levels, opening it if it is not there.
void RequestWorldScoreBoard();

}  // namespace pyre
