/*
 * Runs the VIP screen: a page per level with lasting benefits, a one-time gift and the player's
 * progress towards it. Pages count from 0 while VIP levels and claim flags count from 1, hence the
 * recurring page + 1. Page changes reach ChangeTab from the page view, whereas InitData, Refresh
 * and a claim lay the page out directly through SetLayoutVip, which stores currentVip and redraws
 * arrows, benefits and gift. TurnPage only asks the page view to move and leaves currentVip to
 * ChangeTab.
 */
#include "progression/standing/UIVip.h"

#include <optional>

#include "engine/ui/Ui.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GameData.h"
#include "lobby/LobbyController.h"
#include "progression/gifts/Gifting.h"
#include "progression/widgets/GiftCells.h"

namespace pyre {
namespace {

constexpr int kLastPage = ConfigDataVip::kLevelCount - 1;
constexpr float kDimmedLine = 0.6f;

const DataVip& LevelOn(int page) { return Tables().configDataVip.PointVip.at(page); }

// VIP 3 has reached pages 0 to 2; a player at VIP 0 has reached none.
bool IsReached(int page) { return PlayerDataManager::GetVip() > page; }

bool IsClaimed(int page) { return PlayerDataManager::GetClaimGiftVip(page + 1); }

const DataBenefitVip* BenefitOn(int page, TypeRewardVip type) {
  // ShowBenefits asks for page - 1, which is -1 on the first page; null there makes every benefit
  // of VIP 1 count as new.
  if (page < 0) return nullptr;
  for (const DataBenefitVip& benefit : LevelOn(page).listBenefit) {
    if (benefit.type == type) return &benefit;
  }
  return nullptr;
}

/// The first page whose level grants that kind of benefit, if any does.
std::optional<int> FirstPageWith(TypeRewardVip type) {
  for (int page = 0; page <= kLastPage; ++page) {
    if (BenefitOn(page, type)) return page;
  }
  return std::nullopt;
}

}  // namespace

PYRE_BEHAVIOUR(ElementCellViewVip);
PYRE_BEHAVIOUR(UIVip);

void ElementCellViewVip::Bind(Fields& fields) {
  fields.Required("imgBadge", imgBadge);
  fields.Required("imgProgress", imgProgress);
  fields.Required("txtProgress", txtProgress);
  fields.Required("txtVip", txtVip);
  fields.Required("txtHint", txtHint);
  Offer("Add", [](int) { Lobby().OpenUIShopGem({}, [] { Lobby().uiVip->Refresh(); }); });
}

void ElementCellViewVip::InitInfo(int page) {
  const int points = PlayerDataManager::GetVipPoint();
  const int needed = LevelOn(page).pointVip;
  Tables().dataUILobby.GetIconVip(page + 1).ShowOn(*imgBadge);
  txtVip->SetText(Localize("lb_VIP", page + 1));
  txtProgress->SetText(FormatShown("{0}/{1}", points, needed));
  // Both are ints, so without the casts the bar would stay empty until the level is reached: 30 of
  // 120 points must give 0.25. The level's pointVip must not be zero.
  imgProgress->SetFill(static_cast<float>(points) / static_cast<float>(needed));
  txtHint->SetText(points < needed ? Localize("lb_vip_points_left", needed - points) : Localize("lb_vip_reached"));
}

void UIVip::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("scrollViewController", scrollViewController);
  fields.Required("listVip", listVip);
  fields.Required("btnPrevious", btnPrevious);
  fields.Required("btnNext", btnNext);
  fields.Required("listBenefit", listBenefit);
  fields.Required("benefitIcons", benefitIcons);
  fields.Required("listGift", listGift);
  fields.Required("gClaimGiftOn", gClaimGiftOn);
  fields.Required("gClaimGiftOff", gClaimGiftOff);
  fields.Required("gClaimedGift", gClaimedGift);
  // Refresh indexes listVip by page without a bounds check, so the sizes must agree.
  fields.Expect(std::ssize(listVip) == ConfigDataVip::kLevelCount, "every level needs one page");
  fields.Expect(std::ssize(listBenefit) == CountOf<TypeRewardVip>() && listBenefit.size() == benefitIcons.size(),
                "every kind of benefit needs a line and an icon");
  Offer("TurnPage", &UIVip::TurnPage);
  Offer("ClaimGift", &UIVip::ClaimGift);
}

void UIVip::OnCreate() {
  scrollViewController->onPageChanged.Add(this, &UIVip::ChangeTab);
  EventManager::Instance().AddListener(this, &UIVip::SetInfoVip);
}

void UIVip::InitData() {
  // The current VIP number is also the page of the next level: VIP 2 opens page 2, which is VIP 3.
  // At the top level there is no next page, so the last one is used.
  scrollViewController->GoToPage(std::min(PlayerDataManager::GetVip(), kLastPage));
  Refresh();
}

void UIVip::Refresh() {
  for (int page = 0; page <= kLastPage; ++page) listVip[page]->InitInfo(page);
  SetLayoutVip(scrollViewController->CurrentPage());
}

void UIVip::TurnPage(int step) { scrollViewController->GoToPage(std::clamp(currentVip + step, 0, kLastPage)); }

void UIVip::ChangeTab(int index) {
  // A report of the page already laid out must neither redraw it nor play the sound.
  if (index == currentVip) return;
  SetLayoutVip(index);
  SoundManager::Instance()->SoundChangeTap();
}

void UIVip::SetLayoutVip(int page) {
  currentVip = page;
  btnPrevious->SetActive(page > 0);
  btnNext->SetActive(page < kLastPage);
  ShowBenefits(page);
  listGift->Fill(LevelOn(page).listGift, IsClaimed(page));
  // Exactly one of these three nodes is active: level not reached, gift ready to claim, or gift
  // already claimed.
  gClaimGiftOff->SetActive(!IsReached(page));
  gClaimGiftOn->SetActive(IsReached(page) && !IsClaimed(page));
  gClaimedGift->SetActive(IsReached(page) && IsClaimed(page));
}

// Every kind has its line: those of this level bright, "New" where the level below lacks it, and the others dimmed
// with what they give at the first level that has them.
void UIVip::ShowBenefits(int page) {
  for (int kind = 0; kind < std::ssize(listBenefit); ++kind) {
    const auto type = static_cast<TypeRewardVip>(kind);
    Node& line = *listBenefit[kind];
    const DataBenefitVip* own = BenefitOn(page, type);
    const std::optional<int> first = FirstPageWith(type);
    line.SetActive(own || first);
    // Past this line a level without the benefit has a first page to borrow from, so reading
    // *first below is valid.
    if (!own && !first) continue;
    const DataBenefitVip& shown = own ? *own : *BenefitOn(*first, type);
    line.Find("icon")->Get<Image>()->SetSprite(benefitIcons.at(type));
    line.Find("label")->Get<Text>()->SetText(shown.GetBenefit());
    CanvasGroup& look = *line.Get<CanvasGroup>();
    look.SetAlpha(own ? 1 : kDimmedLine);
    look.SetGrey(!own);
    line.Find("gNew")->SetActive(own && !BenefitOn(page - 1, type));
    line.Find("gFrom")->SetActive(!own);
    if (!own) line.Find("gFrom/label")->Get<Text>()->SetText(Localize("lb_VIP", *first + 1));
  }
}

void UIVip::ClaimGift() {
  if (!IsReached(currentVip) || IsClaimed(currentVip)) return;
  // The flag is stored before the gifts are presented, and the final layout then reads it to swap
  // the claim node for the claimed one.
  PlayerDataManager::SetClaimGiftVip(currentVip + 1, true);
  PresentGiftsAndChests(LevelOn(currentVip).listGift, "");
  SetLayoutVip(currentVip);
}

}  // namespace pyre
