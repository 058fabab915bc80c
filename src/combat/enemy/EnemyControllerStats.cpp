// The numbers of an enemy's life: how its HP and damage grow, and what its death is worth.

#include "battle/flow/GameController.h"
#include "battle/hud/UiMainInGame.h"
#include "battle/items/ItemController.h"
#include "battle/modes/ModeHooks.h"
#include "battle/pools/PoolController.h"
#include "combat/CombatRules.h"
#include "combat/enemy/EnemyController.h"
#include "engine/core/Random.h"
#include "foundation/config/ZentorRemoteConfig.h"
#include "foundation/events/GameEvents.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/PvpRules.h"
#include "foundation/sound/SoundFxIngame.h"
#include "player/ShipController.h"

namespace pyre {
namespace {

// The classes of table HP.
constexpr float kSmall = 50;
// These values sit in floats but are compared with `==` and `>=`, so they have to stay whole
// numbers that a float holds exactly.
constexpr float kMedium = 100;
constexpr float kLarge = 150;
constexpr float kElite = 200;
constexpr float kBoss = 500;

constexpr int kFeatherChance = 30;

// Takes the HP as the table gives it, never a grown value, because the match is exact: 150 earns
// the score for 150, while 165 belongs to no class and earns 0.
int CoinsFor(float tableHp) {
  const bool hasClass =
      tableHp == kSmall || tableHp == kMedium || tableHp == kLarge || tableHp == kElite || tableHp == kBoss;
  return hasClass ? Helper::GetScoreEnemy(static_cast<int>(tableHp)) : 0;
}

bool DropsFeathers(bool isBig) {
  const int roll = Random::Range(0, 100);
  switch (GameController::Mode()) {
    case GameMode::CAMPAIGN:
    case GameMode::BOSS_MODE:
      return isBig || roll <= kFeatherChance;
    case GameMode::ENDLESS:
      // Endless mode gives a big enemy no guarantee. The switch must be on, and the configured
      // percentage must reach the roll, so a higher percentage drops feathers more often.
      return ZentorRemoteConfig::GetBoolConfig("on_off_feather_on_endless", false) &&
             ZentorRemoteConfig::GetFloatConfig("config_percent_drop_feather_endless", kFeatherChance) >=
                 static_cast<float>(roll);
    default:
      return false;
  }
}

void SpawnItems(TypeItem type, int count, Vec2 position) {
  for (int spawned = 0; spawned < count; ++spawned) Battle().itemController->SpawnItem(type, position);
}

}  // namespace

// `enemyData->hp` is the HP of a single bar: an enemy of 150 with three bars starts from 450.
float EnemyController::TableHp() const { return enemyData->hp * static_cast<float>(componentData->totalBarHP); }

// BaseHP keeps the ungrown HP of one bar, since the coin and feather rules classify by it after
// `hp` and `hpMax` have grown.
void EnemyController::SetHP() {
  BaseHP = enemyData->hp;
  hp = hpMax = GrownHp(TableHp());
}

float EnemyController::GrownHp(float startHp, bool growsByRound) const {
  // The curve is chosen by the HP of one bar, even when `startHp` is the sum of several. An enemy
  // of 150 with three bars and a curve value of 0.2 gets 450 + 450 * 0.2 = 540.
  const auto atLevel = [&](int level) { return startHp + startHp * Helper::GetHpPath(enemyData->hp, level); };
  const GameMode mode = GameController::Mode();
  if (mode == GameMode::ENDLESS) return atLevel(Hooks<EndlessHooks>().IndexLevel);
  if (mode == GameMode::PVP) return atLevel(Battle().data.LvlHpBonusPvp);
  // With `growsByRound` false, a world-score enemy falls through to growth by level. The modes
  // returned above ignore that flag, and they take neither the wave's bonus nor the difficulty
  // factor.
  if (mode == GameMode::WORLD_SCORE && growsByRound) return atLevel(Hooks<WorldScoreHooks>().RoundHpLevel());
  return GrownByLevel(startHp);
}

// Growth starts as the wave's bonus, or 0 without a wave. Outside boss mode the level curve
// replaces it when the new HP config is on, and `share` then scales the result; boss mode uses the
// wave's bonus whole and ignores `share`. With startHp 100, growth 0.4, share 0.5 and factor 2,
// the result is (100 + 20) * 2 = 240.
float EnemyController::GrownByLevel(float startHp, float share) const {
  const IngameData& data = Battle().data;
  float growth = infoWave ? infoWave->HPBonus : 0;
  if (GameController::Mode() != GameMode::BOSS_MODE) {
    if (data.IsConfigNewHp) growth = Helper::GetHpPath(enemyData->hp, RunningProfile().CurrentLevelSelect);
    growth *= share;
  }
  // A factor of 0 means that no factor is set, as with an empty table, and counts as 1 below;
  // multiplying by it would leave the enemy without HP. A table that is not empty needs an entry
  // for each difficulty in play, or `at` throws.
  const float factor =
      data.levelDifficultyHpBonus.empty() ? 0 : data.levelDifficultyHpBonus.at(ToInt(Helper::Difficulty()));
  return (startHp + startHp * growth) * (factor == 0 ? 1 : factor);
}

// Body damage is a percentage of the ship's full HP as it stands at this call: atk 20 against
// HpMax 500 with a wave bonus of 0.1 gives 110. Bullet damage stays a percentage here and only
// grows by its own bonus, so 10 with 0.5 becomes 15.
void EnemyController::SetAtk() {
  const float waveBonus = infoWave ? infoWave->pathDamageBonus : 0;
  const float bulletBonus =
      GameController::Mode() == GameMode::ENDLESS ? Hooks<EndlessHooks>().RatioBonusAtk : waveBonus;
  atk = enemyData->atk * Battle().shipController->HpMax / 100 * (1 + waveBonus);
  // Copied afresh from the table, so that a second call doesn't add the bonus on top of an earlier
  // one.
  bulletAtks.assign(enemyData->bulletAtks.begin(), enemyData->bulletAtks.end());
  for (float& percent : bulletAtks) percent += percent * bulletBonus;
  if (infoWave) shootPercent = static_cast<float>(infoWave->shootPercent);
}

// Endless mode leaves before anything is counted. Score modes go on to add points by the ungrown
// HP, whether or not the enemy is a counted kill, and in PvP the same death also credits the bot.
void EnemyController::UpdateGamePlayUI() {
  const GameMode mode = GameController::Mode();
  if (mode == GameMode::ENDLESS) return;
  IngameData& data = Battle().data;
  // A hazard that a skill or a shield destroys is no part of the total, so neither is it a kill.
  if (Helper::IsCountedKill(typeEnemy)) ++data.numEnemyDie;
  // An empty total keeps the last percentage and avoids a division by zero.
  if (data.TotalEnemy > 0) data.percentCompleted = data.numEnemyDie * 100 / data.TotalEnemy;

  if (mode != GameMode::WORLD_SCORE && mode != GameMode::PVP) {
    return Battle().Hud().UpdateUiTarget(data.percentCompleted,
                                         Helper::TargetPercent() <= static_cast<float>(data.percentCompleted));
  }
  data.score += Helper::GetScoreEnemy(static_cast<int>(enemyData->hp));
  if (mode == GameMode::WORLD_SCORE) return Hooks<WorldScoreHooks>().UpdateScore();
  EventManager::Instance().Raise(EventChangeScorePvp());
  CreditBot();
}

void EnemyController::CreditBot() const {
  Battle().data.scoreBot += Helper::GetScoreEnemyForBotPvp(static_cast<int>(enemyData->hp));
  EventManager::Instance().Raise(EventChangeScoreBot());
}

void EnemyController::PlaySoundDestroy() {
  if (!IsEnemyInScreen() || enemyData->hp <= 0) return;
  PlaySoundIngame(enemyData->hp >= kLarge ? TypeSoundIngame::Sound_Fx_Explosion_Enemy_150
                                          : TypeSoundIngame::Sound_Fx_Explosion_Enemy);
}

void EnemyController::FXExploision() {
  SpawnExplosion();
  componentData->explosion.ActiveExplosion();
}

void EnemyController::SpawnExplosion() const {
  using enum TypeEffectExploision;
  // Both arrays must keep the same order, small to large, because one index picks from either.
  constexpr std::array kPlain = {Effect_Explosion_Enemy_50, Effect_Explosion_Enemy_100, Effect_Explosion_Enemy_150};
  constexpr std::array kFiery = {Effect_Explosion_Enemy_Fire_50, Effect_Explosion_Enemy_Fire_100,
                                 Effect_Explosion_Enemy_Fire_150};
  const bool isMediumOnGround = enemyData->hp <= kMedium && groupLayerEnemy == EnemyGroupLayer::Enemy_Ground;
  // The middle size is for ground enemies alone: table HP 100 gives index 1 on the ground and
  // index 2 elsewhere, while 50 gives 0 in both cases.
  const int size = enemyData->hp <= kSmall ? 0 : isMediumOnGround ? 1 : 2;
  Battle().poolController->SpawnFXExloision(Position(), (Helper::IsEnemyFire(typeEnemy) ? kFiery : kPlain)[size]);
}

void EnemyController::SetShakingCamera() {
  if (enemyData->hp >= kLarge) EventManager::Instance().Raise(EventShakingCamera());
}

void EnemyController::DropItem(Vec2 position) {
  const bool isDead = isDie || hp <= 0;
  // Carried items take the place of coins. Once the list has run out `isDropItem` is false, so a
  // death after that pays coins.
  if (isDropItem) {
    DropCarriedItems(isDead ? 0 : hp * 100 / hpMax, position);
  } else if (isDead) {
    SpawnCoin();
  }
  if (isDead && Hooks<FeatherEventHooks>().IsEnoughCondition()) SpawnFeathers();
}

// `indexItemDrop` survives between calls, so each hit resumes where the last one stopped. The list
// must run from the highest `hpPercent` down, as the first item not yet due ends the search. With
// items at 70, 40 and 0, a hit that leaves 35 percent drops two, and death, passing 0, drops the
// third.
void EnemyController::DropCarriedItems(float percentLeft, Vec2 position) {
  for (; isDropItem && indexItemDrop < listItemDrop.size(); ++indexItemDrop) {
    const InfoItem& item = listItemDrop[indexItemDrop];
    if (percentLeft > static_cast<float>(item.hpPercent)) return;
    if (item.itemType == TypeItem::EggDragon) {
      Battle().itemController->DropItemDragon(infoWave, position);
    } else {
      SpawnItems(item.itemType, 1, position);
    }
  }
  isDropItem = false;
  indexItemDrop = 0;
}

void EnemyController::SpawnCoin() const { SpawnItems(TypeItem::Coin, CoinsFor(BaseHP), Position()); }

void EnemyController::SpawnFeathers() const {
  const bool isBig = BaseHP >= kElite;
  // An enemy outside the HP classes is turned away before any roll is made.
  if (CoinsFor(BaseHP) == 0 || !DropsFeathers(isBig)) return;
  const FeatherEventHooks& event = Hooks<FeatherEventHooks>();
  SpawnItems(TypeItem::Feather, isBig ? event.NumberFeatherBoss() : event.NumberFeatherEnemyNormal(), Position());
}

}  // namespace pyre
