/*
 * Keeps one saved count that decides whether the rating prompt may still appear. TakeRequest
 * checks it before the popup is opened, Later raises it by one, and Confirm sets it to the limit.
 */
#include "progression/settings/PopupRateGame.h"

#include "engine/ui/Ui.h"
#include "foundation/managers/GameManager.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/SavedKey.h"
#include "lobby/ScreenAids.h"
#include "lobby/collection/UnitViews.h"
#include "online/services/Links.h"

namespace pyre {
namespace {

/// How often the prompt was put off.
const SavedKey<int> kRateGame(Store::Device, "RateGame");
// From 0, the first Later gives 1 and the prompt may return; the second gives 2 and ends it.
constexpr int kNeverAgain = 2;

}  // namespace

PYRE_BEHAVIOUR(PopupRateGame);

bool PopupRateGame::TakeRequest() {
  // The count is tested first, so at the limit the request flag is left alone.
  return kRateGame.Get() < kNeverAgain && std::exchange(RunningProfile().IsShowRate, false);
}

void PopupRateGame::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("litStars", litStars);
  fields.Required("btnConfirm", btnConfirm);
  Offer("OnClickStar", &PopupRateGame::OnClickStar);
  Offer("OnClickConfirm", &PopupRateGame::OnClickConfirm);
  Offer("OnClickLater", &PopupRateGame::OnClickLater);
}

void PopupRateGame::OnCreate() { LightStars(0); }

void PopupRateGame::LightStars(int count) {
  ShowFirst(litStars, count);
  btnConfirm->SetInteractable(count > 0);
}

void PopupRateGame::OnClickStar(int index) {
  numberStarSelect = index;
  LightStars(index + 1);
}

void PopupRateGame::OnClickConfirm() {
  kRateGame.Set(kNeverAgain);
  // The index counts from 0: with five stars, only index 4 opens the store.
  if (numberStarSelect + 1 == std::ssize(litStars)) OpenLink(Link::StorePage);
  OnBackPressed();
}

void PopupRateGame::OnClickLater() {
  AddTo(kRateGame, 1);
  OnBackPressed();
}

}  // namespace pyre
