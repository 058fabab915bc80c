/*
 * Starts real battles for tests and puts enemies, dummies and the dragon where a test wants them.
 * The start methods all end in EnterLevel, and the remaining ones act on the battle that it leaves
 * running.
 */
#include "support/BattleTest.h"

#include <numeric>

#include "battle/level/WaveReader.h"
#include "battle/level/WaveSpawner.h"
#include "combat/bullets/BulletNotSkorn.h"
#include "combat/shots/SkornBullet.h"
#include "engine/scene/Template.h"
#include "player/PlayerInput.h"
#include "player/ShipController.h"

namespace pyre {

PYRE_BEHAVIOUR(Dummy);

// The 0.0f makes the sum a float; a plain 0 would cut every partial sum to an integer.
float Dummy::Total() const { return std::accumulate(hits.begin(), hits.end(), 0.0f); }

void BattleTest::StartLevel(int level, TypeModeLevel difficulty) { EnterLevel(*game, level, difficulty); }

void BattleTest::StartWaves(const std::string& waves, int level, TypeModeLevel difficulty) {
  EnterLevel(*game, level, difficulty, waves);
}

// A single wave due after 3600 seconds keeps the level from running out of waves while the sky
// stays empty.
void BattleTest::StartSandbox(int level) { StartWaves("[{at: 3600, enemy: A1}]", level); }

std::vector<EnemyController*> BattleTest::Release(const std::string& wave) {
  const auto waves = ReadWaves(Data::Parse("[" + wave + "]", "test"), Data::Parse("pathSpeed: 0", "test"));
  // Growing a deque at its end does not move its elements, so references to the data of earlier
  // waves stay valid. Only the first wave in the text is released.
  return ReleaseWave(released.emplace_back(waves.front()));
}

Dummy* BattleTest::AddDummy(Vec2 position, float radius) {
  const auto yaml =
      fmt::format("{{layer: EnemySky, collider: {}, EnemyComponentData: , Dummy: {{typeEnemy: Enemy_A1}}}}", radius);
  Dummy* dummy = Instantiate(Data::Parse(yaml, "test"))->Get<Dummy>();
  dummy->SetPosition(position);
  dummy->InitInfor(nullptr);
  // No wave brings the dummy in, so it is entered in the battle's list of enemies by hand.
  Battle().listEnemy.emplace_back(dummy);
  return dummy;
}

void BattleTest::UntilState(GameState state, float patience) {
  // Existing is asked first, so that Battle() is not used while there is no controller.
  game->Until([state] { return GameController::Existing() && Battle().FsmController.Is(state); }, NameOf(state),
              patience);
}

// HP takes damage, not a new health value, so this is one hit of a hundred times the full health.
void BattleTest::KillDragon() { Battle().shipController->Get<IHealth>()->HP(Battle().shipController->HpMax * 100); }

void BattleTest::PlaceDragon(Vec2 position) {
  // The landing begins a frame after play does.
  game->RunFrames(2);
  game->Until([] { return !tween::IsTweening(Battle().shipController->GetNode()); }, "the dragon to land");
  Battle().shipController->SetPosition(position);
  // Under touch control the ship steers towards this point and would otherwise fly back to the old
  // one.
  if (Battle().shipController->typeControl == TypeControl::TOUCH) Battle().playerInput->v3Output = position;
}

int BattleTest::EnemyBulletCount() {
  const auto bullets = FindAllInScene<SkornBullet>();
  // SkornBullet serves both sides and is filtered by its flag, while each BulletNotSkorn counts as
  // the enemy's.
  return static_cast<int>(std::ranges::count(bullets, true, &SkornBullet::isEnemyBullet) +
                          FindAllInScene<BulletNotSkorn>().size());
}

}  // namespace pyre
