/*
 * Works out which half or whole day a moment falls in, counting from midnight.
 */
#include "shop/ResetWindow.h"

namespace pyre {
namespace {

constexpr TimeSpan kLastSecond = TimeSpan::FromSeconds(1);

}  // namespace

// The added second puts 11:59:59 into the window that ends at 23:59:59.
DateTime ResetWindow::End() const { return EndAround(Clock::Now() + kLastSecond); }

bool ResetWindow::HasPassed(std::string_view start) const {
  const auto began = DateTime::Parse(start);
  return !began || Clock::Now() - *began >= length;
}

// With a length of 12 hours, 15:00 tries 12:00, moves on to 24:00 and returns 23:59:59.
DateTime ResetWindow::EndAround(DateTime moment) const {
  DateTime turn = moment.Date() + length;
  while (turn <= moment) turn = turn + length;
  return turn - kLastSecond;
}

}  // namespace pyre
