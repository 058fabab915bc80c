#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace pyre {

class ElementHp;
class Text;
struct EventBossHealth;

/// The health of the boss in play, across the top of the field: its name, the segments it has left, and a word each
/// time the bar fills again for its next phase or form.
class BossHealthBar final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnCreate() override;

 private:
  void OnBossHealth(const EventBossHealth& event);
  void ShowPhase();

  Ref<ElementHp> bar;
  Ref<Text> txtName;
  Ref<Text> txtSegments;
  Ref<Node> gPhase;
  Ref<Text> txtPhase;
  std::string nameKey;
  int segmentsLeft = 0;
  int phase = 1;
  bool isDown = false;
};

}  // namespace pyre
