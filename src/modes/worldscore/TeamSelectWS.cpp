/*
 * Lets the player fill each team of each turn with a dragon, a pet and a rune stone, and stores
 * the choice in the player's data. A choice of turn leads to a team, which opens the dragon
 * category; opening a category refills one shared grid of cells, whose index is the type they
 * show. Cells already in a slot are moved into the holders in front of the grid, and the rest are
 * sorted behind them. A click on a cell sets the screen's selected type and moves the shared
 * selection panel there, and equipping writes that type to the selected slot. Cells and categories
 * reach the screen through one kept reference, which has to be set before they are used.
 */
#include "modes/worldscore/TeamSelectWS.h"

#include <algorithm>

#include "engine/data/Localization.h"
#include "engine/ui/scroll/ScrollView.h"
#include "foundation/managers/GameManager.h"
#include "foundation/rules/Unit.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/screens/PathPrefabs.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GameData.h"
#include "lobby/DragonLobbyController.h"
#include "lobby/LobbyController.h"
#include "lobby/ScreenAids.h"
#include "modes/worldscore/PreStartWS.h"

namespace pyre {
namespace {

// One slot for each team of each turn; the template must supply a holder for each.
constexpr int kSlots = kTurnsWS * kTeamsWS;
constexpr int kColumns = 4;
constexpr float kRowHeight = 165;
// Scrolling stops this far short of a row's top, so the end of the row above stays in view.
constexpr float kRowLead = 45;
constexpr float kScrollSeconds = 0.2f;
/// The grid may still be laying out when a cell is first selected, so the panel is placed again a moment later.
constexpr float kSettleSeconds = 0.01f;
/// Levels count within a star: ten for a dragon, five for a pet or a rune stone.
constexpr int kDragonLevelsPerStar = 10;
constexpr int kOtherLevelsPerStar = 5;

// Slots run turn by turn. With three teams to a turn, team 2 of turn 1 is slot 5, and players see
// it as number 6.
int SlotIndex(int team, int turn) { return turn * kTeamsWS + team; }

struct TeamKept {
  Ref<UISelectTeamWS> screen;
};

// Null until the screen has first been opened.
UISelectTeamWS* Screen() { return Service<TeamKept>().screen.Get(); }

const SpriteRef& IconOf(TAB_DRAGON kind, int type) {
  const DataUILobby& art = Tables().dataUILobby;
  if (kind == TAB_DRAGON::DRAGON) return art.GetIconDragon(type);
  if (kind == TAB_DRAGON::PET) return art.GetIconPet(type);
  return art.GetIconRunestone(type);
}

/// Shows the turn's badge, which the pre-start screen holds.
void ShowTurnBadge(int turn, Image& image) {
  const UIPreStartModeWS* prestart = PreStartWS();
  // Without the pre-start screen, or with a turn it has no badge for, the image keeps what it
  // showed.
  if (prestart && turn >= 0 && turn < std::ssize(prestart->spiteTurn)) prestart->spiteTurn[turn].ShowOn(image);
}

}  // namespace

// A negative result means an empty slot. A kind other than dragon or pet is read as a rune stone,
// so callers should not pass NONE.
int ChosenWS(TAB_DRAGON kind, int team, int turn) {
  if (kind == TAB_DRAGON::DRAGON) return PlayerDataManager::GetDragonChosenWS(team, turn);
  if (kind == TAB_DRAGON::PET) return PlayerDataManager::GetPetChosenWS(team, turn);
  return PlayerDataManager::GetRSChosenWS(team, turn);
}

void SetChosenWS(TAB_DRAGON kind, int type, int team, int turn) {
  if (kind == TAB_DRAGON::DRAGON) return PlayerDataManager::SetDragonChosenWS(type, team, turn);
  if (kind == TAB_DRAGON::PET) return PlayerDataManager::SetPetChosenWS(type, team, turn);
  PlayerDataManager::SetRSChosenWS(type, team, turn);
}

// A type fills one slot at most, so it is first taken out of the slots that hold it. Moving type 4
// from team 0 to team 1 leaves team 0 with -1. Clearing has to come before the write, or it would
// wipe the new choice too. What the target slot held before is simply replaced.
void EquipWS(TAB_DRAGON kind, int type, int team, int turn) {
  for (int slotTurn = 0; slotTurn < kTurnsWS; ++slotTurn) {
    for (int slotTeam = 0; slotTeam < kTeamsWS; ++slotTeam) {
      if (ChosenWS(kind, slotTeam, slotTurn) == type) SetChosenWS(kind, -1, slotTeam, slotTurn);
    }
  }
  SetChosenWS(kind, type, team, turn);
}

// -- a kind's cell

void ElementDragonWS::Bind(Fields& fields) {
  // The cell's home in the grid is remembered now, because filling the grid may later move the
  // cell under a slot holder.
  parent = GetNode()->Parent();
  fields.Required("icon", icon);
  fields.Required("imgTeam", imgTeam);
  fields.Required("txtTeam", txtTeam);
  fields.Required("txtLevel", txtLevel);
  fields.Required("stars", stars);
  fields.Required("gTeam", gTeam);
  fields.Required("gBoder", gBoder);
  fields.Required("type", type);
  Offer("OnClick", &ElementDragonWS::OnClick);
}

void ElementDragonWS::Fill(TAB_DRAGON kind) {
  const Unit unit(kind, type);
  const UnitGrade grade = unit.Grade();
  isUnlocked = unit.IsOwned();
  IconOf(kind, type).ShowOn(*icon);
  star = grade.star;
  ShowFirst(stars, star);
  const int perStar = kind == TAB_DRAGON::DRAGON ? kDragonLevelsPerStar : kOtherLevelsPerStar;
  // Progress is counted over all stars so far: a dragon with 3 stars at level 4 shows 3 * 10 + 4 -
  // 10 = 24 out of 30.
  txtLevel->SetText(fmt::format("{0}/{1}", star * perStar + grade.level - perStar, star * perStar));
}

void ElementDragonWS::ActiveTeam(int slotTeam, int slotTurn) {
  team = slotTeam;
  turn = slotTurn;
  gTeam->SetActive(true);
  txtTeam->SetText(slotTeam + slotTurn * kTeamsWS + 1);
  ShowTurnBadge(slotTurn, *imgTeam);
}

void ElementDragonWS::HideTeam() {
  team = turn = -1;
  gTeam->SetActive(false);
}

// This switches the home and not the cell itself, so a cell that was moved into a slot holder
// stays visible while its place in the grid is hidden.
void ElementDragonWS::Active(bool isShown) { parent->SetActive(isShown); }

// Undoes what an earlier category did to the cell: it goes back home, hidden, at the home's origin
// and without a team. Cells beyond the new category's count stay in this state.
void ElementDragonWS::ResetDragon() {
  Active(false);
  star = kReset;
  GetNode()->SetParent(parent, false);
  RectTransform::Of(*GetNode()).SetAnchoredPosition({0, 0});
  HideTeam();
}

void ElementDragonWS::ActiveStatusSelected() {
  UISelectTeamWS* screen = Screen();
  if (!screen) return;
  // There is one selection frame for the whole screen, and it is hung under whichever cell is
  // selected.
  Node* frame = screen->elementSelectDragonWS->gSelected;
  frame->SetActive(true);
  frame->SetParent(GetNode(), false);
}

// Moves the shared panel to this cell. `typeDragonSelected` must already be this cell's type,
// since SetUISelect decides between the equip and lock panels by it.
void ElementDragonWS::ActivePanelSelect(bool isFirst) {
  UISelectTeamWS* screen = Screen();
  if (!screen) return;
  ElementSelectDragonWS& panel = *screen->elementSelectDragonWS;
  panel.SetUISelect(*screen);
  // The sibling index divided by the columns gives the row: index 9 lies in row 2.
  screen->SetPositionUISelect(GetSiblingIndexCurrent() / kColumns);
  // The previous cell gets its border back before this one loses its own. In this order a second
  // selection of the same cell still ends with the border hidden. The slot badge below follows the
  // same pattern.
  if (panel.gBoderSelected) panel.gBoderSelected->SetActive(true);
  panel.gBoderSelected = gBoder;
  gBoder->SetActive(false);
  if (team < 0) {
    if (panel.gSlotSelected) panel.gSlotSelected->SetActive(true);
    panel.gSlotSelected = nullptr;
  } else {
    panel.SetTeam(team, turn);
    if (panel.gSlotSelected) panel.gSlotSelected->SetActive(true);
    panel.gSlotSelected = gTeam;
    gTeam->SetActive(false);
  }
  SetPostElementSelectDragon(isFirst);
}

// Cells in slots come first, in slot order; a cell at home stands after those of the slots that sort before it.
int ElementDragonWS::GetSiblingIndexCurrent() const {
  // `indexPos` is the place from sorting, counted as if no cell had moved into a slot. With cells
  // 2 and 7 in slots, the one at 5 stands at 5 + 1 = 6, as only 7 has moved from behind it to the
  // front. A cell equipped since the grid was filled is not in the list yet and still stands at
  // home, so it takes the second path.
  const UISelectTeamWS* screen = Screen();
  if (!screen) return indexPos;
  const auto& slots = screen->listSlotActive;
  const auto listed = std::ranges::find(slots, indexPos);
  if (team >= 0 && listed != slots.end()) return static_cast<int>(listed - slots.begin());
  return indexPos + static_cast<int>(std::ranges::count_if(slots, [this](int pos) { return pos > indexPos; }));
}

void ElementDragonWS::SetPostElementSelectDragon(bool isFirst) {
  if (!isFirst) {
    if (UISelectTeamWS* screen = Screen()) screen->elementSelectDragonWS->SetPosition(Position());
    return;
  }
  // A placement of this cell that is still waiting is ended first, so that two do not run side by
  // side.
  positioning.Stop();
  positioning = StartRoutine(Place());
}

Routine ElementDragonWS::Place() {
  SetPostElementSelectDragon(false);
  co_await RealSeconds(kSettleSeconds);
  SetPostElementSelectDragon(false);
}

void ElementDragonWS::OnClick() {
  UISelectTeamWS* screen = Screen();
  if (!screen) return;
  // The type is set before the panel moves, because the panel reads it from the screen.
  screen->typeDragonSelected = type;
  if (UISelectKindWS* open = screen->Open()) open->Preview(type);
  ActivePanelSelect(false);
  SoundManager::Instance()->PlaySoundButton();
}

PYRE_BEHAVIOUR(ElementDragonWS);

// -- the selection panel

void ElementSelectDragonWS::Bind(Fields& fields) {
  fields.Required("gSelected", gSelected);
  fields.Required("gTeam", gTeam);
  fields.Required("imgTeam", imgTeam);
  fields.Required("txtTeam", txtTeam);
  fields.Required("panelEquip", panelEquip);
  fields.Required("btnEquip", btnEquip);
  fields.Required("objEquipped", objEquipped);
  fields.Required("panelLock", panelLock);
}

void ElementSelectDragonWS::InitInfo(UISelectTeamWS& /*screen*/) { HideAll(); }

void ElementSelectDragonWS::SetUISelect(UISelectTeamWS& screen) {
  gTeam->SetActive(false);
  const int selected = screen.typeDragonSelected;
  const bool isOpen = screen.tab != TAB_DRAGON::NONE && selected >= 0;
  // The bound on the list is checked before it is indexed. With no category open or nothing
  // selected this is false, and the lock panel shows.
  const bool isUnlocked =
      isOpen && selected < std::ssize(screen.listDragon) && screen.listDragon[selected]->IsUnlocked();
  panelEquip->SetActive(isUnlocked);
  panelLock->SetActive(!isUnlocked);
  if (!isUnlocked) return;
  // A type already in the selected slot shows the equipped mark in place of the button; one held
  // by another slot can still be equipped here, which moves it.
  const bool isHeld = ChosenWS(screen.tab, screen.teamSelected, screen.turnSelected) == selected;
  objEquipped->SetActive(isHeld);
  btnEquip->SetActive(!isHeld);
}

void ElementSelectDragonWS::SetTeam(int team, int turn) {
  txtTeam->SetText(team + turn * kTeamsWS + 1);
  ShowTurnBadge(turn, *imgTeam);
}

void ElementSelectDragonWS::HideAll() {
  gSelected->SetActive(false);
  gTeam->SetActive(false);
  panelEquip->SetActive(false);
  panelLock->SetActive(false);
  // The hidden border and badge of the last selected cell are restored before the references are
  // dropped, as nothing else remembers which cell they belong to.
  if (gBoderSelected) gBoderSelected->SetActive(true);
  if (gSlotSelected) gSlotSelected->SetActive(true);
  gBoderSelected = nullptr;
  gSlotSelected = nullptr;
}

PYRE_BEHAVIOUR(ElementSelectDragonWS);

// -- the categories

void UISelectKindWS::Bind(Fields& fields) {
  fields.Required("selectedBorder", selectedBorder);
  fields.Required("empty", empty);
}

void UISelectKindWS::ShowBorder(bool isShown) {
  for (const auto& border : selectedBorder) border->SetActive(isShown);
}

void UISelectKindWS::Open() const {
  UISelectTeamWS* screen = Screen();
  // Opening the category that is already open does nothing. Code that needs a refill for another
  // slot therefore sets `tab` to NONE first, as the team and turn clicks do.
  if (!screen || screen->tab == kind) return;
  screen->tab = kind;
  if (DragonLobbyController* models = Lobby().dragonLobbyController()) {
    models->HideAllDragon_TabSelect();
    models->HideAllPetLeft_TabSelect();
    models->HideAllPetRight_TabSelect();
  }
  // The last selection is released before the grid is refilled for the new kind.
  screen->elementSelectDragonWS->HideAll();
  for (UISelectKindWS* each :
       {static_cast<UISelectKindWS*>(screen->uiDragon.Get()), static_cast<UISelectKindWS*>(screen->uiPet.Get()),
        static_cast<UISelectKindWS*>(screen->uiRS.Get())}) {
    each->ShowBorder(each == this);
  }
  FillGrid();
  screen->ActiveSlot(screen->teamSelected, screen->turnSelected);
  const int held = ChosenWS(kind, screen->teamSelected, screen->turnSelected);
  // With an empty slot there is no cell to select, so the grid just goes back to its top and the
  // panel stays hidden.
  if (held < 0) {
    screen->scrollRect->StopMovement();
    screen->scrollRect->ScrollTo(0);
    return;
  }
  ElementDragonWS& cell = *screen->listDragon.at(held);
  cell.ActiveStatusSelected();
  cell.OnClick();
  // The click has already placed the panel, but the grid was filled only now, so this places it
  // again with the delayed second pass.
  cell.ActivePanelSelect(true);
}

// The order of steps matters. All cells go home first, so none stays in a holder of the earlier
// category. Sorting follows while the homes of filled cells are still active, since it skips
// inactive ones, and it must precede the slot pass, which hides homes and records the `indexPos`
// that sorting sets.
void UISelectKindWS::FillGrid() const {
  UISelectTeamWS& screen = *Screen();
  for (const auto& cell : screen.listDragon) cell->ResetDragon();
  for (const auto& holder : screen.listTeam) holder->SetActive(false);
  const int count = UnitKind(kind).Count();
  for (int index = 0; index < count && index < std::ssize(screen.listDragon); ++index) {
    ElementDragonWS& cell = *screen.listDragon[index];
    if (kind == TAB_DRAGON::DRAGON) cell.InitInfoDragon();
    if (kind == TAB_DRAGON::PET) cell.InitInfoPet();
    if (kind == TAB_DRAGON::RUNSTONE) cell.InitInfoRS();
    cell.Active(true);
  }
  Sort();
  screen.listSlotActive.clear();
  // Slots are walked in the order of their holders, so a cell's place in `listSlotActive` is also
  // its place in the grid.
  for (int turn = 0; turn < kTurnsWS; ++turn) {
    for (int team = 0; team < kTeamsWS; ++team) {
      const int held = ChosenWS(kind, team, turn);
      if (held < 0 || held >= std::ssize(screen.listDragon)) continue;
      ElementDragonWS& cell = *screen.listDragon[held];
      Node* holder = screen.listTeam.at(SlotIndex(team, turn));
      cell.GetNode()->SetParent(holder, false);
      RectTransform::Of(*cell.GetNode()).SetAnchoredPosition({0, 0});
      cell.ActiveTeam(team, turn);
      cell.Active(false);
      holder->SetActive(true);
      screen.listSlotActive.push_back(cell.indexPos);
    }
  }
}

// Unlocked kinds first, then locked ones, each by rising stars; the nine slot holders stay in front.
void UISelectKindWS::Sort() const {
  UISelectTeamWS& screen = *Screen();
  std::vector<ElementDragonWS*> order;
  for (const auto& cell : screen.listDragon) order.push_back(cell.Get());
  // The sort is stable, so cells of equal stars keep the order of their types.
  std::ranges::stable_sort(order, {}, [](const ElementDragonWS* cell) { return cell->star; });
  // Only as many cells stay as the kind has types. Reset cells therefore have to sort behind the
  // filled ones, or filled cells would be cut off.
  order.resize(std::min<std::size_t>(order.size(), UnitKind(kind).Count()));
  int position = 0;
  // Both passes share one position, so the locked cells continue where the unlocked ones end.
  for (const bool unlocked : {true, false}) {
    for (ElementDragonWS* cell : order) {
      if (!cell->parent->IsActiveSelf() || cell->IsUnlocked() != unlocked) continue;
      // The slot holders take the first nine sibling places, which `indexPos` leaves out: the
      // first sorted cell has sibling index 9 and `indexPos` 0.
      cell->parent->SetSiblingIndex(position + kSlots);
      cell->indexPos = position++;
    }
  }
}

void UISelectKindWS::Equip() const {
  UISelectTeamWS& screen = *Screen();
  const int held = ChosenWS(kind, screen.teamSelected, screen.turnSelected);
  // The cell that held the slot loses its badge before the write, because afterwards the stored
  // choice names the new type. The grid is not sorted again here; cells move into their holders at
  // the next fill.
  if (held >= 0 && held < std::ssize(screen.listDragon)) screen.listDragon[held]->HideTeam();
  EquipWS(kind, screen.typeDragonSelected, screen.teamSelected, screen.turnSelected);
  screen.listDragon.at(screen.typeDragonSelected)->ActiveTeam(screen.teamSelected, screen.turnSelected);
}

void UISelectDragonWS::Bind(Fields& fields) {
  UISelectKindWS::Bind(fields);
  fields.Required("modelPoint", modelPoint);
  Offer("OnClickDragon", &UISelectDragonWS::OnClickDragon);
}

void UISelectDragonWS::InitDragon(int type) {
  for (const auto& marker : empty) marker->SetActive(type < 0);
  DragonLobbyController* models = Lobby().dragonLobbyController();
  // For an empty slot the models are left alone; opening a category has hidden them before it gets
  // here.
  if (type < 0 || !models) return;
  models->HideAllDragon_TabSelect();
  models->InitDragon_TabSelect(static_cast<TypeDragon>(type), modelPoint);
}

void UISelectDragonWS::HideAll() {
  ShowBorder(false);
  if (DragonLobbyController* models = Lobby().dragonLobbyController()) models->HideAllDragon_TabSelect();
}

void UISelectPetWS::Bind(Fields& fields) {
  UISelectKindWS::Bind(fields);
  fields.Required("modelLeft", modelLeft);
  fields.Required("modelRight", modelRight);
  Offer("OnClickPet", &UISelectPetWS::OnClickPet);
}

void UISelectPetWS::InitPet(int type) {
  for (const auto& marker : empty) marker->SetActive(type < 0);
  DragonLobbyController* models = Lobby().dragonLobbyController();
  if (!models) return;
  // Both sides are cleared before the check for an empty slot, so -1 also removes the pets shown
  // until now.
  models->HideAllPetLeft_TabSelect();
  models->HideAllPetRight_TabSelect();
  if (type < 0) return;
  models->InitPetLeft_TabSelect(static_cast<TypePet>(type), modelLeft);
  models->InitPetRight_TabSelect(static_cast<TypePet>(type), modelRight);
}

void UISelectPetWS::HideAll() {
  ShowBorder(false);
  // Passing -1 hides both models and turns the empty markers on as well.
  InitPet(-1);
}

void UISelectRSWS::Bind(Fields& fields) {
  UISelectKindWS::Bind(fields);
  fields.Required("icon", icon);
  Offer("OnClickRS", &UISelectRSWS::OnClickRS);
}

void UISelectRSWS::InitRS(int type) {
  for (const auto& marker : empty) marker->SetActive(type < 0);
  // An empty slot hides the icon, so the sprite of an earlier rune stone does not remain.
  icon->SetActive(type >= 0);
  if (type >= 0) SpriteOrFirst(Tables().dataUILobby.listIconRunestone, type).ShowOn(*icon);
}

PYRE_BEHAVIOUR(UISelectDragonWS);
PYRE_BEHAVIOUR(UISelectPetWS);
PYRE_BEHAVIOUR(UISelectRSWS);

// -- the screen

void UISelectTeamWS::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("elementSelectDragonWS", elementSelectDragonWS);
  fields.Required("scrollRect", scrollRect);
  fields.Required("recContentDragon", recContentDragon);
  fields.Required("listDragon", listDragon);
  fields.Required("listTeam", listTeam);
  fields.Required("uiDragon", uiDragon);
  fields.Required("uiPet", uiPet);
  fields.Required("uiRS", uiRS);
  fields.Required("btnTeam", btnTeam);
  fields.Required("gTeamOn", gTeamOn);
  fields.Required("imgTeamOn", imgTeamOn);
  fields.Required("txtTeamOn", txtTeamOn);
  fields.Required("txtIdTeamOn", txtIdTeamOn);
  fields.Required("imgTeamOff", imgTeamOff);
  fields.Required("txtTeamOff", txtTeamOff);
  fields.Required("txtIdTeamOff", txtIdTeamOff);
  fields.Required("btnTurn", btnTurn);
  fields.Required("gTurnOn", gTurnOn);
  fields.Required("txtIdTurnOn", txtIdTurnOn);
  fields.Required("txtIdTurnOff", txtIdTurnOff);
  // Filling the grid looks holders up by slot number, so a template with a wrong count fails here
  // and not at the first equipped slot.
  if (listTeam.size() != kSlots) throw GameError("the team selection needs nine slot holders");
  Offer("OnClickEquip", &UISelectTeamWS::OnClickEquip);
  Offer("OnClickTeam", &UISelectTeamWS::OnClickTeam);
  // A change of turn starts at its first team.
  Offer("OnClickTurn", [this](int turn) { OnClickTurnAndTeam(turn, 0); });
}

// The team and turn buttons are bound in the template, with their index and the button sound.
void UISelectTeamWS::OnStart() {
  elementSelectDragonWS->InitInfo(*this);
  UpdateLanguage();
  Lobby().actionUpdateLanguage.Add(ThisLife(), [this] { UpdateLanguage(); });
}

UISelectKindWS* UISelectTeamWS::Open() const {
  if (tab == TAB_DRAGON::DRAGON) return uiDragon;
  if (tab == TAB_DRAGON::PET) return uiPet;
  if (tab == TAB_DRAGON::RUNSTONE) return uiRS;
  return nullptr;
}

// Selects a turn and then one of its teams. One loop serves the team labels and the turn buttons,
// so it relies on there being as many turns as teams.
void UISelectTeamWS::OnClickTurnAndTeam(int turn, int team) {
  tab = TAB_DRAGON::NONE;
  turnSelected = turn;
  for (int index = 0; index < kTeamsWS; ++index) {
    ShowTurnBadge(turn, *imgTeamOn.at(index));
    ShowTurnBadge(turn, *imgTeamOff.at(index));
    btnTurn.at(index)->SetActive(index != turn);
    gTurnOn.at(index)->SetActive(index == turn);
    // Teams are numbered through all turns: with three to a turn, the first team of turn 2 is
    // number 7.
    const int number = SlotIndex(index, turn) + 1;
    txtIdTeamOn.at(index)->SetText(number);
    txtIdTeamOff.at(index)->SetText(number);
    txtTeamOn.at(index)->SetText(Localize("btn_team", number));
    txtTeamOff.at(index)->SetText(Localize("btn_team", number));
  }
  // Without this reset, going from team 0 of one turn to team 0 of another would end at the check
  // for an unchanged team, and the grid would keep the old turn's slot.
  teamSelected = -1;
  OnClickTeam(team);
}

void UISelectTeamWS::OnClickTeam(int team) {
  if (team == teamSelected) return;
  // Clearing the tab lets the dragon category open again even if it was open for the previous
  // team.
  tab = TAB_DRAGON::NONE;
  teamSelected = team;
  for (int index = 0; index < kTeamsWS; ++index) {
    btnTeam.at(index)->SetActive(index != team);
    gTeamOn.at(index)->SetActive(index == team);
  }
  uiDragon->OnClickDragon();
}

void UISelectTeamWS::OnClickEquip() {
  UISelectKindWS* open = Open();
  // The selected type may be unset or have no cell, so it is checked before it is used as an
  // index. A locked one cannot be equipped.
  if (!open || typeDragonSelected < 0 || typeDragonSelected >= std::ssize(listDragon)) return;
  if (!listDragon[typeDragonSelected]->IsUnlocked()) return;
  if (tab == TAB_DRAGON::DRAGON) uiDragon->EquipDragon();
  if (tab == TAB_DRAGON::PET) uiPet->EquipPet();
  if (tab == TAB_DRAGON::RUNSTONE) uiRS->EquipRS();
  ElementDragonWS& cell = *listDragon[typeDragonSelected];
  cell.ActiveStatusSelected();
  // The panel is placed again so that the equip button gives way to the equipped mark and the
  // cell's new badge is taken over.
  cell.ActivePanelSelect(false);
  SoundManager::Instance()->PlaySoundEquip();
}

// All three categories are refreshed, whichever is open, so the player sees the slot's whole team.
void UISelectTeamWS::ActiveSlot(int team, int turn) {
  uiDragon->InitDragon(ChosenWS(TAB_DRAGON::DRAGON, team, turn));
  uiPet->InitPet(ChosenWS(TAB_DRAGON::PET, team, turn));
  uiRS->InitRS(ChosenWS(TAB_DRAGON::RUNSTONE, team, turn));
}

void UISelectTeamWS::SetPositionUISelect(int row) {
  scrollRect->StopMovement();
  // The first row scrolls to the very top; row 2 scrolls to 2 * 165 - 45 = 285.
  scrollRect->ScrollTo(row == 0 ? 0 : row * kRowHeight - kRowLead, kScrollSeconds);
}

void UISelectTeamWS::UpdateLanguage() {
  for (int index = 0; index < kTurnsWS; ++index) {
    txtIdTurnOn.at(index)->SetText(Localize("lb_turn", index + 1));
    txtIdTurnOff.at(index)->SetText(Localize("lb_turn", index + 1));
    // A turn not yet chosen counts as the first, so the labels still get valid numbers.
    const int number = index + std::max(turnSelected, 0) * kTeamsWS + 1;
    txtTeamOn.at(index)->SetText(Localize("btn_team", number));
    txtTeamOff.at(index)->SetText(Localize("btn_team", number));
  }
}

PYRE_BEHAVIOUR(UISelectTeamWS);

void OpenUISelectTeamWS(Action actionOpen, Action actionClose, int team, int turn) {
  auto& kept = Service<TeamKept>().screen;
  GameManager::Instance()->GetInstanceAsync<UISelectTeamWS>(
      kept,
      [&kept, actionOpen, actionClose, team, turn](UISelectTeamWS* screen) {
        // The reference is stored before the turn and team are selected, because the cells and
        // categories look the screen up through it and would do nothing while it is null.
        kept = screen;
        screen->SetActionOpen(actionOpen);
        screen->SetActionClose(actionClose);
        screen->Show(true, true);
        screen->OnClickTurnAndTeam(turn, team);
      },
      PathPrefabs::UI_SELECT_TEAM_WS, Lobby().bodyTranform.Get());
}

}  // namespace pyre
