// The enemy weapons that need a real dragon to aim at or to hurt.

#include "combat/bullets/BulletController.h"
#include "combat/bullets/RangedBullets.h"
#include "engine/core/Errors.h"
#include "engine/scene/Template.h"
#include "player/ShipController.h"
#include "support/BattleTest.h"

namespace pyre {
namespace {

// Keeps the dragon at (-2, -4), so the emitters at x = 2 must aim or travel across to touch it.
class HostileFireJourney : public BattleTest {
 protected:
  HostileFireJourney() {
    StartSandbox();
    PlaceDragon({-2, -4});
  }

  static Node& Place(const std::string& yaml) { return *Instantiate(Data::Parse(yaml, "test")); }

  /// Fires one bullet that takes a tenth of the dragon's health.
  static void Fire(const std::string& wave) {
    auto& gun = *Place("{at: [2, 4], gun: {count: 1, " + wave + "}}").Get<BulletController>();
    gun.SetBulletSpeedAndDamagePercent(5, 10);
    gun.Shoot();
  }

  // Measures loss against full health, so it is right only for a dragon that started unhurt.
  static float ShareLost() {
    const ShipController& dragon = *Battle().shipController;
    return 1 - dragon.Hp / dragon.HpMax;
  }
};

TEST_F(HostileFireJourney, ALobbedBulletCurvesOntoTheDragonAndTakesItsPercent) {
  Fire("shot: curve, bullet: bullets/curving, move: FollowPlayer");
  game->Wait(4);
  // The dragon's own reduction applies: at 0.2, for example, a tenth would become 0.08.
  EXPECT_NEAR(ShareLost(), 0.1f * (1 - Battle().shipController->PercentReduceDmgEnemy), 1e-3f);
}

TEST_F(HostileFireJourney, ANetHangsAndThenDriftsWithTheLand) {
  Fire("shot: linear, bullet: bullets/spider-net");
  game->Wait(6);
  const auto* net = FindInScene<MT1SpiderNetBullet>();
  ASSERT_TRUE(net);
  const float height = net->Position().y;
  game->Wait(1);
  // After 6 s the net has finished hanging, so one more second measures its drift speed alone.
  EXPECT_NEAR(height - net->Position().y, 0.65f, 0.02f);
}

TEST_F(HostileFireJourney, AFlameBurnsOnlyWhatItReaches) {
  Node& flame = Place("{at: [2, -1], children: {flame: {use: lasers/flame}}}");
  game->Wait(1.5f);
  EXPECT_EQ(ShareLost(), 0);
  // The first place is 4 units to the side and must cost nothing. Moved to the dragon's own x, the
  // same flame has to hurt.
  flame.SetPosition({-2, -1});
  game->Wait(1);
  EXPECT_GT(ShareLost(), 0);
}

TEST_F(HostileFireJourney, AnEmitterOfOneShotRefusesAShotByIndexAndFiresNothing) {
  auto& gun = *Place("{at: [2, 4], gun: {count: 1, shot: linear, bullet: bullets/spider-net}}").Get<BulletController>();
  gun.SetBulletSpeedAndDamagePercent(5, 10);
  EXPECT_THROW(gun.Shoot(0), GameError);
  // Waits as long as the net test does before it finds its net, so a bullet fired in spite of the
  // error would show.
  game->Wait(6);
  EXPECT_FALSE(FindInScene<MT1SpiderNetBullet>());
}

}  // namespace
}  // namespace pyre
