/*
 * Measures what a dragon's fire does to a target. The scene controller lists a box among the
 * battle's enemies, flies a ship in and, once it has arrived, shoots on each frame until the time
 * is up. The box adds up its hits and hands the running total back for display. A separate target
 * keeps its own sum and appends damage rates to a log file, which ReadString prints.
 */
#include "devtools/DamageTest.h"

#include <fstream>
#include <sstream>

#include "battle/flow/GameController.h"
#include "battle/flow/IngameData.h"
#include "battle/pools/PoolController.h"
#include "devtools/DebugOverlays.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Format.h"
#include "engine/scene/Template.h"
#include "engine/scene/Timers.h"
#include "engine/ui/Ui.h"
#include "foundation/rules/ProgressRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/GameData.h"
#include "player/ShipController.h"

namespace pyre {
namespace {

constexpr Vec2 kEntry{0, -8};
constexpr Vec2 kFiringPlace{0, -1};
constexpr Vec2 kTargetPlace{0, 2};
constexpr float kEntryScale = 2.2f;
constexpr float kLandingDelaySeconds = 1.5f;
constexpr float kLandingSeconds = 1.5f;
constexpr float kPrintEverySeconds = 6;
constexpr int kSeparatorLength = 44;
constexpr int kTestDay = 21;
constexpr int kTestHour = 7;

/// Beside the player's save, never among the game's own files.
std::filesystem::path DamageLogPath() { return Engine::Current().Config().dataDir / "test.txt"; }

void AppendToDamageLog(const std::string& line) {
  // Opening a stream creates the file but not its folder, so the folder has to come first. The
  // stream is a temporary that closes at the end of its statement, so each line is written out
  // before the next call.
  std::filesystem::create_directories(DamageLogPath().parent_path());
  std::ofstream(DamageLogPath(), std::ios::app) << line << '\n';
}

}  // namespace

PYRE_BEHAVIOUR(TestShip_SceneController);
PYRE_BEHAVIOUR(TestShip_EnemyBox);
PYRE_BEHAVIOUR(TestDMGPlayer);
PYRE_BEHAVIOUR(TestBullet);

void TestShip_SceneController::Bind(Fields& fields) {
  fields.Optional("typeDragon", typeDragon);
  fields.Optional("levelShip", levelShip);
  fields.Optional("rankShip", rankShip);
  fields.Optional("timeBreak", timeBreak);
  fields.Required("txtTakedDmg", txtTakedDmg);
  fields.Required("txtTimer", txtTimer);
  fields.Optional("btnSetRank", btnSetRank);
}

void TestShip_SceneController::OnStart() {
  isMoveStartDone = false;
  timer = 0;
  takedDmg = 0;
  poolController = &PoolController::Instance();
  if (btnSetRank) btnSetRank->onClick.Add(ThisLife(), [this] { OnClickSetRank(); });
  SpawnBox();
  SpawnShip();
}

void TestShip_SceneController::SpawnBox() {
  auto* box = Template::Load("devtools/damage-box").Instantiate<TestShip_EnemyBox>();
  box->SetPosition(kTargetPlace);
  box->InitInfor(nullptr);
  Battle().listEnemy.emplace_back(box);
}

void TestShip_SceneController::SpawnShip() {
  shipController = poolController->Spawn<ShipController>(IngameData::GetAircraft(typeDragon), kEntry);
  shipController->InitInfor(typeDragon, levelShip, false);
  shipController->SetScale(Vec2(kEntryScale));
  // OnFrame neither shoots nor counts until this callback sets the flag, so the entry flight takes
  // nothing from the measured time.
  shipController->MoveStartGame(kFiringPlace, Tables().dataGameConfig.timeMoveStart, [this] {
    shipController->ActiveFxShoot(true);
    isMoveStartDone = true;
  });
  // This runs on a timer of its own, apart from the flight. The ship enters at 2.2 times its size,
  // starts to shrink after 1.5 seconds and is at scale 1 about 3 seconds after it was spawned.
  Timers::After(this, kLandingDelaySeconds,
                [this] { shipController->RunAnimationScale(Vec2(1), kLandingSeconds, 0, {}); });
}

void TestShip_SceneController::OnClickSetRank() {
  PlayerDataManager::SetStarDragon(ToInt(typeDragon), rankShip);
  PlayerDataManager::SetLevelDragon(ToInt(typeDragon), levelShip);
}

void TestShip_SceneController::OnFrame() {
  if (!isMoveStartDone || !shipController) return;
  shipController->Shoot();
  timer += Time::Delta();
  const int seconds = static_cast<int>(timer);
  // The cast drops the fraction: 75.9 seconds become 75, shown as 01:15.
  txtTimer->SetText(Format("Timer: {0:00}:{1:00}", seconds / 60, seconds % 60));
  // Clearing the flag stops both the shooting and the clock, and IsMeasuring turns false.
  // ShowDamage does not look at the flag, so bullets still in flight go on raising the total.
  if (timer >= timeBreak) isMoveStartDone = false;
}

void TestShip_SceneController::ShowDamage(float total) {
  takedDmg = total;
  txtTakedDmg->SetText(Format("Dmg: {0}", RoundToInt(total)));
}

void TestShip_EnemyBox::HP(float damage) {
  // The base class's HP is not called, so a hit is only added up and takes no health from the box.
  takedDmg += damage;
  LogHitAtkEnemy::Spawn(damage, GetNode()->Position());
  // The box also works without the test scene: the hit label appears and the total stays in
  // `takedDmg`.
  if (const auto scene = TestShip_SceneController::Existing()) scene->ShowDamage(takedDmg);
}

void TestDMGPlayer::OnCreate() {
  // A negative dragon index is read as 0, so that the name, level and star below are looked up for
  // a real kind.
  const int dragon = std::max(Helper::GetDragonMain(), 0);
  AppendToDamageLog(std::string(kSeparatorLength, '_'));
  AppendToDamageLog(Format("{0}--Level: {1}--star: {2}", NameOf(static_cast<TypeDragon>(dragon)),
                           PlayerDataManager::GetLevelDragon(dragon), PlayerDataManager::GetStarDragon(dragon)));
}

void TestDMGPlayer::OnFrame() {
  timeActive += Time::Delta();
  timePrint += Time::Delta();
  if (timePrint < kPrintEverySeconds) return;
  timePrint = 0;
  // The rate covers only the time since the last line, divided by the time that really passed and
  // not by 6, since a frame overshoots a little. With 300 damage at 6 seconds and 900 at 12, the
  // second line gives 600 / 6 = 100. Both clocks advance together, so the divisor is not zero
  // here.
  const float dps = (dmg - dmgCurrent) / (timeActive - timeCurrent);
  AppendToDamageLog(Format("time: {0}/ dmg: {1} --- dps{2}", timeActive, dmg, dps));
  dmgCurrent = dmg;
  timeCurrent = timeActive;
}

TypeEffectExploision TestDMGPlayer::GetTypeBulletImpact() {
  return TypeEffectExploision::Effect_Explosion_Bullet_UnDestroyable;
}

void TestDMGPlayer::ReadString() {
  std::ifstream file(DamageLogPath());
  std::ostringstream words;
  // When there is no file yet nothing is copied, and an empty text is logged.
  words << file.rdbuf();
  Log::Info(words.str());
}

void TestBullet::OnStart() {
  const DateTime now = Clock::Now();
  // Only the year and month come from the clock, so the logged number stays the same until the
  // month changes.
  const DateTime start(now.Year(), now.Month(), kTestDay, kTestHour);
  Log::Info(fmt::format("total {}", start.ToUnixMilliseconds()));
}

}  // namespace pyre
