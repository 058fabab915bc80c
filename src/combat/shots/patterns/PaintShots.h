#pragma once

#include <optional>
#include <string>
#include <vector>

#include "combat/shots/SkornBaseShot.h"
#include "combat/shots/patterns/LockOnShot.h"

namespace pyre {

/// Fires a picture, a bullet for each `*` of a text, row by row from the bottom. Lines starting with `#` are comments.
class SkornPaintShot : public SkornBaseShot {
 public:
  void Bind(Fields& fields) final;
  void Shot() override;

  std::optional<std::string> m_paintDataText;
  float m_paintCenterAngle = 180;
  float m_betweenAngle = 3;
  float m_nextLineDelay = 0.1f;

 protected:
  virtual void BindPattern(Fields& fields);
  float& Heading() { return m_paintCenterAngle; }

 private:
  /// The rows in firing order.
  std::vector<std::string> LoadPaintData() const;
  Routine ShotCoroutine(std::vector<std::string> rows);
};

class SkornPaintLockOnShot final : public LockOnShot<SkornPaintShot> {};

}  // namespace pyre
