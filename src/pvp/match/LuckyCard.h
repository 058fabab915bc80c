#pragma once

#include <vector>

#include "foundation/screens/UICanvas.h"
#include "foundation/tables/SpriteRef.h"

namespace pyre {

class Button;
class Image;
class Text;

/// One of the two face-down cards: turned, it shows the player's lucky score if picked, else the opponent's.
class PVP_Element_LuckyCard final : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  void Init(int playerScore, int opponentScore);
  void OpenCard(bool isSelected, Action done);
  bool IsOpened() const;

 private:
  Ref<Image> bgCardSelected;
  Ref<Node> gBgCard;
  Ref<Text> txtScoreSelect;
  Ref<Text> txtScoreNotSelect;
  SpriteRefs listSprBgCardSelect;
};

/// A tied match's draw: two face-down cards and a short countdown. The player picks one, or the countdown picks for
/// them; the pick only shows the lucky scores that the room drew, and so the winner.
class PVP_LuckyCard final : public UICanvas {
 public:
  static constexpr int TIME_COUNT_DOWN = 3;

  void Bind(Fields& fields) override;
  /// The two cards' buttons are bound here, at the screen's first frame.
  void OnStart() override;
  void OnFrame() override;

  void Init(int playerScore, int opponentScore);
  void OnClickBtnCard_1();
  void OnClickBtnCard_2();

  bool IsCountingDown() const { return isCountdown; }
  const std::string& CountdownText() const;

  /// Runs once the picked card has turned.
  Action actionDone;

 private:
  void Pick(int card);

  Ref<Text> textTime;
  std::vector<Ref<PVP_Element_LuckyCard>> listCards;
  Ref<Button> btnCard_1;
  Ref<Button> btnCard_2;
  float time = 0;
  float time_2 = 0;
  bool isCountdown = false;
};

}  // namespace pyre
