/*
 * Runs the buttons that advertise a pack and lead to its offer, in the lobby or on a battle
 * screen. Init stores the pack and its slot, a click goes through OpenOffer to the popup of the
 * current screen, and obtaining the pack comes back to OnBuySuccess. That records the slot as
 * bought, hides the button and, in the lobby only, calls TellShop, which the kinds of deal
 * override to report to their own lobby handler.
 */
#include "lobby/home/DealButtons.h"

#include "battle/flow/GameController.h"
#include "battle/hud/UiIngameController.h"
#include "engine/data/Localization.h"
#include "engine/scene/Template.h"
#include "engine/ui/Ui.h"
#include "foundation/config/ZentorRemoteConfig.h"
#include "foundation/rules/OfferRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "lobby/LobbyController.h"
#include "shop/packs/PackRules.h"

namespace pyre {
namespace {

// Turns each backslash followed by "n" into one real line break, so "Big\nSale" typed as nine
// characters becomes eight. The search can resume at the same position, because the line break
// just written never matches.
std::string WithLineBreaks(std::string text) {
  for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
  return text;
}

}  // namespace

PYRE_BEHAVIOUR(ElementBtnLimitedDeal);
PYRE_BEHAVIOUR(ElementBtnEventDeal);
PYRE_BEHAVIOUR(ElementBtnBigSaleGem);
PYRE_BEHAVIOUR(ElementBtnSaleHalloween);
PYRE_BEHAVIOUR(ElementBtnDragon5);

void ElementBtnLimitedDeal::Bind(Fields& fields) {
  fields.Required("txtPercent", txtPercent);
  Offer("OnClickBtnBuy", &ElementBtnLimitedDeal::OnClickBtnBuy);
}

void ElementBtnLimitedDeal::Init(IdPack pack, int slot) {
  id = pack;
  currentSlot = slot;
  // A percent of 60 shows as "-60%"; a pack without a value leaves the text as it was.
  if (const auto value = ValueOf(pack)) txtPercent->SetText(FormatShown("-{0}%", value->percent));
}

void ElementBtnLimitedDeal::OnClickBtnBuy() { OpenOffer(id); }

void ElementBtnLimitedDeal::OpenOffer(IdPack pack) {
  // The offer can outlast this button, so the callback holds a reference and does nothing once
  // that is empty.
  const Action onObtained = [button = Ref(this)] {
    if (button) button->OnBuySuccess();
  };
  if (typeScreenGame == TypeScreenGame::LOBBY) {
    Lobby().OpenPopupPack(pack, onObtained);
  } else {
    Battle().uiIngame->OpenPopupPack(pack, onObtained);
  }
}

void ElementBtnLimitedDeal::OnBuySuccess() {
  PlayerDataManager::SetBuySlotPack(currentSlot, true);
  SetActive(false);
  if (typeScreenGame == TypeScreenGame::LOBBY) TellShop();
}

void ElementBtnLimitedDeal::TellShop() const { Lobby().OnLimitedDealObtained(); }

void ElementBtnEventDeal::TellShop() const { Lobby().OnEventDealSoldOut(); }

void ElementBtnSaleHalloween::TellShop() const { Lobby().OnSeasonalDealObtained(); }

void ElementBtnBigSaleGem::Bind(Fields& fields) {
  ElementBtnEventDeal::Bind(fields);
  fields.Required("txtName", txtName);
}

void ElementBtnBigSaleGem::Init(IdPack pack, int slot) {
  ElementBtnEventDeal::Init(pack, slot);
  const std::string remoteName = ZentorRemoteConfig::GetStringConfig("TextSaleLobby_Blackfriday", "");
  // An empty remote text keeps the name that the template came with.
  if (!remoteName.empty()) txtName->SetText(WithLineBreaks(remoteName));
}

void ElementBtnBigSaleGem::OnClickBtnBuy() {
  // The list is read again at each click, so the offer is the first pack still on sale, which need
  // not be the one given to Init.
  const std::vector<IdPack>& onSale = Helper::GetIdSaleBigGems();
  if (onSale.empty()) return SetActive(false);
  OpenOffer(onSale.front());
}

void ElementBtnBigSaleGem::OnBuySuccess() {
  PlayerDataManager::SetBuySlotPack(currentSlot, true);
  // The button stays up while packs remain; only the last purchase hides it and reports the sale
  // as sold out.
  if (Helper::GetIdSaleBigGems().empty()) ElementBtnEventDeal::OnBuySuccess();
}

void ElementBtnDragon5::Bind(Fields& fields) {
  ElementBtnLimitedDeal::Bind(fields);
  fields.Required("listObjIcon", listObjIcon);
  fields.Expect(listObjIcon.size() == kDragonsOnSale.size(), "there must be an icon for each dragon on sale");
}

void ElementBtnDragon5::Init(IdPack pack, int slot) {
  ElementBtnLimitedDeal::Init(pack, slot);
  // Icons and kDragonsOnSale are matched by position, which is why Bind insists on equal sizes.
  for (std::size_t index = 0; index < listObjIcon.size(); ++index) {
    listObjIcon[index]->SetActive(kDragonsOnSale[index] == DragonOnSale());
  }
}

Action AddBattleDealButton(Node* row, const std::string& kindName, IdPack pack, int slot) {
  const Ref button = Template::Load("lobby/deals/" + kindName).Instantiate<ElementBtnLimitedDeal>(row);
  // The default is LOBBY, so this must be set before a click can choose between the lobby's popup
  // and the battle's.
  button->typeScreenGame = TypeScreenGame::GAMEPLAY;
  button->Init(pack, slot);
  return [button] {
    if (button) button->OnClickBtnBuy();
  };
}

}  // namespace pyre
