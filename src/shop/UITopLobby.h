#pragma once

#include <array>
#include <string_view>

#include "engine/motion/Tween.h"
#include "engine/scene/Behaviour.h"
#include "foundation/events/GameEvents.h"
#include "foundation/ids/RewardIds.h"

namespace pyre {

class Text;

/// The lobby's currency bar, and the one place where energy regenerates.
class UITopLobby final : public Behaviour {
 public:
  /// Seconds for one point of energy.
  static constexpr float timeCountDownEnergy = 180;

  void Bind(Fields& fields) override;
  void OnStart() override;
  void OnApplicationPause(bool paused) override;

  /// Rewrites the energy counter, which reads "Max" under a pass.
  void CheckUnlimitedMeat();
  void ShowAllAmounts();
  /// The energy shop says when it opens and closes, and is kept told of the countdown in between.
  void ShowPopupEnergy(bool isShow);

  /// Where rewards fly to, in the world.
  Vec2 PosIconCoin() const { return CounterOf(TypeMoveItem::Coin).icon->Position(); }
  Vec2 PosIconDiamond() const { return CounterOf(TypeMoveItem::Gem).icon->Position(); }
  Vec2 PosIconEnergy() const { return CounterOf(TypeMoveItem::Enegry).icon->Position(); }

 private:
  struct Counter {
    void Bind(Fields& fields);

    Ref<Node> body;
    Ref<Node> icon;
    Ref<Text> label;
    int shown = 0;
    Tween count;
  };

  const Counter& CounterOf(TypeMoveItem type) const { return counters.at(ToInt(type)); }
  void UpdateUITop(int type);
  void UpdateUIHaveAnim(TypeMoveItem type);
  void ShowAmount(TypeMoveItem type, int amount);
  static void PlayAnimationScale(Node* counter);

  void CatchUp();
  /// The points that fell due since the stored moment. Sets the countdown to the next one.
  int GetEnergy(std::string_view stringTimeCheck);
  void UpdateEnergy();
  void TellEnergyShop() const;
  void OnClickAddCoin();

  /// By `TypeMoveItem`: coins, gems, energy.
  std::array<Counter, 3> counters;
  float tmpTimeCountDownEnergy = 0;
  bool isShowPoupEnergy = false;
};

}  // namespace pyre
