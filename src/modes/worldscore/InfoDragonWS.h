#pragma once

#include <array>
#include <optional>
#include <vector>

#include "foundation/ids/UnitIds.h"

namespace pyre {

/// A line-up has three turns of three teams; a turn flies one round, its teams side by side.
inline constexpr int kTurnsWS = 3;
inline constexpr int kTeamsWS = 3;

/// One dragon of a round, with its own pet and rune stone. `index` is its team, which is also its place on the field.
struct ElementInfoDragonWS {
  int index = -1;
  TypeDragon typeDragon = TypeDragon::Dragon01;
  TypePet typePet = TypePet::None;
  TypeSS typeRS = TypeSS::None;
};

/// A round's teams; a team without a dragon is empty.
using TeamWS = std::array<std::optional<ElementInfoDragonWS>, kTeamsWS>;

/// The rounds of a run, read from the saved line-up. Turns without a dragon are skipped, so round k plays the k-th turn
/// that holds one, and the teams keep their places.
class InfoDragonWS {
 public:
  void InitInfoDragon();
  /// A round's teams, made empty on first use, which adds a round.
  TeamWS& GetListInfoDragon(int round);
  /// A round's teams (round 0's for any other than 0 to 2); also notes which of its teams are alive at the start.
  const TeamWS& InfoDragon(int round);
  /// A round's teams as they are, none for a round that is not played.
  const std::optional<TeamWS>& RoundOf(int round) const;

  /// The teams of the current round that still have a living dragon, in increasing order.
  std::vector<int> listIndex;
  int maxTeam = 0;
  std::optional<TeamWS> listInfoDragon1, listInfoDragon2, listInfoDragon3;

 private:
  /// Round 0, 1, or any other for the third.
  template <class Self>
  static auto& RoundIn(Self& self, int round) {
    return round == 0 ? self.listInfoDragon1 : round == 1 ? self.listInfoDragon2 : self.listInfoDragon3;
  }
};

/// The saved turn that a round plays: the (round + 1)-th that holds a dragon. Turn 0 for a first round that has none,
/// and turn 2 from the third round on.
int GetTurnByRound(int round);

}  // namespace pyre
