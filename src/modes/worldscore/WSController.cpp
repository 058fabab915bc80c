/*
 * Drives a world-score run through its rounds inside the battle. The start resets the round index,
 * selects the level and spawns the round's team into listDragon, which the later steps walk
 * through EachPresent. EndGameWS decides whether another round follows and schedules PreGameOver;
 * from there PreGameOVerWS either clears the field and moves on to the transfer state, or goes to
 * GameOver, where FinishRun opens the end screen. The round index is kept in the WorldScoreHooks
 * object, so the hooks and this controller read the same number.
 */
#include "modes/worldscore/WSController.h"

#include "battle/flow/GameController.h"
#include "battle/hud/UiIngameController.h"
#include "battle/hud/UiMainInGame.h"
#include "battle/items/ItemController.h"
#include "battle/modes/ModeHooks.h"
#include "battle/pools/PoolController.h"
#include "combat/shots/SkornBulletManager.h"
#include "foundation/managers/GameManager.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/Utilities.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/GameData.h"
#include "modes/worldscore/UIEndGameWS.h"
#include "modes/worldscore/UIWSMain.h"
#include "player/ShipController.h"
#include "player/ShipData.h"

namespace pyre {
namespace {

// Dragons enter at 2.2 times their size and are scaled back to 1 by DragonLanding.
constexpr float kEntryScale = 2.2f;
/// A switched-in dragon cannot be hurt for this long.
constexpr float kSwitchGraceSeconds = 1;
constexpr float kEndRoundSeconds = 0.5f;
constexpr float kFlyOffSeconds = 3;
constexpr float kCurtainSeconds = 1;
constexpr float kNoneLeftSeconds = 0.5f;

bool IsAlive(const ShipController& dragon) { return !dragon.IsDie; }

}  // namespace

// Skips empty places but still visits dead dragons, so a step that is meant for the living has to
// test IsAlive itself. The slot handed to the step is the place on the field, not a running count:
// with only places 0 and 2 filled, the step sees 0 and 2.
template <class Step>
void WSController::EachPresent(Step step) const {
  for (int slot = 0; slot < kTeamsWS; ++slot) {
    if (ShipController* dragon = listDragon[slot]) step(*dragon, slot);
  }
}

WSController* WSController::InBattle() { return GameController::Existing() ? Battle().Get<WSController>() : nullptr; }

int WSController::Round() const { return Hooks<WorldScoreHooks>().indexRound; }

void WSController::InitStartWorldScore() {
  // The index goes back to 0 first, because both GetLevel and InitDragonWS choose by Round().
  Hooks<WorldScoreHooks>().indexRound = 0;
  GetLevel();
  data = {};
  listDragon = {};
  InitInfoDragon();
  InitDragonWS();
}

void WSController::GetLevel() {
  Profile& profile = RunningProfile();
  const auto& levels = profile.levelWS;
  // A round past the end of the list leaves the previous selection in place: with two levels,
  // rounds 0 and 1 select one and round 2 changes nothing.
  if (Round() < std::ssize(levels)) profile.CurrentLevelSelect = levels[Round()].Level;
  profile.CurrentModeSelect = ToInt(TypeModeLevel::Easy);
}

void WSController::InitInfoDragon() {
  infoDragonWS = {};
  infoDragonWS.InitInfoDragon();
}

void WSController::InitDragonWS() { SpawnDragon(infoDragonWS.InfoDragon(Round())); }

void WSController::SpawnDragon(const TeamWS& team) {
  GameController& battle = Battle();
  UiMainInGame& hud = battle.Hud();
  UIWSMain* tabs = UIWSMain::InBattle();
  hud.ResetAllSKillRS();
  if (tabs) tabs->HideAllTap();

  // The first filled place gets the player's dragon and the later ones fly by themselves. If place
  // 0 is empty and 1 and 2 are filled, the player steers 1 and only 2 has isAutoMove set.
  bool isSteered = true;
  for (int slot = 0; slot < kTeamsWS; ++slot) {
    // An entry with a negative index counts as an empty place, just like a missing one.
    if (!team[slot] || team[slot]->index < 0) continue;
    const ElementInfoDragonWS& entry = *team[slot];
    auto* dragon =
        battle.poolController->Spawn<ShipController>(IngameData::GetAircraft(entry.typeDragon), kStartPoints[slot]);
    listDragon[slot] = dragon;
    dragon->isAutoMove = !isSteered;
    dragon->isImmortalWS = false;
    dragon->indexWS = slot;
    if (tabs) {
      if (isSteered) tabs->indexChoose = slot;
      tabs->listTapDragon[slot]->InitInfo(slot, entry.typeDragon, isSteered);
    }
    if (isSteered) battle.shipController = dragon;
    dragon->InitInfor(entry.typeDragon, PlayerDataManager::GetLevelDragon(ToInt(entry.typeDragon)), true);
    hud.SetupBtnSkillDragon(ToInt(entry.typeDragon), slot, dragon);
    isSteered = false;
  }
  const int chosen = tabs ? tabs->indexChoose : 0;
  const auto steered = EntryOf(chosen);
  hud.ActiveSKillRS(steered && steered->typeRS != TypeSS::None, chosen);
  hud.ActiveSKill(true, chosen);
}

// Round 0 reads the first list, round 1 the second, and any other index the third. A missing round
// or a team outside the range gives nullopt, which TeamPet and TeamRuneStone turn into None.
std::optional<ElementInfoDragonWS> WSController::EntryOf(int team) const {
  const auto& round = Round() == 0   ? infoDragonWS.listInfoDragon1
                      : Round() == 1 ? infoDragonWS.listInfoDragon2
                                     : infoDragonWS.listInfoDragon3;
  if (!round || team < 0 || team >= kTeamsWS) return std::nullopt;
  return (*round)[team];
}

TypePet WSController::TeamPet(int team) const {
  const auto entry = EntryOf(team);
  return entry ? entry->typePet : TypePet::None;
}

TypeSS WSController::TeamRuneStone(int team) const {
  const auto entry = EntryOf(team);
  return entry ? entry->typeRS : TypeSS::None;
}

void WSController::InitStartDragonPrestartGame() {
  const float seconds = Tables().dataGameConfig.timeMoveStart;
  EachPresent([seconds](ShipController& dragon, int slot) {
    dragon.SetScale(Vec2(kEntryScale));
    dragon.MoveStartGame(kEntryPoints[slot], seconds, {});
  });
}

void WSController::DragonLanding(float /*timeWait*/, float timeLanding) {
  EachPresent(
      [timeLanding](ShipController& dragon, int slot) { dragon.RunAnimationScale(Vec2(1), timeLanding, slot, {}); });
}

void WSController::InitStartDragonIngame() {
  EachPresent([](ShipController& dragon, int) {
    dragon.shipData->SetAnimation(TypeAniDragon::FLY);
    dragon.ActiveFxShoot(true);
  });
  if (UIWSMain* hud = UIWSMain::InBattle()) hud->ActiveCanvas(true);
}

void WSController::UpdateDragon() {
  EachPresent([](ShipController& dragon, int) {
    if (IsAlive(dragon)) dragon.UpdateState();
  });
}

void WSController::ChangeDragon(int slot) {
  // The old dragon is put on automatic before TakeOver clears the flag on the new one. In this
  // order, choosing the dragon that is already steered leaves it under the player's control.
  if (ShipController* steered = Battle().shipController) steered->isAutoMove = true;
  TakeOver(slot);
}

void WSController::ChangeDragonRadom(int slot) { TakeOver(slot); }

// Each grace period ends on whichever dragon is steered when it runs out, as a new switch does not cancel the last.
void WSController::TakeOver(int slot) {
  // A slot outside the array throws std::out_of_range, and an empty place throws GameError, both
  // before any state has changed.
  ShipController* dragon = listDragon.at(slot);
  if (!dragon) throw GameError("no dragon at place " + std::to_string(slot) + " of the team");
  GameController& battle = Battle();
  dragon->isAutoMove = false;
  dragon->isImmortalWS = true;
  dragon->StopAutoMove();
  battle.shipController = dragon;
  battle.Hud().ActiveSKill(true, slot);
  const auto entry = EntryOf(slot);
  battle.Hud().ActiveSKillRS(entry && entry->typeRS != TypeSS::None, slot);
  WaitChange = Timers::After(ThisLife(), kSwitchGraceSeconds, [] {
    if (!GameController::Existing()) return;
    if (ShipController* steered = Battle().shipController) steered->isImmortalWS = false;
  });
}

void WSController::EndGameWS() {
  DebugCustom::Log("EndGameWS");
  GameController& battle = Battle();
  // Only the first call gets past this line; later ones find the flag already set, so the state
  // change is scheduled once.
  if (std::exchange(battle.IsEndGameLevel, true)) return;
  // Victory here means that another round follows, whether or not the team survived. With maxTeam
  // 3, rounds 0 and 1 give true and round 2 gives false, which sends PreGameOVerWS to GameOver.
  battle.isVictory = Round() + 1 < infoDragonWS.maxTeam;
  SkornBulletManager::Instance().RemoveAllBulletEnemy();
  for (int button = 0; button < kTeamsWS; ++button) battle.Hud().ActiveBtnSKill(false, button);
  battle.data.IsNoBack = true;
  if (UIWSMain* hud = UIWSMain::InBattle()) hud->ActiveCanvas(false);
  HideControls();
  battle.ChangeStateAfter(kEndRoundSeconds, GameState::PreGameOver);
}

void WSController::HideControls() const {
  UiMainInGame& hud = Battle().Hud();
  hud.ActiveBtnPause(false);
  hud.ActiveSKill(false, 0);
  hud.ActiveSKillRS(false, 0);
  if (UIWSMain* tabs = UIWSMain::InBattle()) tabs->HideAllTap();
}

void WSController::PreGameOVerWS() {
  if (!Battle().isVictory) return Battle().FsmController.ChangeState(GameState::GameOver);
  StartRoutine(ClearRound());
}

bool WSController::AnyAlive() const {
  bool isAlive = false;
  EachPresent([&isAlive](const ShipController& dragon, int) { isAlive = isAlive || IsAlive(dragon); });
  return isAlive;
}

void WSController::StopTweens() const {
  EachPresent([](ShipController& dragon, int) { dragon.KillAllTweens(); });
}

Routine WSController::ClearRound() {
  StopTweens();
  // Survival is read once, before the dragons are sent off, and decides whether the routine waits
  // for their flight.
  const bool isAlive = AnyAlive();
  EachPresent([](ShipController& dragon, int) {
    dragon.DisActiveSkill();
    if (IsAlive(dragon)) dragon.MoveFinished({});
  });
  SkornBulletManager::Instance().RemoveAllBulletAppear();
  GameController& battle = Battle();
  battle.poolController->RestoreAllBullet();
  if (isAlive) co_await Seconds(kFlyOffSeconds);
  // Destroyed, not pooled: the next round's team is made afresh.
  EachPresent([](ShipController& dragon, int) { dragon.DestroyDragon(); });
  // SpawnDragon writes only the filled places, so an entry left here would carry a destroyed
  // dragon's place into the next round.
  listDragon = {};
  battle.Hud().gPanelOff->SetActive(true);
  co_await Seconds(kCurtainSeconds);
  battle.FsmController.ChangeState(GameState::TranferLvlWS);
}

void WSController::InitTransfer() {
  GameController& battle = Battle();
  battle.Hud().ResetAllItem();
  battle.itemController->DisActiveAllItemMove();
  // The same fresh start as the endless mode's next level; the pause button waits for the landing.
  battle.InitEndlessMode();
  battle.Hud().ActiveBtnPause(false);
}

void WSController::GameOverWS() {
  DebugCustom::Log("GameOverWS");
  HideControls();
  StopTweens();
  StartRoutine(FinishRun());
}

// With a survivor the end screen opens after 3 + 3 = 6 seconds, the flight off starting halfway;
// with none left it opens after half a second.
Routine WSController::FinishRun() {
  if (AnyAlive()) {
    co_await Seconds(kFlyOffSeconds);
    EachPresent([](ShipController& dragon, int) {
      // Tested again for each dragon, as the first wait gives time for its state to change.
      if (IsAlive(dragon)) dragon.MoveFinished({});
    });
    co_await Seconds(kFlyOffSeconds);
  } else {
    co_await Seconds(kNoneLeftSeconds);
  }
  OpenUIEndGameWS();
}

// The result tells whether a place is filled, not whether its dragon lives: a team of dead dragons
// still gives true, though none of them is moved.
bool WSController::IsNextRound() {
  StopTweens();
  bool isAny = false;
  EachPresent([&isAny](ShipController& dragon, int) {
    isAny = true;
    if (IsAlive(dragon)) dragon.MoveFinished({});
  });
  return isAny;
}

}  // namespace pyre
