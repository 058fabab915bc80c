#pragma once

#include <array>

#include "engine/core/DateTime.h"
#include "engine/scene/Template.h"
#include "foundation/managers/Singleton.h"
#include "foundation/tables/rewards/Gift.h"

namespace pyre {

class Image;
struct Sprite;

/// Where the gift box is to be found. The numbers are stored.
PYRE_ENUM(GiftBoxStation, Home, Map, BattleResult);

/// Moves the video gift box on to its next station after every hour and every video, across all scenes.
class GiftBox final : public Singleton<GiftBox> {
 public:
  static constexpr SingletonAttribute kSingleton{"rewards/giftBox/keeper", true};

  void Bind(Fields& fields) override;
  void OnFrame() override;

  /// A screen tells where on it the box stands, for as long as that node lasts.
  void SetAnchor(GiftBoxStation station, Node* anchor);
  /// After a video.
  void MoveOn();

 private:
  void OnAwake() override { InitGiftBox(); }
  void InitGiftBox();
  void ShowGiftBox();
  void ResetTimeCountDown();

  Template prefabGiftBox;
  Ref<Node> gGiftBoxVideo;
  /// By station.
  std::array<Ref<Node>, 3> anchors;
  float tmpTimeCount = TimeSpan::kSecondsPerHour;
};

/// Makes its node a station of the gift box: `GiftBoxAnchor: {station: Map}`.
class GiftBoxAnchor final : public Behaviour {
 public:
  void Bind(Fields& fields) override { fields.Required("station", station); }
  void OnStart() override { GiftBox::Instance()->SetAnchor(station, GetNode()); }

 private:
  GiftBoxStation station{};
};

/// A box that offers a video, and pays for it with up to the amount of one of its gifts.
class VideoBox : public Behaviour {
 public:
  void Bind(Fields& fields) override;

 protected:
  explicit VideoBox(std::string_view placement) : placement(placement) {}
  virtual void ActionWatchVideo() = 0;
  void GrantUpTo(const DataElementGift& most) const;

  const std::string_view placement;
  Ref<Image> icon;
  GiftList dataGift;
  std::vector<const Sprite*> dataIconGift;

 private:
  void OnClickVideo();
};

/// The box that travels. Its gifts come in turn, after a first one of gems.
class GiftBoxVideo final : public VideoBox {
 public:
  GiftBoxVideo();
  void Bind(Fields& fields) override;
  void OnEnable() override;

 private:
  void ActionWatchVideo() override;
};

/// A box of the world-score screens, with a gift by chance. It is gone until its screen shows it again.
class GiftBoxWS final : public VideoBox {
 public:
  GiftBoxWS();
  void OnEnable() override;

 private:
  void ActionWatchVideo() override;
};

}  // namespace pyre
