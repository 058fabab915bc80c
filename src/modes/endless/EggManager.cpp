/*
 * Runs the egg button of an endless run: it shows the egg count, hatches a dragon on a tap and
 * then holds the button back for a while. The count itself lives in EndlessMode(), while this
 * panel owns the free waiting points and the delay timer. A tap uses up an egg and takes a kind
 * from the run's pool and a point from listPos; the spawned ItemDragon gives the kind and the
 * point back later. The run's own Init must have loaded the points before the first tap.
 */
#include "modes/endless/EggManager.h"

#include <algorithm>

#include "battle/flow/GameController.h"
#include "battle/pools/PoolController.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/Format.h"
#include "engine/scene/Template.h"
#include "engine/ui/Ui.h"
#include "modes/endless/EndlessModeController.h"
#include "modes/endless/ItemDragon.h"
#include "player/ShipController.h"

namespace pyre {
namespace {

/// A hatched dragon does not wait this close to the player's dragon.
constexpr float kClearance = 1.0f;

}  // namespace

PYRE_BEHAVIOUR(EggManager);

void EggManager::Bind(Fields& fields) {
  fields.Required("btnEgg", btnEgg);
  fields.Required("textAmountEgg", textAmountEgg);
  fields.Required("imgProcess", imgProcess);
  fields.Required("fxBreakeEgg", fxBreakeEgg);
  fields.Required("objEggExplosion", objEggExplosion);
  fields.Required("objbgEgg", objbgEgg);
  Offer("OnClickEgg", &EggManager::OnClickEgg);
}

void EggManager::Init() {
  listPos.clear();
  isOpen = false;
  time = 0;
  RedrawCounter();
  Arm(EndlessMode().AmountEgg > 0);
  UpdateProcessEgg(0);
  fxBreakeEgg->SetActive(false);
  objEggExplosion->SetActive(false);
}

void EggManager::AddEgg(int amount) {
  int& eggs = EndlessMode().AmountEgg;
  // With 9 eggs in hand, adding 3 gives 10, and the other two are lost.
  eggs = std::min(eggs + amount, MAX_EGGS);
  RedrawCounter();
  // During the delay after an opening the button stays off although eggs are in hand; OnFrame arms
  // it when the delay ends.
  Arm(!isOpen);
  UpdateProcessEgg(0);
}

void EggManager::UpdateProcessEgg(float ratio) { imgProcess->SetFill(ratio); }

void EggManager::OnFrame() {
  if (!isOpen) return;
  time += Time::Delta();
  if (time <= TIME_DELAY_OPEN_EGG) return;
  time = 0;
  isOpen = false;
  // The opening may have used the last egg, so the button comes back only if one is left.
  // Otherwise the next AddEgg arms it.
  Arm(EndlessMode().AmountEgg > 0);
}

void EggManager::OnClickEgg() {
  EndlessModeController& run = EndlessMode();
  if (run.AmountEgg <= 0 || isOpen || !GameController::Existing() || !Battle().shipController) return;
  fxBreakeEgg->SetActive(true);
  objEggExplosion->SetActive(true);
  isOpen = true;
  --run.AmountEgg;
  Arm(false);
  RedrawCounter();

  // The last hatched kind goes in as the one that may repeat, and the new kind takes its place for
  // the next egg.
  const TypeDragon id = run.GetIdDragon(run.CurrentIdDragon);
  run.CurrentIdDragon = id;
  const Vec2 point = TakePoint();
  const Template source = Template::Load("00 Player/Dragon Endless/" + NameOf(id));
  auto* dragon = PoolController::Instance().Spawn<ItemDragon>(source, btnEgg->GetNode()->Position());
  dragon->Setup(id);
  dragon->Move(point);
}

// When every free point is near the dragon, the farthest of them will do.
Vec2 EggManager::TakePoint() {
  // The run's list holds at least one point once loaded, so the search for the farthest below has
  // something to find.
  if (listPos.empty()) listPos = EndlessMode().listPosSpawnDragons;
  const Vec2 dragon = Battle().shipController->Position();
  const auto distance = [dragon](Vec2 point) { return glm::distance(point, dragon); };
  std::vector<std::size_t> clear;
  for (std::size_t index = 0; index < listPos.size(); ++index) {
    if (distance(listPos[index]) > kClearance) clear.push_back(index);
  }
  const auto farthest = std::ranges::max_element(listPos, {}, distance);
  // The clear list holds indexes into listPos. With points at distances 0.4 and 0.8 none is beyond
  // 1.0, so the one at 0.8 is taken.
  const auto chosen = clear.empty() ? farthest : listPos.begin() + Random::Pick(clear);
  // Copied before the erase, which invalidates the iterator.
  const Vec2 point = *chosen;
  listPos.erase(chosen);
  return point;
}

void EggManager::RedrawCounter() { textAmountEgg->SetText(Format("{0}/{1}", EndlessMode().AmountEgg, MAX_EGGS)); }

void EggManager::Arm(bool isArmed) {
  btnEgg->SetInteractable(isArmed);
  objbgEgg->SetActive(isArmed);
}

}  // namespace pyre
