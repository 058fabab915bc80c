#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace pyre {

class Button;
class Image;
class Text;

/// The egg button of an endless run. A tap hatches a helper dragon, which waits at a free point for the player's
/// dragon to take its place.
class EggManager final : public Behaviour {
 public:
  static constexpr int MAX_EGGS = 10;
  /// Seconds after an opening before the next egg can be opened.
  static constexpr float TIME_DELAY_OPEN_EGG = 5.0f;

  void Bind(Fields& fields) override;
  void OnFrame() override;

  void Init();
  /// Adds eggs, up to a full hand.
  void AddEgg(int amount);
  void UpdateProcessEgg(float ratio);
  void OnClickEgg();
  /// A waiting point that a dragon has left.
  void FreePoint(Vec2 point) { listPos.push_back(point); }

 private:
  void RedrawCounter();
  void Arm(bool isArmed);
  /// A free point away from the player's dragon, which it takes.
  Vec2 TakePoint();

  Ref<Button> btnEgg;
  Ref<Text> textAmountEgg;
  Ref<Image> imgProcess;
  std::vector<Vec2> listPos;
  float time = 0;
  bool isOpen = false;
  Ref<Node> fxBreakeEgg;
  Ref<Node> objEggExplosion;
  Ref<Node> objbgEgg;
};

}  // namespace pyre
