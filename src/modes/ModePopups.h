#pragma once

#include <string>

#include "foundation/screens/UICanvas.h"

// The lobby's notices of the endless and boss modes: that one has opened, and that one, or a boss, is still locked.
namespace pyre {

class Button;
class Text;

/// The news that a mode has opened, with a way straight in.
class PopupModeOpen : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void OnCreate() override;

 protected:
  virtual void OnClickPlayNow() = 0;
  /// The key of the words of the news.
  virtual std::string News() const = 0;

 private:
  Ref<Button> btnPlayNow;
  Ref<Button> btnClose;
  Ref<Text> txtDes;
};

class PopupOpenEndlessMode final : public PopupModeOpen {
 private:
  void OnClickPlayNow() override;
  std::string News() const override { return "lb_unlock_endless_mode"; }
};

class PopupOpenBossMode final : public PopupModeOpen {
 private:
  void OnClickPlayNow() override;
  std::string News() const override { return "lb_unlock_boss_mode"; }
};

/// What opens a mode or a boss: a campaign level to clear.
class PopupModeLocked : public UICanvas {
 public:
  void Bind(Fields& fields) override;

 protected:
  void SetTexts(const std::string& requirement, int level, const std::string& explanation);

 private:
  Ref<Button> btnClose;
  Ref<Text> txtDes;
  Ref<Text> txtDes_1;
};

class PopupNotiUnlockEndless final : public PopupModeLocked {
 public:
  void Init();
};

class PopupNotiUnlockBossMode final : public PopupModeLocked {
 public:
  void Init();
};

class PopupNotiUnlockLevelBossMode final : public PopupModeLocked {
 public:
  /// `lvl` is the campaign level of the boss.
  void Init(int lvl);
};

}  // namespace pyre
