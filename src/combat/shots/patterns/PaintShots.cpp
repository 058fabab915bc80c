/*
 * Fires a text picture as rows of bullets, where a character's column gives its heading. `Shot`
 * splits the picture into rows and hands them to the coroutine, which pauses between rows.
 */
#include "combat/shots/patterns/PaintShots.h"

#include "engine/core/Log.h"

namespace pyre {

PYRE_SHOT(SkornPaintShot, "paint");
PYRE_SHOT(SkornPaintLockOnShot, "paint-lock");

void SkornPaintShot::Bind(Fields& fields) {
  SkornBaseShot::Bind(fields);
  BindPattern(fields);
}

void SkornPaintShot::BindPattern(Fields& fields) {
  fields.Required("picture", m_paintDataText);
  fields.Optional("angle", m_paintCenterAngle);
  fields.Optional("between", m_betweenAngle);
  fields.Optional("gap", m_nextLineDelay);
}

void SkornPaintShot::Shot() {
  if (m_bulletSpeed <= 0 || !m_paintDataText) {
    return Log::Warning("Cannot shot because BulletSpeed or PaintDataText is not set.");
  }
  std::vector<std::string> rows = LoadPaintData();
  // The coroutine takes the width from the first row, so there must be one.
  if (rows.empty()) return Log::Warning("Cannot load paint data because PaintDataText file is empty.");
  if (BeginVolley()) StartRoutine(ShotCoroutine(std::move(rows)));
}

std::vector<std::string> SkornPaintShot::LoadPaintData() const {
  const std::string& text = *m_paintDataText;
  std::vector<std::string> rows;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    // Inserting at the front puts the last line first. Empty pieces, such as the one between a
    // carriage return and its line feed, are dropped, but a line of spaces stays and costs a gap.
    if (end > start && text[start] != '#') rows.insert(rows.begin(), text.substr(start, end - start));
    start = end + 1;
  }
  return rows;
}

Routine SkornPaintShot::ShotCoroutine(std::vector<std::string> rows) {
  const std::size_t width = rows.front().size();
  const float columnsBefore = static_cast<float>(width / 2) + (width % 2 == 0 ? 0.5f : 0);
  // The last kept line of the text sets the left edge for all rows, fixed for the volley: 5
  // characters 3 degrees apart round 180 run from 174 to 186.
  const float start = m_paintCenterAngle - columnsBefore * m_betweenAngle;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (row > 0) co_await Rest(m_nextLineDelay);
    for (std::size_t column = 0; column < rows[row].size(); ++column) {
      if (rows[row][column] == '*' && !Fire(start + m_betweenAngle * column)) break;
    }
  }
  EndVolley();
}

}  // namespace pyre
