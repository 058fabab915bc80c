/*
 * Shows and raises the level of one kind of soul on one dragon. The cells read the level from the
 * save each time and keep no copy, but InitInfo must first give them their screen and dragon. A
 * tap or hold on the lower cell ends in OnClickUpdrage, which saves the level, takes the price,
 * refills its own cell and has the screen tell the upper one. The upper cell then plays the flash
 * for a level or for a rank.
 */
#include "shop/soul/SoulCells.h"

#include "engine/data/Localization.h"
#include "engine/scene/Timers.h"
#include "engine/ui/Ui.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GameData.h"
#include "lobby/LobbyController.h"
#include "lobby/ScreenAids.h"
#include "progression/widgets/PriceButton.h"
#include "shop/soul/UIDragonSoul.h"

namespace pyre {
namespace {

/// The new rank's frame appears while the flash is at its brightest.
constexpr float kFrameSwitchDelay = 0.3f;

const DragonSoulData& Soul() { return Tables().dataDragonSoul; }

}  // namespace

PYRE_BEHAVIOUR(ElementVy);
PYRE_BEHAVIOUR(ElementUpgradeVy);

void SoulCell::Bind(Fields& fields) {
  fields.Required("typeVy", typeVy);
  fields.Required("gBorder", gBorder);
  fields.Required("txtLevel", txtLevel);
  Offer("OnClickInfo", &SoulCell::OnClickInfo);
}

void SoulCell::InitInfo(UIDragonSoul* ui, TypeDragon dragon) {
  uiDragonSoul = ui;
  typeDragon = dragon;
  ShowLevel();
  ShowRank();
}

int SoulCell::Level() const {
  // A saved level above 999 counts as 999, so the tests for the highest level can use ==.
  return std::min(PlayerDataManager::GetLevelDragonSoul(ToInt(typeDragon), typeVy), kHighestLevel);
}

int SoulCell::Rank() const { return Soul().GetRank(Level()); }

// Levels are saved from 0 and shown from 1, so a saved 0 reads as 1 and 999 as 1000.
void SoulCell::ShowLevel() { txtLevel->SetText(Localize("lb_lvl", Level() + 1)); }

void SoulCell::ShowRank() { ShowOnly(gBorder, Rank()); }

void SoulCell::OnClickInfo() {
  SoundManager::Instance()->PlaySoundButton();
  Lobby().OpenPopupInfoDragonSoul(typeVy, Rank());
}

void ElementVy::Bind(Fields& fields) {
  SoulCell::Bind(fields);
  fields.Required("fxBorder", fxBorder);
}

void ElementVy::ShowRank() {
  SoulCell::ShowRank();
  ShowOnly(fxBorder, Rank());
}

void ElementVy::UpdateLevel(int levelCurrent) {
  ShowLevel();
  // The new level is already saved, so Rank() is the new rank and levelCurrent - 1 gives the old
  // one. If a rank began at level 10, the step from 9 to 10 would go on to the switch below, and
  // the step from 10 to 11 would return here.
  if (Soul().GetRank(levelCurrent - 1) >= Rank()) return uiDragonSoul->ActiveFXUpgrade(GetNode(), Rank());
  uiDragonSoul->ActiveFXSwitch(GetNode());
  // ShowRank reads the rank when the delay ends, so levels bought meanwhile by a held button are
  // counted.
  Timers::After(this, kFrameSwitchDelay, [this] { ShowRank(); });
}

void ElementUpgradeVy::Bind(Fields& fields) {
  SoulCell::Bind(fields);
  fields.Required("txtIndex", txtIndex);
  fields.Required("txtCoin", txtCoin);
  fields.Required("txtStone", txtStone);
  fields.Required("_gUpgrade", _gUpgrade);
  fields.Required("_gUpgradeMax", _gUpgradeMax);
  fields.Optional("timeStartHold", timeStartHold);
  Offer("PointerDown", &ElementUpgradeVy::PointerDown);
  Offer("PointerUp", &ElementUpgradeVy::PointerUp);
}

void ElementUpgradeVy::InitInfo(UIDragonSoul* ui, TypeDragon dragon) {
  SoulCell::InitInfo(ui, dragon);
  const int level = Level();
  _gUpgrade->SetActive(level < kHighestLevel);
  _gUpgradeMax->SetActive(level == kHighestLevel);
  // The saved level is the index for the bonus and both prices. OnClickUpdrage charges by the same
  // index, so the price shown is the price paid.
  txtIndex->SetText(ShownNumber(Soul().GetBonus(typeVy, level), "n2"));
  txtCoin->SetText(Soul().GetCoinUpgrade(level));
  txtStone->SetText(Soul().GetStoneUpgrade(level));
  CheckResourceUpgrade();
}

bool ElementUpgradeVy::HasStones() const {
  return PlayerDataManager::GetSoulStone() >= Soul().GetStoneUpgrade(Level());
}

bool ElementUpgradeVy::HasCoins() const { return RunningProfile().GetCoin() >= Soul().GetCoinUpgrade(Level()); }

void ElementUpgradeVy::CheckResourceUpgrade() {
  txtCoin->SetColor(HasCoins() ? Color() : kTooDear);
  txtStone->SetColor(HasStones() ? Color() : kTooDear);
}

void ElementUpgradeVy::PointerDown() {
  isStartHold = true;
  tmpTime = 0;
}

void ElementUpgradeVy::OnFrame() {
  if (!isStartHold) return;
  tmpTime += Time::Delta();
  isHold = tmpTime >= timeStartHold;
  // From here a level is bought on each frame until something calls EndHold: the release, a
  // disabled node, the highest level or a lack of coins or stones.
  if (isHold) OnClickUpdrage();
}

void ElementUpgradeVy::PointerUp() {
  // This must be read before EndHold clears both flags. A press that already bought by holding, or
  // was ended early, is no tap, so its release buys nothing more.
  const bool isTap = isStartHold && !isHold;
  EndHold();
  if (isTap) OnClickUpdrage();
}

void ElementUpgradeVy::EndHold() {
  isStartHold = false;
  isHold = false;
}

void ElementUpgradeVy::OnClickUpdrage() {
  const int level = Level();
  if (level == kHighestLevel) return EndHold();
  if (!HasStones() || !HasCoins()) {
    // The hold ends before a shop opens, or OnFrame would open it again on the next frame. If both
    // are short, stones are asked for first.
    EndHold();
    return HasStones() ? uiDragonSoul->OnClickBuyCoin() : uiDragonSoul->OnClickBuyStone();
  }
  // From here Level() gives the next level, so both prices below are looked up with the old one
  // kept in level.
  PlayerDataManager::SetLevelDragonSoul(ToInt(typeDragon), typeVy, level + 1);
  PlayerDataManager::SetSoulStone(PlayerDataManager::GetSoulStone() - Soul().GetStoneUpgrade(level));
  RunningProfile().AddCoin(-Soul().GetCoinUpgrade(level), "Upgrade Vy");
  InitInfo(uiDragonSoul, typeDragon);
  uiDragonSoul->UpdateLevelVyTop(level + 1, typeVy);
  SoundManager::Instance()->PlaySoundUpgrade();
}

}  // namespace pyre
