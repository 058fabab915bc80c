#include "engine/data/Preferences.h"

#include "engine/core/Engine.h"
#include "engine/data/PreferencesFile.h"

namespace pyre {
namespace {

struct GamePreferences {
  Preferences preferences{Engine::Current().Config().dataDir};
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
  entries = std::move(loaded).value();
}

Preferences::~Preferences() = default;

const Preferences::Value* Preferences::Find(std::string_view key) const {
  const auto found = entries.find(key);
  return found == entries.end() ? nullptr : &found->second;
}

bool Preferences::Set(std::string_view key, const Value& value) {
  if (const Value* stored = Find(key); stored && *stored == value) return false;
  if (file) file->Write(key, value);
  entries.insert_or_assign(std::string(key), value);
  return true;
}

void Preferences::DeleteKey(std::string_view key) {
  const auto found = entries.find(key);
  if (found == entries.end()) return;
  if (file) file->Erase(key);
  entries.erase(found);
}

void Preferences::DeleteAll() {
  if (file) file->EraseAll();
  entries.clear();
}

Preferences& DevicePreferences() { return Service<GamePreferences>().preferences; }

}  // namespace pyre
