#pragma once

#include <string_view>
#include <vector>

#include "foundation/screens/UICanvas.h"
#include "progression/calendars/LoginCalendar.h"

namespace pyre {

class Countdown;
class ElementUIGift;
class Text;

/// One day's cell of either calendar.
class ElementDailyGift final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  /// `day` counts from 1.
  void InitInfo(int day, const DataElementGift& data, DayState state);

 private:
  Ref<ElementUIGift> gift;
  Ref<Text> txtDay;
  Ref<Node> gCanClaim;
  Ref<Node> gCantClaimNextDay;
};

/// What both calendars' popups are: a cell for each day, and either the claim or the wait for tomorrow. Each is made
/// anew for every opening, and shows itself.
class CalendarScreen : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void OnCreate() override;

 protected:
  virtual LoginCalendar Calendar() const = 0;
  /// What a day's table amount comes to for this player.
  virtual int GetCount(int count) const { return count; }
  virtual void OnClickClaim() = 0;

 private:
  void InitInfo();

  std::vector<Ref<ElementDailyGift>> listDailyGift;
  Ref<Node> gCanClaim;
  Ref<Node> gClaimed;
  Ref<Countdown> countdown;
};

/// The daily gift: raised by the player's VIP level, or doubled by a video.
class UIDailyGift final : public CalendarScreen {
 public:
  void Bind(Fields& fields) override;
  void OnStart() override;

 private:
  LoginCalendar Calendar() const override { return LoginCalendar::Daily(); }
  int GetCount(int count) const override;
  void OnClickClaim() override;
  void OnClickVideo();
  void ActionClickVideo();
  void Grant(const DataElementGift& gift, std::string_view placement);

  Ref<Text> txtVipBonus;
};

/// The gifts of a new player's first seven days.
class UI7DayLogin final : public CalendarScreen {
 private:
  LoginCalendar Calendar() const override { return LoginCalendar::FirstWeek(); }
  void OnClickClaim() override;
};

}  // namespace pyre
