// The deep beasts' spore: a slow bullet that, while it flies, scatters fans at the dragon from itself.

#include "combat/bullets/EnemyBullet.h"
#include "combat/shots/Quarry.h"
#include "combat/shots/SkornUtil.h"
#include "combat/shots/patterns/NwayShots.h"
#include "combat/shots/patterns/WavingShots.h"

namespace pyre {
namespace {

PYRE_ENUM(TypeWaveGun2, SNAKE, NORMAL);

/// Fires its first fan `timeStart` seconds into its flight and one every `timePerShot` after, each centred 30 degrees
/// off the straight line to the dragon, so that a dragon that stays still is brushed and one that moves is not safe.
class BulletGun2VyTR1 final : public EnemyBullet {
 public:
  void Bind(Fields& fields) override {
    EnemyBullet::Bind(fields);
    fields.Optional("typeWaveGun2", typeWaveGun2);
    fields.Required("waveBulletSnake", waveBulletSnake);
    fields.Required("waveBulletNormal", waveBulletNormal);
    fields.Optional("timeStart", timeStart);
    fields.Optional("timePerShot", timePerShot);
  }

  void Init(Behaviour* character) override {
    EnemyBullet::Init(character);
    ChosenWave().Init(character, false);
    tmpTime = 0;
    isStartShot = false;
  }

  /// Its fans hurt as much as it does.
  void SetDamage(float atkDamage) override {
    EnemyBullet::SetDamage(atkDamage);
    ChosenWave().SetDamage(atkDamage);
  }

  void UpdateMove() override {
    tmpTime += Delta();
    if (!isStartShot) {
      if (tmpTime >= timeStart) {
        isStartShot = true;
        tmpTime = timePerShot;
      }
    } else if (tmpTime >= timePerShot) {
      tmpTime = 0;
      FireFan();
    }
    EnemyBullet::UpdateMove();
  }

 private:
  static constexpr float kFanOffset = 30;

  FanShot& ChosenWave() const {
    if (typeWaveGun2 == TypeWaveGun2::NORMAL) return *waveBulletNormal;
    return *waveBulletSnake;
  }

  void FireFan() {
    float angle = SkornUtil::GetAngleFromTwoPosition(Position(), Quarry::Position()) + kFanOffset;
    if (angle < 0) angle += 360;
    if (typeWaveGun2 == TypeWaveGun2::NORMAL) {
      waveBulletNormal->m_centerAngle = angle;
    } else {
      waveBulletSnake->m_centerAngle = angle;
    }
    ChosenWave().Shot();
  }

  TypeWaveGun2 typeWaveGun2 = TypeWaveGun2::SNAKE;
  Ref<SkornSinWaveBulletNwayShot> waveBulletSnake;
  Ref<SkornNwayShot> waveBulletNormal;
  float timeStart = 1;
  float timePerShot = 1;
  float tmpTime = 0;
  bool isStartShot = false;
};

/// Marks on the spore's template, which do nothing of their own.
class BulletGun2_1_VyTr1 final : public Behaviour {};
class WaveGun2VyTR1 final : public Behaviour {};

PYRE_BEHAVIOUR(BulletGun2VyTR1);
PYRE_BEHAVIOUR(BulletGun2_1_VyTr1);
PYRE_BEHAVIOUR(WaveGun2VyTR1);

}  // namespace
}  // namespace pyre
