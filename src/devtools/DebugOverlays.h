#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

// Live figures under a dragon, a pet, an enemy or a hit, for measuring. `pyrelune-dev play --overlays` shows them; no
// path of the game does.
namespace pyre {

class EnemyController;
class PetController;
class ShipController;
class WorldText;

/// A line of figures 1.5 units under its owner.
class StatLabel : public Behaviour {
 protected:
  /// Makes the label once; `characterSize` is the height of a letter in units.
  void MakeLabel(float characterSize);
  void ShowInfo();

  Ref<Node> log;
  Ref<WorldText> txtLogs;
  std::string sbInfo;
};

class LogDragonController final : public StatLabel {
 public:
  void Init(ShipController& target);
  void OnFrame() override;

 private:
  Ref<ShipController> dragonController;
};

class LogPetController final : public StatLabel {
 public:
  void Init(PetController& target);
  void OnFrame() override;

 private:
  Ref<PetController> dragonController;
};

/// Holds an enemy's label, which shows nothing yet.
class LogEnemyController final : public StatLabel {
 public:
  void Init(EnemyController& target);
  /// Under the enemy, upright.
  Vec2 GetPos() const;

 private:
  Ref<EnemyController> enemyController;
};

/// The damage of one hit, shown for half a second where it landed.
class LogHitAtkEnemy final : public StatLabel {
 public:
  /// Spawns one from the battle's pool.
  static LogHitAtkEnemy* Spawn(float damage, Vec2 position);

  void Init(float damage);
  void OnFrame() override;

 private:
  float atk = 0;
  float tmp = 0;
};

/// Has `play --overlays` label the dragon and its pets.
void InstallDebugOverlays();

}  // namespace pyre
