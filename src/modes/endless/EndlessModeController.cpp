/*
 * Holds the state of an endless run and the rules that draw from it: which level comes next, which
 * dragon an egg hatches and when the timer grants an egg. EndlessMode() reaches the one installed
 * controller, so the battle's hooks and the egg panel share its state. Init loads the waiting
 * points and the level bag and resets the eggs, stars and level for a new run. What is left of the
 * bag is stored after each draw, so a later run goes on from there. Updates to the egg panel and
 * the level label are skipped when no battle exists.
 */
#include "modes/endless/EndlessModeController.h"

#include <algorithm>
#include <numeric>

#include "battle/flow/GameController.h"
#include "battle/hud/UiMainInGame.h"
#include "battle/level/LevelController.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/Content.h"
#include "foundation/rules/GameConstants.h"
#include "foundation/save/JsonHelper.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/TableRules.h"
#include "modes/endless/EggManager.h"
#include "modes/endless/ItemDragon.h"

namespace pyre {
namespace {

/// A kind's keep chance after a hit, the rise after each miss, and its ceiling, in percent.
constexpr float kChanceAfterHit = 1;
constexpr float kChanceRise = 2;
constexpr float kHighestChance = 50;

/// Where hatched dragons wait.
struct EndlessPoints {
  void Bind(Fields& fields) { RequireAtLeast(fields, "listPosSpawnDragons", listPosSpawnDragons, 1); }

  std::vector<Vec2> listPosSpawnDragons;
};

bool IsBuilt(int level) {
  // The range test comes first, so a map is looked up only for numbers from 1 to MAX_LEVEL.
  return level >= 1 && level <= EndlessModeController::MAX_LEVEL &&
         LevelController::Find(Helper::Path_LevelMap + std::to_string(level)) != nullptr;
}

std::vector<int> FullBag() {
  // Starts as 1 to 130, then loses the numbers that have no map.
  std::vector<int> bag(EndlessModeController::MAX_LEVEL);
  std::iota(bag.begin(), bag.end(), 1);
  std::erase_if(bag, [](int level) { return !IsBuilt(level); });
  return bag;
}

void StoreBag(const std::vector<int>& bag) {
  PlayerDataManager::SetDataLevelEndless(bag.empty() ? "" : JsonHelper::ToJson(bag));
}

}  // namespace

EndlessModeController& EndlessMode() {
  // The slot may hold other EndlessHooks. The first call then installs this controller in their
  // place, and later calls find it through the cast.
  if (auto* installed = dynamic_cast<EndlessModeController*>(&Hooks<EndlessHooks>())) return *installed;
  InstallHooks<EndlessHooks>(std::make_unique<EndlessModeController>());
  return static_cast<EndlessModeController&>(Hooks<EndlessHooks>());
}

void EndlessModeController::Init() {
  // The points come from the game's content and not from the run, so they are loaded once and kept
  // for later runs.
  if (listPosSpawnDragons.empty()) {
    listPosSpawnDragons = Content::Table<EndlessPoints>("endless").listPosSpawnDragons;
  }
  ListLevel = GetDataLevel();
  InitDragonInEgg();
  RatioBonusAtk = 0;
  PlayerDataManager::SetLevelDragonEndless(0);
  PlayerDataManager::SetStarDragonEndless(1);
  AmountEgg = 1;
  IndexLevel = 1;
}

// A bag that cannot be read, or that holds no level of this game, is as none.
std::vector<int> EndlessModeController::GetDataLevel() {
  std::vector<int> bag = JsonHelper::FromJson<int>(PlayerDataManager::GetDataLevelEndless());
  std::erase_if(bag, [](int level) { return !IsBuilt(level); });
  if (!bag.empty()) return bag;
  bag = FullBag();
  StoreBag(bag);
  return bag;
}

int EndlessModeController::GetLevel(std::vector<int>& bag) {
  if (bag.empty()) bag = GetDataLevel();
  // Still empty only when no level has a map. Level 1 is then the answer, and nothing is stored.
  if (bag.empty()) return 1;
  const int level = bag.at(Random::Range(0, static_cast<int>(bag.size())));
  // Drawing 7 from a bag of 3, 7 and 9 stores 3 and 9, so 7 cannot come again until the bag is
  // refilled.
  bag.erase(std::ranges::find(bag, level));
  StoreBag(bag);
  return level;
}

int EndlessModeController::GetLevel() { return CurrentLevel = GetLevel(ListLevel); }

void EndlessModeController::InitDragonInEgg() { listIdDragon = ValuesOf<TypeDragon>(); }

void EndlessModeController::AddIdDragon(TypeDragon id) { listIdDragon.push_back(id); }

// With the current kind alone in the pool a miss has nothing else to give, so it gives that kind.
TypeDragon EndlessModeController::GetIdDragon(TypeDragon currentId) {
  const float roll = Random::Range(0.0f, 100.0f);
  const float chance = PlayerDataManager::GetPercentDragonEndless(ToInt(currentId));
  if (listIdDragon.empty()) InitDragonInEgg();

  TypeDragon result = currentId;
  const auto current = std::ranges::find(listIdDragon, currentId);
  // A kind leaves the pool when it hatches, so the last one can be missing here until its dragon
  // gives it back. The pick is then free, and the keep chance stays as it was.
  if (current == listIdDragon.end()) {
    result = Random::Pick(listIdDragon);
  } else if (roll <= chance) {
    // A roll up to the chance repeats the kind and drops its chance to 1, which makes another
    // repeat unlikely.
    PlayerDataManager::SetPercentDragonEndless(ToInt(currentId), kChanceAfterHit);
  } else {
    // A miss at 20 makes the chance 22; a miss at 49 would make it 51, which is held at 50.
    PlayerDataManager::SetPercentDragonEndless(ToInt(currentId), std::min(chance + kChanceRise, kHighestChance));
    if (listIdDragon.size() > 1) {
      // The current kind is taken out for the pick, so that a miss gives a different one, and put
      // back because it did not hatch.
      listIdDragon.erase(current);
      result = Random::Pick(listIdDragon);
      listIdDragon.push_back(currentId);
    }
  }
  // Each branch above leaves the result in the pool, so the search finds it. It comes back through
  // AddIdDragon.
  listIdDragon.erase(std::ranges::find(listIdDragon, result));
  return result;
}

void EndlessModeController::ResetCountDownEgg() {
  time = 0;
  index = 1;
}

void EndlessModeController::CountDownTimeAddEgg() {
  // With a full hand the timer stands still and keeps its value.
  if (AmountEgg >= EggManager::MAX_EGGS) return;
  const float period = Tables().playerData.timeCountDownAddEgg;
  time += Time::Delta();
  // The bar moves in steps of a second. With a period of 20, reaching 5 seconds fills it to about
  // 0.25 and sets index to 6.
  if (time >= static_cast<float>(index)) {
    ++index;
    if (Eggs()) Eggs()->UpdateProcessEgg(time / period);
  }
  if (time <= period) return;
  ResetCountDownEgg();
  AddEgg(1);
  // The panel's AddEgg empties the bar, so the full bar of a full hand has to be set after it.
  if (Eggs()) Eggs()->UpdateProcessEgg(AmountEgg >= EggManager::MAX_EGGS ? 1.0f : 0.0f);
}

void EndlessModeController::InitEggPanel() {
  if (Eggs()) Eggs()->Init();
}

void EndlessModeController::AddEgg(int amount) {
  // The panel adds to the same AmountEgg and redraws it, so only one of the two branches may add.
  if (Eggs()) {
    Eggs()->AddEgg(amount);
  } else {
    AmountEgg = std::min(AmountEgg + amount, EggManager::MAX_EGGS);
  }
}

void EndlessModeController::ShowLevelInfo(int level, int star) {
  if (Info()) Info()->Setup(level, star);
}

EggManager* EndlessModeController::Eggs() {
  if (!GameController::Existing()) return nullptr;
  return Battle().Hud().eggEndlessMode->GetInChildren<EggManager>(true);
}

InfoEndlessIngame* EndlessModeController::Info() {
  if (!GameController::Existing()) return nullptr;
  return Battle().Hud().infoEndlessIngame->GetInChildren<InfoEndlessIngame>(true);
}

}  // namespace pyre
