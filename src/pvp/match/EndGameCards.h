#pragma once

#include "engine/scene/Behaviour.h"
#include "foundation/tables/SpriteRef.h"
#include "online/pictures/FlagLoader.h"
#include "pvp/cards/PVPCard.h"
#include "pvp/room/PlayerInfo.h"

namespace pyre {

class Image;
class Text;

/// One player on the result screen, as winner or loser, with the rating points that the match brings or costs.
class PlayerCardEndGame final : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  void Setup(bool isWin, const PlayerInfo& info);
  /// The points won or lost, from this player's stored rating and the opponent's as the matching screen saw it.
  void MathEloRank(bool isWin);
  /// The winner's flourish, for the screen's animation to call.
  void ActiveEffWin();

  bool IsWin() const { return _isWin; }
  const std::string& ShownPoints() const;

 private:
  PVPCard_PlayerInfo playerInfo;
  Ref<Node> gLight;
  Ref<Image> imgBg;
  Ref<Node> gTxtWinner;
  Ref<Node> gSocreLose;
  Ref<Node> gSocreWin;
  Ref<Text> txtScoreWin;
  Ref<Text> txtScoreLose;
  SpriteRefs listSprBg;
  bool isOpponentCard = false;
  Ref<Node> gEffWin;
  Ref<FlagLoader> flag;
  FlagsCache flagsCache;
  bool _isWin = false;
};

}  // namespace pyre
