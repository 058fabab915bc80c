/*
 * Keeps the flying bullets in a vector of slots and moves them when the engine's clock calls
 * UpdateBullets. A listed bullet knows its own slot, so it is removed without a search, and the
 * slot it leaves goes to emptySlots for the next bullet. The vector never shrinks or shifts, which
 * lets bullets come and go while it is being walked.
 */
#include "combat/shots/SkornBulletManager.h"

#include "combat/shots/SkornBullet.h"
#include "engine/core/Log.h"

namespace pyre {

PYRE_BEHAVIOUR(SkornBulletManager);

void SkornBulletManager::OnAwake() {
  constexpr int kUsualRoom = 2048;
  m_bulletList.reserve(kUsualRoom);
  // The clock's frame hook is what drives this list, so the list sees to it that there is one.
  SkornTimer::Instance();
}

void SkornBulletManager::AddBullet(SkornBullet* bullet) {
  if (bullet->listSlot != SkornBullet::kNoSlot) return Log::Warning("This bullet is already added in m_bulletList.");
  if (emptySlots.empty()) {
    bullet->listSlot = static_cast<int>(m_bulletList.size());
    m_bulletList.push_back(nullptr);
  } else {
    // The lowest empty slot comes first: with 0 to 4 in use but for 1 and 3, new bullets get 1,
    // then 3, then 5.
    bullet->listSlot = emptySlots.top();
    emptySlots.pop();
  }
  m_bulletList[bullet->listSlot] = bullet;
}

void SkornBulletManager::RemoveBullet(SkornBullet* bullet) {
  // Cleared before anything else, so that a second removal stops at the next line. Otherwise the
  // slot would be queued twice and handed to two bullets.
  const int slot = std::exchange(bullet->listSlot, SkornBullet::kNoSlot);
  if (slot == SkornBullet::kNoSlot) return;
  m_bulletList.at(slot) = nullptr;
  emptySlots.push(slot);
}

void SkornBulletManager::UpdateBullets() {
  // A few bullets ahead the next ones are asked for, and their nodes once they have come, so that a field of
  // thousands waits on memory for several bullets at once.
  constexpr std::size_t kSelvesAhead = 8;
  // While slot 10 moves, bullet 18 is asked for, and the node of bullet 14, whose own lines were
  // asked for four slots earlier.
  constexpr std::size_t kNodesAhead = 4;
  const auto ask = [this](std::size_t slot, auto prefetch) {
    if (slot < m_bulletList.size() && m_bulletList[slot]) (m_bulletList[slot]->*prefetch)();
  };
  // By index: a move may recycle bullets and fire new ones.
  for (std::size_t slot = 0; slot < m_bulletList.size(); ++slot) {
    ask(slot + kSelvesAhead, &SkornBullet::PrefetchSelf);
    ask(slot + kNodesAhead, &SkornBullet::PrefetchNode);
    SkornBullet* bullet = m_bulletList[slot];
    if (!bullet) continue;
    Guard(bullet, [&] {
      bullet->UpdateMove();
      // Read from the slot again, as the move may have emptied it or put another bullet there.
      if (SkornBullet* held = m_bulletList[slot]) held->AutoReleaseBullet();
    });
  }
}

void SkornBulletManager::RemoveAllBulletAppear() {
  RecycleWhere([](const SkornBullet&) { return true; });
}

void SkornBulletManager::RemoveAllBulletPlayer() {
  RecycleWhere([](const SkornBullet& bullet) { return !bullet.isEnemyBullet; });
}

void SkornBulletManager::RemoveAllBulletEnemy() {
  RecycleWhere([](const SkornBullet& bullet) { return bullet.isEnemyBullet; });
}

void SkornBulletManager::RecycleWhere(bool (*isWanted)(const SkornBullet&)) {
  for (std::size_t slot = 0; slot < m_bulletList.size(); ++slot) {
    SkornBullet* bullet = m_bulletList[slot];
    // Calls the base version by name, so an override of RecycleToPool does not run when the field
    // is cleared.
    if (bullet && isWanted(*bullet)) bullet->SkornBullet::RecycleToPool();
  }
}

}  // namespace pyre
