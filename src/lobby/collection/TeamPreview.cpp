/*
 * Fills the preview from unit types. Loading a saved slot runs its dragon, pet and rune stone
 * through the same path that one tried-on unit takes, so both look alike. That path first switches
 * the empty marks of the kind's places and then swaps the figure: models from the lobby's dragon
 * controller for dragons and pets, a sprite for rune stones.
 */
#include "lobby/collection/TeamPreview.h"

#include "engine/ui/Ui.h"
#include "foundation/tables/GameData.h"
#include "lobby/DragonLobbyController.h"
#include "lobby/LobbyController.h"
#include "lobby/collection/FXUpgrade.h"

namespace pyre {

PYRE_BEHAVIOUR(TeamPreview);

void TeamPreview::Place::Bind(Fields& fields) {
  fields.Required("kind", kind);
  fields.Required("empty", empty);
  fields.Required("ring", ring);
  fields.Required("burst", burst);
}

void TeamPreview::Bind(Fields& fields) {
  fields.Required("places", places);
  fields.Required("posDragon", posDragon);
  fields.Required("posPetLeft", posPetLeft);
  fields.Required("posPetRight", posPetRight);
  fields.Required("imgIconRS", imgIconRS);
}

void TeamPreview::ActiveOnSlot(int slot, TAB_DRAGON kind) {
  for (const TAB_DRAGON each : {TAB_DRAGON::DRAGON, TAB_DRAGON::PET, TAB_DRAGON::RUNSTONE}) {
    Preview({each, UnitKind(each).ChosenFor(slot)});
  }
  for (const Place& place : places) place.ring->SetActive(place.kind == kind);
}

void TeamPreview::Preview(UnitId unit) {
  // Does not stop at the first match, since a pet has two places and both need their mark
  // switched.
  for (const Place& place : places) {
    if (place.kind == unit.kind) place.empty->SetActive(unit.type < 0);
  }
  if (unit.kind == TAB_DRAGON::DRAGON) return InitDragon(unit.type);
  if (unit.kind == TAB_DRAGON::PET) return InitPet(unit.type);
  InitRS(unit.type);
}

void TeamPreview::InitDragon(int type) {
  DragonLobbyController& models = *Lobby().dragonLobbyController();
  // Hiding comes before the type check, so a type of -1 takes the former dragon away and puts
  // nothing in its stead.
  models.HideAllDragon_TabSelect();
  if (type >= 0) models.InitDragon_TabSelect(static_cast<TypeDragon>(type), posDragon);
}

void TeamPreview::InitPet(int type) {
  DragonLobbyController& models = *Lobby().dragonLobbyController();
  models.HideAllPetLeft_TabSelect();
  models.HideAllPetRight_TabSelect();
  if (type < 0) return;
  models.InitPetLeft_TabSelect(static_cast<TypePet>(type), posPetLeft);
  models.InitPetRight_TabSelect(static_cast<TypePet>(type), posPetRight);
}

void TeamPreview::InitRS(int type) {
  imgIconRS->SetActive(type >= 0);
  if (type >= 0) Tables().dataUILobby.listIconRunestone.at(type).ShowOn(*imgIconRS);
}

void TeamPreview::Celebrate(TAB_DRAGON kind) {
  for (const Place& place : places) {
    if (place.kind == kind) place.burst->Play();
  }
}

}  // namespace pyre
