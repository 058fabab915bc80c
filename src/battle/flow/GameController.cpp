/*
 * Runs one battle from the scene's start until its result is decided. `OnStart` picks the layout,
 * builds the state machine, the data, the HUD and the player's side, and enters the first state
 * last. From then on a frame drives the state machine first, then the back key, steering and two
 * timers: one ends the loan of a borrowed dragon, the other speeds the level up. Enemies are kept
 * in `listEnemy`, and removing one asks whether the level is over. Endless mode reuses the same
 * object for its next level, so what the last level set has to be undone by hand.
 */
#include "battle/flow/GameController.h"

#include "battle/hud/UiIngameController.h"
#include "battle/hud/UiMainInGame.h"
#include "battle/items/ItemController.h"
#include "battle/level/LevelController.h"
#include "battle/level/MapController.h"
#include "battle/modes/ModeHooks.h"
#include "battle/pools/PoolController.h"
#include "combat/CombatRules.h"
#include "combat/enemy/EnemyController.h"
#include "engine/core/FaultScope.h"
#include "engine/platform/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Forecast.h"
#include "engine/scene/Scenes.h"
#include "foundation/TutorialHooks.h"
#include "foundation/config/ZentorRemoteConfig.h"
#include "foundation/managers/GameManager.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/ProgressRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/screens/LoadingScene.h"
#include "foundation/screens/UICanvas.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GameData.h"
#include "player/DragonSupport.h"
#include "player/PlayerInput.h"
#include "player/ShipController.h"

namespace pyre {
namespace {

constexpr float kDefaultTouchSpeed = 10;
constexpr float kSpeedupRatio = 1.5f;
constexpr int kLastLevelOfFirstZone = 10;

// Campaign level 7 gives "LevelMap/Level_7", or "LevelMap_Vy/Level_7" with the zone flag on; level
// 11 lies past the limit of 10 and keeps "LevelMap". The flag for the whole campaign is tested
// first and so wins over the zone's.
std::string LayoutPath(GameMode mode, int level) {
  const bool campaign = mode == GameMode::CAMPAIGN;
  const char* family = "LevelMap";
  if (mode == GameMode::BOSS_MODE) {
    family = "LevelBoss";
  } else if (campaign && ZentorRemoteConfig::GetBoolConfig("config_test_level_campaign", false)) {
    family = "LevelTest";
  } else if (campaign && level <= kLastLevelOfFirstZone &&
             ZentorRemoteConfig::GetBoolConfig("config_test_lvl_zone_1", false)) {
    family = "LevelMap_Vy";
  }
  return fmt::format("{}/Level_{}", family, level);
}

/// The layout of the level that is about to be played, if it has one.
const LevelController* ChosenLevel() {
  // An override wins over the profile. The choice is made anew on every call, so a changed level
  // selection shows at the next one.
  const LevelController* chosen = Service<LevelOverride>().layout;
  return chosen ? chosen
                : LevelController::Find(LayoutPath(GameController::Mode(), RunningProfile().CurrentLevelSelect));
}

/// The scenery, the team and the enemies of the level that is about to be played, in the order that they appear.
void ForeseeBattle() {
  Forecast& forecast = Service<Forecast>();
  const LevelController* level = ChosenLevel();
  if (level) {
    // Backgrounds are numbered one higher than the map type, clouds are not: map type 0 takes
    // BGZone1 and CloudZone0.
    forecast.Add(IngameData::GetBG(ToInt(level->typeMap) + 1));
    forecast.Add(IngameData::GetCloudIngame(level->typeMap));
  }
  forecast.Add(IngameData::GetCloudStartGame());
  for (int slot = 0; slot < Tables().playerData.maxSlotDragon; ++slot) {
    const int dragon = RunningProfile().GetDataShipEquipOnSlot(slot);
    // A negative id marks an empty team slot.
    if (dragon >= 0) forecast.Add(IngameData::GetAircraft(static_cast<TypeDragon>(dragon)));
  }
  // Without a layout the opening clouds and the team are still forecast; only the waves have to be
  // left out.
  if (!level) return;
  for (const PathData& wave : level->listPath) {
    for (const TypeEnemy kind : wave.infoWave.listEnemy) forecast.Add(IngameData::GetMonster(kind));
  }
}

}  // namespace

PYRE_BEHAVIOUR(GameController);

void GameController::ForeseeEachBattle() {
  Service<Scenes>().preparing.Add(Life(), [](int scene) {
    if (scene == LoadingScene::kBattle) ForeseeBattle();
  });
}

void GameController::Bind(Fields& fields) {
  fields.Required("data", data);
  fields.Required("bgShadow", bgShadow);
  fields.Required("poolController", poolController);
  fields.Required("mapController", mapController);
  fields.Required("itemController", itemController);
  fields.Required("uiIngame", uiIngame);
  fields.Required("playerInput", playerInput);
  fields.Optional("timeSpeedup", timeSpeedup);
}

GameMode GameController::Mode() { return RunningProfile().CurrentGameMode; }

bool GameController::IsTryNow() { return Helper::TypeTryNow() != TAB_DRAGON::NONE; }

UiMainInGame& GameController::Hud() const { return *uiIngame->uiMain; }

// The order matters: the data and the HUD are set up before the player's side, which spawns a
// dragon and writes to both. The first state comes last, when the level and the steering are
// known.
void GameController::OnStart() {
  InitSpeedup();
  const LevelController* level = ChosenLevel();
  // A missing layout is tolerated here and gets the wind music, since `InitLevel` deals with it
  // further down.
  SoundManager::Instance()->PlayMusicBGGamePlay(level ? level->typeMap : TypeMap::WIND);
  GameManager::Instance()->currentScreen = TypeScreenGame::GAMEPLAY;
  FsmController.InitFSM(*this);
  data.Init();
  itemController->Init();
  if (Mode() == GameMode::PVP) InitPvp();
  uiIngame->Init();
  Hooks<WorldScoreHooks>().ActiveCanvas(false);
  InitPlayerSide();
  // On failure the state machine is left without a first state.
  if (!InitLevel()) return;
  typeControl = PlayerDataManager::GetSteering();
  FsmController.ChangeState(GameState::PrepareStartGame);
}

// Used for the first level and again for each later one in endless mode, so it replaces the
// previous layout and shadow. Callers must stop when it returns false, because `levelController`
// is then null.
bool GameController::InitLevel() {
  levelController = ChosenLevel();
  if (!levelController) {
    SetEnabled(false);
    // A level that failed to load has said why already, and the battle is on its way back to the lobby.
    if (Service<FaultScope>().First()) return false;
    Log::Error("there is no level " + LayoutPath(Mode(), RunningProfile().CurrentLevelSelect));
    LoadingScene::LoadLevelAsync(LoadingScene::kLobby);
    return false;
  }
  bgShadow->SetActive(levelController->isShow_BG_Shadow);
  // The cast keeps the division in floating point: an alpha of 51 becomes 0.2.
  bgShadow->color.a = static_cast<float>(levelController->alphaShadow) / 255;
  return true;
}

// Only decides whether a speedup will come; `CheckSpeedupCampaign` times it. With the default
// threshold of 6, campaign level 5 gets none and level 6 does if the flag is on. PvP has none
// whatever the configuration says.
void GameController::InitSpeedup() {
  if (Mode() == GameMode::CAMPAIGN) {
    IsHaveSpeedup =
        ZentorRemoteConfig::GetBoolConfig("config_speed_up_campaign", false) &&
        RunningProfile().CurrentLevelSelect >= ZentorRemoteConfig::GetIntConfig("config_New_lvl_campaigns_speed_up", 6);
  } else {
    IsHaveSpeedup = Mode() != GameMode::PVP && ZentorRemoteConfig::GetBoolConfig("config_speed_up_other_mode", false);
  }
}

void GameController::InitPvp() {
  PvpHooks& match = Hooks<PvpHooks>();
  match.InitHud();
  match.InitPvpController();
  // `BackAndroid` does nothing while this is set. It sits on the shared manager, apart from the
  // battle's own `data.IsNoBack`.
  GameManager::Instance()->isNoBack = true;
  // The other players are asked about only when there is a room to ask in.
  if (!match.HasRoom()) {
    match.onDisconnect();
  } else if (match.CheckAllFailOrExitButMe()) {
    match.PvpOnAllEndGame();
  }
}

// Boss mode and PvP take the campaign's way. World score spawns nothing here and leaves its start
// to the hooks.
void GameController::InitPlayerSide() {
  if (Mode() == GameMode::ENDLESS) {
    SpawnPlayerEndlessMode();
  } else if (Mode() == GameMode::WORLD_SCORE) {
    Hooks<WorldScoreHooks>().InitInfo();
    Hooks<WorldScoreHooks>().InitStartWorldScore();
  } else {
    SpawnPlayerCampaign();
  }
}

void GameController::SpawnPlayerCampaign() {
  if (Helper::TypeTryNow() == TAB_DRAGON::DRAGON) {
    // A dragon on trial need not be in the team, so no slot is looked up and `CurrentSlot` keeps
    // its value.
    SpawnPlayer(static_cast<TypeDragon>(RunningProfile().idTryNow), kDragonEntry, true);
  } else {
    SpawnMainDragon();
  }
}

void GameController::SpawnPlayerEndlessMode() {
  EndlessHooks& endless = Hooks<EndlessHooks>();
  endless.CurrentIdDragon = static_cast<TypeDragon>(Helper::GetDragonMain());
  PlayerDataManager::SetIdSkillActiveDragonEndlessMode(ToInt(endless.CurrentIdDragon));
  SpawnMainDragon();
  endless.InitEggPanel();
  endless.ShowLevelInfo(0, 1);
  // With the flag off `dragonSupport` stays empty, so its users have to test it.
  if (ZentorRemoteConfig::GetBoolConfig("show_dragon_support", false)) {
    dragonSupport = Template::Load("00 Player/DragonSupport").Instantiate<DragonSupport>();
    dragonSupport->Init();
  }
}

void GameController::SpawnMainDragon() {
  const auto type = static_cast<TypeDragon>(Helper::GetDragonMain());
  CurrentSlot = data.CurrentSlotFighting = GetCurrentSlot(type);
  SpawnPlayer(type, kDragonEntry, true);
}

void GameController::SpawnPlayer(TypeDragon type, Vec2 position, bool isResetBtnSkill) {
  // While a dragon is borrowed, `typeDragon` goes on naming the player's own.
  // `CheckDragonItemLive` relies on that to know which one to bring back.
  if (!data.IsActiveDragonItem) typeDragon = type;
  shipController = poolController->Spawn<ShipController>(IngameData::GetAircraft(type), position);
  shipController->InitInfor(type, PlayerDataManager::GetLevelDragon(ToInt(type)), isResetBtnSkill);
  Hud().SetLayoutAvatar(ToInt(type));
  if (isResetBtnSkill) Hud().SetupBtnSkillDragon(ToInt(type), 0, shipController);
}

// Gives 0 for a dragon that is not in the team as well, so the result alone does not prove that it
// is in the first slot.
int GameController::GetCurrentSlot(TypeDragon type) const {
  for (int slot = 0; slot < Tables().playerData.maxSlotDragon; ++slot) {
    if (RunningProfile().GetDataShipEquipOnSlot(slot) == ToInt(type)) return slot;
  }
  return 0;
}

// Looks only behind the current slot and does not wrap round. With slots holding 3, -1 and 5, slot
// 0 leads to slot 2, and slot 2 leads to -1.
int GameController::GetSlotNext() const {
  for (int slot = CurrentSlot + 1; slot < Tables().playerData.maxSlotDragon; ++slot) {
    if (RunningProfile().GetDataShipEquipOnSlot(slot) >= 0) return slot;
  }
  return -1;
}

void GameController::InitPlayerInput() {
  playerInput->Init(typeControl);
  // `OnFrame` leaves the input alone until this is set, so steering starts after `Init` and not
  // with the scene.
  isInitInput = true;
}

void GameController::OnFrame() {
  // The state machine goes first, so the input and the timers below see in the same frame what it
  // has changed.
  FsmController.GameFSM.Update();
  if (Service<Input>().BackPressed()) BackAndroid();
  if (isInitInput) {
    playerInput->CheckUserInput(typeControl, kDefaultTouchSpeed, Tables().dataGameConfig.speedMoveMaxDragon, true);
  }
  CheckDragonItemLive();
  CheckSpeedupCampaign();
}

void GameController::OnPhysicsStep() { FsmController.GameFSM.FixedUpdate(); }

void GameController::OnApplicationPause(bool paused) {
  // The system may end an app in the background, so the feathers are settled on the way there.
  // Repeated pauses add nothing twice, since `SetNumberFeather` books only the difference.
  if (paused && Hooks<FeatherEventHooks>().IsEnoughCondition()) SetNumberFeather();
}

void GameController::BackAndroid() {
  const Ref<GameManager> manager = GameManager::Instance();
  // Either lock is enough: the battle's own, set when a level closes, or the manager's, set for
  // PvP.
  if (data.IsNoBack || manager->isNoBack || Hooks<TutorialHooks>().IsRunning()) return;
  UICanvas* top = manager->TopScreen();
  // With no screen on top the back key acts as the pause button.
  if (!top) return Hud().OnClickBtnPause();
  Guard(top, [top] { top->OnBackPressed(); });
  if (Mode() == GameMode::PVP) Hooks<PvpHooks>().Back();
}

void GameController::CheckDragonItemLive() {
  if (!data.IsActiveDragonItem) return;
  // The clock runs on outside the `InGame` state while the swap waits. A loan that runs out there
  // ends on the first frame back in play.
  data.TimeDragonItemLive += Time::Delta();
  // A dragon that is flying off after the level's end is not swapped under way.
  if (data.TimeDragonItemLive <= Tables().playerData.timeLiveChangeItemDragon || !isActionIngame) return;

  // The place is read before the borrowed dragon is disabled, so that the player's own appears
  // where it was.
  const Vec2 position = shipController->Position();
  // Sets the timer back to zero and clears the loan flag, which ends the countdown.
  data.ResetDragonItem();
  shipController->DisablePlayer();
  // While this is set, the returning dragon gets the health that it left with, and not a full one.
  data.IsActiveDragonItem = true;
  // `false` leaves the skill button as it is; the avatar still changes.
  SpawnPlayer(typeDragon, position, false);
  data.IsActiveDragonItem = false;
}

// Fires once per level, after more than `timeSpeedup` seconds: the ratio then goes from 1 to 1.5,
// and `isDoneSpeedup` blocks a second warning.
void GameController::CheckSpeedupCampaign() {
  if (!IsHaveSpeedup || isDoneSpeedup) return;
  time += Time::Delta();
  if (time <= timeSpeedup) return;
  data.RatioSpeedBonusLvl = kSpeedupRatio;
  isDoneSpeedup = true;
  Hud().ActiveWarningSpeedup();
}

// Starts the countdown afresh for a further level. Whether there is a speedup at all,
// `IsHaveSpeedup`, is left as `OnStart` decided it.
void GameController::ResetSpeedup() {
  isDoneSpeedup = false;
  data.RatioSpeedBonusLvl = 1;
  time = 0;
}

EnemyController* GameController::SpawnEnemy(TypeEnemy type, Vec2 position) {
  return poolController->SpawnEnemy(type, position);
}

void GameController::RemoveEnemy(EnemyController* enemy, bool isDisable) {
  if (isDisable) {
    // Off the list first, so that `listEnemy` does not hold an enemy that is back in its pool.
    std::erase(listEnemy, enemy);
    poolController->RestoreEnemy(enemy);
  }
  // Judged for a wreck too: it stays listed, but need not hold the level any longer.
  JudgeLevel();
}

// By index, since enemies come and go meanwhile: the one after an enemy that leaves misses this frame.
void GameController::UpdateEnemy() {
  // The size is read again on each round, so an enemy that another one's update appends is updated
  // in this same frame.
  for (std::size_t index = 0; index < listEnemy.size(); ++index) {
    if (EnemyController* enemy = listEnemy[index]) Guard(enemy, [enemy] { enemy->UpdateEnemy(); });
  }
  mapController->UpdateIslandPlay();
}

void GameController::OnFixedUpdateEnemy() {
  for (std::size_t index = 0; index < listEnemy.size(); ++index) {
    if (EnemyController* enemy = listEnemy[index]) Guard(enemy, [enemy] { enemy->FixUpdateEnemy(); });
  }
}

// Hands out a copy, because killing an enemy can change `listEnemy` while the caller is still
// looping.
std::vector<Ref<EnemyController>> GameController::LivingEnemiesOnScreen() const {
  auto enemies = listEnemy;
  std::erase_if(enemies, [](const auto& enemy) { return !enemy || enemy->isDie || !enemy->IsEnemyInScreen(); });
  return enemies;
}

void GameController::ExploseAllEnemy() {
  for (const auto& enemy : LivingEnemiesOnScreen()) {
    // `IsActive` is asked at the moment of the blast, since an earlier death in this loop may have
    // switched the enemy off after the copy was made.
    if (Helper::IsEnemyCanExplode(enemy->typeEnemy) && enemy->IsActive()) enemy->ForceDie();
  }
}

void GameController::ExploseAllEnemyByAtk(float atk) {
  for (const auto& enemy : LivingEnemiesOnScreen()) {
    if (enemy->IsActive()) enemy->HP(atk);
  }
}

void GameController::InitEndlessMode() {
  // The list is emptied before the first enemy is returned, so the loop runs over a detached one
  // that nothing else can change.
  for (const auto& enemy : std::exchange(listEnemy, {})) poolController->RestoreEnemy(enemy);
  mapController->DestroyOldPoolEnemy();
  if (!InitLevel()) return;
  // `JudgeLevel` stops at once while `isVictory` is set, and `EndGame` while `IsEndGameLevel` is.
  // Both must be cleared or the next level could not end.
  isVictory = false;
  mapController->InitEndlessModeWhenTranfer();
  IsEndGameLevel = false;
  Hud().ActiveBtnPause(true);
  data.IsNoBack = false;
  mapController->isRunUpdateBackground = true;
}

}  // namespace pyre
