#pragma once

#include "lobby/campaign/LevelSetUp.h"

namespace pyre {

/// The set-up of a boss-mode level, whose difficulties open and pay anew every day.
class UISelectModeLevelBoss final : public LevelSetUp {
 public:
  void Bind(Fields& fields) override;
  void Show(bool isShown, bool isHideMain) override;

 private:
  std::string Title() const override;
  int Zone() const override;
  int EnergyCost() const override;
  GiftList Rewards() const override;
  bool HasBattle() const override;
  void OnClickBtnPlay() override;

  Ref<Image> imgBoss;
};

}  // namespace pyre
