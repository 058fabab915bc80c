/*
 * Shows the state of the battle on the HUD and holds the parents for screens and popups. Bind
 * collects the nodes and checks the sizes of the lists that are indexed later, and Init then lays
 * everything out for the current game mode. After that, outside callers push values in through the
 * Update, Active and Set methods, while health arrives as an event. The pause button is the one
 * path that leads outward: it stops time, opens the pause screen and changes the game state. Short
 * effects that must go on while time stands still are marked as real time.
 */
#include "battle/hud/UiMainInGame.h"

#include "battle/flow/GameController.h"
#include "battle/hud/ElementHp.h"
#include "battle/hud/ElementUiItem.h"
#include "battle/hud/SelectSkillDragonEndlessMode.h"
#include "battle/hud/SkillButtons.h"
#include "battle/hud/TimedNotice.h"
#include "battle/hud/UiIngameController.h"
#include "battle/modes/ModeHooks.h"
#include "combat/CombatRules.h"
#include "engine/core/Time.h"
#include "engine/ui/Ui.h"
#include "foundation/config/ZentorRemoteConfig.h"
#include "foundation/events/GameEvents.h"
#include "foundation/managers/GameManager.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GameData.h"

namespace pyre {
namespace {

constexpr std::size_t kTeamSize = 3;
constexpr float kDimSeconds = 0.2f;
constexpr float kTargetFillSeconds = 0.3f;
constexpr Vec2 kItemRowCampaign{0, 133};
constexpr Vec2 kItemRowEndless{0, 80};
constexpr Vec2 kItemRowPvp{0, 0};

bool IsMode(GameMode mode) { return GameController::Mode() == mode; }

bool AreFeathersCounted() {
  // The event's own condition comes first and applies in all modes; endless mode also needs the
  // remote switch, which counts as off when it has no value.
  if (!Hooks<FeatherEventHooks>().IsEnoughCondition()) return false;
  return !IsMode(GameMode::ENDLESS) || ZentorRemoteConfig::GetBoolConfig("on_off_feather_on_endless", false);
}

/// Makes a number that has just changed jump.
void Pop(const Text& text, float scale = 1.3f, float seconds = 0.2f) {
  Node* node = text.GetNode();
  // Stops a jump that is still running, so that two tweens do not pull at the same scale when the
  // number changes twice in quick succession.
  tween::Kill(node);
  node->SetLocalScale(scale);
  tween::Scale(node, 1.0f, seconds).SetRealTime();
}

template <class SkillButton>
void ShowOnly(const std::vector<Ref<SkillButton>>& buttons, int shown) {
  // An index that matches no button, such as -1, hides them all.
  for (int index = 0; index < std::ssize(buttons); ++index) buttons[index]->SetActive(index == shown);
}

}  // namespace

PYRE_BEHAVIOUR(UiMainInGame);

void UiMainInGame::Bind(Fields& fields) {
  fields.Required("objGroup", objGroup);
  fields.Required("parentBody", parentBody);
  fields.Required("parentBodyTop", parentBodyTop);
  fields.Required("btnPause", btnPause);
  fields.Required("gGroupItem", gGroupItem);
  fields.Required("rectTransformItem", rectTransformItem);
  fields.Required("elementUiItems", elementUiItems);
  fields.Required("btnSkillDragon", btnSkillDragon);
  fields.Required("btnSkillRS", btnSkillRS);
  fields.Required("SelectSkillDragonEndlessMode", selectSkillDragonEndlessMode);
  fields.Required("eggEndlessMode", eggEndlessMode);
  fields.Required("infoEndlessIngame", infoEndlessIngame);
  BindCounters(fields);
  BindNotices(fields);
  // The skill methods reach a button with `at(index)`, so a bank with fewer than three would throw
  // during a battle; this reports it at binding instead.
  fields.Expect(btnSkillDragon.size() == kTeamSize && btnSkillRS.size() == kTeamSize, "each bank has three buttons");
  Offer("OnClickBtnPause", &UiMainInGame::OnClickBtnPause);
}

void UiMainInGame::BindCounters(Fields& fields) {
  fields.Required("gGroupHp", gGroupHp);
  fields.Required("uiHp", uiHp);
  fields.Required("imgAvatar", imgAvatar);
  fields.Required("imgCoutdownAvatar", imgCoutdownAvatar);
  fields.Required("gCoin", gCoin);
  fields.Required("txtCoinClollect", txtCoinClollect);
  fields.Required("objFeather", objFeather);
  fields.Required("txtNumberFeather", txtNumberFeather);
  fields.Required("gTarget", gTarget);
  fields.Required("txtTarget", txtTarget);
  fields.Required("imgTarget", imgTarget);
  fields.Required("targetMark", targetMark);
  fields.Required("listObjAdvancedTechs", listObjAdvancedTechs);
  // InitBoosters uses the enum value as the index into this list, so the icons must stand in enum
  // order, one for each value.
  fields.Expect(std::ssize(listObjAdvancedTechs) == CountOf<TypeAdvancedTech>(), "each booster needs an icon");
}

void UiMainInGame::BindNotices(Fields& fields) {
  fields.Required("objNotiMissionLvl", objNotiMissionLvl);
  fields.Required("objNotiHitBullet", objNotiHitBullet);
  fields.Required("objNotiLevelup", objNotiLevelup);
  fields.Required("objNotiRankup", objNotiRankup);
  fields.Required("gWarningSpeedup", gWarningSpeedup);
  fields.Required("imgBg", imgBg);
  fields.Required("txtCountDown", txtCountDown);
  fields.Required("countdownSound", countdownSound);
  fields.Required("gPanelOn", gPanelOn);
  fields.Required("gPanelOff", gPanelOff);
}

void UiMainInGame::OnCreate() {
  EventManager::Instance().AddListener(this, &UiMainInGame::OnUpdateUiHp);
  ActiveBtnPause(true);
}

void UiMainInGame::OnUpdateUiHp(const EventUpdateUiHp& event) { uiHp->UpdateHp(event.ratioHp); }

void UiMainInGame::Init() {
  InitCounters();
  InitTarget();
  InitItemCells();
  InitBoosters();
  for (const auto& button : btnSkillDragon) button->Init();
  for (const auto& button : btnSkillRS) button->Init();
  btnPause->SetActive(!IsMode(GameMode::PVP));
  eggEndlessMode->SetActive(IsMode(GameMode::ENDLESS));
  infoEndlessIngame->SetActive(IsMode(GameMode::ENDLESS));
}

void UiMainInGame::InitCounters() {
  // The other two modes bring their own.
  const bool isShown = !IsMode(GameMode::WORLD_SCORE) && !IsMode(GameMode::PVP);
  gGroupHp->SetActive(isShown);
  gCoin->SetActive(isShown);
  objFeather->SetActive(isShown && AreFeathersCounted());
  uiHp->Init();
  txtCoinClollect->SetText(0);
  UpdateUiFeathers();
}

void UiMainInGame::InitTarget() {
  gTarget->SetActive(IsMode(GameMode::CAMPAIGN));
  // The bar is hidden outside campaign mode, so its text, fill and mark are left alone there.
  if (!IsMode(GameMode::CAMPAIGN)) return;
  UpdateUiTarget(0, false);
  // The mark is placed by the bar's width, which is read just below, so the layout has to be
  // brought up to date first.
  RectTransform::Of(*gTarget).UpdateLayout();
  // The offset counts from the middle of the bar: a target share of 0.8 gives 0.3, so on a bar 400
  // wide the mark stands 120 to the right, and a share of 0.5 puts it in the centre.
  const float fromMiddle = Helper::TargetPercent() / 100 - 0.5f;
  RectTransform::Of(*targetMark).SetAnchoredPosition({fromMiddle * imgTarget->GetRect()->Width(), 0});
}

void UiMainInGame::InitItemCells() {
  gGroupItem->SetActive(!IsMode(GameMode::WORLD_SCORE));
  ResetAllItem();
  // The row moves in these three modes only; in the others it keeps the position it already has.
  if (IsMode(GameMode::CAMPAIGN)) rectTransformItem->SetAnchoredPosition(kItemRowCampaign);
  if (IsMode(GameMode::ENDLESS)) rectTransformItem->SetAnchoredPosition(kItemRowEndless);
  if (IsMode(GameMode::PVP)) rectTransformItem->SetAnchoredPosition(kItemRowPvp);
}

void UiMainInGame::InitBoosters() {
  for (const auto booster : ValuesOf<TypeAdvancedTech>()) {
    // PvP shows no boosters, even when the profile has some selected.
    const bool isShown = !IsMode(GameMode::PVP) && RunningProfile().GetSelectedAdvancedTech(booster);
    listObjAdvancedTechs.at(ToInt(booster))->SetActive(isShown);
  }
}

void UiMainInGame::ActiveGroupUiMain(bool isActive) { objGroup->SetActive(isActive); }

void UiMainInGame::UpdateUiCoinCollect(int coin) {
  // The coin counter is hidden in this mode, so there is nothing to update.
  if (IsMode(GameMode::WORLD_SCORE)) return;
  txtCoinClollect->SetText(coin);
  Pop(*txtCoinClollect);
}

void UiMainInGame::UpdateUiFeathers() {
  txtNumberFeather->SetText(Battle().data.NumberFeather);
  Pop(*txtNumberFeather);
}

void UiMainInGame::UpdateUiTarget(int percent, bool isCompleted) {
  if (isCompleted) {
    txtTarget->SetKey("lb_completed");
  } else {
    txtTarget->SetText(Format("{0}%", percent));
  }
  // The previous fill is dropped first, so the bar heads for the newest value from wherever it
  // stands.
  tween::Kill(imgTarget);
  // The fill runs from 0 to 1, so 45 percent becomes 0.45; without the cast the integer division
  // would give 0 for everything below 100.
  tween::Fill(imgTarget, static_cast<float>(percent) / 100, kTargetFillSeconds);
}

void UiMainInGame::OnClickBtnPause() {
  // Resuming leads back into play, which would undo a revive offer, a result or a change of level.
  if (!Battle().FsmController.Is(GameState::InGame)) return;
  // Stops everything that runs on scaled time; the dimming fade and the countdown use real time
  // and go on.
  Time::SetScale(0);
  Battle().uiIngame->OpenUiPause();
  Battle().FsmController.ChangeState(GameState::PauseGame);
  ActiveGroupUiMain(false);
  SoundManager::Instance()->PlaySoundButton();
}

void UiMainInGame::ActiveBtnPause(bool isActive) {
  // While the level reached is 1 the button stays off, whatever the caller asks for.
  btnPause->SetInteractable(isActive && PlayerDataManager::GetLevelReached() != 1);
}

void UiMainInGame::SetAlphaPanelBG(float alpha) {
  tween::Kill(imgBg);
  tween::Fade(imgBg, alpha, kDimSeconds).SetRealTime();
}

Routine UiMainInGame::SetUICountDown(float seconds) {
  constexpr float kDigitScale = 1.9f;
  constexpr float kDigitSeconds = 0.35f;
  // Starts one below the rounded-up time: 5 shows 4, 3, 2, 1 for a real second each, and 2.4
  // rounds up to 3 and shows 2, 1. With 1 or less the loop is skipped and the text is just
  // cleared.
  for (int digit = static_cast<int>(std::ceil(seconds)) - 1; digit >= 1; --digit) {
    txtCountDown->SetText(digit);
    Pop(*txtCountDown, kDigitScale, kDigitSeconds);
    SoundManager::Instance()->PlayFxSound(countdownSound);
    co_await RealSeconds(1);
  }
  txtCountDown->SetText("");
}

ElementUiItem* UiMainInGame::GetUiItem(TypeItem typeItem) const {
  for (const auto& cell : elementUiItems) {
    // A cell that is switched on fits only if it shows this kind, and one that is switched off
    // only if it is not selected. The first fit in list order wins, so a free cell ahead of one
    // that already shows the kind is the one returned.
    if (cell->IsActiveSelf() ? cell->type == typeItem : !cell->IsSelected) return cell;
  }
  return nullptr;
}

void UiMainInGame::DisActiveUiItem(TypeItem type) {
  for (const auto& cell : elementUiItems) {
    if (cell->IsActiveSelf() && cell->type == type) cell->Reset();
  }
}

void UiMainInGame::ResetAllItem() {
  for (const auto& cell : elementUiItems) cell->Reset();
}

void UiMainInGame::ActiveNotiHitBullet(bool isActive) {
  // Replay restarts a notice that is already showing, so its time on screen begins again with each
  // hit.
  isActive ? Replay(*objNotiHitBullet) : objNotiHitBullet->SetActive(false);
}

void UiMainInGame::ActiveNotiMission() {
  if (!IsMode(GameMode::WORLD_SCORE) && !IsMode(GameMode::PVP)) objNotiMissionLvl->SetLayout(TypeNoti::Start_Game);
}

void UiMainInGame::ActiveNotiEndGame(TypeNoti type, bool isDie) {
  // The layout changes only when the dragon survived in campaign or boss mode; the end-of-game
  // step below runs in all cases.
  if (!isDie && (IsMode(GameMode::CAMPAIGN) || IsMode(GameMode::BOSS_MODE))) objNotiMissionLvl->SetLayout(type);
  objNotiMissionLvl->SetNotiEndGame(type);
}

void UiMainInGame::ActiveNotiRankup() { Replay(*objNotiRankup); }

void UiMainInGame::ActiveNotiLevelup() { Replay(*objNotiLevelup); }

void UiMainInGame::ActiveWarningSpeedup() { Replay(*gWarningSpeedup); }

void UiMainInGame::SetLayoutAvatar(int idDragon) {
  SpriteOrFirst(Tables().dataUIIngame.listSpriteAvatars, idDragon).ShowOn(*imgAvatar);
}

void UiMainInGame::ActiveBgItemDragon(bool isActive) {
  // A second borrowed dragon may come while the ring still runs. The old tween has to go first, or
  // its completion would hide the new ring too early.
  borrowedTime.Kill();
  imgCoutdownAvatar->SetActive(isActive);
  imgCoutdownAvatar->SetFill(0);
  // The fill is linear and lasts as long as the loan set in the tables, so a half-filled ring
  // means that half the time is gone.
  borrowedTime = tween::Fill(imgCoutdownAvatar, 1, Tables().playerData.timeLiveChangeItemDragon)
                     .SetEase(Ease::Linear)
                     .OnComplete([this] { ResetCountdownAvatar(); });
}

// Serves both as the natural end of the ring and as a way for callers to cut it short.
void UiMainInGame::ResetCountdownAvatar() {
  borrowedTime.Kill();
  imgCoutdownAvatar->SetActive(false);
}

void UiMainInGame::SetupBtnSkillDragon(int /*type*/, int index, ShipController* /*ship*/) {
  btnSkillDragon.at(index)->Setup();
  ActiveSKill(true, index);
}

void UiMainInGame::ActiveSKill(bool isActive, int index) { ShowOnly(btnSkillDragon, isActive ? index : -1); }

void UiMainInGame::ActiveBtnSKill(bool isActive, int index) {
  // All are disabled first, so at most one can be pressed afterwards; `index` is not used when
  // `isActive` is false.
  for (const auto& button : btnSkillDragon) button->SetInteractable(false);
  if (isActive) btnSkillDragon.at(index)->SetInteractable(true);
}

void UiMainInGame::SetIconSkillActive(int type, int index, ShipController* dragon) {
  btnSkillDragon.at(index)->SetIconSkill(type, dragon);
}

Node* UiMainInGame::GetTransformSkillShip(int index) const { return btnSkillDragon.at(index)->GetNode(); }

void UiMainInGame::ActiveBtnSkillRS(ShipController* dragon, int index, bool isActive, int typeSkill,
                                    bool isInteractable) {
  ElementBtnSkillSS& button = *btnSkillRS.at(index);
  button.SetActive(isActive);
  button.SetInteractable(isInteractable);
  // A hidden button is not initialised, so `dragon` and `typeSkill` matter only when `isActive` is
  // true.
  if (isActive) button.Init(typeSkill, dragon);
  // The cover is the opposite of `isInteractable`: a button that cannot be pressed has its whole
  // face covered.
  button.ActiveBgDisable(!isInteractable);
}

void UiMainInGame::ActiveSKillRS(bool isActive, int index) { ShowOnly(btnSkillRS, isActive ? index : -1); }

void UiMainInGame::ResetAllSKillRS() {
  for (const auto& button : btnSkillRS) button->Reset();
}

void UiMainInGame::ActiveUiSelectSkillDragonEndless(bool isActive) {
  selectSkillDragonEndlessMode->SetActive(isActive);
  if (isActive) selectSkillDragonEndlessMode->Setup();
}

}  // namespace pyre
