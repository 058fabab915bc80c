#pragma once

#include <string>

#include "foundation/events/EventManager.h"
#include "foundation/ids/UnitIds.h"

namespace pyre {

struct Sprite;

struct EventChangeCoin : GameEvent {};
struct EventChangeSoulStone : GameEvent {};

/// The player has reached a new VIP level.
struct EventUPVIP : GameEvent {
  explicit EventUPVIP(int level) : vip(level) {}
  int vip;
};

struct EventTextUserName : GameEvent {
  explicit EventTextUserName(std::string name) : str(std::move(name)) {}
  std::string str;
};

struct EventLoginFBSuccess : GameEvent {
  explicit EventLoginFBSuccess(bool success) : isLoginFBSuccess(success) {}
  bool isLoginFBSuccess;
};

/// The player's picture has been downloaded.
struct EventAvatarFB : GameEvent {
  explicit EventAvatarFB(const Sprite* picture) : avatarFB(picture) {}
  const Sprite* avatarFB;
};

/// A line for the profile popup's data version.
struct EventText : GameEvent {
  explicit EventText(std::string text) : str(std::move(text)) {}
  std::string str;
};

/// The progress of a quest type has changed.
struct EventUpdateUiQuest : GameEvent {
  explicit EventUpdateUiQuest(int type) : idQuest(type) {}
  int idQuest;
};

/// The dragon's health, as a fraction of its maximum.
struct EventUpdateUiHp : GameEvent {
  explicit EventUpdateUiHp(float ratio) : ratioHp(ratio) {}
  float ratioHp;
};

/// The health of a named boss: the share left of the segment that is emptying, and the segments left counting that one.
struct EventBossHealth : GameEvent {
  EventBossHealth(std::string key, float share, int segments, bool hasDied)
      : nameKey(std::move(key)), ratio(share), segmentsLeft(segments), isDead(hasDied) {}
  std::string nameKey;
  float ratio;
  int segmentsLeft;
  bool isDead;
};

struct EventShakingCamera : GameEvent {};
struct EventPlayerDie : GameEvent {};
/// A bullet has damaged something that can be destroyed.
struct EventHpSS10 : GameEvent {};

/// The dragon has changed its animation, which its companions mirror.
struct AnimationPetEvent : GameEvent {
  explicit AnimationPetEvent(TypeAniDragon animation) : type(animation) {}
  TypeAniDragon type;
};

struct EventChangeScorePvp : GameEvent {};
struct EventChangeScoreBot : GameEvent {};
/// A room was joined after the player had left the matching screen.
struct EventExitRoomClickBack : GameEvent {};

}  // namespace pyre
