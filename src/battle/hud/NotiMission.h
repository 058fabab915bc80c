#pragma once

#include <array>

#include "engine/core/Enum.h"
#include "engine/scene/Behaviour.h"

namespace pyre {

class AudioSource;
class Image;
class Text;
struct Sprite;

/// What a mission notice says: the mission alone, or with its outcome.
PYRE_ENUM(TypeNoti, Start_Game = -1, Win, Lose);

/// The strip that states the level's mission, and at its end ticks it or crosses it out.
class ElementNotiMission final : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  void Setup(TypeNoti type);
  void ActiveNotiMission(bool isActive);

 private:
  /// The success tick, then the failure mark.
  std::array<const Sprite*, 2> listSprIconTick{};
  Ref<Text> txtMission;
  Ref<Image> iconTick;
};

/// The mission notice and the banner that ends a battle.
class NotiMission final : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  void SetLayout(TypeNoti type);
  void SetNotiEndGame(TypeNoti type);
  void ActiveNotiEndGame(bool isActive);

 private:
  Ref<ElementNotiMission> elementNotiMission;
  Ref<Node> objNotiEndGame;
  Ref<Text> txtNotiEndGame;
  Ref<AudioSource> audioSourceNotiEndgame;
  /// The banner's two looks.
  Ref<Node> lookWin;
  Ref<Node> lookLose;
};

}  // namespace pyre
