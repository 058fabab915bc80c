#pragma once

#include <array>
#include <cstddef>
#include <mutex>
#include <vector>

namespace pyre {

/// Memory for a kind of object that a frame walks by the thousand, such as nodes and bullets. It cuts the objects from
/// large blocks of their own, each size apart, so that those made one after another lie side by side with nothing else
/// between them: a walk over them reads only their own bytes. A freed object's memory waits for the next of its size;
/// the blocks are kept for the life of the process.
///
/// A class takes it with an `operator new` and a sized `operator delete` of its own that hand the size on.
class Slabs {
 public:
  static constexpr std::size_t kCacheLine = 64;

  /// Cells start at multiples of `alignment` and fill whole multiples of it. A line of the cache (64) lets a class
  /// keep what a walk reads in one line, at the cost of the room up to the next multiple.
  explicit Slabs(std::size_t alignment = alignof(std::max_align_t)) : alignment(alignment) {}

  void* Take(std::size_t size);
  void Give(void* memory, std::size_t size) noexcept;

 private:
  static constexpr std::size_t kStep = alignof(std::max_align_t);
  /// Larger objects come from the general heap.
  static constexpr std::size_t kLargest = 1024;
  static constexpr std::size_t kBlockBytes = std::size_t{256} << 10;

  struct FreeCell {
    FreeCell* next;
  };

  /// The cells of one size: those freed, and the untouched rest of the newest block.
  struct Shelf {
    FreeCell* free = nullptr;
    std::byte* next = nullptr;
    std::byte* end = nullptr;
  };

  static std::size_t ShelfOf(std::size_t size) { return (size + kStep - 1) / kStep; }
  std::size_t CellBytes(std::size_t size) const { return (size + alignment - 1) / alignment * alignment; }

  const std::size_t alignment;
  std::mutex guard;
  std::array<Shelf, kLargest / kStep + 1> shelves{};
  std::vector<std::byte*> blocks;
};

}  // namespace pyre
