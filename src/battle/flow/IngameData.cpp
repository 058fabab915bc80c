/*
 * Fills in a battle's data at its start and draws its random rewards. `Init` combines tables,
 * remote configuration and the profile, with an extra part for PvP. Dragons to lend and egg
 * colours come out of bags that are refilled when empty, while the chance of the own dragon and
 * the last colour are saved beyond the battle. The remaining functions turn ids into the paths of
 * templates.
 */
#include "battle/flow/IngameData.h"

#include <numeric>

#include "battle/modes/ModeHooks.h"
#include "combat/SkornBackground.h"
#include "engine/core/Random.h"
#include "engine/data/Json.h"
#include "engine/render/ArtCatalog.h"
#include "engine/scene/Template.h"
#include "foundation/config/ZentorRemoteConfig.h"
#include "foundation/managers/GameManager.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/save/SavedKey.h"
#include "foundation/tables/GameData.h"

namespace pyre {
namespace {

// Kept on the device, so that the first colour of a battle can differ from the last one of the
// battle before.
const SavedKey<int> kLastEggColor(Store::Device, "VyEgg_LastPick_Id");

constexpr float kMatchSeconds = 180;

/// The remote list under `key`; `fallback` when that is no list of at least as many numbers.
InfoBaseHpPathEnemy RemoteNumbers(const std::string& key, std::vector<float> fallback) {
  const auto numbers = Json::Parse(ZentorRemoteConfig::GetStringConfig(key, ""))["config"].AsFloats();
  // A list is taken whole or not at all: where the fallback has two numbers, one remote number is
  // ignored and three are all kept.
  return {numbers && numbers->size() >= fallback.size() ? *numbers : fallback};
}

/// The more matches a player has lost, the likelier a bot is to give up.
int BotFailurePercent(int losses) {
  // Up to 1 loss gives 10 percent, 2 or 3 give 20, 4 or 5 give 40, and 6 or more give 60.
  if (losses > 5) return 60;
  if (losses > 3) return 40;
  return losses > 1 ? 20 : 10;
}

}  // namespace

void IngameData::Bind(Fields& fields) {
  fields.Required("spriteHpBar", spriteHpBar);
  fields.Optional("levelDifficultyHpBonus", levelDifficultyHpBonus);
  fields.Optional("IsConfigNewHp", IsConfigNewHp);
  fields.Expect(!spriteHpBar.empty(), "HP bars need a sprite");
}

// The counters are not cleared here; they rely on the start values in their declaration.
void IngameData::Init() {
  InitBaseHpPathEnemy();
  InitDragonInEgg();
  distanceMaxItem = Tables().playerData.distanceNormalItem;
  if (RunningProfile().CurrentGameMode == GameMode::PVP) InitModePvp();
}

void IngameData::InitBaseHpPathEnemy() {
  const bool endless = RunningProfile().CurrentGameMode == GameMode::ENDLESS;
  const EnemyHealthCurve& curve = Tables().enemyHealth;
  MaxPercentIncreaseHp = ZentorRemoteConfig::GetFloatConfig("max_percent_increase_hp_enemy", curve.firstPercent);
  MinPercentIncreaseHp = ZentorRemoteConfig::GetFloatConfig("min_percent_increase_hp_enemy", curve.leastPercent);
  // Only the base values differ for endless mode; the two percentages above are shared by all
  // modes.
  InfoBaseHpPathEnemy = RemoteNumbers(endless ? "hp_base_path_enemy_endless_mode" : "hp_base_path_enemy", curve.bases);
  InfoMinPercentHpBonus2 =
      RemoteNumbers("config_min_percent_hp_bonus_2", {static_cast<float>(curve.lateLevel), curve.latePercent});
}

void IngameData::InitModePvp() {
  timeFinishPVP = kMatchSeconds;
  timeUpdateUiPvP = 1;
  NumberLosePvp = PlayerDataManager::GetNumberLosePvp();
  NumberWinPvp = PlayerDataManager::GetNumberWinPvp();
  PercentBotPvpDie = BotFailurePercent(NumberLosePvp);
  // Without a room the bonus keeps its value of 0.
  if (Hooks<PvpHooks>().HasRoom()) LvlHpBonusPvp = Hooks<PvpHooks>().LevelHpBonus();
}

// `CurrentHpDragonItem` is left alone on purpose: the player's own dragon still needs it when it
// returns.
void IngameData::ResetDragonItem() {
  LevelDragonItem = -1;
  StarDragonItem = -1;
  TimeDragonItemLive = 0;
  IsActiveDragonItem = false;
}

// Replaces the whole bag with the numbers from 0 up to one less than the count of dragons. They
// match `TypeDragon` as long as its values start at 0 and have no gaps.
void IngameData::InitDragonInEgg() {
  listIdItemDragon.resize(CountOf<TypeDragon>());
  std::iota(listIdItemDragon.begin(), listIdItemDragon.end(), 0);
}

// With a saved chance of 5, a roll of 4 draws the player's own dragon and sets the chance to 1. A
// roll of 30 draws another and raises it to 7, up to 50 at most.
int IngameData::GetIdItemDragon(int currentId) {
  constexpr float kChanceAfterOwn = 1;
  constexpr float kChancePerMiss = 2;
  constexpr float kHighestChance = 50;

  const float roll = Random::Range(0.0f, 100.0f);
  const float ownChance = PlayerDataManager::GetPercentItemDragonCampaign(currentId);
  if (listIdItemDragon.empty()) InitDragonInEgg();

  std::vector<int> others = listIdItemDragon;
  const bool holdsOwn = std::erase(others, currentId) > 0;
  // The own dragon is also drawn when it is the last one left, so `Pick` is not given an empty
  // list.
  const bool drawsOwn = holdsOwn && (roll <= ownChance || others.empty());
  const int drawn = drawsOwn ? currentId : Random::Pick(others);
  // With the own dragon already out of the bag it could not have been drawn, so its chance does
  // not rise.
  if (holdsOwn) {
    PlayerDataManager::SetPercentItemDragonCampaign(
        currentId, drawsOwn ? kChanceAfterOwn : std::min(ownChance + kChancePerMiss, kHighestChance));
  }
  // Takes out a single copy. The search succeeds because `drawn` came from this very list.
  listIdItemDragon.erase(std::ranges::find(listIdItemDragon, drawn));
  return drawn;
}

// After BLUE an empty bag is refilled with GREEN, GOLD and PURPLE. Each is then drawn once before
// the next refill, which leaves out whichever came last.
VyEggColor IngameData::GetRandomVyEggColor() {
  if (listEggColor.empty()) {
    listEggColor = ValuesOf<VyEggColor>();
    std::erase(listEggColor, static_cast<VyEggColor>(kLastEggColor.Get()));
  }
  const VyEggColor color = Random::Pick(listEggColor);
  std::erase(listEggColor, color);
  kLastEggColor.Set(ToInt(color));
  return color;
}

// The name of the enumerator is part of the path here and below, so renaming one means renaming
// its asset.
Template IngameData::GetAircraft(TypeDragon type) { return Template::Load("00 Player/" + NameOf(type)); }
Template IngameData::GetMonster(TypeEnemy type) { return Template::Load("00 Enemy/" + NameOf(type)); }
Template IngameData::GetPet(TypePet type) { return Template::Load("00 Pet/" + NameOf(type)); }
Template IngameData::GetSS(TypeSS type) { return Template::Load("00 SS/" + NameOf(type)); }
Template IngameData::GetLighting() { return Template::Load("01 Others/LightDragon05"); }
Template IngameData::GetLightingSS03() { return Template::Load("01 Others/LightDragonSkillSS03"); }
Template IngameData::GetSoundIngame(TypeSoundIngame type) { return Template::Load("00 Sounds/" + NameOf(type)); }
Template IngameData::GetEffect(TypeEffectExploision type) { return Template::Load("00 Effects/" + NameOf(type)); }

Template IngameData::GetSkillActive(TypeSkillActiveDragon type) {
  return Template::Load("00 Player/SkillActive/" + NameOf(type));
}

// Takes the zone's number counted from 1, so callers add 1 to the map type.
Template IngameData::GetBG(int idZone) { return Template::Load("11 BG/BGZone" + std::to_string(idZone)); }
Template IngameData::GetCloudStartGame() { return Template::Load("00 CloudStart/CloudStartZone0"); }

Template IngameData::GetCloudIngame(TypeMap typeMap) {
  return Template::Load("00 Cloud/CloudZone" + std::to_string(ToInt(typeMap)));
}

Template IngameData::GetObjFxEnvironment(TypeFxEnvironment type) {
  return Template::Load("FxEnvironment/Fx_" + NameOf(type));
}

SkornBackground* IngameData::InitBgInGame(TypeMap typeMap, Node* parent) {
  return GetBG(ToInt(typeMap) + 1).Instantiate(parent)->GetInChildren<SkornBackground>();
}

Node* IngameData::GetFxEnvironment(TypeFxEnvironment type, Node* parent) {
  // `None` is caught before any path is built, and the caller gets null.
  return type == TypeFxEnvironment::None ? nullptr : GetObjFxEnvironment(type).Instantiate(parent);
}

}  // namespace pyre
