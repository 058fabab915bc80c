/*
 * Runs the collection page as a chain: a slot and a kind lead to a tab, the tab lays out its
 * cards, and selecting a card previews the unit and redraws the panels. The slot, the tab and the
 * selected type are the whole state; the rest is drawn again from them and the save by Redraw. A
 * tab of NONE means that nothing is laid out yet, which silences Redraw and forces the next
 * OpenTab to do its full work. Save events and button clicks feed into the same few methods.
 */
#include "lobby/collection/UISelectDragon.h"

#include "engine/render/ArtCatalog.h"
#include "engine/ui/Ui.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/ProgressRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "lobby/LobbyController.h"
#include "lobby/TutorialSteps.h"
#include "lobby/collection/CollectionRules.h"
#include "lobby/collection/ElementDragonLobby.h"
#include "lobby/collection/ElementSelectDragon.h"
#include "lobby/collection/TeamPreview.h"
#include "lobby/collection/UnitPanels.h"

namespace pyre {
namespace {

// The scroll target is worked out from these two numbers and not measured, so they must agree with
// the layout of the card grid.
constexpr int kCardsPerRow = 4;
constexpr float kRowPitch = 165;
/// How much of the row above stays in view: with more, the selected card's buttons would run under the tab bar.
constexpr float kRowPeek = 10;
constexpr float kScrollSeconds = 0.2f;

// Dragons have no equip lesson, so callers must check for null before they use the steps.
const TutorialSteps::EquipSteps* TutorialStepsOf(TAB_DRAGON kind) {
  if (kind == TAB_DRAGON::DRAGON) return nullptr;
  return kind == TAB_DRAGON::PET ? &TutorialSteps::kPet : &TutorialSteps::kRuneStone;
}

}  // namespace

PYRE_BEHAVIOUR(UISelectDragon);

void UISelectDragon::SlotButton::Bind(Fields& fields) {
  fields.Required("open", open);
  fields.Required("edited", edited);
  fields.Required("locked", locked);
}

void UISelectDragon::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("preview", preview);
  fields.Required("uiIndexDragon", uiIndexDragon);
  fields.Required("growth", growth);
  fields.Required("slots", slots);
  fields.Required("tabs", tabs);
  fields.Required("scrollRect", scrollRect);
  fields.Required("listDragon", listDragon);
  fields.Required("elementSelectDragon", elementSelectDragon);
  fields.Required("btnPetLeft", btnPetLeft);
  fields.Required("btnRuneStone", btnRuneStone);
  fields.Required("btnDragonSoul", btnDragonSoul);
  fields.Required("gNotiDragonSoul", gNotiDragonSoul);
  fields.Required("gLockDragonSoul", gLockDragonSoul);
  fields.Required("iconUnlockVy", iconUnlockVy);
  fields.Required("gBottom", gBottom);
  // Cards are looked up by unit type, so a shorter list would be indexed past its end.
  fields.Expect(std::ssize(listDragon) >= kDragonCount, "every dragon needs a card");
  Offer("OnClickSlot", &UISelectDragon::OnClickSlot);
  Offer("OnClickUnlockSlot", &UISelectDragon::OnClickUnlockSlot);
  Offer("OnClickCard", &UISelectDragon::OnClickCard);
  Offer("OnClickCloseDrawer", &UISelectDragon::OnClickCloseDrawer);
  Offer("OnClickDragon", [this](int) { OpenTab(TAB_DRAGON::DRAGON); });
  Offer("OnClickPet", [this](int) { OpenTab(TAB_DRAGON::PET); });
  Offer("OnClickRuneStone", [this](int) { OpenTab(TAB_DRAGON::RUNSTONE); });
  OfferActions();
}

void UISelectDragon::OnCreate() {
  PlayerDataManager& save = *PlayerDataManager::Instance();
  save.actionUpdateUISelectDragon.Add(this, &UISelectDragon::Refresh);
  save.actionUnLockDragonNest.Add(this, &UISelectDragon::OnClickSlot);
  save.actionUnlockDragon.Add(this, &UISelectDragon::UnlockSucess);
}

void UISelectDragon::OnStart() {
  // A finished try-out has first say. The test of the tab leaves alone a page that something has
  // already opened before this start.
  if (!CheckTryNOw() && tab == TAB_DRAGON::NONE) Open(Helper::GetDragoNestMain(), TAB_DRAGON::DRAGON);
}

bool UISelectDragon::CheckTryNOw() {
  Profile& profile = RunningProfile();
  // Reads and clears in one go, so one try-out is answered once and a later start does not repeat
  // it.
  const TAB_DRAGON triedKind = std::exchange(profile.typeTryNow, TAB_DRAGON::NONE);
  // The player did not choose the try-out's level, so the map must not open on it, even after a quit.
  if (triedKind != TAB_DRAGON::NONE) profile.CurrentLevelSelect = -1;

  TypeScreenLooby& lobbyState = GameManager::Instance()->currentScreenLobby;
  if (lobbyState != TypeScreenLooby::TRYNOW) return false;
  lobbyState = TypeScreenLooby::NONE;
  if (triedKind == TAB_DRAGON::NONE) return false;
  Open(Helper::GetDragoNestMain(), triedKind);
  // Open has just selected the unit that the slot holds. The tried unit may be another one, so it
  // is selected after that.
  Select(profile.idTryNow);
  return true;
}

void UISelectDragon::Show(bool isShown, bool /*isHide*/) {
  gBottom->SetActive(isShown);
  if (isShown) {
    // Forgetting the tab makes the next OpenTab lay everything out, even for the kind that was
    // open before.
    tab = TAB_DRAGON::NONE;
    return UICanvas::Show(true, true);
  }
  GetNode()->SetParent(Lobby().panelSelectDragonTranform, false);
  UICanvas::Show(false, true);
  // As a page the collection has to stay active after its showing as a screen has ended, and
  // Refresh then redraws it for that role.
  SetActive(true);
  Refresh();
}

std::optional<Unit> UISelectDragon::Selected() const {
  if (tab == TAB_DRAGON::NONE || typeDragonSelected < 0) return std::nullopt;
  return Unit(tab, typeDragonSelected);
}

void UISelectDragon::Open(int slot, TAB_DRAGON kind) {
  // A change of slot drops the tab, or OpenTab would return early when the kind stays the same.
  // Going from slot 0 to slot 1 on the dragon tab rebuilds the page, while pressing slot 1 again
  // does nothing.
  if (std::exchange(slotSelected, slot) != slot) tab = TAB_DRAGON::NONE;
  OpenTab(kind);
}

void UISelectDragon::OpenTab(TAB_DRAGON kind) {
  if (std::exchange(tab, kind) == kind) return;
  // The toggles leave out NONE, hence the shift by one: tabs[0] lights for the kind numbered 1.
  for (int index = 0; index < std::ssize(tabs); ++index) tabs[index]->ShowOn(index + 1 == ToInt(kind));
  const std::vector<int> order = Collection::DisplayOrder(kind);
  LayOutCards(order);
  preview->ActiveOnSlot(slotSelected, kind);
  Select(UnitKind(kind).ChosenFor(slotSelected));

  const TutorialSteps::EquipSteps* steps = TutorialStepsOf(kind);
  if (steps && TutorialSteps::Finish(steps->openTab))
    TutorialSteps::PointAt(steps->select, listDragon[order.front()]->GetNode());
}

void UISelectDragon::LayOutCards(const std::vector<int>& order) {
  // Relies on the order holding each type from 0 up exactly once, so its length is also the number
  // of cards to show.
  for (int type = 0; type < std::ssize(listDragon); ++type) listDragon[type]->SetActive(type < std::ssize(order));
  // Places are filled from the front, so a later move does not disturb a card that is already in
  // position.
  for (int place = 0; place < std::ssize(order); ++place) listDragon[order[place]]->GetNode()->SetSiblingIndex(place);
  scrollRect->Content()->UpdateLayout();
}

// A negative type is a valid choice: it empties the place in the preview, closes the drawer and
// scrolls back to the top.
void UISelectDragon::Select(int type) {
  typeDragonSelected = type;
  preview->Preview({tab, type});
  Refresh();
  if (type < 0) {
    elementSelectDragon->SetActive(false);
    return scrollRect->ScrollTo(0);
  }
  ActivePanelSelect(*listDragon.at(type)->GetNode());
}

void UISelectDragon::ActivePanelSelect(const Node& card) {
  elementSelectDragon->SetPostElementSelectDragon(card);
  // Uses the card's place on screen and not its type, because the display order may differ. The
  // card at place 9 is in row 9 / 4 = 2, which scrolls to 165 * 2 - 10 = 320.
  SetPositionUISelect(card.SiblingIndex() / kCardsPerRow);
}

void UISelectDragon::SetPositionUISelect(int row) {
  scrollRect->ScrollTo(kRowPitch * static_cast<float>(row) - kRowPeek, kScrollSeconds);
}

void UISelectDragon::OnClickCard(int type) {
  Select(type);
  const TutorialSteps::EquipSteps* steps = TutorialStepsOf(tab);
  // Ownership is tested before Finish, so a tap on a unit that is not owned does not use up the
  // step.
  if (steps && Selected()->IsOwned() && TutorialSteps::Finish(steps->select)) {
    TutorialSteps::PointAt(steps->equip, elementSelectDragon->btnEquip);
  }
}

void UISelectDragon::OnClickCloseDrawer() {
  Select(UnitKind(tab).ChosenFor(slotSelected));
  CheckDragonSoul();
}

void UISelectDragon::OnClickUnlockSlot(int slot) { Lobby().OfferLockedSlot(slot); }

void UISelectDragon::UnlockSucess(int type, TAB_DRAGON kind) {
  Refresh();
  // The cards are redrawn for any unlock, but the burst plays only when the unlocked unit is the
  // one on view.
  if (kind == tab && type == typeDragonSelected) preview->Celebrate(kind);
}

void UISelectDragon::Redraw(bool isUpdateLevel) {
  // Save events can arrive before a tab has been opened, when there is no kind to draw.
  if (tab == TAB_DRAGON::NONE) return;
  ShowSlots();
  for (int type = 0; type < UnitKind(tab).Count(); ++type) listDragon[type]->InitInfo({tab, type}, slotSelected);
  CheckDragonSoul();
  if (const auto unit = Selected()) {
    uiIndexDragon->InitInfo(*unit, isUpdateLevel);
    growth->Show(*unit);
    elementSelectDragon->SetUISelect(*unit, slotSelected, IsShow());
  } else {
    uiIndexDragon->HideAll(tab);
    growth->Clear(tab);
  }
}

void UISelectDragon::ShowSlots() {
  for (int slot = 0; slot < std::ssize(slots); ++slot) {
    const bool isOpen = PlayerDataManager::GetUnlockDragonNest(slot);
    slots[slot].open->SetActive(isOpen);
    slots[slot].edited->SetActive(slot == slotSelected);
    slots[slot].locked->SetActive(!isOpen);
  }
}

void UISelectDragon::CheckDragonSoul() {
  const std::optional<Unit> dragon = tab == TAB_DRAGON::DRAGON ? Selected() : std::nullopt;
  btnDragonSoul->SetActive(dragon.has_value());
  if (!dragon) return;
  const bool isOpen = Collection::IsSoulOpen(*dragon);
  gLockDragonSoul->SetActive(!isOpen);
  // The notice needs both an open soul and the means to raise it, so it does not show together
  // with the lock.
  gNotiDragonSoul->SetActive(isOpen && Collection::CanAffordSoulLevel(*dragon));
}

void UISelectDragon::ActiveScroll(bool isActive) { scrollRect->SetInteractable(isActive); }

void UISelectDragon::ContinueTutorial() {
  // A button that cannot be pressed would hold the player for ever.
  const auto dragon = Selected();
  if (!dragon || !Collection::CanUpgrade(*dragon)) TutorialSteps::Finish(StepTut::Upgrade_Dragon);

  // The first step that can be pointed at wins, and the later ones wait for another call.
  if (TutorialSteps::PointAt(StepTut::Upgrade_Dragon, growth->btnUpgrade->GetNode())) return;
  if (TutorialSteps::PointAt(TutorialSteps::kPet.openTab, btnPetLeft)) return;
  TutorialSteps::PointAt(TutorialSteps::kRuneStone.openTab, btnRuneStone);
}

}  // namespace pyre
