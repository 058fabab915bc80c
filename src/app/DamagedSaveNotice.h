#pragma once

#include <filesystem>

#include "engine/scene/Behaviour.h"

namespace pyre {

class Text;

/// Tells the player, before the game starts, that their save could not be read and where it was put.
class DamagedSaveNotice final : public Behaviour {
 public:
  static void Show(const std::filesystem::path& keptFile, Action onDismissed);

  void Bind(Fields& fields) override;
  void OnFrame() override;

 private:
  void OnClickContinue();

  Ref<Text> txtFile;
  Action onDismissed;
};

}  // namespace pyre
