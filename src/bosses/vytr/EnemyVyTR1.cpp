// The Vy TR1, the drowned ark: a hulk that glides down to the top of the field carrying eight beasts in its hatches.
// Six wake one after another once it has come to rest; the last two, the deep ones, only when two others are gone.
// Beaten, it rises off the top of the field.

#include "combat/enemy/EnemyMultiPart.h"
#include "combat/enemy/PartPhases.h"
#include "engine/motion/Tween.h"

namespace pyre {
namespace {

class EnemyVyTR1 final : public EnemyMultiPartAI {
 public:
  static constexpr int kPartCount = 8;

  void Bind(Fields& fields) override {
    EnemyMultiPartAI::Bind(fields);
    fields.Optional("timePershotBullet1", timePershotBullet1);
    fields.Optional("timePershotBullet2", timePershotBullet2);
    fields.Optional("timePershotBullet3", timePershotBullet3);
    fields.Optional("throes", throes);
  }

  void Check(Fields& fields) override {
    EnemyMultiPartAI::Check(fields);
    ExpectParts(fields, kPartCount);
    ExpectWeapons(fields, 0, 1);
  }

  void InitInfor(const InfoWave* wave) override {
    EnemyMultiPartAI::InitInfor(wave);
    StartRoutine(GlideIn());
  }

  /// It keeps the place that its glide gave it.
  void Move() override {}

  void UpdateListPart(PartEnemy* part) override {
    constexpr int kDeathsThatWakeTheDeep = 2;
    EnemyMultiPartAI::UpdateListPart(part);
    if (std::ssize(listParts) - countGuns() == kDeathsThatWakeTheDeep) StartRoutine(WakeTheDeep());
  }

  void Die() override {
    constexpr Vec2 kOutOfSight{0, 25};
    constexpr float kFlightSeconds = 5;
    if (!DieAsWreck()) return;
    if (throes) throes->SetActive(true);
    tween::Move(GetNode(), kOutOfSight, kFlightSeconds).SetEase(Ease::InQuad).OnComplete([this] {
      RemoveEnemyToPool();
    });
  }

 private:
  Routine GlideIn() {
    constexpr float kStillSeconds = 1;
    constexpr float kGlideSeconds = 3;
    constexpr float kStationY = 7;
    co_await Seconds(kStillSeconds);
    co_await tween::MoveY(GetNode(), kStationY, kGlideSeconds);
    // Built before the wait, as GCC 12 loses temporaries of a braced list inside a co_await.
    std::vector<PhaseArming> rows{Row(0, timePershotBullet1, 0.3f), Row(1, timePershotBullet1, 0.3f),
                                  Row(4, timePershotBullet1, 0.3f), Row(5, timePershotBullet1, 0.3f),
                                  Row(6, timePershotBullet3, 0.3f), Row(7, timePershotBullet3, 0.7f)};
    co_await ArmInTurn(std::move(rows));
  }

  /// The deep pair: the first fires 2 s after it wakes, the second a whole interval after.
  Routine WakeTheDeep() {
    constexpr float kFirstShotSeconds = 2;
    std::vector<PhaseArming> rows{Row(2, timePershotBullet2, 0), Row(3, timePershotBullet2, 0.3f)};
    rows.front().firstDelay = kFirstShotSeconds;
    co_await ArmInTurn(std::move(rows));
  }

  /// The part at that place of the list, armed to fire at every interval.
  PhaseArming Row(int place, float interval, float delay) const {
    constexpr float kAlways = 100;
    PhaseArming row;
    row.parts = {listParts.at(place)};
    row.interval = interval;
    row.percent = kAlways;
    row.delay = delay;
    return row;
  }

  float timePershotBullet1 = 3;
  float timePershotBullet2 = 4;
  float timePershotBullet3 = 3;
  /// Explosions that run over it as it leaves.
  Ref<Node> throes;
};

PYRE_BEHAVIOUR(EnemyVyTR1);

}  // namespace
}  // namespace pyre
