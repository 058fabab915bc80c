#pragma once

#include "engine/core/Signal.h"
#include "engine/data/Localization.h"
#include "engine/scene/Behaviour.h"

namespace pyre {

class Canvas;
class CanvasGroup;
class RectTransform;
class Text;

/// What the guide says in one step.
struct Speech {
  TextKey words;
  /// Pixels above the middle of the screen.
  float height = 0;
  /// Real seconds before the step shows, in which the player sees what the last tap did.
  float pause = 0;
  /// Whether the sheet darkens all but the control. A step over a screen worth seeing, such as a first victory, only
  /// rings the control and still blocks the rest.
  bool dims = true;
};

/// The tutorial's overlay: the dark sheet, the rings, the hand and the guide who speaks. It runs in real time.
class UITutorial final : public Behaviour {
 public:
  /// Whether the player may touch anything but the highlighted control.
  enum class Rest { Blocked, Free };

  void Bind(Fields& fields) override;
  void OnLateFrame() override;

  /// Lifts a control above the dark sheet and taps on it. The overlay makes way while a popup covers the control.
  void ActiveCircleTutorial(Node& control, Rest rest = Rest::Blocked);
  /// Rings a thing of the battle.
  void ActiveCircleTutorial_Sprite(Node& thing);
  /// A hand that swipes to and fro about this point, in pixels from the middle of the screen.
  void ActiveHandTutorial(Vec2 place);
  void Say(const Speech& speech);

  /// The hand, and the guide with it.
  void HideHandTutorial();
  void HideCircleTutorial();

  /// The one control that can be touched, or null while the player is free.
  Node* RequiredControl() const { return focus == Focus::RequiredControl ? target.Get() : nullptr; }

  /// The required control has been out of reach for so long that the player is stuck.
  Signal<> onTargetLost;

 private:
  enum class Focus { None, RequiredControl, OfferedControl, Thing };

  void ShowSheet(bool marksControl, bool isBlocking);
  void FollowControl();
  void WatchTarget();
  void AnswerStrayInput();
  bool IsTargetCovered() const;
  bool IsTargetInReach() const;

  Ref<Canvas> canvasMain;
  Ref<CanvasGroup> gBG;
  Ref<Node> blocker;
  Ref<RectTransform> halo;
  /// The ring on a control, with the hand that taps it.
  Ref<Node> transCircle;
  Ref<Node> tapper;
  Ref<Node> transCircle_Sprite;
  Ref<RectTransform> transHand;
  Ref<RectTransform> guide;
  Ref<Text> txtSpeech;

  Focus focus = Focus::None;
  Ref<Node> target;
  bool isSpeaking = false;
  bool dims = true;
  float pauseLeft = 0;
  float secondsOutOfReach = 0;
};

}  // namespace pyre
