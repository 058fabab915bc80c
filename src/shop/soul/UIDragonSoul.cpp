/*
 * Ties together the two lists of cells for one dragon's soul, the coin and stone counters, and the
 * flashes that the cells share. InitInfo sets up everything for a dragon, and change events then
 * keep the counters and price colours current. A purchase in a lower cell comes back through
 * UpdateLevelVyTop, which passes it to the upper cell of the same kind and marks the screen as
 * changed.
 */
#include "shop/soul/UIDragonSoul.h"

#include "engine/data/Localization.h"
#include "engine/ui/Ui.h"
#include "foundation/events/GameEvents.h"
#include "foundation/save/PlayerDataManager.h"
#include "lobby/DragonLobbyController.h"
#include "lobby/LobbyController.h"
#include "lobby/ScreenAids.h"
#include "lobby/collection/UISelectDragon.h"
#include "lobby/home/UIMainLobby.h"
#include "shop/soul/SoulCells.h"

namespace pyre {
namespace {

/// An effect that is still playing on the same cell plays on, so that a held button does not freeze it.
void PlayOver(Node& effect, Node* cell) {
  // Switching the effect off before the move lets it start afresh on the new cell.
  if (effect.Parent() != cell) effect.SetActive(false);
  effect.SetParent(cell, false);
  effect.SetActive(true);
}

}  // namespace

PYRE_BEHAVIOUR(UIDragonSoul);

void UIDragonSoul::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("listVyTop", listVyTop);
  fields.Required("listVyBottom", listVyBottom);
  fields.Required("listFxUpgrade", listFxUpgrade);
  fields.Required("fxSwitch", fxSwitch);
  fields.Required("txtCoin", txtCoin);
  fields.Required("txtStone", txtStone);
  fields.Required("posDragon", posDragon);
  Offer("OnClickBuyCoin", &UIDragonSoul::OnClickBuyCoin);
  Offer("OnClickBuyStone", &UIDragonSoul::OnClickBuyStone);
}

void UIDragonSoul::OnStart() {
  EventManager::Instance().AddListener<EventChangeCoin>(this, [this](const auto&) { UpdateCoin(); });
  EventManager::Instance().AddListener<EventChangeSoulStone>(this, [this](const auto&) { UpdateSoulStone(); });
}

void UIDragonSoul::InitInfo(TypeDragon typeDragon) {
  // The cells must know their dragon before the counters are written, because UpdateCoin and
  // UpdateSoulStone both go on to colour the lower cells' prices, which depend on that dragon's
  // levels.
  for (const auto& cell : listVyTop) cell->InitInfo(this, typeDragon);
  for (const auto& cell : listVyBottom) cell->InitInfo(this, typeDragon);
  UpdateCoin();
  UpdateSoulStone();
  // Earlier models are hidden, not destroyed. This has to come before InitDragon, or the model
  // just set up there would be hidden as well.
  for (const auto& earlierModel : posDragon->Children()) earlierModel->SetActive(false);
  Lobby().dragonLobbyController()->InitDragon(typeDragon, posDragon);
  isUpgrade = false;
}

void UIDragonSoul::UpdateLevelVyTop(int levelCurrent, TypeVy typeVy) {
  listVyTop.at(ToInt(typeVy))->UpdateLevel(levelCurrent);
  isUpgrade = true;
}

void UIDragonSoul::UpdateCoin() {
  txtCoin->SetText(ShownNumber(PlayerDataManager::GetCoin()));
  CheckPrices();
}

void UIDragonSoul::UpdateSoulStone() {
  txtStone->SetText(ShownNumber(PlayerDataManager::GetSoulStone()));
  CheckPrices();
}

void UIDragonSoul::CheckPrices() {
  for (const auto& cell : listVyBottom) cell->CheckResourceUpgrade();
}

// There is one flash for each rank and a single one for a switch. The cells share them, so
// starting one on another cell takes it away from the first.
void UIDragonSoul::ActiveFXUpgrade(Node* transFX, int rank) { PlayOver(*listFxUpgrade.at(rank), transFX); }

void UIDragonSoul::ActiveFXSwitch(Node* transFX) { PlayOver(*fxSwitch, transFX); }

// The coin shop is given callbacks to hide this screen and show it again, while the stone popup is
// opened without any.
void UIDragonSoul::OnClickBuyCoin() { Lobby().OpenUIShopCoin(Hiding(this), Showing(this)); }

void UIDragonSoul::OnClickBuyStone() { Lobby().OpenPopupShopDragonSoul(); }

void UIDragonSoul::OnBackPressed() {
  UICanvas::OnBackPressed();
  Lobby().uiMainLobby->InitDragonMain();
  // The dragon selection is refreshed only if a level was bought, but the main dragon is set up
  // again on every way back.
  if (isUpgrade) Lobby().uiSelectDragon->Refresh();
}

}  // namespace pyre
