#pragma once

#include <string>

#include "foundation/Hooks.h"
#include "foundation/ids/GameIds.h"
#include "foundation/ids/UnitIds.h"

// What a battle asks of the game modes, which stand above it. Each is reached as `Hooks<EndlessHooks>()`.
namespace pyre {

/// The endless run, its egg panel and its level label.
struct EndlessHooks {
  virtual ~EndlessHooks() = default;

  /// Draws the next level from the run's bag.
  virtual int GetLevel() { return 1; }
  virtual void ResetCountDownEgg() {}
  virtual void CountDownTimeAddEgg() {}
  virtual void InitEggPanel() {}
  virtual void AddEgg(int /*amount*/) {}
  virtual void ShowLevelInfo(int /*level*/, int /*star*/) {}

  TypeDragon CurrentIdDragon = TypeDragon::Dragon01;
  /// Enemy bullets hurt more by this fraction.
  float RatioBonusAtk = 0;
  /// How far the run has come, from 1.
  int IndexLevel = 1;
  int AmountEgg = 0;
};

/// The world-score run, its team of dragons and its HUD.
struct WorldScoreHooks {
  virtual ~WorldScoreHooks() = default;

  virtual void InitStartWorldScore() {}
  virtual void GetLevel() {}
  virtual void InitTransfer() {}
  virtual void InitDragonWS() {}
  virtual void InitStartDragonPrestartGame() {}
  virtual void UpdatePetPrestartGame() {}
  virtual void DragonLanding(float /*timeWait*/, float /*timeLanding*/) {}
  virtual void InitStartDragonIngame() {}
  virtual void UpdateDragon() {}
  virtual void EndGameWS() {}
  virtual void PreGameOVerWS() {}
  virtual void GameOverWS() {}
  /// The level by which this round's enemies scale their HP.
  virtual int RoundHpLevel() const { return 1; }
  /// The companions of the dragon at that place of the team, in this round.
  virtual TypePet TeamPet(int /*indexWS*/) const { return TypePet::None; }
  virtual TypeSS TeamRuneStone(int /*indexWS*/) const { return TypeSS::None; }

  virtual void InitInfo() {}
  virtual void ActiveCanvas(bool /*isActive*/) {}
  virtual void NextRound(int /*round*/) {}
  virtual void UpdateScore() {}
  /// A team dragon's health has changed, and it has died.
  virtual void UpdateUp(int /*indexWS*/, float /*ratio*/) {}
  virtual void ChangeTapRandom(int /*indexDie*/) {}

  int indexRound = 0;
};

/// A match: its room, its controller and its HUD.
struct PvpHooks {
  virtual ~PvpHooks() = default;

  virtual bool HasRoom() const { return false; }
  virtual bool CheckAllFailOrExitButMe() const { return false; }
  virtual bool IsOpponentBot() const { return false; }
  virtual int OwnLives() const { return 1; }
  virtual int LevelHpBonus() const { return 1; }
  /// Selects in the profile that level of the match, or its last.
  virtual void SelectMatchLevel(int /*index*/) {}
  virtual void SendPlayerLoadingDone() {}
  virtual void PvpOnAllEndGame() {}
  virtual void EndGame(int /*score*/) {}
  virtual void Fail() {}
  virtual void FailBot() {}

  virtual void InitPvpController() {}
  virtual void Back() {}
  virtual void onDisconnect() {}
  virtual void OnChangeNumberLife(int /*number*/) {}
  virtual void InitTranferLevel() {}
  virtual void TranferLevelChangePvp() {}

  virtual void InitHud() {}
  virtual void ActiveNotiWaiting(bool /*isActive*/) {}
  virtual void ActiveWarning() {}
  virtual void UpdateUiTime(const std::string& /*clock*/) {}
  virtual void UpdateUiTimeWarning(int /*seconds*/) {}
  virtual void RunAniWarningTimeUp() {}
};

/// The rotating event whose feathers enemies drop.
struct FeatherEventHooks {
  virtual ~FeatherEventHooks() = default;

  virtual bool IsEnoughCondition() const { return false; }
  virtual int NumberFeatherEnemyNormal() const { return 0; }
  virtual int NumberFeatherBoss() const { return 0; }
};

}  // namespace pyre
