#pragma once

#include <filesystem>
#include <string>

namespace pyre {

class Data;
class Fields;

/// A baked sound or piece of music, named by its id in content/audio ("ui/button"). A light handle; it may be empty.
class AudioClip {
 public:
  AudioClip() = default;
  /// An empty handle when there is no such clip.
  static AudioClip Find(const std::string& id);

  explicit operator bool() const { return entry != nullptr; }
  auto operator<=>(const AudioClip&) const = default;

  std::string Id() const { return entry ? entry->first : std::string(); }
  /// Only of a clip that is not empty.
  const std::filesystem::path& File() const { return entry->second; }
  /// Music is streamed, and only one piece plays at a time.
  bool IsMusic() const;

 private:
  const std::pair<const std::string, std::filesystem::path>* entry = nullptr;
};

/// A clip's id, which must exist.
void ReadValue(const Data& id, AudioClip& clip, Fields&);

}  // namespace pyre
