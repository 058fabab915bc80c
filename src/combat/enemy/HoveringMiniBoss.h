#pragma once

#include "combat/enemy/MiniBoss.h"
#include "combat/movers/Wander.h"
#include "engine/scene/Timers.h"
#include "foundation/managers/GameManager.h"

namespace pyre {

/// How a mini-boss takes up its station: the knobs in which the hovering kinds of both series differ. A pace is a
/// share of its move speed.
struct Hovering {
  /// Of its station, in the middle of the field, below the top edge. Wings and horns stay clear of the HUD.
  float depth = 3.3f;
  float entryPace = 0.8f;
  Ease entryEase = Ease::Linear;
  /// Between its arrival and the start of the fight.
  float settleSeconds = 0.5f;
  /// Where it drifts, from its station: hardly upward, where the HUD is.
  Rect range{{-2.5f, -1.6f}, {2.5f, 0.2f}};
  float driftPace = 0.5f;
  float enragedPace = 1;
  /// How many times faster than the ground its wreck goes down the field.
  float wreckDrift = 2.5f;
};

/// A mini-boss that goes straight to a station near the top of the field, and drifts about it.
template <class Mover, class Record>
class HoveringMiniBoss : public MiniBoss<Mover, Record> {
 public:
  void InitInfor(const InfoWave* wave) override {
    wander.Stop();
    MiniBoss<Mover, Record>::InitInfor(wave);
  }

  void Move() override {
    if (this->isDie) return this->DriftWithGround(hovering.wreckDrift);
    wander.Step(*this->GetNode(), this->moveSpeed() * DriftPace());
  }

 protected:
  virtual bool IsEnraged() const = 0;
  virtual float DriftPace() const { return IsEnraged() ? hovering.enragedPace : hovering.driftPace; }
  /// Each new point of its drift, with the one before.
  virtual void OnDriftTarget(Vec2 /*from*/, Vec2 /*to*/) {}
  /// Where it settled, the middle of its drift.
  Vec2 Station() const { return {0, GameManager::tranSideTop.y - hovering.depth}; }

  void OnDied() override {
    MiniBoss<Mover, Record>::OnDied();
    entry.Kill();
  }

  /// The level goes on for that long, so that the player sees the wreck.
  void ReportWreckAfter(float seconds) {
    Timers::After(this->ThisLife(), seconds, [this] { this->ReportWreck(); });
  }

  Hovering hovering;

 private:
  Routine IEMoveAI() override {
    const Vec2 station = Station();
    entry = this->FlyTo(station, hovering.entryPace * this->moveSpeed(), hovering.entryEase);
    co_await entry;
    if (hovering.settleSeconds > 0) co_await Seconds(hovering.settleSeconds);
    this->Engage();
    wander.Start({station + hovering.range.min, station + hovering.range.max},
                 [this](Vec2 from, Vec2 to) { OnDriftTarget(from, to); });
  }

  Tween entry;
  Wander wander;
};

/// A hovering mini-boss whose wreck falls smoking toward the ground.
template <class Mover, class Record>
class SinkingMiniBoss : public HoveringMiniBoss<Mover, Record> {
 public:
  void Bind(Fields& fields) override {
    HoveringMiniBoss<Mover, Record>::Bind(fields);
    fields.Optional("colorInit", colorInit);
    fields.Required("colorDie", colorDie);
    fields.Required("listDeadSmokes", listDeadSmokes);
  }

  void InitInfor(const InfoWave* wave) override {
    HoveringMiniBoss<Mover, Record>::InitInfor(wave);
    this->Shading().SetBlackColor(colorInit);
  }

  void Die() override {
    constexpr float kSinkSeconds = 5;
    constexpr float kSunkScale = 0.6f;
    constexpr float kFadeSeconds = 2;
    if (!this->BecomeWreck()) return;
    this->ShowAniDie();
    for (Node* smoke : listDeadSmokes) smoke->SetActive(true);
    tween::Scale(this->GetNode(), kSunkScale, kSinkSeconds);
    this->Shading().ChangeBlackColor(colorDie, kFadeSeconds);
    this->ReportWreckAfter(kSinkSeconds);
  }

 private:
  Color colorInit = Color::Black();
  Color colorDie;
  std::vector<Ref<Node>> listDeadSmokes;
};

}  // namespace pyre
