#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "online/pictures/FlagLoader.h"
#include "pvp/room/PlayerInfo.h"

namespace pyre {

class Image;
class Text;

/// One team slot on a player card: the dragon's icon, its stars and its level out of the star's cap, or an empty mark.
class ElementInfoDragonPvp final : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  void Init(const InfoSlotsDragon& slots);

  /// The team slot that this cell shows, set in the template.
  int slot = 0;

 private:
  Ref<Image> imgIcon;
  Ref<Node> gNone;
  std::vector<Ref<Node>> listStar;
  Ref<Text> txtLevel;
  InfoSlotsDragon infoSlotsDragon;
};

/// What a player card shows of one seat: the name, picture, flag, rating, the team and, in the lobby, the first dragon
/// itself. A record inside the card that carries it, bound with the card's own fields.
class PVPCard_PlayerInfo {
 public:
  void Bind(Fields& fields);

  /// Fills the card from the seat. `isLobby` adds the rating and the dragon; the result cards leave them out.
  void SetPlayerInfo(const PlayerInfo& info, bool isCompetitor, bool isLobby);

  Ref<Node> gContainerDragon;
  Ref<Text> name;
  Ref<Image> avatar;
  Ref<Text> txtElo;
  Ref<FlagLoader> flagLoader;
  Ref<Node> gContainer;
  Ref<Node> gLookingFor;
  Ref<Node> gDragon;
  std::vector<Ref<ElementInfoDragonPvp>> listElementInfoDragonPvp;
  FlagsCache flagsCache;

 private:
  void ShowDragon(const PlayerInfo& info);
  void ShowAvatar(const std::string& url);

  Ref<Node> owner;
  std::string avatarUrl;  // the picture this card waits for; a late one of an earlier player is dropped
};

/// A player card of the matching screen. The opponent's shows a search until someone takes the seat.
class PVPCard final : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  void Show(const PlayerInfo& info) { Present(info); }
  void ShowNoEffect(const PlayerInfo& info) { Present(info); }
  void Hide() { Search(); }
  void HideNoEffect() { Search(); }

  PVPCard_PlayerInfo playerInfo;
  bool isOpponent = false;

 private:
  void Present(const PlayerInfo& info);
  void Search();
};

}  // namespace pyre
