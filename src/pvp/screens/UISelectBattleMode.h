#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/screens/UICanvas.h"

namespace pyre {

class Button;
class Skeleton;
class Text;
class TrackEntry;
struct EventTextUserName;

/// One mode's tile: whether its event window is open, how long until it ends or begins, and its creature, which idles
/// and attacks in turn.
class ElementBattleMode final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnStart() override;
  void OnEnable() override { time = timeStart; }
  void OnFrame() override;

  /// Writes the window's title and time; the texts hold until the next call.
  void Init();
  bool IsHappenningEvent() const { return PhaseDays(NowMilliseconds()) <= Duration; }
  /// Milliseconds until the open window ends, and until the next one begins.
  std::int64_t GetRemainTime() const;
  std::int64_t GetRemainTimeBegins() const;
  void SetAnimation(const std::string& name, bool loop, float timeScale);

  /// Days into the current round of window and pause, at that moment.
  double PhaseDays(std::int64_t nowMilliseconds) const;
  static std::int64_t NowMilliseconds();

  std::string ANI_IDLE = "idle";
  std::string ANI_ATTACK = "attack";
  float timeChangeState = 4;
  float timeStart = 0;
  std::int64_t StartTime = 0;
  float Duration = 7;
  float WaitingTime = 0;

 private:
  void OnCompleted(TrackEntry& entry);

  Ref<Skeleton> skeletonAnimation;
  Ref<Text> txtTime, txtTitle;
  float time = 0;
  bool isHaveAni = false;
};

/// The choice of battle: the world score or PvP. A player who has no name of their own yet chooses one first; the
/// mode that asked opens once it is set.
class UISelectBattleMode final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void Show(bool isShown, bool isHideMain) override;

  void OnClickBtnPvp();
  void OnClickBtnWS();
  void OnChangeName(const EventTextUserName& event);

  /// Linked to a social account, or named through this screen before.
  static bool HasChosenName();

  Ref<Button> btnPvp, btnWS;
  std::vector<Ref<ElementBattleMode>> listBattleModes;
  bool isClickPvp = false;

 private:
  void OpenChosenMode();
  /// A mode button has sent the player to name themselves; only that rename opens a mode.
  bool isAwaitingName = false;
};

/// Opens the choice under the lobby's body, made once and kept while the lobby stands.
void OpenUiBattleMode();

}  // namespace pyre
