#pragma once

#include <vector>

#include "engine/data/Fields.h"
#include "foundation/ids/BattleIds.h"
#include "foundation/ids/TypeEnemy.h"
#include "foundation/ids/UnitIds.h"
#include "foundation/rules/BorrowedDragon.h"

namespace pyre {

class Node;
class SkornBackground;
class Template;
struct Sprite;

PYRE_ENUM(TypeReasonGameOver, NONE = -1, DIE, NOT_DESTROY_TARGET_ENEMY);
PYRE_ENUM(TypeFxEnvironment, None, Rain, Light);
PYRE_ENUM(VyEggColor, GREEN, BLUE, GOLD, PURPLE);

/// A list of numbers that remote configuration gives as {"config":[...]}.
struct InfoBaseHpPathEnemy {
  std::vector<float> config;
};

/// The counters and flags of one battle.
struct IngameData : BorrowedDragon {
  void Bind(Fields& fields);
  void Init();
  void InitBaseHpPathEnemy();
  void InitModePvp();

  /// Ends the loan of a borrowed dragon.
  void ResetDragonItem();
  /// Draws the next dragon to lend. The player's own, `currentId`, comes rarely, and likelier the longer it has not.
  int GetIdItemDragon(int currentId);
  /// Puts a dragon that was not picked up back in the bag.
  void AddIdItemDragon(int id) { listIdItemDragon.push_back(id); }
  void InitDragonInEgg();
  /// Draws from a bag of colours that never repeats the last one, even from an earlier battle.
  VyEggColor GetRandomVyEggColor();

  static Template GetAircraft(TypeDragon type);
  static Template GetMonster(TypeEnemy type);
  static Template GetPet(TypePet type);
  static Template GetSS(TypeSS type);
  static Template GetSkillActive(TypeSkillActiveDragon type);
  static Template GetLighting();
  static Template GetLightingSS03();
  static Template GetSoundIngame(TypeSoundIngame type);
  static Template GetEffect(TypeEffectExploision type);
  static Template GetBG(int idZone);
  static Template GetCloudIngame(TypeMap typeMap);
  /// Every zone opens with the same clouds.
  static Template GetCloudStartGame();
  static Template GetObjFxEnvironment(TypeFxEnvironment type);
  /// These two make an instance under `parent`; `None` makes nothing.
  static SkornBackground* InitBgInGame(TypeMap typeMap, Node* parent);
  static Node* GetFxEnvironment(TypeFxEnvironment type, Node* parent);

  /// The segments of an HP bar take these in turn.
  std::vector<const Sprite*> spriteHpBar;
  /// Multiplies enemy HP, by difficulty.
  std::vector<float> levelDifficultyHpBonus;
  bool IsConfigNewHp = true;
  pyre::InfoBaseHpPathEnemy InfoBaseHpPathEnemy;
  pyre::InfoBaseHpPathEnemy InfoMinPercentHpBonus2;
  float MaxPercentIncreaseHp = 0;
  float MinPercentIncreaseHp = 0;
  /// Multiplies the speed of enemies, of scrolling and of the wave clock.
  float RatioSpeedBonusLvl = 1;

  int numEnemy = 0;
  int numEnemyDie = 0;
  int TotalEnemy = 0;
  int percentCompleted = 0;
  int numberCoinCollect = 0;
  int NumberFeather = 0;
  /// The feathers of this battle that are in the player's store already.
  int TmpNumberFeather = 0;
  int score = 0;
  int scoreBot = 0;
  /// Pickups fly to the dragon from within this squared distance.
  float distanceMaxItem = 0;

  TypeReasonGameOver typeReasonGameover = TypeReasonGameOver::DIE;
  bool IsNoBack = false;
  int CurrentSlotFighting = 0;
  /// Revive offers made, and dragons brought back.
  int numberBackup = 0;
  int NumberResqawn = 0;
  /// The next dragon comes from a revive, not from the next team slot.
  bool IsRevival = false;
  bool IsChangeDragonEndless = false;

  std::vector<int> listIdItemDragon;
  int NumberItemDragon = 0;
  /// The wave time of the last borrowed dragon's drop.
  float TimeSpawnItemDragon = 0;
  bool IsActiveDragonItem = false;
  /// The health that a borrowed dragon starts with, and that the own one returns with.
  float CurrentHpDragonItem = 0;
  float TimeDragonItemLive = 0;
  std::vector<VyEggColor> listEggColor;

  /// Seconds left in a match.
  float timeFinishPVP = 0;
  float timeUpdateUiPvP = 0;
  /// The clock has stopped.
  bool isFinishedPvP = false;
  /// The match is over for this player.
  bool isTimeupPVP = false;
  bool isChangeLvlPvp = false;
  int NumberLosePvp = 0;
  int NumberWinPvp = 0;
  int PercentBotPvpDie = 0;
  int LvlHpBonusPvp = 0;
};

}  // namespace pyre
