#pragma once

#include "combat/IHealth.h"
#include "combat/enemy/EnemyController.h"
#include "foundation/ids/UnitIds.h"
#include "foundation/managers/Singleton.h"

// The damage test: one dragon, at a level and star of the developer's choosing, fires at a box for a while, and the
// box adds up what it took. `pyrelune-dev damage` runs it in an empty battle.
namespace pyre {

class Button;
class PoolController;
class ShipController;
class Text;

class TestShip_SceneController final : public Singleton<TestShip_SceneController> {
 public:
  void Bind(Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;

  /// The box's total, as it changes.
  void ShowDamage(float total);
  bool IsMeasuring() const { return isMoveStartDone; }
  float Timer() const { return timer; }
  ShipController* Dragon() const { return shipController; }

  TypeDragon typeDragon = TypeDragon::Dragon01;
  int levelShip = 1;
  int rankShip = 1;
  /// Seconds to measure.
  float timeBreak = 10;

 private:
  void SpawnBox();
  void SpawnShip();
  /// Saves the test's level and star as those of its dragon.
  void OnClickSetRank();

  Ref<Text> txtTakedDmg;
  Ref<Text> txtTimer;
  Ref<Button> btnSetRank;  ///< May be absent.
  Ref<PoolController> poolController;
  Ref<ShipController> shipController;
  bool isMoveStartDone = false;
  float timer = 0;
  float takedDmg = 0;
};

/// The target, which never dies and shows the damage of each hit.
class TestShip_EnemyBox final : public EnemyController {
 public:
  void OnStart() override { takedDmg = 0; }
  void HP(float damage) override;

  float takedDmg = 0;
};

/// A target that writes its damage a second, every six seconds, to test.txt in the data folder.
class TestDMGPlayer final : public Behaviour, public IHealth {
 public:
  void OnCreate() override;
  void OnFrame() override;
  void HP(float damage) override { dmg += damage; }
  TypeEffectExploision GetTypeBulletImpact() override;
  /// Logs the whole file.
  static void ReadString();

 private:
  float timeActive = 0;
  float dmg = 0;
  float timePrint = 0;
  float dmgCurrent = 0;
  float timeCurrent = 0;
};

/// Logs the moment at which a test of bullets began: seven in the morning on the 21st of this month.
class TestBullet final : public Behaviour {
 public:
  void OnStart() override;
};

}  // namespace pyre
