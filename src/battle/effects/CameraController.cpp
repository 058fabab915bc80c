#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "foundation/events/GameEvents.h"

namespace pyre {
namespace {

/// Shakes the picture on request. The shake is a clip that moves the node `view`, which the camera follows.
class CameraController final : public Behaviour {
 public:
  void Bind(Fields& fields) override {
    BindOrOwn(fields, "aniCamera", aniCamera);
    fields.Required("view", view);
  }

  void OnCreate() override { EventManager::Instance().AddListener(this, &CameraController::OnShakingCamera); }
  void OnLateFrame() override { Service<Camera>().shakeOffset = view->LocalPosition(); }
  void OnDisable() override { Service<Camera>().shakeOffset = {}; }

 private:
  void OnShakingCamera(const EventShakingCamera&) { aniCamera->SetTrigger("ShakeTrigger"); }

  Ref<Animator> aniCamera;
  Ref<Node> view;
};

}  // namespace

PYRE_BEHAVIOUR(CameraController);

}  // namespace pyre
