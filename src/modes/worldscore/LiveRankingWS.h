#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/ui/Ui.h"
#include "net/messages/WorldScore.h"

namespace pyre {

/// A row of the small board around the player, in battle and on the run's end screen.
class ElementRankingIngameWS final : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  void InitInfo(const net::DataRankingWorldScore& entry);
  void UpdateRank(int shown);
  /// A player who has not named themselves yet is shown so.
  void ShowNameOr(const std::string& stand);
  /// Shows the received score raised by this much.
  void UpdateScore(int scoreBonus);
  Ref<RectTransform> rec;
  /// Its place on the board, 0 at the top.
  int index = 0;
  int score = 0;
  int rank = 0;

 private:
  Ref<Text> txtRank, txtScore, txtName;
};

/// The rank as a row shows it: up to four digits, then "10K+".
std::string RankText(int rank);

/// Four rows of the board around the player, whose own row climbs past every row its growing total beats. The last row
/// of the template is the player's.
class LiveRankingWS {
 public:
  static constexpr int kRows = 4;

  /// Binds the rows, the player's last.
  void Bind(Fields& fields, std::string_view key);
  /// Fills the rows from the reply; false, with the board left hidden, when there is none or it is too short.
  bool SetInfoRanking(const std::optional<net::InfoRankingIngameWS>& reply);
  /// The player's row shows its received score plus `score`, and passes the rows that this beats.
  void UpdateRanking(int score);
  void SwapRanking(int rowIndex);

  std::array<Ref<ElementRankingIngameWS>, kRows> ranking;
  int indexMe = kRows - 1;
  bool isActiveRanking = false;

 private:
  ElementRankingIngameWS& Me() const { return *ranking[indexMe]; }
  void Relayout() const;
};

}  // namespace pyre
