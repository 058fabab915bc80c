/*
 * Draws the milestone cells and the bar between them from the player's feathers. Each stretch
 * works out its own range from the milestones' rates and remembers how full it is, and the stretch
 * that holds the current count then places the marker. SetLayout must therefore run before
 * SetupFlagFeather.
 */
#include "progression/event/EventTrack.h"

#include <cmath>

#include "engine/ui/Ui.h"
#include "foundation/save/SavedKey.h"
#include "foundation/tables/GameData.h"
#include "lobby/LobbyController.h"

namespace pyre {
namespace {

/// The last stretch has no goal: its end keeps this far ahead of the player.
constexpr int kEndlessLead = 1000;

bool IsSplit(TypeProcessFeather stretch) {
  return stretch == TypeProcessFeather::Process_5_2 || stretch == TypeProcessFeather::Process_9_2;
}

}  // namespace

PYRE_BEHAVIOUR(ElementRewardEventLoop);
PYRE_BEHAVIOUR(ElementProcess);

void ElementRewardEventLoop::Bind(Fields& fields) {
  fields.Required("txtCount", txtCount);
  fields.Required("txtCountFeather", txtCountFeather);
  fields.Required("icon", icon);
  fields.Required("objTick", objTick);
  fields.Required("objPrize", objPrize);
  fields.Required("btnClaim", btnClaim);
  fields.Required("imgBg", imgBg);
  fields.Required("listSprBg", listSprBg);
  Offer("OnClickBtnClaim", &ElementRewardEventLoop::OnClickBtnClaim);
}

void ElementRewardEventLoop::Init(const Rewards& reward, int currentFeathers) {
  const bool isReached = currentFeathers >= reward.rate;
  // Shows what would be paid now, which may differ from the milestone's own item and amount.
  const DataElementGift gift = reward.Gift();
  id = gift.type;
  Tables().dataUI.GetInfoGift(id).icon.ShowOn(*icon);
  txtCount->SetText(gift.amount);
  txtCountFeather->SetText(reward.rate);
  imgBg->SetSprite(listSprBg[isReached ? 1 : 0]);
  objTick->SetActive(isReached);
  objPrize->SetActive(reward.Prize() && !isReached);
  // A tap only informs. The event screen does the granting, so a reached cell needs no button.
  btnClaim->SetInteractable(!isReached);
}

void ElementRewardEventLoop::OnClickBtnClaim() {
  // A whole unit opens the prize view, and any other gift the general info popup.
  if (const std::optional<UnitId> unit = WholeUnitOf(id)) {
    Lobby().OpenPopupInfoRewardEventLoop(unit->type, unit->kind);
  } else {
    Lobby().OpenPopupInfo(id);
  }
}

void ElementProcess::Bind(Fields& fields) {
  // The value is the index of the milestone at the stretch's end.
  typeProcessFeather = static_cast<TypeProcessFeather>(fields.Get<int>("leadsTo"));
  fields.Required("imgProcess", imgProcess);
  fields.Optional("isEndline", isEndline);
}

void ElementProcess::SetLayout(const std::vector<Rewards>& milestones, int feathers) {
  const int goal = ToInt(typeProcessFeather);
  int start = goal > 0 ? milestones.at(goal - 1).rate : 0;
  // Past the last milestone, with a last rate of 500 and 700 feathers, the end is 1700 and the
  // fill 200/1200. Taking the larger of the two keeps the end above the start.
  int end =
      goal < std::ssize(milestones) ? milestones[goal].rate : SaturatingAdd(std::max(feathers, start), kEndlessLead);
  if (IsSplit(typeProcessFeather)) {
    // From 100 to 201 the middle is 151: the half that ends a row covers 100 to 151, the other 151
    // to 201.
    const int middle = end - (end - start) / 2;
    (isEndline ? end : start) = middle;
  }
  // The end is excluded, so a count right on a border belongs to the next stretch alone. It also
  // means the division below never meets an empty range.
  isContainFlag = start <= feathers && feathers < end;
  if (isContainFlag) {
    ratio = static_cast<float>(feathers - start) / static_cast<float>(end - start);
  } else {
    ratio = feathers < start ? 0 : 1;
  }
  imgProcess->SetFill(ratio);
}

void ElementProcess::SetupFlagFeather(RectTransform& marker) const {
  // The other stretches leave the marker alone, so the order in which they are asked doesn't
  // matter.
  if (!isContainFlag) return;
  const Rect bar = imgProcess->GetRect()->WorldArea();
  // A bar from x 100 to 300 filled to 0.25 puts the marker at 150. The height is the stretch's
  // own, which sets the marker on the right row.
  marker.SetPosition({std::lerp(bar.min.x, bar.max.x, ratio), Position().y});
}

}  // namespace pyre
