#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "foundation/screens/LoadingScene.h"

namespace pyre {
namespace {

constexpr float kFinalFill = 0.6f;
constexpr float kFillSeconds = 3;
constexpr float kLoadDelay = 0.2f;
constexpr float kActivationDelay = 0.3f;

/// For a trial scene (key `Test`): runs a loading bar up, and enters the lobby.
class LoadingBarDemo final : public Behaviour {
 public:
  void Bind(Fields& fields) override { fields.Required("bar", bar); }
  void OnStart() override { StartRoutine(EnterLobby()); }

 private:
  Routine EnterLobby() {
    bar->SetFill(0);
    tween::Fill(bar, kFinalFill, kFillSeconds);
    co_await Seconds(kLoadDelay);
    const std::shared_ptr<SceneLoad> load = Service<Scenes>().LoadAsync(LoadingScene::kLobby);
    load->allowActivation = false;
    co_await Seconds(kActivationDelay);
    load->allowActivation = true;
  }

  Ref<Image> bar;
};

PYRE_BEHAVIOUR_AS(LoadingBarDemo, "Test", "");

}  // namespace
}  // namespace pyre
