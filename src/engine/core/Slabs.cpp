#include "engine/core/Slabs.h"

#include <new>
#include <utility>

namespace pyre {

// Under the address sanitizer every object has memory of its own, so that a use after it is freed is still caught,
// as aligned as a cell would be; so are those past the largest size.
#ifdef __SANITIZE_ADDRESS__
void* Slabs::Take(std::size_t size) { return ::operator new (size, std::align_val_t{alignment}); }
void Slabs::Give(void* memory, std::size_t /*size*/) noexcept {
  ::operator delete (memory, std::align_val_t{alignment});
}
#else

void* Slabs::Take(std::size_t size) {
  if (size > kLargest) return ::operator new (size, std::align_val_t{alignment});
  const std::lock_guard lock(guard);
  Shelf& shelf = shelves[ShelfOf(size)];
  if (FreeCell* cell = shelf.free) {
    shelf.free = cell->next;
    return cell;
  }
  const std::size_t cellBytes = CellBytes(ShelfOf(size) * kStep);
  if (shelf.end - shelf.next < static_cast<std::ptrdiff_t>(cellBytes)) {
    shelf.next =
        blocks.emplace_back(static_cast<std::byte*>(::operator new (kBlockBytes, std::align_val_t{alignment})));
    shelf.end = shelf.next + kBlockBytes;
  }
  return std::exchange(shelf.next, shelf.next + cellBytes);
}

void Slabs::Give(void* memory, std::size_t size) noexcept {
  if (!memory) return;
  if (size > kLargest) return ::operator delete (memory, std::align_val_t{alignment});
  const std::lock_guard lock(guard);
  Shelf& shelf = shelves[ShelfOf(size)];
  shelf.free = new (memory) FreeCell{shelf.free};
}

#endif

}  // namespace pyre
