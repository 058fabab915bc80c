#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "foundation/screens/UICanvas.h"
#include "online/pictures/FlagLoader.h"

namespace pyre {

class ClientRoom;
class Image;
class PlayerInfo;
class Text;

/// One seat's row on the four-seat HUD: its name and flag, its score, a health bar, and the icons of the items that
/// it has running.
class PVPPlayer final : public Behaviour {
 public:
  /// How far an item's icon grows as it pops in.
  static constexpr Vec2 posScale{1.2f, 1.2f};

  void Bind(Fields& fields) override;
  void OnCreate() override;

  /// The HUD's flags, which its rows share.
  void ShareFlags(FlagsCache& cache) { flagLoader->Init(cache); }
  void setPlayerInfo(const PlayerInfo& info, bool isMe);
  void setScore(int value);
  void setFailed();
  void SetHp(float ratio);
  /// Shows the item's icon for that long; every item eaten keeps its own time, so a second one does not lengthen it.
  void SetItem(int itemType, float seconds);
  void DisableShield();

  bool IsMe() const { return isMe; }
  const std::string& ShownScore() const;
  /// The icon that an item shows, or null for one that has none.
  Node* IconOf(int itemType) const;

 private:
  Ref<Text> name;
  Ref<Text> score;
  Ref<Image> hp;
  Ref<Node> Shield;
  Ref<Node> Magnet;
  Ref<Node> Health;
  Ref<Node> Pow;
  Ref<Node> LevelPlus;
  Ref<FlagLoader> flagLoader;
  /// Picks out the player's own row among the others.
  Ref<Node> meRim;
  /// The dragon in play; these rows leave it as the template draws it.
  Ref<Node> elementShip;
  std::string countryCode;
  bool isMe = false;
};

/// The HUD of a four-seat match: a row for each seat, kept in the order of the standings. The match controller tells
/// it of a seat that is knocked out; the rest it hears from whoever binds it to the room.
class PVP_UIPlayer final : public SingletonUICanvas<PVP_UIPlayer> {
 public:
  static constexpr SingletonAttribute kSingleton{"Pvp/PVP_UIPlayer"};
  static constexpr float kReorderSeconds = 0.1f;

  void Bind(Fields& fields) override;
  void OnStart() override;

  /// Fills a row for each seat of the current room and hides the others; with no room, every row.
  void Init();
  void OnScoreChange(int seat, int score);
  void OnHpChange(int seat, float hp);
  void OnEatItem(int seat, int itemType);
  void OnDisableShield(int seat);
  void OnPlayerFailed(int seat);

  /// The row of a seat of the room, or null.
  PVPPlayer* Row(int seat);
  /// Where a row stands when it holds that place of the standings.
  Vec2 PlaceOf(int standing) const { return pos.at(static_cast<std::size_t>(standing)); }

 private:
  void OnAwake() override;

  std::vector<Ref<PVPPlayer>> players;
  std::vector<Vec2> pos;
  Ref<ClientRoom> clientRoom;
  std::vector<Tween> changePosTweens;
  FlagsCache flagsCache;
};

}  // namespace pyre
