#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Timers.h"

namespace pyre {

class Button;
class Image;
class ShipController;
class Text;
struct EventPlayerDie;

/// A skill button: it glows and now and then flashes while it is ready, and counts down after a use.
class BaseElementBtnSkill : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  void Init();
  virtual void OnClickBtnSkill() = 0;
  /// The ready look, with no cooldown. Whether the button can be pressed stays as it is.
  void Reset();
  void SetInteractable(bool isInteractable);
  void ActiveLightNoti(bool isActive);
  /// Covers or uncovers the whole face.
  void ActiveBgDisable(bool isActive);

 protected:
  /// The dragon that a press is for; null while none is in play.
  ShipController* Caster() const;
  /// The first of the seconds counts as gone, so the button is back a second sooner.
  void StartCooldown(float seconds);

  Ref<ShipController> dragon;
  Ref<Image> icon;

 private:
  void OnPlayerDie(const EventPlayerDie&) { Reset(); }
  void SetNotiLight();
  void UpdateSkill();
  void ShowCooldown();

  Ref<Button> btnSkill;
  Ref<Image> imgDisable;
  Ref<Text> txtCountDown;
  Ref<Node> objLight;
  Ref<Node> objLightNoti;
  Ref<Node> fxClickSkin;
  TimerHandle cancerLightNoti;
  /// A timer, not a routine: it must outlast the button's being hidden.
  TimerHandle cooldown;
  float timeCountDown = 0;
  float timeLeft = 0;
};

/// Fires the dragon's active skill.
class ElementBtnSkillDragon final : public BaseElementBtnSkill {
 public:
  void SetIconSkill(int idSkill, ShipController* ship);
  void InitDragon(ShipController* ship);
  /// Ready for a new dragon.
  void Setup();
  void OnClickBtnSkill() override;
};

/// Fires the rune stone's skill.
class ElementBtnSkillSS final : public BaseElementBtnSkill {
 public:
  using BaseElementBtnSkill::Init;
  void Init(int idSkill, ShipController* ship);
  void OnClickBtnSkill() override;
};

}  // namespace pyre
