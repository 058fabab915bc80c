/*
 * Scrolls the clouds down the field and brings each one back above it once it has sunk far enough
 * below the bottom edge. `Init` spreads them out once, and `UpdateClound` then moves them each
 * time it is called. Passing is judged by world height, while the moves are made in local
 * coordinates.
 */
#include "battle/scenery/CloudIngameController.h"

#include "engine/core/Random.h"
#include "foundation/managers/GameManager.h"

namespace pyre {
namespace {

constexpr float kRecycleY = GameManager::tranSideBottom.y - 5;
constexpr float kFileLength = 34;
constexpr float kBeyondEdge = 0.5f;
constexpr Vec2 kStartHeights{-1.5f, 5.5f};
constexpr Rect kRoamingStart{{4.5f, 15}, {6.5f, 25.5f}};

float RandomSide() { return Random::Looks().Range(0, 2) == 1 ? 1 : -1; }

void PlaceAtAnEdge(Node& cloud, float y) {
  cloud.SetLocalPosition({RandomSide() * (GameManager::tranSideRight.x + kBeyondEdge), y});
}

bool HasPassed(const Node& cloud) { return cloud.Position().y < kRecycleY; }

void Sink(Node& cloud, float speed) { cloud.SetLocalPosition(cloud.LocalPosition() - kUp * speed * SceneryDelta()); }

}  // namespace

PYRE_BEHAVIOUR(CloudIngameController);

void CloudIngameController::Bind(Fields& fields) {
  fields.Optional("listClound", listClound);
  fields.Optional("cloundRandom", cloundRandom);
  fields.Optional("speed", speed);
  fields.Optional("speedCloundRandom", speedCloundRandom);
}

void CloudIngameController::Init() {
  // With no clouds listed it returns without setting `isInit`, so a later call can still do the
  // work.
  if (isInit || listClound.empty()) return;
  const bool shown = !Hooks<SceneryHooks>().IsHideCloundInGame();
  // Shifts the whole file by a random height, so that its clouds do not start at the same place
  // each time.
  SetPosition({0, Random::Looks().Range(kStartHeights[0], kStartHeights[1])});
  for (const Ref<Node>& cloud : listClound) {
    // Hidden clouds are still placed and moved; only their display is off.
    cloud->SetActive(shown);
    PlaceAtAnEdge(*cloud, cloud->LocalPosition().y);
  }
  if (cloundRandom) cloundRandom->SetActive(shown);
  InitCloundRandom();
  isInit = true;
}

void CloudIngameController::InitCloundRandom() {
  if (!cloundRandom) return;
  const float side = RandomSide();
  const float x = Random::Looks().Range(kRoamingStart.min.x, kRoamingStart.max.x);
  const float y = Random::Looks().Range(kRoamingStart.min.y, kRoamingStart.max.y);
  cloundRandom->SetLocalPosition({side * x, y});
}

void CloudIngameController::UpdateClound() {
  if (listClound.empty()) return;
  for (const Ref<Node>& cloud : listClound) {
    if (HasPassed(*cloud)) {
      // Adding the file's length, not setting a fixed height, keeps the distance between clouds:
      // one at local height -12 returns at 22.
      PlaceAtAnEdge(*cloud, cloud->LocalPosition().y + kFileLength);
    } else {
      Sink(*cloud, speed);
    }
  }
  if (!cloundRandom) return;
  if (HasPassed(*cloundRandom)) {
    InitCloundRandom();
  } else {
    Sink(*cloundRandom, speedCloundRandom);
  }
}

}  // namespace pyre
