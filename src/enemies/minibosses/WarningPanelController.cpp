#include "combat/enemy/EnemyGetHitFlashEffect.h"
#include "combat/movers/EnemyMoveStraight.h"
#include "foundation/sound/SoundManager.h"

namespace pyre {
namespace {

/// The banner that announces a big enemy. A level lists it in a wave like any other, but it counts for nothing.
class WarningPanelController final : public EnemyMoveStraight {
 public:
  void Bind(Fields& fields) override {
    EnemyMoveStraight::Bind(fields);
    fields.Required("timeAutoDestroy", timeAutoDestroy);
  }

  void InitInfor(const InfoWave* wave) override {
    constexpr Vec2 kBossPlace{0, 3};
    constexpr Vec2 kNormalPlace{0, 3.5f};
    EnemyMoveStraight::InitInfor(wave);
    const bool isBoss = typeEnemy == TypeEnemy::Warning_Boss;
    SetPosition(isBoss ? kBossPlace : kNormalPlace);
    if (isBoss) SoundManager::Instance()->PlayMusicBoss();
    StartRoutine(IEAutoDestroy());
  }

  void UpdateGamePlayUI() override {}
  /// A skill that clears the field leaves it standing.
  void ForceDie() override {}

 private:
  Routine IEAutoDestroy() {
    constexpr float kFadeSeconds = 0.5f;
    const Color unseen{1, 1, 1, 0};
    EnemyGetHitFlashEffect& banner = *componentData->getHitEffect;
    banner.SetTintColor(unseen);
    co_await NextFrame();
    banner.ChangeTintColor(Color::White(), kFadeSeconds);
    co_await Seconds(timeAutoDestroy);
    banner.ChangeTintColor(unseen, kFadeSeconds);
    co_await Seconds(kFadeSeconds);
    Die();
  }

  /// From the start of the fade in to the start of the fade out.
  float timeAutoDestroy = 0;
};

PYRE_BEHAVIOUR(WarningPanelController);

}  // namespace
}  // namespace pyre
