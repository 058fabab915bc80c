#pragma once

#include "foundation/ids/GameIds.h"
#include "progression/tutorial/UITutorial.h"

namespace pyre {

class TutorialController;

/// One step of the tutorial: when it is due, what it shows, and its stored flag.
class BaseActionTut : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void Init(TutorialController& owner);

  bool IsRunActionTut() const;
  virtual void RunAction(Node* target) = 0;
  /// One frame, for a step that the battle drives.
  virtual void UpdateTutorials() {}
  virtual void Done();

  StepTut step = StepTut::Move_Ship;

 protected:
  /// The step's own condition, asked while the tutorial as a whole is not over.
  virtual bool IsDue() const = 0;
  /// A step about something that may first happen long after the tutorial, which it still explains then.
  virtual bool OutlivesTutorial() const { return false; }
  UITutorial& Overlay() const;

  Ref<TutorialController> controller;
  Speech speech;
};

}  // namespace pyre
