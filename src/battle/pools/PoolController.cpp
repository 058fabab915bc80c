/*
 * Keeps one pool for each template and moves nodes between the pools and the scene. Requests to
 * preload wait in a queue that `OnFrame` works off by making nodes and putting them straight into
 * their pools. The spawn methods go through `Take`, which prefers a stored node and makes one only
 * when the pool has none. `Make` marks each node with its template, and `Restore` reads that mark
 * to find the pool again, so callers need not remember where a node came from.
 */
#include "battle/pools/PoolController.h"

#include "battle/effects/FX.h"
#include "battle/flow/IngameData.h"
#include "combat/bullets/BulletNotSkorn.h"
#include "combat/bullets/lasers/BulletLinkedLaserLineRenderer.h"
#include "combat/enemy/EnemyController.h"
#include "combat/enemy/HealthBarManager.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Timers.h"
#include "foundation/Hooks.h"
#include "foundation/profile/Profile.h"
#include "foundation/sound/SoundFxIngame.h"
#include "foundation/tables/GameData.h"

namespace pyre {
namespace {

/// Enough to fill the pools in the second or so before the first wave, and few enough to cost no frame.
constexpr int kMadeInAFrame = 6;
constexpr int kPreloadedHpBars = 30;
constexpr int kPreloadedLinkedLasers = 10;
/// For the first few kinds, which are the common ones; one of each of the rest.
constexpr std::array kPreloadedEffects = {10, 15, 5, 5};
constexpr std::array kPreloadedSounds = {15, 5, 1, 5};

// Kinds past the end of the table get one: with the effects' counts, kind 1 gives 15 and kind 7
// gives 1.
int PreloadCount(const std::array<int, 4>& counts, int kind) { return kind < std::ssize(counts) ? counts[kind] : 1; }

/// Marks a node with the pool it belongs to.
struct Pooled final : Behaviour {
  Template source;
  bool isStored = false;
};

struct ScenePools {
  Ref<PoolController> controller;
};

struct PooledSounds final : SoundPoolHooks {
  SoundFxIngame* SpawnSoundIngame(TypeSoundIngame type) override {
    // Reads the service directly, not through `Instance`, so that a sound asked for where there
    // are no pools gives null instead of creating them.
    PoolController* pools = Service<ScenePools>().controller;
    return pools ? pools->SpawnSoundIngame(type) : nullptr;
  }
  void RestoreSoundIngame(SoundFxIngame& sound, TypeSoundIngame) override {
    PoolController::Instance().Restore(&sound);
  }
};

struct IslandSets {
  std::map<TypeMap, std::vector<std::string>> paths;
};

}  // namespace

PYRE_BEHAVIOUR(PoolController);

PoolController& PoolController::Instance() {
  Ref<PoolController>& controller = Service<ScenePools>().controller;
  if (!controller) controller = FindInScene<PoolController>();
  // `OnCreate` of the new controller writes itself into the service, and `controller` refers to
  // that same entry, so it is set by the time it is returned.
  if (!controller) Node::Create("PoolController")->Add<PoolController>();
  return *controller;
}

void PoolController::OnCreate() {
  Service<ScenePools>().controller = this;
  InstallHooks<SoundPoolHooks>(std::make_unique<PooledSounds>());
}

void PoolController::OnFrame() {
  // The limit is shared by the whole queue: with 10 of one template and then 15 of another, the
  // first frame makes 6, the second the last 4 and 2 of the next.
  for (int made = 0; made < kMadeInAFrame && !due.empty(); ++made) {
    Restore(Make(due.front().source));
    if (--due.front().count <= 0) due.pop_front();
  }
}

void PoolController::Init() {
  for (auto& [source, pool] : pools) pool.DestroyStored();
  // Otherwise the following frames would fill the emptied pools again with what the last battle
  // had asked for.
  due.clear();
}

Node* PoolController::Make(Template source) {
  Node* made = source.InstantiateInactive();
  made->Add<Pooled>()->source = source;
  return made;
}

void PoolController::PreLoad(Template source, int count) {
  // `OnFrame` makes a node before it lowers the count, so an entry of zero would still yield one.
  if (count > 0) due.push_back({source, count});
}

void PoolController::PreLoadObjectPool() {
  PreLoadFxPool();
  PreLoad(HealthBarScript::Source(), kPreloadedHpBars);
  PreLoad(BulletLinkedLaserLineRenderer::Source(), kPreloadedLinkedLasers);
  PreLoadDragon();
  PreLoadSoundIngame();
}

void PoolController::PreLoadFxPool() {
  for (const auto effect : ValuesOf<TypeEffectExploision>()) {
    if (effect == TypeEffectExploision::NONE) continue;
    PreLoad(IngameData::GetEffect(effect), PreloadCount(kPreloadedEffects, ToInt(effect)));
  }
}

void PoolController::PreLoadDragon() {
  // Only the team: each dragon brings its page of art with it. One that is lent is made as its egg drops.
  for (int slot = 0; slot < Tables().playerData.maxSlotDragon; ++slot) {
    const int dragon = RunningProfile().GetDataShipEquipOnSlot(slot);
    if (dragon >= 0) PreLoad(IngameData::GetAircraft(static_cast<TypeDragon>(dragon)), 1);
  }
}

void PoolController::PreLoadSoundIngame() {
  for (const auto sound : ValuesOf<TypeSoundIngame>()) {
    PreLoad(IngameData::GetSoundIngame(sound), PreloadCount(kPreloadedSounds, ToInt(sound)));
  }
}

void PoolController::PreLoadEnemyPool(const std::map<TypeEnemy, int>& listQuantityEnemy) {
  for (const auto& [type, count] : listQuantityEnemy) PreLoad(IngameData::GetMonster(type), count);
}

// Asking about a kind that has no pool yet adds an empty one to the map.
int PoolController::GetPoolSize(TypeEnemy type) { return pools[IngameData::GetMonster(type)].Count(); }

Node& PoolController::Take(Template source, Vec2 localPosition, Node* parent) {
  Node* node = pools[source].New();
  if (!node) {
    node = Make(source);
    // The node just made stands in for one still queued: of 10 waiting, 9 remain, and an entry
    // that reaches zero goes.
    const auto planned = std::ranges::find(due, source, &Due::source);
    if (planned != due.end() && --planned->count <= 0) due.erase(planned);
  }
  // Without this, the next `Restore` would take the node for one already stored and leave it in
  // the scene.
  node->Get<Pooled>()->isStored = false;
  node->SetParent(parent, false);
  node->SetLocalPosition(localPosition);
  node->SetActive(true);
  return *node;
}

bool PoolController::Restore(Node* spawned) {
  Pooled* pooled = spawned && !spawned->IsDestroyed() ? spawned->Get<Pooled>() : nullptr;
  // The mark is set in the same step as it is tested, before anything is switched off, so a second
  // call, even one made during the first, changes nothing. Nodes not made here have no mark and
  // are refused.
  if (!pooled || std::exchange(pooled->isStored, true)) return false;
  spawned->SetActive(false);
  spawned->SetParent(nullptr, false);
  tween::KillInside(spawned);
  return pools[pooled->source].Store(spawned);
}

bool PoolController::IsStored(const Node& spawned) {
  const Pooled* pooled = spawned.Get<Pooled>();
  return pooled && pooled->isStored;
}

EnemyController* PoolController::SpawnEnemy(TypeEnemy type, Vec2 position) {
  return Spawn<EnemyController>(IngameData::GetMonster(type), position);
}

void PoolController::RestoreEnemy(EnemyController* enemy) {
  // `OnPooled` runs only for the call that really stored the enemy, not for a repeated one.
  if (Restore(enemy)) enemy->OnPooled();
}

FX* PoolController::SpawnFXExloision(Vec2 position, TypeEffectExploision effectType) {
  return Spawn<FX>(IngameData::GetEffect(effectType), position);
}

SoundFxIngame* PoolController::SpawnSoundIngame(TypeSoundIngame type) {
  return Spawn<SoundFxIngame>(IngameData::GetSoundIngame(type), {0, 0});
}

Node* PoolController::SpawnFxFlyUpVyR1(Template source, Vec2 position, float seconds) {
  Node* effect = Spawn(source, position);
  // A reused node may still be turned as its last user left it.
  effect->SetAngle(0);
  // Bound to this life of the node: if it goes back early, the timer must not end the next use of
  // it.
  Timers::After(effect->ThisLife(), seconds, [this, effect] { RestoreFxFlyUpVyR1(effect); });
  return effect;
}

void PoolController::RestoreAllBullet() {
  for (BulletNotSkorn* bullet : FindAllInScene<BulletNotSkorn>()) bullet->Resets();
}

const std::vector<std::string>& PoolController::IslandSet(TypeMap typeMap) {
  auto& paths = Service<IslandSets>().paths[typeMap];
  // Both desert maps share one folder of islands. Folders count from 1, so the map with value 0
  // reads Zone1.
  const int zone = ToInt(typeMap == TypeMap::DESERT_CINDRAL_2 ? TypeMap::DESERT_CINDRAL : typeMap) + 1;
  if (paths.empty()) paths = Template::List("10 Islands/Zone" + std::to_string(zone) + "/");
  return paths;
}

Node* PoolController::SpawnIsland(int isLandID, Vec2 position, Node* parent, TypeMap typeMap) {
  // An `isLandID` outside the listed templates makes `at` throw.
  return SpawnUnder(Template::Load(IslandSet(typeMap).at(isLandID)), parent, position);
}

}  // namespace pyre
