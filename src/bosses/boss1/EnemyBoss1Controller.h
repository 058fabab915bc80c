#pragma once

#include <vector>

#include "bosses/boss1/Boss1Part.h"
#include "combat/enemy/EnemyBossAI.h"

namespace pyre {

class Boss1CreepController;
class SpriteRenderer;
struct EnemyDataBoss1;

/// The Brood Queen. First her arms, mandibles, head and wings fight; once they are gone she comes to the middle of
/// the field, and the monster in her shell and her eggs take over. The phases are in Boss1Phases.cpp.
class EnemyBoss1Controller final : public EnemyBossAI {
 public:
  /// The states of her machine.
  enum EAttackAction { None = -1, AppearPhase_1, AppearPhase_2, AttackPhase_1, AttackPhase_2, PreAttack_1 };

  static constexpr int kArmPairs = 3;
  static constexpr int kEggCount = 8;
  /// The layer of the monster's animator that is off while it sleeps.
  static constexpr int kAwakeLayer = 1;

  void Bind(Fields& fields) override;
  void Check(Fields& fields) override;
  void InitInfor(const InfoWave* wave) override;
  void Move() override;
  void UpdateListPart(PartEnemy* part) override;
  void Die() override;
  /// She stays as a wreck, and is pooled only when that has sunk out of the picture.
  void RemoveEnemyToPool() override;
  void CheckEnemyReachOutBottomBoundary() override {}

  /// The clip events of the part at that place of `listParts`; any other number is ignored.
  void Handle_Arm_AttackEvent(int partIndex);
  void HandleEvent_Arm_AttackEnd(int partIndex);

  void InitPartHealthBar(int phase);
  void UpdatePartHealthBar();
  /// Her colours in the first and in the second half.
  void SetOverrideInitBlackColor1() { Recolour(spineInitColor1, imgInitColor1); }
  void SetOverrideInitBlackColor2() { Recolour(spineInitColor2, imgInitColor2); }

  void SetupAppear1Done() { FSM_ChangeState(PreAttack_1); }
  void SetupPreAttack1Done() { FSM_ChangeState(AttackPhase_1); }
  void SetupAppear2Done() { FSM_ChangeState(AttackPhase_2); }

  const EnemyDataBoss1* boss1data = nullptr;
  std::vector<Ref<Boss1ArmPart>> armParts;
  std::vector<Ref<Boss1TeethPart>> teethParts;
  Ref<Boss1HeadPart> headPart;
  std::vector<Ref<Boss1WingPart>> wingParts;
  Ref<Boss1MonsterPart> monsterPart;
  std::vector<Ref<Boss1EggPart>> eggParts;
  Ref<Boss1EggHiddenPart> eggHiddenPart;
  std::vector<Ref<Boss1CreepController>> listCreeps;

 private:
  static bool IsSecondHalf(int phase) { return phase == AppearPhase_2 || phase == AttackPhase_2; }

  Boss1Part* PartAt(int partIndex) const;
  void RelayPartEvents();
  void Recolour(Color partsDark, Color bodyLight);
  float BroodHp() const;
  void ShowMonsterDeath() const;
  void JudgeFirstHalf();
  Routine BeginSecondHalf();
  void Sink();

  Ref<HealthBarManager> healthBarPart;
  Color spineInitColor1 = Color::Black();
  Color spineInitColor2 = Color::Black();
  Color imgInitColor1 = Color::White();
  Color imgInitColor2 = Color::White();
  std::vector<Ref<SpriteRenderer>> bodyImgs;
  Ref<Node> goSoundVoice;
  /// A second picture of the monster, which plays its death.
  Ref<Animator> monsterFakePart;
  float totalPartHp = 0;
  bool isScreamVoice = false;
};

}  // namespace pyre
