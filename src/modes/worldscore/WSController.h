#pragma once

#include <array>
#include <optional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Timers.h"
#include "modes/worldscore/InfoDragonWS.h"
#include "net/messages/WorldScore.h"

namespace pyre {

class ShipController;

/// What a run keeps for its end screen: the board around the player, once the battle's request has brought it.
struct DataIngameWS {
  std::optional<net::InfoRankingIngameWS> infoRankingWS;
};

/// A world-score run inside the battle: up to three rounds, each a campaign level flown by the teams of one turn. The
/// player steers one dragon; its teammates fly and fire by themselves. Losing a round's team ends only that round.
class WSController final : public Behaviour {
 public:
  /// Where team p waits below the field, and where it hovers before landing.
  static constexpr std::array<Vec2, kTeamsWS> kStartPoints{Vec2{0, -8}, Vec2{-5.4f, -9}, Vec2{5.4f, -9}};
  static constexpr std::array<Vec2, kTeamsWS> kEntryPoints{Vec2{0, -1}, Vec2{-2.4f, -2}, Vec2{2.4f, -2}};

  /// The run of the battle, or null.
  static WSController* InBattle();

  void InitStartWorldScore();
  /// Selects the current round's level, at the easy difficulty.
  void GetLevel();
  void InitInfoDragon();
  void InitDragonWS();
  void SpawnDragon(const TeamWS& team);

  void InitStartDragonPrestartGame();
  void UpdatePetPrestartGame() {}
  void DragonLanding(float timeWait, float timeLanding);
  void InitStartDragonIngame();
  void UpdateDragon();

  /// The player chose another tab.
  void ChangeDragon(int slot);
  /// The steered dragon died, and the HUD picked another.
  void ChangeDragonRadom(int slot);

  /// The level is cleared, or the round's last dragon is down: once a round.
  void EndGameWS();
  void PreGameOVerWS();
  void InitTransfer();
  void GameOverWS();
  /// Lets the living dragons fly off; whether any slot holds a dragon.
  bool IsNextRound();
  void OnDestroy() override { WaitChange.Dispose(); }

  int Round() const;
  /// The companion of a team of the current round, without touching the list of the living.
  TypePet TeamPet(int team) const;
  TypeSS TeamRuneStone(int team) const;

  DataIngameWS data;
  /// One per place on the field; empty where the round's team has none.
  std::array<Ref<ShipController>, kTeamsWS> listDragon;
  InfoDragonWS infoDragonWS;
  TimerHandle WaitChange;

 private:
  void TakeOver(int slot);
  std::optional<ElementInfoDragonWS> EntryOf(int team) const;
  bool AnyAlive() const;
  void StopTweens() const;
  void HideControls() const;
  Routine ClearRound();
  Routine FinishRun();
  template <class Step>
  void EachPresent(Step step) const;
};

}  // namespace pyre
