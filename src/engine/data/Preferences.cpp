/*
 * Keeps the preferences in memory and mirrors each change to the save file. A change updates
 * `entries` first, then marks its key in `kept`, and `WriteKept` writes whatever memory holds for
 * the marked keys. Keys that the disk refuses stay marked for a later write, the frame callback or
 * the destructor.
 */
#include "engine/data/Preferences.h"

#include "engine/core/Engine.h"
#include "engine/data/Format.h"
#include "engine/data/PreferencesFile.h"

namespace pyre {
namespace {

/// How often what the disk refused is tried again.
constexpr int kRetryFrames = 180;

struct GamePreferences {
  GamePreferences() {
    Engine::Current().OnPhase(Phase::End, [this] {
      // Frames count only while a fault stands, so a healthy disk costs no retries.
      if (preferences.WriteFault() && ++framesSinceTry >= kRetryFrames) {
        framesSinceTry = 0;
        preferences.WriteKept();
      }
    });
  }

  Preferences preferences{Engine::Current().Config().dataDir};
  int framesSinceTry = 0;
};

}  // namespace

Preferences::Preferences(const std::filesystem::path& folder) {
  if (folder.empty()) return;
  file = std::make_unique<PreferencesFile>(folder);
  std::optional<Entries> loaded = file->Load();
  if (!loaded) {
    damagedSave = file->MoveAside();
    loaded = file->Load();
  }
  // After a damaged save is moved aside the second load must succeed, or `value` throws.
  entries = std::move(loaded).value();
}

Preferences::~Preferences() {
  if (file) WriteKept();
}

const Preferences::Value* Preferences::Find(std::string_view key) const {
  const auto found = entries.find(key);
  return found == entries.end() ? nullptr : &found->second;
}

bool Preferences::Set(std::string_view key, const Value& value) {
  if (const Value* stored = Find(key); stored && *stored == value) return false;
  const std::string name(key);
  entries.insert_or_assign(name, value);
  Store(name);
  return true;
}

void Preferences::DeleteKey(std::string_view key) {
  const auto found = entries.find(key);
  if (found == entries.end()) return;
  entries.erase(found);
  Store(std::string(key));
}

void Preferences::DeleteAll() {
  const Entries all = std::exchange(entries, {});
  if (!file) return;
  // Every key is marked first, so if the single erase fails, `WriteKept` can still erase them one
  // by one.
  for (const auto& [key, value] : all) kept.insert(key);
  if (Attempt([&] { file->EraseAll(); })) kept.clear();
}

bool Preferences::WriteKept() {
  while (!kept.empty()) {
    const std::string& key = *kept.begin();
    // No value means the key was deleted, so it is erased from the file. A key changed twice while
    // waiting is written once, with its latest value.
    const Value* value = Find(key);
    if (!Attempt([&] { value ? file->Write(key, *value) : file->Erase(key); })) return false;
    kept.erase(kept.begin());
  }
  return true;
}

void Preferences::SimulateFullDisk(bool isFull) { isDiskFull = isFull; }

void Preferences::Store(const std::string& key) {
  if (!file) return;
  kept.insert(key);
  WriteKept();
}

bool Preferences::Attempt(const std::function<void()>& write) {
  try {
    if (isDiskFull)
      throw std::runtime_error(Format("Cannot save to {0}: database or disk is full", file->Path().string()));
    write();
  } catch (const std::exception& error) {
    // The first reason stands until a write succeeds; later failures do not replace it.
    if (!writeFault) writeFault = error.what();
    return false;
  }
  writeFault.reset();
  return true;
}

Preferences& DevicePreferences() { return Service<GamePreferences>().preferences; }

}  // namespace pyre
