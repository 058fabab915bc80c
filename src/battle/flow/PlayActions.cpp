/*
 * Drives the battle through its entry, play, the countdown after a pause and the arrival of a
 * replacement dragon. A state sets up the HUD and the dragon in `OnEnter`, and its routine or
 * movement callback calls `BeginPlay` when the wait is over. What a state locks or hides for its
 * own time, such as the back action, it gives back in `OnExit`. The revive shield spans two
 * states: it goes up with the replacement dragon and is dropped by a timer that starts with play.
 */
#include "battle/flow/PlayActions.h"

#include "battle/flow/GameController.h"
#include "battle/hud/UiMainInGame.h"
#include "battle/level/MapController.h"
#include "battle/modes/ModeHooks.h"
#include "engine/core/Random.h"
#include "engine/scene/Timers.h"
#include "foundation/TutorialHooks.h"
#include "foundation/events/GameEvents.h"
#include "foundation/managers/GameManager.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/ProgressRules.h"
#include "foundation/tables/GameData.h"
#include "player/DragonSupport.h"
#include "player/ShipController.h"
#include "player/ShipData.h"

namespace pyre {
namespace {

constexpr float kEntryScale = 2.2f;
constexpr Vec2 kEntryHover{0, -1};
constexpr float kReviveShieldSeconds = 2;
constexpr float kResumeSeconds = 3;
// The replacement dragon starts at twice its size and shrinks to 1 in the second half of its
// flight.
constexpr float kBackupScale = 2;
constexpr Vec2 kBackupPlace{0, -4};
constexpr float kBackupSeconds = 0.5f;

bool IsMode(GameMode mode) { return GameController::Mode() == mode; }

// Falls back to slot 0 when no slot holds a dragon, so that there is never a pick from an empty
// list.
int RandomOccupiedSlot() {
  const std::vector<int> slots = Helper::GetSlotDragonEquiped();
  return slots.empty() ? 0 : Random::Pick(slots);
}

}  // namespace

// The back action stays locked until `OnExit`. World score brings in a whole team through
// `LandTeam` and leaves early, so the single-dragon flight below doesn't run in that mode.
void PreStartGameAction::OnEnter() {
  gameController.mapController->InitData();
  Hud().SetAlphaPanelBG(0);
  Hud().ActiveGroupUiMain(false);
  gameController.data.IsNoBack = true;

  if (IsMode(GameMode::WORLD_SCORE)) {
    Hooks<WorldScoreHooks>().InitStartDragonPrestartGame();
    gameController.StartRoutine(LandTeam());
    return;
  }
  Dragon().SetScale(Vec2(kEntryScale));
  gameController.StartRoutine(IEDragonLanding());
  // The flight and the landing routine run side by side: one moves the dragon, the other shrinks
  // it. It is the end of the flight, not of the shrinking, that leads on to `MoveStartDone`.
  Dragon().MoveStartGame(kEntryHover, Tables().dataGameConfig.timeMoveStart, [this] { MoveStartDone(); });
  if (IsMode(GameMode::ENDLESS)) Hooks<EndlessHooks>().ResetCountDownEgg();
}

// Holds the entry scale of 2.2 for `kLandingSeconds`, then shrinks to 1 over the same time again,
// so the landing takes twice that constant. In PvP the flying animation waits for the end of the
// shrinking, and the mission notice is left out.
Routine PreStartGameAction::IEDragonLanding() {
  co_await Seconds(kLandingSeconds);
  if (IsMode(GameMode::PVP)) {
    Dragon().RunAnimationScale(Vec2(1), kLandingSeconds, 0,
                               [this] { Dragon().shipData->SetAnimation(TypeAniDragon::FLY); });
  } else {
    Dragon().RunAnimationScale(Vec2(1), kLandingSeconds, 0, {});
    Hud().ActiveNotiMission();
  }
}

// Other modes go straight into play. A PvP player only reports that loading is done and sees the
// waiting notice, so the arrival of the own dragon doesn't start the match here.
void PreStartGameAction::MoveStartDone() {
  if (!IsMode(GameMode::PVP)) return BeginPlay();
  Hooks<PvpHooks>().ActiveNotiWaiting(true);
  Hooks<PvpHooks>().SendPlayerLoadingDone();
}

void PreStartGameAction::OnUpdate() {
  gameController.mapController->UpdateMap();
  if (IsMode(GameMode::WORLD_SCORE)) {
    Hooks<WorldScoreHooks>().UpdatePetPrestartGame();
  } else {
    Dragon().UpdateMovePet();
  }
  if (!IsMode(GameMode::PVP)) gameController.mapController->UpdateIslandMoveStart();
}

void PreStartGameAction::OnExit() {
  Hud().ActiveGroupUiMain(true);
  gameController.data.IsNoBack = false;
}

// Runs at each entry into play, after a pause or a replacement as well as at the start, so
// whatever is added here must bear being repeated.
void InGameAction::OnEnter() {
  gameController.InitPlayerInput();
  if (IsMode(GameMode::WORLD_SCORE)) {
    Hooks<WorldScoreHooks>().InitStartDragonIngame();
  } else {
    Dragon().ActiveFxShoot(true);
  }
  gameController.isActionIngame = true;
  DropReviveShieldLater();
  StartTutorial();
  // The last enemy may have left while the battle was out of play.
  gameController.JudgeLevel();
}

// Bound to this dragon's life, so that it never bares the next one.
void InGameAction::DropReviveShieldLater() {
  // With no dragon there is no life to bind the timer to.
  if (!gameController.shipController) return;
  ShipData* dragon = Dragon().shipData;
  // The two seconds count from the start of play, not from the spawn, so a replacement dragon is
  // covered for its whole flight and for two seconds of play after it.
  Timers::After(dragon->ThisLife(), kReviveShieldSeconds, [dragon] { dragon->ActiveShieldRivive(false); });
}

// Each lesson is asked for separately, so one that has no need to run doesn't hold back the other.
void InGameAction::StartTutorial() {
  TutorialHooks& tutorial = Hooks<TutorialHooks>();
  if (tutorial.CheckStatusTutorials(StepTut::Move_Ship)) tutorial.RunTutorials(StepTut::Move_Ship, nullptr);
  if (tutorial.CheckStatusTutorials(StepTut::Use_Skill_Ship)) {
    Hud().ActiveSKill(false, 0);
    tutorial.RunTutorials(StepTut::Use_Skill_Ship, nullptr);
  }
}

// The dragon and its support move first, then the world, and the PvP clock after them, so a match
// that runs out of time ends with this frame's movement already done.
void InGameAction::OnUpdate() {
  if (IsMode(GameMode::WORLD_SCORE)) {
    Hooks<WorldScoreHooks>().UpdateDragon();
  } else {
    Dragon().UpdateState();
  }
  if (gameController.dragonSupport) gameController.dragonSupport->UpdateState();
  UpdateWorld();
  if (IsMode(GameMode::ENDLESS)) Hooks<EndlessHooks>().CountDownTimeAddEgg();
  if (IsMode(GameMode::PVP)) gameController.matchClock.CheckTimePvpToFinish(gameController);
  Hooks<TutorialHooks>().UpdateTutorials(StepTut::Use_Skill_Ship);
}

void InGameAction::OnFixedUpdate() { gameController.OnFixedUpdateEnemy(); }

void InGameAction::OnExit() {
  // Play may be left with no dragon in place, so its shooting effect is switched off only if there
  // is one.
  if (gameController.shipController) Dragon().ActiveFxShoot(false);
  gameController.isActionIngame = false;
}

void PrepareResumeGameAction::OnEnter() {
  Hud().SetAlphaPanelBG(1);
  // The wait is in real seconds because the time scale is still 0 after the pause; a scaled wait
  // would never end. `OnExit` sets the scale back to 1.
  gameController.StartRoutine(Resume());
  gameController.StartRoutine(Hud().SetUICountDown(kResumeSeconds + 1));
  gameController.data.IsNoBack = true;
}

Routine PrepareResumeGameAction::Resume() {
  co_await RealSeconds(kResumeSeconds);
  BeginPlay();
  Hud().SetAlphaPanelBG(0);
}

void PrepareResumeGameAction::OnExit() {
  Time::SetScale(1);
  Hud().ActiveGroupUiMain(true);
  gameController.data.IsNoBack = false;
}

// The spawn must come before the calls on `Dragon()`, which are meant for the new dragon. The
// health display is set to full for it, and the shield stays up until `InGameAction` drops it.
void PrepareBackupAction::OnEnter() {
  EventManager::Instance().Raise(EventUpdateUiHp(1));
  gameController.SpawnPlayer(ChooseDragon(), GameController::kDragonEntry, true);
  Dragon().SetScale(Vec2(kBackupScale));
  Dragon().MoveStartGame(kBackupPlace, kBackupSeconds, [this] { BeginPlay(); });
  gameController.StartRoutine(Land());
  Dragon().shipData->ActiveShieldRivive(true);
}

// Picks the dragon and records its slot. Endless brings back its current dragon in slot 0 and
// counts a respawn each time. Elsewhere a revival counts a respawn and takes a random occupied
// slot, while the team's next dragon comes from `CurrentSlot` uncounted.
TypeDragon PrepareBackupAction::ChooseDragon() {
  IngameData& data = gameController.data;
  if (IsMode(GameMode::ENDLESS)) {
    data.CurrentSlotFighting = 0;
    ++data.NumberResqawn;
    return Hooks<EndlessHooks>().CurrentIdDragon;
  }
  if (data.IsRevival) ++data.NumberResqawn;
  data.CurrentSlotFighting = data.IsRevival ? RandomOccupiedSlot() : gameController.CurrentSlot;
  const int equipped = RunningProfile().GetDataShipEquipOnSlot(data.CurrentSlotFighting);
  // A negative id stands for no dragon in that slot; the battle's own `typeDragon` is used then.
  return equipped >= 0 ? static_cast<TypeDragon>(equipped) : gameController.typeDragon;
}

// Waits 0.25 seconds at full entry scale and shrinks over the next 0.25, so the dragon reaches
// normal size as its 0.5 second flight ends.
Routine PrepareBackupAction::Land() {
  co_await Seconds(kBackupSeconds / 2);
  Dragon().RunAnimationScale(Vec2(1), kBackupSeconds / 2, 0, {});
}

// The battle goes on during the flight: the world and the enemies are updated here as in play.
void PrepareBackupAction::OnUpdate() { UpdateWorld(); }

void PrepareBackupAction::OnFixedUpdate() { gameController.OnFixedUpdateEnemy(); }

}  // namespace pyre
