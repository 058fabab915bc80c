#pragma once

#include <string>
#include <vector>

#include "combat/enemy/EnemyMultiPart.h"
#include "engine/motion/Tween.h"

namespace pyre {

class Animator;
class GunTopFollow;
class LazeFireSpider;
class LineRenderer;
class MultiBulletController;
class Skeleton;
class SkornLinearShot;
class TweenAnimation;

namespace Boss5 {

class GunCenterSpiral;
class GunFollowCenter;
class GunLaze;

/// The weapon slots of its record.
PYRE_ENUM(TypeGun, Gun_Six, Gun_Fire_1, Gun_Center_Follow, Gun_Spiral, Gun_Left_Right_Follow, Gun_Fire_2);

/// The web queen: a frame of guns hung with a web, in which a great spider walks about. The bottom guns and a fire
/// spider on its silk fight first, then the spider's head, then the monster on its back, then the top spiders and a
/// second fire spider; the last part opens once it is alone. Its phases are states of a second animator, `aniFsm`
/// (Boss5Phases.cpp); its body's animator shows the spider.
class Boss5Controller final : public EnemyMultiPartAI {
 public:
  static constexpr int kLeastParts = 13;
  static constexpr int kSpiralPart = 10;
  static constexpr int kLastPart = 12;

  void Bind(Fields& fields) override;
  void Check(Fields& fields) override;
  void InitInfor(const InfoWave* wave) override;
  /// The wreck stays where it died, and the ground scrolls again.
  void RemoveEnemyToPool() override;
  void UpdateListPart(PartEnemy* part) override;

  /// Three bottom salvos, a second apart.
  Routine IEGunBottomShoot();
  /// One random living top gun fires.
  void GunsTopShoot();
  void MoveToCenterBigSpider(float time, Action moveCompleted);
  void MoveRandomBigSpider(Action moveCompleted, float timeDelay);
  void StopTweenMoveRandom();
  void SetAniBodyIdle();
  /// The spider's animator.
  Animator& Body() const;
  PartEnemy& PartAt(int index) const { return *listParts.at(index); }
  Node& BigSpider() const;

  Ref<Animator> aniFsm;
  std::vector<Ref<PartEnemy>> listPartGunsBottom_1;
  std::vector<Ref<PartEnemy>> listPartGunsBottom_2;
  std::vector<Ref<PartEnemy>> listPartGunsBottom_3;
  int indexGunBottom = 1;
  Ref<GunLaze> gunLaze;
  Ref<GunLaze> gunLaze_2;
  Ref<GunFollowCenter> gunCenter;
  std::vector<Ref<PartEnemy>> listPartGunsTop;
  std::vector<Ref<GunTopFollow>> ListSpiderTop;
  int numberPartGunPhase_1 = 7;
  Tween tweenMoveRandom;
  std::vector<Ref<Node>> listTransPoints;
  std::vector<Ref<Node>> listTmpPoints;

 private:
  void GunBottomShoot();
  void SetAniBodyMoveDown();
  void SetAniBodyMoveBack();
  void SetWalk(bool isDown);
  bool IsBottomGun(const PartEnemy* part);

  /// The groups as the template lists them, for each life.
  std::vector<Ref<PartEnemy>> groups[3];
  std::vector<Ref<PartEnemy>> topGuns;
  Ref<Node> bigSpider;
  Ref<Node> objSpiderWeb;
  Ref<Node> objSpiderWebDie;
  Ref<Node> objExplodingBig;
  bool isWrecked = false;
};

/// The monster on the spider's back: asked every frame of its phase, it fires a spiral every 3 s, by turns of its two
/// waves, and can be hit from its first.
class GunCenterSpiral final : public PartEnemy {
 public:
  void InitInfor(const InfoWave* wave) override;
  void Shoot() override {}
  void Die() override;
  void PartDoShoot() override;

  bool isActiveBox = false;
  int index = 1;
  float tmp = 3;

 private:
  Ref<MultiBulletController> _bulletController;
};

/// The spider's head: it turns toward the dragon and, asked, fires four volleys of straight streams along its facing.
class GunFollowCenter final : public PartEnemy {
 public:
  void Bind(Fields& fields) override;
  void InitInfor(const InfoWave* wave) override;
  void InitPartEnemy(EnemyController* owner) override;
  void UpdateEnemy() override;
  void Shoot() override {}
  void DoMove() { isRotate = true; }
  void Die() override;
  void PartDoShoot() override;

  float rotateSpeed = 5;
  bool isActiveBox = false;
  bool isRotate = false;

 private:
  Routine Attack();

  std::vector<Ref<SkornLinearShot>> listwaveShoot;
  Ref<MultiBulletController> _multiBullet;
  RoutineHandle IEAttack;
  Ref<Boss5Controller> boss;
};

/// A fire spider that lowers itself on its silk from the frame and breathes fire; dead, it climbs back up.
class GunLaze final : public PartEnemy {
 public:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void InitInfor(const InfoWave* wave) override;
  void Die() override;
  void UpdateEnemy() override;
  void PartDoShoot() override;
  void DoMoveStart();
  /// From the clip's events: once it is dead, the climb back to the web.
  void EventSetAniWhenDie();

  Vec2 posStart{};
  float offsetY = 6;
  std::string ANI_IDLE = "idle";
  std::string ANI_MOVE = "move";
  std::string ANI_MOVE_BACK = "move-back";
  std::string ANI_ATTACK = "attack";
  int indexLoop = 0;

 private:
  void Play(const std::string& name) const;
  Routine Breathe();

  Ref<Node> parent;
  Ref<TweenAnimation> hanging;
  Ref<LineRenderer> lineSpiderSilk;
  Ref<Skeleton> SkeletonAnimation;
  Ref<Node> fire;
  Ref<LazeFireSpider> laze;
  RoutineHandle IEAttack;
  /// Where the holder hangs from the frame, in its parent's space.
  Vec2 anchor{};
};

}  // namespace Boss5
}  // namespace pyre
