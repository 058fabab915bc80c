/*
 * Plays a battle through posted touch input and measures it on the way. `Play` alternates between
 * noting the state of the battle and `Step`, which picks one action, runs one frame and times it.
 * At intervals `Look` refreshes the threats, then the goal, then the velocity, in that order
 * because the later ones use the earlier; a sweeping pilot skips the threats. `Steer` turns the
 * latest velocity into finger movement in the frames between. Taps on buttons and tabs share the
 * pointer with steering, so they lift the finger first and are followed by a few idle frames.
 */
#include "dev/Autopilot.h"

#include <ctime>

#include "battle/flow/GameController.h"
#include "battle/hud/SkillButtons.h"
#include "battle/level/MapController.h"
#include "combat/CombatRules.h"
#include "combat/enemy/EnemyController.h"
#include "combat/shots/SkornBulletManager.h"
#include "dev/Driver.h"
#include "dev/WorldScoreRun.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/ui/UiInspection.h"
#include "modes/worldscore/UIWSMain.h"
#include "player/ShipController.h"

namespace pyre {
namespace {

constexpr int kFramesPerButtonCheck = 30;
/// Fifteen seconds: the tabs allow a switch every five.
constexpr int kFramesPerTeamSwitch = 900;
/// How far ahead it thinks, and for how much of that it expects to keep moving.
constexpr float kHorizon = 0.7f;
constexpr float kMoveSeconds = 0.3f;
constexpr int kSamples = 10;
/// The dragon's hit circle, and the room beyond it that it likes to keep.
constexpr float kBodyRadius = 0.3f;
// Added to the body radius, this makes bullets begin to cost at 0.65 from the dragon's middle;
// lethal bodies begin at 1.2.
constexpr float kComfort = 0.35f;
constexpr float kHitCost = 60;
/// A person gives a body that kills on contact a wide berth, and more than a bullet's.
constexpr float kLethalComfort = 0.9f;
constexpr float kLethalHitCost = 4 * kHitCost;
constexpr float kBossHp = 500;
constexpr float kHomeY = -4.6f;
constexpr Rect kRoom{{-3.7f, -6.3f}, {3.7f, 2}};
/// How far from the middle a sweeper turns back.
constexpr float kSweepReach = 3;

/// The processor time of this thread, which other work on the machine does not inflate.
double ThreadMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Sorts its own copy. The index is cut to a whole number: for 200 values and a share of 0.99,
// 197.01 becomes 197.
float Percentile(std::vector<float> values, float share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[static_cast<std::size_t>(share * static_cast<float>(values.size() - 1))];
}

Vec2 InsideRoom(Vec2 point) { return glm::clamp(point, kRoom.min, kRoom.max); }

}  // namespace

std::string BattleReport::ToJson() const {
  return fmt::format(R"({{"result":"{}","seconds":{:.2f},"percent":{},"coins":{},"errors":{},"step_ms_p99":{:.2f},)"
                     R"("max_bullets":{},"lowest_health":{:.2f},"health_lost":{:.2f},"longest_lull":{:.1f},)"
                     R"("longest_lull_end":{:.0f},"longest_lull_wave":{:.1f},"mean_in_sight":{:.1f},)"
                     R"("boss_seconds":{:.0f}}})",
                     result, seconds, percent, coins, errors, stepMsP99, maxBullets, lowestHealth, healthLost,
                     longestLull, longestLullEnd, longestLullWave, meanInSight, bossSeconds);
}

BattleReport Autopilot::Play() {
  BattleReport report;
  while (report.seconds < patienceSeconds && report.result == "timeout" && GameController::Existing()) {
    Note(report);
    Step();
    // The step may have ended the battle, so its existence is checked again before `Battle` is
    // used.
    if (GameController::Existing() && Battle().isActionIngame) continue;
    const auto isOpen = [this](std::initializer_list<std::string_view> names) {
      return std::ranges::any_of(names, [this](std::string_view name) { return driver.IsOpen(name); });
    };
    // Later checks overrule earlier ones: with a victory window open and the score uploaded, the
    // result is `uploaded`.
    if (isOpen({"UiVictory", "UiVictoryBossMode"})) report.result = "victory";
    if (isOpen({"UiLose", "UiLoseBossMode", "UiLoseEndless"})) report.result = "defeat";
    if (IsWorldScoreUploaded()) report.result = "uploaded";
    if (IsWorldScoreUnsent()) report.result = "unsent";
  }
  Lift();
  report.errors = Engine::Current().ErrorCount();
  report.stepMsP99 = Percentile(stepMs, 0.99f);
  return report;
}

void Autopilot::Note(BattleReport& report) {
  const GameController& battle = Battle();
  report.seconds += Engine::kFrameSeconds;
  report.percent = battle.data.percentCompleted;
  report.coins = battle.data.numberCoinCollect;
  report.maxBullets = std::max(report.maxBullets, SkornBulletManager::Instance().Count());
  // Between two world-score rounds no dragon is in play.
  if (!battle.shipController) return NoteEnemies(report);
  // Drops are added up and healing does not cancel them: health of 1.0, 0.6, 0.9 and 0.5 in turn
  // makes 0.8 lost.
  const float before = std::exchange(health, Clamp01(battle.shipController->Hp / battle.shipController->HpMax));
  report.lowestHealth = std::min(report.lowestHealth, health);
  report.healthLost += std::max(before - health, 0.0f);
  NoteEnemies(report);
}

void Autopilot::NoteEnemies(BattleReport& report) {
  const GameController& battle = Battle();
  // A giant may stand above the field while the parts that it reaches down with fight in it.
  const auto isInSight = [](const auto& enemy) {
    return !enemy->isDie && (enemy->IsEnemyInScreen() || !enemy->GetListEnemyCanAttack().empty());
  };
  const auto isBossInSight = [&](const auto& enemy) { return enemy->BaseHP >= kBossHp && isInSight(enemy); };
  const bool isBossDying =
      std::ranges::any_of(battle.listEnemy, [](const auto& enemy) { return enemy->BaseHP >= kBossHp && enemy->isDie; });
  if (std::ranges::any_of(battle.listEnemy, isBossInSight)) report.bossSeconds += Time::Delta();

  const auto inSight = std::ranges::count_if(battle.listEnemy, isInSight);
  // While `lull` is empty, time counts neither as a lull nor towards the mean; an enemy in sight
  // or a dying boss gives it a value below.
  if (lull && battle.isActionIngame && !battle.IsEndGameLevel) {
    ++framesInSight;
    enemiesInSight += static_cast<double>(inSight);
    report.meanInSight = static_cast<float>(enemiesInSight / static_cast<double>(framesInSight));
  }
  if (isBossDying || inSight > 0) {
    lull = 0;
  } else if (lull && battle.isActionIngame && !battle.IsEndGameLevel) {
    *lull += Time::Delta();
    if (*lull <= report.longestLull) return;
    report.longestLull = *lull;
    report.longestLullEnd = report.seconds;
    if (battle.mapController) report.longestLullWave = battle.mapController->PlayClock();
  }
}

void Autopilot::Step() {
  ++frame;
  ShipController* dragon = Battle().shipController;
  if (dragon) dragon->isImmortal = immortal;
  if (idleFrames > 0) {
    --idleFrames;
  } else if (frame % kFramesPerButtonCheck == 0 && PressReadyButton()) {
    // Frame 900 is due for both checks, so a button pressed here puts the team switch off until at
    // least frame 1800.
    idleFrames = 3;
  } else if (frame % kFramesPerTeamSwitch == 0 && SwitchTeamDragon()) {
    idleFrames = 3;
  } else if (Battle().isActionIngame && dragon && dragon->IsActive()) {
    if (frame % ability.framesPerLook == 0) Look();
    Steer();
  } else {
    Lift();
  }

  // Times the game's frame alone, without the thinking above or the callback below.
  const double before = ThreadMs();
  driver.RunFrames(1);
  stepMs.push_back(static_cast<float>(ThreadMs() - before));
  if (afterEachFrame) afterEachFrame();
}

void Autopilot::Look() {
  const Vec2 dragon = Battle().shipController->Position();
  if (ability.sweeps) return ChooseSweep(dragon);
  eyes.Look(dragon, SecondsPerLook(), ability.overlookedPercent);
  ChooseGoal(dragon);
  ChooseVelocity(dragon);
}

// Under the enemy that is nearest across and soonest gone, unless a pickup is nearer than that.
void Autopilot::ChooseGoal(Vec2 dragon) {
  goal = {0, kHomeY};
  float least = 1e6f;
  const auto consider = [&](Vec2 place, float cost) {
    if (cost >= least) return;
    least = cost;
    goal = place;
  };
  for (const EnemyController* enemy : Helper::GetListEnemyCanAttack(100)) {
    const Shape body = enemy->componentData->colTakeDamage->WorldShape();
    const Vec2 offset = body.center - dragon;
    if (offset.y < 0.8f) continue;
    // A threat is taken for this enemy when the centres are exactly equal. Its sideways speed then
    // shifts the aim: 2 units a second at 5 units up gives 0.8. Without a match there is no lead.
    const auto seen =
        std::ranges::find(eyes.threats, body.center, [](const Threat& threat) { return threat.shape.center; });
    const float lead = seen != eyes.threats.end() ? seen->velocity.x * offset.y * 0.08f : 0;
    // Height weighs a quarter: an enemy 1 across and 8 up costs 3 and loses to one 2 across and 2
    // up, which costs 2.5.
    consider({body.center.x + lead, kHomeY}, std::abs(offset.x) + offset.y * 0.25f);
  }
  for (const Collider* item : Physics::OverlapCircleAll(dragon, Eyesight::kRadius, Layers::Mask({"Item"}))) {
    // Coins must have come lower than other items and cost more: at a distance of 2, a coin costs
    // 2.8 and another item 0.6.
    const bool isCoin = item->GetNode()->Name().find("Coin") != std::string::npos;
    if (item->Position().y < (isCoin ? -2.5f : 0.5f))
      consider(item->Position(), Distance(item->Position(), dragon) * (isCoin ? 1.4f : 0.3f));
  }
}

// Across to one side and back, at the bottom of the field, whatever comes.
void Autopilot::ChooseSweep(Vec2 dragon) {
  // The sign of `sweepSide` is the side being headed for, so one comparison serves both: at -3.1
  // with side -1 the product is 3.1 and the sweep turns.
  if (dragon.x * sweepSide >= kSweepReach) sweepSide = -sweepSide;
  goal = {sweepSide * kSweepReach, kHomeY};
  velocity = MoveTowards(Vec2(0), (goal - dragon) / SecondsPerLook(), ability.thumbSpeed);
}

void Autopilot::ChooseVelocity(Vec2 dragon) {
  // Stay, head for the goal, or take one of 12 headings at two speeds: 26 moves. Staying comes
  // first and so wins a tie.
  std::vector<Vec2> moves{
      Vec2(0), MoveTowards(Vec2(0), (InsideRoom(goal) - dragon) / (2 * SecondsPerLook()), ability.thumbSpeed)};
  for (int heading = 0; heading < 360; heading += 30) {
    for (const float share : {0.35f, 1.0f})
      moves.push_back(DirectionOf(static_cast<float>(heading)) * (ability.thumbSpeed * share));
  }
  velocity = std::ranges::min(moves, {}, [&](Vec2 move) { return CostOf(dragon, move); });
}

float Autopilot::CostOf(Vec2 dragon, Vec2 move) const {
  const Vec2 miss = InsideRoom(dragon + move * (2 * SecondsPerLook())) - goal;
  float cost = std::abs(miss.x) + 0.5f * std::abs(miss.y);
  for (const Threat& threat : eyes.threats) {
    // The sum shows the quickest way out of what cannot be missed any more.
    float worst = 0;
    float sum = 0;
    for (int sample = 1; sample <= kSamples; ++sample) {
      const float time = kHorizon * static_cast<float>(sample) / kSamples;
      // Rather than moving the threat forward, this takes its travel off the dragon's place, so
      // the shape can stay where it was seen. After 0.3 seconds the dragon is taken to have
      // stopped.
      const Vec2 place = InsideRoom(dragon + move * std::min(time, kMoveSeconds)) - threat.velocity * time;
      const float gap = Distance(place, threat.shape.ClosestPoint(place)) - kBodyRadius;
      // 1 at a touch or overlap, 0 once the wanted room is clear. A bullet at a gap of 0.175 gives
      // 0.5, squared below to 0.25.
      const float nearness = Clamp01(1 - gap / (threat.isLethal ? kLethalComfort : kComfort));
      // The same closeness weighs less later on: 0.93 at the first sample, 0.3 at the last.
      worst = std::max(worst, nearness * nearness * (1 - 0.7f * time / kHorizon));
      sum += nearness;
    }
    cost += (threat.isLethal ? kLethalHitCost : kHitCost) * (worst + 0.3f * sum / kSamples);
  }
  return cost;
}

// The finger stays on the dragon, which steers it the same in both control modes.
void Autopilot::Steer() {
  Input& input = Service<Input>();
  const Vec2 dragon = Battle().shipController->Position();
  // The first call just puts the finger down; movement starts with the next.
  if (!finger) {
    const bool isSwipe = Battle().typeControl == TypeControl::SWIPE;
    finger = isSwipe ? Vec2(dragon.x / 2, std::max(dragon.y, kHomeY)) : dragon;
    return input.PostPress(Camera::WorldToScreen(*finger));
  }
  const bool isTouch = Battle().typeControl == TypeControl::TOUCH;
  const Vec2 step = InsideRoom(dragon + velocity * Time::Delta()) - dragon;
  // With touch control the finger is set anew from the dragon; otherwise its own path goes on,
  // which keeps the offset from where it was pressed.
  finger = (isTouch ? dragon : *finger) + MoveTowards(Vec2(0), step, ability.thumbSpeed * Engine::kFrameSeconds);
  // The next call to `Steer` then presses again at a fresh starting point.
  if (!kField.Contains(*finger)) return Lift();
  input.PostMove(Camera::WorldToScreen(*finger));
}

void Autopilot::Lift() {
  // Emptying `finger` in the same step makes a second call do nothing.
  if (std::exchange(finger, std::nullopt)) Service<Input>().PostRelease(Service<Input>().PointerPosition());
}

// A world-score team takes turns: now and then the player taps another living dragon's tab.
bool Autopilot::SwitchTeamDragon() {
  if (!Battle().isActionIngame) return false;
  for (const UiItem& item : InspectUi()) {
    const TapDragonWS* tab = item.node->Get<TapDragonWS>();
    if (!tab || !item.usable || !item.tapPoint || tab->index == Battle().shipController->indexWS) continue;
    Lift();
    Service<Input>().PostPress(*item.tapPoint);
    Service<Input>().PostRelease(*item.tapPoint);
    return true;
  }
  return false;
}

bool Autopilot::PressReadyButton() {
  const bool isOfferedRevive = driver.IsOpen("UiResqawn");
  // An offered revive is answered even when `holdSkills` is set or no enemy is there, and the name
  // test below lets just its close button through. Skill buttons need an enemy that can be
  // attacked.
  if (!isOfferedRevive && (holdSkills || Helper::GetListEnemyCanAttack(1).empty())) return false;
  for (const UiItem& item : InspectUi()) {
    if (!item.usable || !item.tapPoint) continue;
    if (isOfferedRevive ? item.node->Name() != "btnClose" : !item.node->GetInParents<BaseElementBtnSkill>()) continue;
    Lift();
    Service<Input>().PostPress(*item.tapPoint);
    Service<Input>().PostRelease(*item.tapPoint);
    return true;
  }
  return false;
}

}  // namespace pyre
