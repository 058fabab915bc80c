#pragma once

#include <vector>

#include "bosses/boss2/Boss2Parts.h"
#include "combat/enemy/EnemyMultiPart.h"

namespace pyre::Boss2 {

/// The layers of its animator that code weighs in: a gun unfolded, a wing broken.
enum LayersAnimatorBoss2 {
  Gun_Top_L_1 = 5,
  Gun_Top_L_2 = 6,
  Gun_Top_R_1 = 7,
  Gun_Top_R_2 = 8,
  Gun_Bottom_L_1 = 9,
  Gun_Bottom_L_2 = 10,
  Gun_Bottom_R_1 = 11,
  Gun_Bottom_R_2 = 12,
  Wing_Top_L = 19,
  Wing_Top_R = 20,
  Wing_Bottom_L = 21,
  Wing_Bottom_R = 22,
};

/// The winged dreadnought. Its phases are states of its animator (Boss2Phases.cpp), which order its volleys: four
/// guns on its upper wings and four under its lower ones, then four new upper guns and the miniboss in its breast,
/// with a tail gun throughout. Its body is never hurt: it falls once all but one of its parts are gone.
class Boss2Controller final : public EnemyMultiPartAI {
 public:
  static constexpr int totalGunPhase_1 = 8;
  static constexpr int totalGunPhase_2 = 5;

  void Bind(Fields& fields) override;
  void Check(Fields& fields) override;
  void InitInfor(const InfoWave* wave) override;
  void Die() override;
  void ForceDie() override;
  /// Its body only stops the dragon's shots.
  void HP(float) override {}
  void UpdateListPart(PartEnemy* part) override;
  /// Only its parts: its body stops shots without taking harm.
  std::vector<EnemyController*> GetListEnemyCanAttack() override;

  /// Above the middle of the top edge, small, with its roar.
  void SetupStartMove();
  void ShootGunPhase1_1();
  void ShootGunPhase1_2();
  void ShootGunPhase2_1();
  void ShootGunPhase2_2();
  void SetOverrideInitBlackColor1();
  /// The parts still to be destroyed before it falls.
  int CountGuns() const { return countGuns() - 1; }
  /// From its animator's attack clip.
  void ShootLaze();
  /// The gun that its hover fires.
  PartGunBoss2* GunTail() const;

  std::vector<Ref<PartGunBoss2>> GroupGunPhase1_1;
  std::vector<Ref<PartGunBoss2>> GroupGunPhase1_3;
  std::vector<Ref<PartGunBoss2_Bottom>> GroupGunPhase2;
  std::vector<Ref<PartGunBoss2>> GroupGunPhase2_1;
  bool isAppearGunTopL = false;
  bool isAppearGunTopR = false;
  bool isAppearGunBottomR = false;
  bool isAppearGunBottomL = false;
  float timeDelayShoot = 0;
  float timeDelayShootBottom = 0;
  bool isShootFirtPhase2L = false;
  bool isShootFirtPhase2R = false;
  int numberGunDieBottomLeft = 0;
  int numberGunDieBottomRight = 0;
  Ref<Node> TransHeadMiniboss;

 private:
  static constexpr float kUnfoldSeconds = 1.5f;

  void SetAnimationWingTopLeft(const std::vector<Ref<PartGunBoss2>>& list);
  void SetAnimationWingTopRight(const std::vector<Ref<PartGunBoss2>>& list);
  /// A top wing that fires: unfolds the first time, strikes afterwards.
  void SetAnimationWingTop(const std::vector<Ref<PartGunBoss2>>& list, bool isLeft);
  void SetAnimationWingTopLeft(const PartGunBoss2& gun);
  void SetAnimationWingTopRight(const PartGunBoss2& gun);
  void SetAnimationWingBottomLeft(const PartGunBoss2& gun);
  void SetAnimationWingBottomRight(const PartGunBoss2& gun);
  void Unfold(const char* attack, const char* appear, bool& isAppeared, std::initializer_list<int> layers,
              float& delay);
  Routine VolleyPhase1_1();
  Routine VolleyPhase1_2(Ref<PartGunBoss2_Bottom> gun);
  bool isFallen = false;

  Ref<Node> fxExplosion;
  Color spineInitColor = Color::Black();
  Ref<Node> fxExpFall;
};

}  // namespace pyre::Boss2
