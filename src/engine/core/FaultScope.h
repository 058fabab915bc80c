#pragma once

#include <functional>
#include <optional>
#include <string>

namespace pyre {

/// A part of the game that cannot go on once something in it has failed, such as a battle. While it is open the first
/// fault is logged and, at the end of its frame, handed to the part; the faults after it, which only follow from the
/// first, are counted but not logged. Reach it as `Service<FaultScope>()`.
class FaultScope {
 public:
  using OnFault = std::function<void(const std::string& fault)>;

  FaultScope();

  void Open(OnFault onFault);
  void Close();
  bool IsOpen() const { return static_cast<bool>(onFault); }
  /// The first fault since the scope opened.
  const std::optional<std::string>& First() const { return first; }

  /// Notes a fault of the open scope, and returns whether it is the one to log.
  bool Take(const std::string& fault);

 private:
  OnFault onFault;
  std::optional<std::string> first;
  bool isHandedOver = false;
};

}  // namespace pyre
