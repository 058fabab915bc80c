/*
 * Fills the player cards of the matching screen from a seat's record. A PVPCard switches between a
 * search view and a filled one and passes the seat to its PVPCard_PlayerInfo, which sets the texts
 * at once, the flag after a short delay and the picture when the loader delivers it. The team goes
 * to ElementInfoDragonPvp cells, each of which picks out the entry for its own slot. Binding has
 * to come first, as required parts such as the name are used untested.
 */
#include "pvp/cards/PVPCard.h"

#include "engine/data/Localization.h"
#include "engine/scene/Timers.h"
#include "engine/ui/Ui.h"
#include "foundation/managers/GameManager.h"
#include "foundation/tables/GameData.h"
#include "online/pictures/SpriteLoader.h"

namespace pyre {
namespace {

/// The flag comes a moment after the rest, so that a card that is filled and refilled at once asks only once.
constexpr float kFlagDelay = 0.05f;
constexpr int kLevelsPerStar = 10;

}  // namespace

void ElementInfoDragonPvp::Bind(Fields& fields) {
  fields.Required("slot", slot);
  fields.Required("imgIcon", imgIcon);
  fields.Required("gNone", gNone);
  fields.Required("listStar", listStar);
  fields.Required("txtLevel", txtLevel);
}

void ElementInfoDragonPvp::Init(const InfoSlotsDragon& slots) {
  infoSlotsDragon = slots;
  gNone->SetActive(true);
  const auto& entries = infoSlotsDragon.InfoSlots;
  // Entries are matched by idSlot, not by position, so a team may have gaps or come in any order.
  const auto found = std::ranges::find(entries, slot, &InfoSlotDragon::idSlot);
  imgIcon->GetNode()->SetActive(found != entries.end());
  txtLevel->GetNode()->SetActive(found != entries.end());
  // The loop further down only lights stars, so those of an earlier dragon have to go out first.
  for (const auto& star : listStar) star->SetActive(false);
  if (found == entries.end()) return;
  gNone->SetActive(false);
  Tables().dataUI.GetIconDragon(static_cast<int>(found->type)).ShowOn(*imgIcon);
  for (int index = 0; index < std::min<int>(found->star, std::ssize(listStar)); ++index)
    listStar[index]->SetActive(true);
  // The level counts on from the caps of the stars below: a three-star dragon at level 4 is 24 of 30.
  const int cap = kLevelsPerStar * found->star;
  txtLevel->SetText(FormatShown("{0}/{1}", found->lvl + cap - kLevelsPerStar, cap));
}

void PVPCard_PlayerInfo::Bind(Fields& fields) {
  owner = fields.GetNode();
  fields.Required("gContainerDragon", gContainerDragon);
  fields.Required("name", name);
  fields.Required("avatar", avatar);
  fields.Required("txtElo", txtElo);
  fields.Optional("flagLoader", flagLoader);
  fields.Required("gContainer", gContainer);
  fields.Optional("gLookingFor", gLookingFor);
  fields.Required("listElementInfoDragonPvp", listElementInfoDragonPvp);
}

void PVPCard_PlayerInfo::SetPlayerInfo(const PlayerInfo& info, bool /*isCompetitor*/, bool isLobby) {
  name->SetText(info.name);
  if (isLobby) {
    txtElo->SetText(ShownNumber(info.pvpPoint));
    ShowDragon(info);
  }
  // A seat without a team still refills the cells, from an empty list, so that they show their
  // empty mark instead of the previous player's dragons.
  const InfoSlotsDragon team = info.infoSlotsDragon.value_or(InfoSlotsDragon{});
  for (const auto& cell : listElementInfoDragonPvp) cell->Init(team);
  if (flagLoader) {
    flagLoader->Init(flagsCache);
    // The code is copied because `info` is only a reference and may be gone when the timer fires.
    Timers::After(owner->ThisLife(), kFlagDelay, [loader = flagLoader, code = info.countryCode] {
      if (loader) loader->LoadFlag(code);
    });
  }
  if (!info.avatarUrl.empty()) ShowAvatar(info.avatarUrl);
}

void PVPCard_PlayerInfo::ShowDragon(const PlayerInfo& info) {
  // The old dragon goes before the early return, so a player without a team leaves no earlier one
  // standing.
  if (gDragon) gDragon->Destroy();
  gDragon = nullptr;
  if (!info.infoSlotsDragon || info.infoSlotsDragon->InfoSlots.empty()) return;
  gDragon = GameManager::InstanceDragon(info.infoSlotsDragon->InfoSlots.front().type, gContainerDragon.Get());
}

void PVPCard_PlayerInfo::ShowAvatar(const std::string& url) {
  avatarUrl = url;
  // `card` is tested first: avatarUrl is read through `this`, a record that lives inside the card.
  SpriteLoader::GetSprite(url, [this, image = avatar, url, card = owner](const Sprite* picture) {
    if (card && image && avatarUrl == url) image->SetSprite(picture);
  });
}

void PVPCard::Bind(Fields& fields) {
  playerInfo.Bind(fields);
  fields.Optional("isOpponent", isOpponent);
}

void PVPCard::Present(const PlayerInfo& info) {
  if (isOpponent) {
    if (playerInfo.gLookingFor) playerInfo.gLookingFor->SetActive(false);
    playerInfo.gContainer->SetActive(true);
  }
  playerInfo.SetPlayerInfo(info, false, true);
}

// The player's own card has no search view, so hiding it changes nothing.
void PVPCard::Search() {
  if (!isOpponent) return;
  if (playerInfo.gLookingFor) playerInfo.gLookingFor->SetActive(true);
  playerInfo.gContainer->SetActive(false);
}

PYRE_BEHAVIOUR(PVPCard);
PYRE_BEHAVIOUR(ElementInfoDragonPvp);

}  // namespace pyre
