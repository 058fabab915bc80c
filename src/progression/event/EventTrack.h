#pragma once

#include <array>

#include "engine/scene/Behaviour.h"
#include "progression/event/EventLoopData.h"

// The pieces of the event screen's track of milestones.
namespace pyre {

class Button;
class Image;
class RectTransform;
class Text;
struct Sprite;

/// The stretch of the track that leads to each milestone, and the one beyond the last.
PYRE_ENUM(TypeProcessFeather, Process_1, Process_2, Process_3, Process_4, Process_5_2, Process_6, Process_7, Process_8,
          Process_9_2, Process_10, Process_11, Process_12, Process_13);

/// One milestone. Until it is reached, a tap tells what it holds.
class ElementRewardEventLoop final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void Init(const Rewards& reward, int currentFeathers);
  void OnClickBtnClaim();

 private:
  Ref<Text> txtCount;
  Ref<Text> txtCountFeather;
  Ref<Image> icon;
  Ref<Node> objTick;
  /// Marks the event's own dragon, pet and rune stone.
  Ref<Node> objPrize;
  Ref<Button> btnClaim;
  Ref<Image> imgBg;
  /// Below the rate, and reached.
  std::array<const Sprite*, 2> listSprBg{};
  TypeGift id = TypeGift::Coin;
};

/// One stretch of the track's bar. Where the track wraps, a stretch is two halves: the end of one row and the start of
/// the next.
class ElementProcess final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void SetLayout(const std::vector<Rewards>& milestones, int feathers);
  /// Puts the marker at the end of the fill, if the player's feathers lie in this stretch.
  void SetupFlagFeather(RectTransform& marker) const;

 private:
  TypeProcessFeather typeProcessFeather = TypeProcessFeather::Process_1;
  Ref<Image> imgProcess;
  bool isEndline = false;
  bool isContainFlag = false;
  float ratio = 0;
};

}  // namespace pyre
