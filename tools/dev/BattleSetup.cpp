/*
 * Turns a choice of team, level and mode into a battle in play. Loadout writes its units to the
 * save, while EnterLevel writes mode, level and difficulty to the running profile, loads the
 * battle scene and runs frames until play begins. A replacement layout reaches the new scene
 * through the shared LevelOverride service, which is filled just before the load and emptied just
 * after it. Bad input ends in a GameError.
 */
#include "dev/BattleSetup.h"

#include <sstream>

#include "battle/flow/GameController.h"
#include "battle/level/LevelController.h"
#include "dev/Driver.h"
#include "engine/core/FaultScope.h"
#include "engine/scene/Template.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/screens/LoadingScene.h"
#include "foundation/tables/GameData.h"
#include "lobby/LobbyModeHooks.h"

namespace pyre {
namespace {

using Save = PlayerDataManager;

/// The level's own layout, or `waves` over an empty one; over `scenery` if one is named.
const LevelController* BuildLayout(int level, const std::string& waves, const std::string& scenery) {
  // With waves W and scenery S the text becomes {base: bases/level, LevelController: {waves: W,
  // typeMap: S}}. With scenery alone the base is the numbered level, so its own waves stay.
  std::string fields = waves.empty() ? "" : "waves: " + waves;
  if (!scenery.empty()) {
    if (!ParseEnum<TypeMap>(scenery)) throw GameError("there is no scenery " + scenery);
    fields += (fields.empty() ? "typeMap: " : ", typeMap: ") + scenery;
  }
  const std::string base = waves.empty() ? fmt::format("LevelMap/Level_{}", level) : "bases/level";
  Node* layout = Instantiate(Data::Parse("{base: " + base + ", LevelController: {" + fields + "}}", "waves"));
  // The layout is built before the battle scene loads, so it has to outlive that change of scene.
  layout->KeepAcrossScenes();
  return layout->Get<LevelController>();
}

// Lets negative numbers through, since -1 stands for no unit.
void ExpectUnit(int index, int count, const char* kind) {
  if (index >= count)
    throw GameError(fmt::format("there is no {} {}: they count from 0 to {}", kind, index, count - 1));
}

/// A boss-mode level opens with the campaign level of its boss.
int CampaignLevelThatOpens(GameMode mode, int level) {
  if (mode != GameMode::BOSS_MODE) return level;
  const std::vector<TypeBossMode> bosses = ValuesOf<TypeBossMode>();
  if (level < 1 || level > std::ssize(bosses))
    throw GameError(fmt::format("boss levels count from 1 to {}", bosses.size()));
  // Levels count from 1 and the list from 0, so boss level 1 takes bosses[0].
  return ToInt(bosses[level - 1]);
}

}  // namespace

void Loadout::Equip() const {
  // All three checks come before the first write, so a bad index leaves the save as it was.
  ExpectUnit(dragon, kDragonCount, "dragon");
  ExpectUnit(pet, kPetCount, "pet");
  ExpectUnit(stone, kRuneStoneCount, "rune stone");
  // Without a dragon of its own, the loadout grades the one already in slot 0, or dragon 0 if that
  // slot holds a negative number.
  const int flown = dragon >= 0 ? dragon : std::max(Save::GetDragonChosenBySlot(0), 0);
  Save::SetUnlockDragon(flown, true);
  Save::SetDragonChosenBySlot(flown, 0);
  RunningProfile().SetDataShipEquipOnSlot(0, flown);
  if (stars > 0) Save::SetStarDragon(flown, stars);
  if (grade >= 0) Save::SetLevelDragon(flown, grade);
  if (pet >= 0) {
    Save::SetUnlockPet(pet, true);
    Save::SetPetChosenBySlot(pet, 0);
    // A grade of its own wins over the shared stars, which set the star alone and leave the saved
    // level.
    if (petGrade) {
      Save::SetStarPet(pet, petGrade->star);
      Save::SetLevelPet(pet, petGrade->level);
    } else if (stars > 0) {
      Save::SetStarPet(pet, stars);
    }
  }
  if (stone >= 0) {
    Save::SetUnlockRunestone(stone, true);
    Save::SetRunestoneChosenBySlot(stone, 0);
    if (stoneGrade) {
      Save::SetStarRunestone(stone, stoneGrade->star);
      Save::SetLevelRunestone(stone, stoneGrade->level);
    } else if (stars > 0) {
      Save::SetStarRunestone(stone, stars);
    }
  }
}

Loadout GradedTeam(const std::string& grades, Loadout loadout) {
  const GameError misread(fmt::format(R"(a team is three grades such as "5.7 4.5 4.3", not "{}")", grades));
  std::array<UnitGrade, 3> team;
  std::istringstream words(grades);
  for (UnitGrade& unit : team) {
    char point = 0;
    // "5.7" is read as star 5, a point and level 7, not as a fraction, so "5.12" means level 12.
    if (!(words >> unit.star >> point >> unit.level) || point != '.' || unit.star < 1 || unit.level < 0) throw misread;
  }
  // Only blanks may follow the third grade; a fourth word leaves the stream short of its end and
  // throws.
  if (words >> std::ws; !words.eof()) throw misread;
  loadout.stars = team[0].star;
  loadout.grade = team[0].level;
  loadout.pet = std::max(loadout.pet, 0);
  loadout.stone = std::max(loadout.stone, 0);
  loadout.petGrade = team[1];
  loadout.stoneGrade = team[2];
  return loadout;
}

TypeModeLevel DifficultyNumbered(int number) {
  if (number < 0 || number >= CountOf<TypeModeLevel>()) throw GameError("the difficulty is 0, 1 or 2");
  return static_cast<TypeModeLevel>(number);
}

void EnterLevel(Driver& driver, int level, TypeModeLevel difficulty, const std::string& waves,
                const std::string& scenery, std::optional<GameMode> mode) {
  // The mode is set first because the opening level and the scene both depend on it. It stays in
  // the profile afterwards.
  if (mode) RunningProfile().CurrentGameMode = *mode;
  const int opening = CampaignLevelThatOpens(RunningProfile().CurrentGameMode, level);
  // Progress is only ever raised: a save at 30 stays at 30 when level 5 is entered.
  Save::SetLevelReached(std::max({Save::GetLevelReached(), opening, 2}));
  for (const StepTut step : ValuesOf<StepTut>()) Save::SetStateTutorial(step, true);
  RunningProfile().CurrentLevelSelect = level;
  RunningProfile().CurrentModeSelect = ToInt(difficulty);
  GameManager::Instance()->uiStack.clear();
  Time::SetScale(1);

  const bool isOwnLayout = waves.empty() && scenery.empty();
  Service<LevelOverride>().layout = isOwnLayout ? nullptr : BuildLayout(level, waves, scenery);
  driver.LoadScene(LoadingScene::kBattle);
  driver.RunFrames(2);
  // Emptied before the checks below can throw, so that a failed start does not pass this layout on
  // to the next battle.
  Service<LevelOverride>().layout = nullptr;
  if (const auto& fault = Service<FaultScope>().First())
    throw GameError("the battle stopped at its first fault: " + *fault);
  if (!GameController::Existing() || !Battle().levelController)
    throw GameError(fmt::format("there is no {} level {}", NameOf(RunningProfile().CurrentGameMode), level));
  driver.Until([] { return Battle().isActionIngame; }, "the battle to begin");
}

void EnterEndless(Driver& driver) {
  Save::SetLevelReached(std::max(Save::GetLevelReached(), Tables().playerData.levelUnlockEndless + 1));
  // StartEndlessRun is an argument, so it runs after the progress is raised but before EnterLevel
  // sets the mode.
  EnterLevel(driver, LobbyModes().StartEndlessRun(), TypeModeLevel::Easy, "", "", GameMode::ENDLESS);
}

GameMode ModeNamed(const std::string& name) {
  if (name == "campaign") return GameMode::CAMPAIGN;
  if (name == "endless") return GameMode::ENDLESS;
  if (name == "boss") return GameMode::BOSS_MODE;
  if (name == "ws") return GameMode::WORLD_SCORE;
  throw GameError("the mode is campaign, endless, boss or ws");
}

}  // namespace pyre
