#pragma once

#include <string_view>

#include "engine/scene/Behaviour.h"

namespace pyre {

class Button;
class Countdown;
class Image;
class PriceButton;
class QuestController;
class Text;
struct DataElementQuest;

/// What analytics calls the coins and gems that quests give and take.
inline constexpr std::string_view kQuestPlacement = "quest";

const DataElementQuest& QuestOf(int id);

/// One row of the quest screen: a quest under way, one to claim, or the wait for the next.
class ElementQuest final : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  /// A quest that is complete goes to the top of the list.
  void SetLayout(const DataElementQuest& quest);
  /// Empties the row until the day ends.
  void InitTimeResetQuest();
  /// -1 while the row waits.
  int IdQuest() const;
  bool IsNotiClaim() const;

 private:
  void BindQuestPanel(Fields& fields);
  void ShowProgress();
  void GetNextQuest();
  void SetReward(const DataElementQuest& quest);
  void CheckNewQuest();
  void OnClickBtnGo();
  void OnClickBtnClaim();
  void OnClickBtnReset();
  void OnClickBtnNextQuest();

  Ref<QuestController> questController;
  /// Null while the row waits.
  const DataElementQuest* data = nullptr;

  Ref<Node> objContentQuest;
  Ref<Node> objComplete;
  Ref<Image> icon;
  Ref<Text> txtTitle;
  Ref<Text> txtDes;
  Ref<Image> processQuest;
  Ref<Text> txtProcess;
  Ref<Text> txtCoin;
  Ref<Text> txtGem;
  Ref<Text> txtPoint;
  Ref<Node> btnGo;
  Ref<Node> btnClaim;
  Ref<Button> btnReset;

  Ref<Node> objNextQuest;
  Ref<Countdown> txtTimeWaitReset;
  Ref<PriceButton> btnNextQuest;
};

}  // namespace pyre
