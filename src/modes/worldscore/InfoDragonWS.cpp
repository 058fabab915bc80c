/*
 * Turns the saved choices of dragon, pet and the rest, kept by team and turn, into a list of
 * rounds. Turns without a dragon are skipped, so a round's number can be lower than its turn's,
 * and GetTurnByRound finds the way back. InitInfoDragon uses maxTeam as the number of the next
 * round, and making a round raises it.
 */
#include "modes/worldscore/InfoDragonWS.h"

#include "foundation/save/PlayerDataManager.h"

namespace pyre {
namespace {

constexpr int kNone = -1;

bool HoldsDragon(int turn) {
  for (int team = 0; team < kTeamsWS; ++team) {
    if (PlayerDataManager::GetDragonChosenWS(team, turn) != kNone) return true;
  }
  return false;
}

}  // namespace

void InfoDragonWS::InitInfoDragon() {
  for (int turn = 0; turn < kTurnsWS; ++turn) {
    // Read before the team loop, because GetListInfoDragon raises maxTeam when it makes the round.
    // Read inside, it would put the turn's second dragon into the next round.
    const int round = maxTeam;
    for (int team = 0; team < kTeamsWS; ++team) {
      const int dragon = PlayerDataManager::GetDragonChosenWS(team, turn);
      if (dragon == kNone) continue;
      ElementInfoDragonWS& entry = GetListInfoDragon(round)[team].emplace();
      entry.index = team;
      entry.typeDragon = static_cast<TypeDragon>(dragon);
      entry.typePet = static_cast<TypePet>(PlayerDataManager::GetPetChosenWS(team, turn));
      entry.typeRS = static_cast<TypeSS>(PlayerDataManager::GetRSChosenWS(team, turn));
    }
  }
}

const std::optional<TeamWS>& InfoDragonWS::RoundOf(int round) const { return RoundIn(*this, round); }

TeamWS& InfoDragonWS::GetListInfoDragon(int round) {
  std::optional<TeamWS>& teams = RoundIn(*this, round);
  if (!teams) {
    teams.emplace();
    ++maxTeam;
  }
  return *teams;
}

const TeamWS& InfoDragonWS::InfoDragon(int round) {
  // A round outside 0 to 2 reads as round 0. A round not yet there is made and counted; RoundOf
  // looks without making one.
  const TeamWS& teams = GetListInfoDragon(round >= 0 && round <= 2 ? round : 0);
  listIndex.clear();
  for (int team = 0; team < kTeamsWS; ++team) {
    if (teams[team]) listIndex.push_back(team);
  }
  return teams;
}

int GetTurnByRound(int round) {
  if (round >= 2) return 2;
  int seen = 0;
  for (int turn = 0; turn < kTurnsWS; ++turn) {
    // The count rises only for turns that hold a dragon. With turns 0 and 2 filled, round 1 passes
    // turn 0 and gives turn 2.
    if (HoldsDragon(turn) && seen++ == round) return turn;
  }
  return round == 0 ? 0 : 2;
}

}  // namespace pyre
