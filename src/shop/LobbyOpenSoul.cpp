/*
 * Opens the dragon soul screen and its two popups, all in one way: OpenCached gets the member that
 * keeps the window, its prefab path and its parent, with a step that calls InitInfo before Show,
 * so the window is filled for this call before it appears.
 */
#include "lobby/LobbyController.h"
#include "shop/soul/PopupInfoDragonSoul.h"
#include "shop/soul/PopupShopDragonSoul.h"
#include "shop/soul/UIDragonSoul.h"

namespace pyre {

void LobbyController::OpenUIDragonSoul(TypeDragon typeDragon) {
  OpenCached(uIDragonSoul, PathPrefabs::UI_DRAGON_SOUL, popupTranform1, [=](UIDragonSoul& screen) {
    screen.InitInfo(typeDragon);
    screen.Show(true, false);
  });
}

void LobbyController::OpenPopupInfoDragonSoul(TypeVy typeVy, int rank) {
  OpenCached(popupInfoDragonSoul, PathPrefabs::POPUP_INFO_DRAGON_SOUL, popupTranform2, [=](PopupInfoDragonSoul& popup) {
    popup.InitInfo(typeVy, rank);
    popup.Show(true, false);
  });
}

void LobbyController::OpenPopupShopDragonSoul() {
  OpenCached(popupShopDragonSoul, PathPrefabs::POPUP_SHOP_DRAGON_SOUL, popupTranform2, [](PopupShopDragonSoul& popup) {
    popup.InitInfo();
    popup.Show(true, false);
  });
}

}  // namespace pyre
