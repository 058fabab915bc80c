/*
 * Chooses, spawns and returns the pets and the rune stone that accompany a dragon. The choice
 * comes from the world-score team, from the item being tried, or from the current fighting slot.
 * SetupPet has to run before SetupRS, since one stone depends on the pet type that SpawnPet
 * records. The spawned objects are held in ListPets and ss, which ReturnCompanions empties again.
 */
#include "battle/flow/GameController.h"
#include "battle/hud/UiMainInGame.h"
#include "battle/modes/ModeHooks.h"
#include "battle/pools/PoolController.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/ProgressRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "player/ShipController.h"
#include "player/ShipData.h"
#include "player/pets/PetController.h"
#include "player/runes/SSController.h"

namespace pyre {
namespace {

/// This stone copies the pets, and is of no use without them.
constexpr TypeSS kPetCopyingStone = TypeSS::SS02;

TypePet ChosenPet(int indexWS) {
  if (GameController::Mode() == GameMode::WORLD_SCORE) return Hooks<WorldScoreHooks>().TeamPet(indexWS);
  const int tried = RunningProfile().idTryNow;
  switch (Helper::TypeTryNow()) {
    case TAB_DRAGON::DRAGON:
      return TypePet::None;
    case TAB_DRAGON::PET:
      return static_cast<TypePet>(tried);
    case TAB_DRAGON::RUNSTONE:
      // The pet-copying stone needs something to copy, so its trial brings Pet01 along, while any
      // other stone is tried without pets.
      return tried == ToInt(kPetCopyingStone) ? TypePet::Pet01 : TypePet::None;
    default:
      return static_cast<TypePet>(PlayerDataManager::GetPetChosenBySlot(Battle().data.CurrentSlotFighting));
  }
}

TypeSS ChosenStone(int indexWS) {
  if (GameController::Mode() == GameMode::WORLD_SCORE) return Hooks<WorldScoreHooks>().TeamRuneStone(indexWS);
  switch (Helper::TypeTryNow()) {
    case TAB_DRAGON::NONE:
      return static_cast<TypeSS>(PlayerDataManager::GetRunestoneChosenBySlot(Battle().data.CurrentSlotFighting));
    case TAB_DRAGON::RUNSTONE:
      return static_cast<TypeSS>(RunningProfile().idTryNow);
    // Trying a dragon or a pet shows it without a stone.
    default:
      return TypeSS::None;
  }
}

}  // namespace

void ShipController::SetupPet() {
  ListPets = {};
  SpawnPet(ChosenPet(indexWS));
}

void ShipController::SpawnPet(TypePet type) {
  // Recorded even for None, because SpawnSS reads it to judge the pet-copying stone.
  shipData->typePet = type;
  if (type == TypePet::None) return;
  const int level = PlayerDataManager::GetLevelPet(ToInt(type));
  for (std::size_t side = 0; side < ListPets.size(); ++side) {
    Node* anchor = shipData->transPosPet.at(side);
    ListPets[side] = PoolController::Instance().Spawn<PetController>(IngameData::GetPet(type), anchor->Position());
    ListPets[side]->Init(*this, type, level, side == 0, anchor);
  }
}

std::vector<PetController*> ShipController::Pets() const {
  // With either side missing the list is empty, so callers never deal with half a pair.
  if (!ListPets[0] || !ListPets[1]) return {};
  return {ListPets[0], ListPets[1]};
}

void ShipController::UpdatePet() {
  for (const auto& pet : ListPets) {
    if (pet) pet->UpdatePet();
  }
}

void ShipController::UpdateMovePet() {
  for (PetController* pet : Pets()) pet->Move();
}

void ShipController::SetParentPet(bool isHaveParent) {
  for (PetController* pet : Pets()) {
    pet->GetNode()->SetParent(isHaveParent ? GetNode() : nullptr);
    // Echo's copies hang under their originals.
    for (PetController* shooter : pet->GetNode()->GetAllInChildren<PetController>()) shooter->HideLaze();
  }
}

void ShipController::SetupRS(bool isResetSkill) { SpawnSS(ChosenStone(indexWS), isResetSkill); }

void ShipController::SpawnSS(TypeSS type, bool isResetSkill) {
  shipData->typeSS = type;
  ss = nullptr;
  UiMainInGame& hud = Battle().Hud();
  if (type == TypeSS::None) return hud.ActiveBtnSkillRS(this, indexWS, false, ToInt(type), true);

  // A pet-copying stone without pets is still recorded, and its button is set up as unusable, but
  // nothing is spawned and ss stays null.
  const bool isUsable = type != kPetCopyingStone || shipData->typePet != TypePet::None;
  // Without a skill reset the button is not touched, so it keeps the state it had.
  if (isResetSkill) hud.ActiveBtnSkillRS(this, indexWS, true, ToInt(type), isUsable);
  if (!isUsable) return;
  ss = PoolController::Instance().SpawnUnder<SSController>(IngameData::GetSS(type), GetNode());
  ss->Init(*this, type, PlayerDataManager::GetLevelRunestone(ToInt(type)));
}

void ShipController::ReturnCompanions() {
  PoolController& pools = PoolController::Instance();
  // The stone is disabled while ss still points to it. The exchanges then leave null behind, so
  // that later updates and GetSS find no companion that is already back in the pool.
  if (ss) ss->DisableRS();
  pools.Restore(std::exchange(ss, nullptr));
  for (auto& pet : ListPets) pools.Restore(std::exchange(pet, nullptr));
}

}  // namespace pyre
