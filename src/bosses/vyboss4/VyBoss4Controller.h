#pragma once

#include <initializer_list>
#include <string>

#include "combat/enemy/BossWeapons.h"
#include "combat/enemy/EnemyMultiPart.h"
#include "combat/enemy/PartPhases.h"

namespace pyre {

class Skeleton;

PYRE_ENUM(StatusVyBoss4, APPEAR1, ATTACK1, APPEAR2, ATTACK2, ATTACK3);

/// The geode hydra, a beast of the crystal hollow with a geode on each shoulder, a horn and two necks. It glides in
/// low and rests with its left flank in the field, then its right, and last of all rises to the top with its right head
/// alone; each rest opens a geode's crust and then the guns about it. Its phases are the states of its animator; its
/// skeleton plays the body on track 0 and the two geodes on tracks 1 and 2. Beaten, it sinks away.
class VyBoss4Controller final : public ArmouredBody<EnemyMultiPartAI> {
 public:
  static constexpr int kParts = 13;

  void Bind(Fields& fields) override;
  void Check(Fields& fields) override;
  void InitInfor(const InfoWave* wave) override;
  void Move() override;
  /// While one flank is in the field its body lies off it: it is on the screen while any living part is.
  bool IsEnemyInScreen() const override;
  void Die() override;
  void UpdateListPart(PartEnemy* part) override;

  void SetAnimation(int layer, const std::string& name, bool loop) const;
  void AnimStoneLeftDie() const;
  void AnimStoneRightDie() const;

  /// The phases' moves, each ending in what it opens.
  Routine FirstAppearance();
  Routine SecondAppearance();
  Routine RiseForTheLast();
  void ActivePhase1();
  void ActivePhase2();

  PhaseLadder<StatusVyBoss4> statusBoss4{{
      {.parts = {0}, .trigger = "Attack1_Trigger"},
      {.parts = {2, 3, 4, 5, 6}, .trigger = "Appear2_Trigger"},
      {.parts = {1}, .trigger = "Attack2_Trigger"},
      {.parts = {7, 8, 9, 10, 11}, .trigger = "Attack3_Trigger"},
      {.parts = {12}, .trigger = ""},
  }};

 private:
  static constexpr float kSinkPace = 1.5f;

  void OnEnterScreen() override;
  void ActiveGunBoxLeft();
  void ActiveGunBoxRight();
  void ActivePhase3();
  /// Where it rests with one flank in the field: as far out as `kRestX`, but no further than keeps each of these parts
  /// inside the field's edge on that side.
  float RestX(float side, std::initializer_list<int> parts) const;

  Ref<Node> sound;
  Ref<Animator> animatorBoss;
  Ref<Skeleton> skeletonAnimation;
  bool isEnemyInScreen = false;
};

}  // namespace pyre
