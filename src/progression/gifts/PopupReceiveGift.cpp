/*
 * Fills the reward popup and, when asked to, grants what it shows. InitGift settles the list,
 * saves it and keeps it in _listDataGift, which ShowCrest reads for the picture and OnBackPressed
 * for the coins and gems that fly off at closing. The ranking popup reuses all this and adds a
 * medal or a place number.
 */
#include "progression/gifts/PopupReceiveGift.h"

#include <algorithm>

#include "engine/data/Localization.h"
#include "engine/ui/Ui.h"
#include "foundation/rules/RewardRules.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/SpriteRef.h"
#include "progression/gifts/Gifting.h"
#include "progression/widgets/GiftCells.h"

namespace pyre {

PYRE_BEHAVIOUR(PopupReceiveGift);
PYRE_BEHAVIOUR(PopupReceiveRewardRankingWS);

void PopupReceiveGift::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("transContent", transContent);
  fields.Required("txtTitle", txtTitle);
  fields.Required("txtContent1", txtContent1);
  fields.Optional("imgHoard", imgHoard);
  fields.Optional("kindCrest", kindCrest);
  fields.Optional("kindIcons", kindIcons);
}

void PopupReceiveGift::InitGift(const GiftList& listDataGift, int constraintCount, const std::string& placement,
                                bool isSaveGift, const std::string& strTit, const std::string& strContent) {
  _listDataGift = isSaveGift ? Helper::ResolveRandomGifts(listDataGift) : listDataGift;
  if (isSaveGift) {
    // Saves the resolved list, not the argument, since drawing a random kind again could grant
    // something other than what the cells show.
    for (const DataElementGift& gift : _listDataGift) Helper::SaveGift(gift.amount, gift.type, placement, true);
  }
  transContent->SetColumns(constraintCount);
  transContent->Fill(_listDataGift);
  txtTitle->SetText(strTit.empty() ? Localize("tit_REWARD") : strTit);
  txtContent1->SetText(strContent);
  txtContent1->SetActive(!strContent.empty());
  ShowCrest();
}

void PopupReceiveGift::ShowCrest() {
  // Both nodes are optional in the layout; unless both are there, the picture is left as it is.
  if (!imgHoard || !kindCrest) return;
  const auto& gifts = _listDataGift;
  // Two gem entries count as one kind; gems with coins do not. The test for empty is needed
  // because all_of holds for an empty list, and front() must not be called on one.
  const bool isOneKind = !gifts.empty() && std::ranges::all_of(gifts, [&](const DataElementGift& gift) {
    return gift.type == gifts.front().type;
  });
  imgHoard->SetActive(!isOneKind);
  kindCrest->SetActive(isOneKind);
  if (!isOneKind) return;
  const SpriteRef& icon = Tables().dataUI.GetInfoGift(gifts.front().type).icon;
  for (Image* image : kindIcons) icon.ShowOn(*image);
}

void PopupReceiveGift::OnBackPressed() {
  // The claim action may fill this popup again.
  const GiftList received = _listDataGift;
  // Copied, so that the claim action may set actionClaim anew while it runs.
  const Action claim = actionClaim;
  const Vec2 origin = Position();
  UICanvas::OnBackPressed();
  if (claim) claim();
  FlyToCurrencyBar(received, origin);
}

void PopupReceiveRewardRankingWS::Bind(Fields& fields) {
  PopupReceiveGift::Bind(fields);
  fields.Required("imgRank", imgRank);
  fields.Required("txtRank", txtRank);
  fields.Optional("txt_Title", txt_Title);
}

void PopupReceiveRewardRankingWS::SetLayoutRank(int lastRank, int season) {
  const SpriteRefs& medals = Tables().dataUILobby.listSprIconRankWS;
  // Ranks count from 1 and medals from 0. With three medals, rank 3 shows medals[2] and rank 4 is
  // written as a number.
  const bool hasMedal = lastRank >= 1 && lastRank <= std::ssize(medals);
  imgRank->SetActive(hasMedal);
  if (hasMedal) medals[lastRank - 1].ShowOn(*imgRank);
  txtRank->SetText(hasMedal ? "" : std::to_string(lastRank));
  if (txt_Title) txt_Title->SetText(Localize("tit_REWARD_SEASON", season));
}

}  // namespace pyre
