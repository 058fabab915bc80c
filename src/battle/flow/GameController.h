#pragma once

#include <vector>

#include "battle/flow/FSMController.h"
#include "battle/flow/IngameData.h"
#include "battle/flow/MatchClock.h"
#include "foundation/ids/GameIds.h"
#include "foundation/managers/Singleton.h"

namespace pyre {

class DragonSupport;
class EnemyController;
class ItemController;
class LevelController;
class MapController;
class PlayerInput;
class PoolController;
class ShipController;
class SpriteRenderer;
class UiIngameController;
class UiMainInGame;

/// One battle: it builds it, runs its state machine, keeps the list of enemies and decides the result.
class GameController final : public Singleton<GameController> {
 public:
  /// Where a dragon waits below the field before it flies in.
  static constexpr Vec2 kDragonEntry{0, -8};

  void Bind(Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnApplicationPause(bool paused) override;

  static GameMode Mode();
  /// From now on, while a battle's scene is prepared behind its loading bar, has what the battle makes first rehearsed,
  /// so that its art is read by the time the battle begins.
  static void ForeseeEachBattle();
  /// A battle that only shows off a unit that the player does not own.
  static bool IsTryNow();
  UiMainInGame& Hud() const;
  void InitPlayerInput();

  void SpawnPlayer(TypeDragon type, Vec2 position, bool isResetBtnSkill);
  int GetCurrentSlot(TypeDragon type) const;
  /// The next team slot that holds a dragon, or -1.
  int GetSlotNext() const;
  /// The dragon in play has fallen: a second later the next one, the revive offer or the defeat follows.
  void OnDragonDied();

  /// Takes an enemy from its pool. The caller sets it up and adds it to `listEnemy`.
  EnemyController* SpawnEnemy(TypeEnemy type, Vec2 position);
  /// With `isDisable` the enemy goes back to its pool; without, a wreck stays. Either may end the level.
  void RemoveEnemy(EnemyController* enemy, bool isDisable);
  void UpdateEnemy();
  void OnFixedUpdateEnemy();
  /// Kills, or hurts, the enemies that are alive on the screen.
  void ExploseAllEnemy();
  void ExploseAllEnemyByAtk(float atk);

  /// Ends the level if its last wave is out and no enemy lives. While the dragon is down that waits for the next one.
  void JudgeLevel();
  /// Decides the level's result, once.
  void EndGame();
  /// Each schedules a change of state, in place of any that is still pending.
  void IEGameOver(float timeWait) { ChangeStateAfter(timeWait, GameState::GameOver); }
  void SetBeforShowWin(float timeDelay) { ChangeStateAfter(timeDelay, GameState::PreGameOver); }
  void ChangeStateAfter(float seconds, GameState state);
  void DropPendingState() { pendingState.Stop(); }
  /// Switches off the pause button, the skills and the back key for the end of a battle.
  void LockControls();
  /// Adds the feathers picked up since the last call to the player's store.
  void SetNumberFeather();

  /// Moves on to the profile's selected level without leaving the scene.
  void InitEndlessMode();
  void ResetSpeedup();

  FSMController FsmController;
  IngameData data;
  MatchClock matchClock;
  const LevelController* levelController = nullptr;
  Ref<PoolController> poolController;
  Ref<MapController> mapController;
  Ref<ItemController> itemController;
  Ref<UiIngameController> uiIngame;
  Ref<PlayerInput> playerInput;

  /// The dragon in play, which may be a borrowed one, and the type and team slot of the player's own.
  Ref<ShipController> shipController;
  TypeDragon typeDragon = TypeDragon::Dragon01;
  int CurrentSlot = 0;
  Ref<DragonSupport> dragonSupport;
  /// The enemies in the battle, wrecks included.
  std::vector<Ref<EnemyController>> listEnemy;

  TypeControl typeControl = TypeControl::SWIPE;
  /// The state is `InGame`.
  bool isActionIngame = false;
  bool isVictory = false;
  /// The level's result is decided; the dragon takes no more damage.
  bool IsEndGameLevel = false;

 private:
  void InitSpeedup();
  void InitPvp();
  void InitPlayerSide();
  void SpawnPlayerCampaign();
  void SpawnPlayerEndlessMode();
  void SpawnMainDragon();
  /// Gives up and returns to the lobby when the level has no layout.
  bool InitLevel();

  void BackAndroid();
  void CheckDragonItemLive();
  void CheckSpeedupCampaign();
  std::vector<Ref<EnemyController>> LivingEnemiesOnScreen() const;

  void CloseLevel();
  void EndGameCampaingMode();
  void EndGameEndlessMode();
  void EndGameBossMode();
  void Win();
  Routine ChangeStateLater(float seconds, GameState state);
  Routine IEDisableUiSelectSkill();

  Ref<SpriteRenderer> bgShadow;
  RoutineHandle pendingState;
  bool isInitInput = false;
  bool IsHaveSpeedup = false;
  bool isDoneSpeedup = false;
  float time = 0;
  float timeSpeedup = 60;
};

/// The running battle. Throws outside one; `GameController::Existing()` tells whether there is one.
inline GameController& Battle() { return *GameController::Existing(); }

/// For tools and tests: a layout that the next battles play in place of the selected level's.
struct LevelOverride {
  const LevelController* layout = nullptr;
};

}  // namespace pyre
