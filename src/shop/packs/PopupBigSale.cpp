/*
 * Shows one pack of the gem sale at a time and lets the player move between those still on sale.
 * ShowContents fills the popup from the current id, reads the list of packs afresh and finds the
 * id's place in it, from which ShowTabs lays out tabs, arrows and lines. A tab press or an arrow
 * ends in CheckIdPack, which hands the new pack to ShowPack. Buying a pack takes it off the
 * profile's list.
 */
#include "shop/packs/PopupBigSale.h"

#include "engine/data/Localization.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/ui/Ui.h"
#include "foundation/config/ZentorRemoteConfig.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/OfferRules.h"
#include "foundation/sound/SoundManager.h"
#include "shop/packs/PackCells.h"
#include "shop/packs/PackRules.h"

namespace pyre {
namespace {

constexpr float kIdleTabScale = 0.75f;

}  // namespace

PYRE_BEHAVIOUR(TabPopupBigSale);
PYRE_BEHAVIOUR(PopupBigSale);

void TabPopupBigSale::Bind(Fields& fields) {
  fields.Required("imgIcon", imgIcon);
  fields.Required("objLight", objLight);
  fields.Required("transParentIcon", transParentIcon);
  fields.Required("txtGems", txtGems);
}

void TabPopupBigSale::Init(IdPack pack) { txtGems->SetText(ContentsOf(pack).front().amount); }

void TabPopupBigSale::SetupOnTab(bool isSelected) {
  objLight->SetActive(isSelected);
  transParentIcon->SetLocalScale(Vec2(isSelected ? 1 : kIdleTabScale));
  imgIcon->SetSprite(isSelected ? "ui/round-blue" : "ui/round-navy");
}

void PopupBigSale::Bind(Fields& fields) {
  OfferOfTheDay::Bind(fields);
  fields.Required("reward", reward);
  fields.Required("txtSaleTitle", txtSaleTitle);
  fields.Required("txtSaleContent", txtSaleContent);
  fields.Required("listTabs", listTabs);
  fields.Required("btnNext", btnNext);
  fields.Required("btnPre", btnPre);
  fields.Required("objLine1", objLine1);
  fields.Required("objLine2", objLine2);
  fields.Required("tweenAnimation", tweenAnimation);
  Offer("CheckIdPack", &PopupBigSale::CheckIdPack);
  Offer("OnClickTurn", &PopupBigSale::OnClickTurn);
}

void PopupBigSale::ShowContents() {
  txtSaleTitle->SetText(ZentorRemoteConfig::GetStringConfig("TextSaleTite_Blackfriday", Localize("lb_gem_sale_title")));
  txtSaleContent->SetText(
      ZentorRemoteConfig::GetStringConfig("TextSaleContent_Blackfriday", Localize("lb_gem_sale_content")));
  const DataElementGift& gems = ContentsOf(id).front();
  reward->SetLayout(gems.type, gems.amount);
  listIdBigSales = Helper::GetIdSaleBigGems();
  // The selected tab is derived from id and not stored by the click handlers. If id is not in the
  // list, indexTab equals the list's size and no tab is lit.
  indexTab = static_cast<int>(std::ranges::find(listIdBigSales, id) - listIdBigSales.begin());
  ShowTabs();
}

void PopupBigSale::ShowTabs() {
  const int countTab = static_cast<int>(listIdBigSales.size());
  const bool hasChoice = countTab > 1;
  btnNext->SetActive(hasChoice);
  btnPre->SetActive(hasChoice);
  objLine1->SetActive(countTab > 2);
  objLine2->SetActive(countTab == 2);
  for (int index = 0; index < std::ssize(listTabs); ++index) {
    TabPopupBigSale& tab = *listTabs[index];
    // With a single pack left all tabs are hidden. The check on the next line also keeps
    // listIdBigSales[index] in range when there are more tabs than packs.
    tab.SetActive(hasChoice && index < countTab);
    if (!tab.IsActiveSelf()) continue;
    tab.Init(listIdBigSales[index]);
    tab.SetupOnTab(index == indexTab);
  }
}

void PopupBigSale::CheckIdPack(int index) {
  SoundManager::Instance()->PlaySoundButton();
  // An index outside the list makes at() throw, so the numbers set on the tabs have to match their
  // places in listTabs.
  ShowPack(listIdBigSales.at(index));
  tweenAnimation->Restart();
}

void PopupBigSale::OnClickTurn(int steps) {
  const int countTab = static_cast<int>(listIdBigSales.size());
  // Adding countTab keeps a step back from going negative: from tab 0 of 3, a step of -1 gives (0
  // - 1 + 3) % 3 = 2. The list must not be empty, and ShowTabs shows the arrows only for two packs
  // or more.
  CheckIdPack((indexTab + steps + countTab) % countTab);
}

void PopupBigSale::SetupBoughtPack() {
  Profile& profile = RunningProfile();
  // The pack is removed before the list is asked for again, so that buying the last one finds it
  // empty and marks the whole deal as bought. InfoEventDealPack may be null, and then there is
  // nothing to mark.
  profile.RemoveIdPackBigSaleGem(id);
  if (profile.InfoEventDealPack && Helper::GetIdSaleBigGems().empty()) profile.InfoEventDealPack->IsBought = true;
}

}  // namespace pyre
