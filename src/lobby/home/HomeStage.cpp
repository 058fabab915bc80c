/*
 * Draws the saved leader in the middle of the home page. ShowLeader reads the main dragon, pet and
 * rune stone afresh and passes them on; the dragon and pet models come from the lobby's shared
 * DragonLobbyController, while the rune stone is a plain picture.
 */
#include "lobby/home/HomeStage.h"

#include "engine/ui/Ui.h"
#include "foundation/rules/ProgressRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/GameData.h"
#include "lobby/DragonLobbyController.h"
#include "lobby/LobbyController.h"
#include "lobby/ScreenAids.h"

namespace pyre {

PYRE_BEHAVIOUR(HomeStage);

void HomeStage::Bind(Fields& fields) {
  fields.Required("txtDragonName", txtDragonName);
  fields.Required("stars", stars);
  fields.Required("posLeader", posLeader);
  fields.Required("posPetLeft", posPetLeft);
  fields.Required("posPetRight", posPetRight);
  fields.Required("pets", pets);
  fields.Required("imgRune", imgRune);
}

void HomeStage::ShowLeader() {
  // With no main dragon saved, a negative value becomes 0, so the pedestal shows dragon 0 rather
  // than staying empty.
  ShowDragon(std::max(Helper::GetDragonMain(), 0));
  ShowPets(Helper::GetPetMain());
  const int rune = Helper::GetRSMain();
  imgRune->SetActive(rune >= 0);
  if (rune >= 0) Tables().dataUILobby.listIconRunestone.at(rune).ShowOn(*imgRune);
}

void HomeStage::ShowDragon(int type) {
  txtDragonName->SetText(Tables().NameOf({TAB_DRAGON::DRAGON, type}));
  ShowFirst(stars, PlayerDataManager::GetStarDragon(type));
  Lobby().dragonLobbyController()->InitPedestalDragon(static_cast<TypeDragon>(type), posLeader);
}

void HomeStage::ShowPets(int type) {
  // A negative type hides both pets; otherwise the same type stands on the left and on the right.
  pets->SetActive(type >= 0);
  if (type < 0) return;
  DragonLobbyController& models = *Lobby().dragonLobbyController();
  models.InitPetLeft(static_cast<TypePet>(type), posPetLeft);
  models.InitPetRight(static_cast<TypePet>(type), posPetRight);
}

}  // namespace pyre
