/*
 * Keeps the tab bar and the page view in step. A tap only asks the page view to turn; the view's
 * page-changed event then leads to ChangeTab, which restyles the tabs and runs what the new page
 * needs. Swipes that raise this event take the same path.
 */
#include "lobby/TabViewController.h"

#include "engine/render/ArtCatalog.h"
#include "engine/ui/Ui.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/sound/SoundManager.h"
#include "lobby/LobbyController.h"
#include "lobby/TutorialSteps.h"
#include "lobby/home/UIMainLobby.h"

namespace pyre {
namespace {

constexpr float kHighlightSeconds = 0.2f;
constexpr float kRestingIconScale = 0.6f;

}  // namespace

PYRE_BEHAVIOUR(TabViewButtonElement);
PYRE_BEHAVIOUR(TabViewController);

void TabViewButtonElement::Bind(Fields& fields) {
  BindOrOwn(fields, "btnClicker", btnClicker);
  BindOrOwn(fields, "recTransform", recTransform);
  fields.Required("imgBG", imgBG);
  fields.Required("recTransformIcon", recTransformIcon);
  fields.Optional("defaultWidthValue", defaultWidthValue);
}

// Sets the resting look at once, without tweens, and must run before any Highlight, which reads
// the controller stored here.
void TabViewButtonElement::InitConstant(int index, TabViewController& controller) {
  tabVewController = &controller;
  btnClicker->onClick.Set(this, [this, index] { tabVewController->OnChooseElementFromSelection(index); });
  const bool isChosen = index == TabViewController::defaultCusor;
  imgBG->SetSprite(controller.TabBackground(isChosen));
  recTransform->SetSize(SizeWhen(isChosen));
}

void TabViewButtonElement::Highlight(bool isChosen) {
  imgBG->SetSprite(tabVewController->TabBackground(isChosen));
  // Stops tweens still running from an earlier change, so that quick switches don't leave two of
  // them pulling at one size or scale.
  tween::Kill(recTransform);
  tween::Kill(recTransformIcon);
  tween::Scale(recTransformIcon, isChosen ? 1 : kRestingIconScale, kHighlightSeconds);
  tween::Size(recTransform, SizeWhen(isChosen), kHighlightSeconds);
}

Vec2 TabViewButtonElement::SizeWhen(bool isChosen) const {
  // At the default width of 120 the chosen tab is 240 wide; the height is kept.
  return {isChosen ? defaultWidthValue * 2 : defaultWidthValue, recTransform->GetSize().y};
}

void TabViewController::Bind(Fields& fields) {
  fields.Required("listPrite", listPrite);
  fields.Required("listElement", listElement);
  fields.Required("scrollViewController", scrollViewController);
  fields.Required("objNotiNewOffer", objNotiNewOffer);
  fields.Required("objNotiTextOffer", objNotiTextOffer);
}

void TabViewController::Init() {
  for (int index = 0; index < std::ssize(listElement); ++index) listElement[index]->InitConstant(index, *this);
  // Subscribed before the first page is chosen, so that this choice can already reach ChangeTab.
  scrollViewController->onPageChanged.Add(this, &TabViewController::ChangeTab);
  const bool isBackFromTryOut = GameManager::Instance()->currentScreenLobby == TypeScreenLooby::TRYNOW;
  OnChooseElementFromSelection(isBackFromTryOut ? kCollection : defaultCusor);
}

void TabViewController::OnChooseElementFromSelection(int index) { scrollViewController->GoToPage(index); }

void TabViewController::ActiveNotiNewOfferIAP(bool isActive) {
  // Only raising is blocked on the shop page. Lowering must pass, as ChangeTab lowers the badge
  // when the shop is already current.
  if (isActive && currentIndexChooser == kShop) return;
  objNotiNewOffer->SetActive(isActive);
  objNotiTextOffer->SetActive(isActive);
  PlayerDataManager::SetNotiOfferIAP(isActive);
}

void TabViewController::ActiveScroll(bool isActive) { scrollViewController->SetInteractable(isActive); }

void TabViewController::ChangeTab(int index) {
  // Stores the new index and compares the old one. The index starts at 0, so a first change to
  // page 2 goes on, while a repeat of 2 stops here and replays no sound or tutorial step.
  if (std::exchange(currentIndexChooser, index) == index) return;
  for (const auto& tab : listElement) {
    if (tab == listElement.at(index)) {
      tab->OnBeChoose();
    } else {
      tab->OnBeUnChoose();
    }
  }

  Lobby().uiMainLobby->fxHalloween->SetActive(index == kHome);
  objNotiTextOffer->SetActive(index == kHome);
  if (index == kShop) {
    ActiveNotiNewOfferIAP(false);
    Lobby().OnShopPageShown();
  } else if (index == kCollection) {
    Lobby().OnCollectionPageShown();
  } else if (index == kHome) {
    OnHomeShown();
  }
  SoundManager::Instance()->SoundChangeTap();
}

void TabViewController::OnHomeShown() {
  Lobby().uiMainLobby->InitDragonMain();
  // The next step is pointed at only if this one was due and has just been finished.
  if (TutorialSteps::Finish(StepTut::Go_Lobby_2)) {
    TutorialSteps::PointAt(StepTut::Go_SelectMap_2, Lobby().uiMainLobby->GetPosBtnPlay());
  }
}

}  // namespace pyre
