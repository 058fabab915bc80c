#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Template.h"
#include "player/runes/RuneDamage.h"

namespace pyre {

class EnemyController;
class SSController;

/// The sound of each stone's skill, by its place in the sound manager's list.
enum class RuneSound { Volley, Twins, Thunder, Ward, FireBeam, RisingBeam };
void PlayRuneSound(RuneSound sound);

/// Tempest's lightning dragon. It crosses the field in the skill's time, striking all in sight, and outlives its stone.
class DragonSS03 final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnFrame() override;

  void Init(const SSController& ss);
  /// The targets of its last strike.
  const std::vector<Ref<EnemyController>>& GetListEnemyLightingAttack() const { return listEnemyLightingAttack; }

 private:
  void Strike();
  void StrikeAt(EnemyController& target) const;

  Template bolt;
  /// Where its bolts start.
  Ref<Node> head;
  float atk = 0;
  float timeShoot = 0;
  float speedMove = 0;
  float tmpTime = 0;
  std::vector<Ref<EnemyController>> listEnemyLightingAttack;
};

/// A shield that hurts each enemy as it comes to touch it.
class RuneShield : public Behaviour {
 public:
  void OnContactEnter(Collider& other) override { Smite(other, atk); }
  /// Hides it, too.
  void Init(const SSController& rs);

 protected:
  float atk = 0;
};

/// Warden's guardian. It holds the place where it was called, and flies off the top at the end.
class DragonShield final : public RuneShield {
 public:
  void Bind(Fields& fields) override;

  void ActiveDragon(Vec2 position);
  void FinishedSkill();

 private:
  Ref<Node> objShield;
  Tween flight;
};

/// Starburst's shield, which rides on the dragon and bursts at the end.
class SS09Shield final : public RuneShield {
 public:
  void ActiveDragon();
  void FinishedSkill();

 private:
  bool isExploision = false;
};

/// Geyser's surge. It rises through the whole field, hurting what lies between its two markers, and outlives its stone.
class BulletSS06 final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnFrame() override;

  void Init(const SSController& ss);

 private:
  static constexpr float timeAttack = 0.02f;

  void Drench();

  std::vector<Ref<Node>> listObjCircle;
  float radiusCollision = 0.2f;
  /// The damage of one tick.
  float atk = 0;
  float speed = 0;
  BeamTicker ticker;
};

}  // namespace pyre
