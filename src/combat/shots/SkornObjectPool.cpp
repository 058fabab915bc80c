/*
 * Makes bullets from templates and lends them out again and again. A template has one shelf, where
 * a bullet keeps its place for good, and a queue of the places that are free. GetBullet takes a
 * free place or makes a bullet, then poses, lists and activates it; ReleaseBullet undoes this and
 * queues the place again. A bullet's list slot tells whether it is out, so listing and lending
 * must go together.
 */
#include "combat/shots/SkornObjectPool.h"

#include "combat/shots/SkornBullet.h"
#include "combat/shots/SkornBulletManager.h"
#include "foundation/managers/GameManager.h"

namespace pyre {

PYRE_BEHAVIOUR_AS(SkornObjectPool, "SkornObjectPool", "fill");
PYRE_BEHAVIOUR_AS(PoolBulletController, "PoolBulletController", "fill");

void InitializePool::Bind(Fields& fields) {
  fields.Required("bullet", m_bulletPrefab);
  fields.Required("count", m_initialPoolNum);
}

void SkornObjectPool::Bind(Fields& fields) { fields.Optional("fill", m_initializePoolList); }

void SkornObjectPool::OnAwake() {
  for (const auto& [source, count] : m_initializePoolList) CreatePool(source, count);
}

void SkornObjectPool::CreatePool(Template source, int createNum) {
  if (!source) return;
  // Filling adds to what is there: 10 bullets asked for twice make 20. A map keeps this reference
  // valid while shelves for other templates are added.
  Shelf& shelf = m_pooledBulletDic[source];
  for (int made = 0; made < createNum; ++made) shelf.free.push(Make(source, shelf).shelfPlace);
}

// Leaves the new bullet switched off and not marked as free; the caller either queues its place or
// sends it out. The clock must be set here, since a bullet's move reads it without a check.
SkornBullet& SkornObjectPool::Make(Template source, Shelf& shelf) {
  Node* made = source.InstantiateInactive(GetNode());
  SkornBullet* bullet = made->Get<SkornBullet>();
  if (!bullet) bullet = made->Add<SkornBullet>();
  bullet->clock = &SkornTimer::Instance();
  bullet->pool = this;
  bullet->source = source;
  bullet->shelfPlace = static_cast<int>(shelf.bullets.size());
  return *shelf.bullets.emplace_back(bullet);
}

SkornBullet* SkornObjectPool::TakeFree(Shelf& shelf) {
  // The highest place comes first. A bullet destroyed in the meantime has left a null behind, and
  // its place is dropped for good.
  while (!shelf.free.empty()) {
    SkornBullet* bullet = shelf.bullets[shelf.free.top()];
    shelf.free.pop();
    if (bullet) return bullet;
  }
  return nullptr;
}

SkornBullet* SkornObjectPool::GetBullet(Template source, Vec2 position, float angle, bool forceInstantiate) {
  return GetBullet(source, position, angle, nullptr, forceInstantiate);
}

SkornBullet* SkornObjectPool::GetBullet(Template source, Vec2 position, float angle, Node* parent,
                                        bool forceInstantiate) {
  if (!source) return nullptr;
  Shelf& shelf = m_pooledBulletDic[source];
  SkornBullet* bullet = forceInstantiate ? nullptr : TakeFree(shelf);
  if (!bullet) bullet = &Make(source, shelf);

  Node& node = *bullet->GetNode();
  node.SetParent(parent ? parent : GetNode(), false);
  node.SetPosition(position);
  node.SetAngle(angle);
  // Listed and posed before it is switched on, so that whatever runs on activation finds the
  // bullet in place, and OnDisable would already know it as out.
  SkornBulletManager::Instance().AddBullet(bullet);
  node.SetActive(true);
  return bullet;
}

void SkornObjectPool::ReleaseBullet(SkornBullet* bullet, bool destroy) {
  if (!bullet || bullet->IsDestroyed()) return;
  // The list is not touched here, as the bullet's OnDestroy takes it off.
  if (destroy) return bullet->GetNode()->Destroy();

  const Ref<SkornBulletManager> list = SkornBulletManager::Existing();
  const bool wasOut = list && bullet->listSlot != SkornBullet::kNoSlot;
  // Must come before the switching off, or OnDisable would find the slot still set and recycle the
  // bullet a second time.
  if (wasOut) list->RemoveBullet(bullet);
  bullet->SetActive(false);
  if (!wasOut) return;
  bullet->GetNode()->EndLife();
  // Last, when the bullet has been reset and its old life ended. A repeated release does not get
  // this far, so a place is never queued twice and lent to two shooters.
  m_pooledBulletDic.at(bullet->source).free.push(bullet->shelfPlace);
}

// Goes by the active flag, not by the bullet list, and walks all that the template's shelf holds.
// Asking for an unknown template adds no shelf.
std::vector<SkornBullet*> SkornObjectPool::GetActiveBulletsList(Template source) const {
  std::vector<SkornBullet*> active;
  const auto shelf = m_pooledBulletDic.find(source);
  if (shelf == m_pooledBulletDic.end()) return active;
  for (SkornBullet* bullet : shelf->second.bullets) {
    if (bullet && bullet->IsActiveSelf()) active.push_back(bullet);
  }
  return active;
}

int SkornObjectPool::GetActiveBulletsCount() const {
  std::size_t count = 0;
  for (const auto& [source, shelf] : m_pooledBulletDic) count += GetActiveBulletsList(source).size();
  return static_cast<int>(count);
}

void PoolBulletController::Bind(Fields& fields) { fields.Required("fill", m_initializePoolList); }

void PoolBulletController::OnCreate() {
  if (GameManager::Instance()->currentScreen == TypeScreenGame::LOBBY) return;
  for (const auto& [source, count] : m_initializePoolList) SkornObjectPool::Instance().CreatePool(source, count);
}

}  // namespace pyre
