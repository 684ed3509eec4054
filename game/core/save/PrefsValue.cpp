/*
 * Each constructor seeds the cached value from the preferences store, or from the default when the
 * key is absent. The SaveToStorage overrides write back under the same key, called by SetValue
 * once it has seen a change.
 */
#include "game/core/save/PrefsValue.h"

#include "engine/core/PlayerPrefs.h"

namespace game {

using engine::PlayerPrefs;

// The default is only cached, not written, so the key stays absent until SetValue receives a
// different value.
PrefsInt::PrefsInt(const std::string& key, int defaultValue)
    : PrefsValue(key, PlayerPrefs::HasKey(key) ? PlayerPrefs::GetInt(key) : defaultValue) {}
void PrefsInt::SaveToStorage(const int& value) { PlayerPrefs::SetInt(Key(), value); }

PrefsFloat::PrefsFloat(const std::string& key, float defaultValue)
    : PrefsValue(key, PlayerPrefs::HasKey(key) ? PlayerPrefs::GetFloat(key) : defaultValue) {}
void PrefsFloat::SaveToStorage(const float& value) { PlayerPrefs::SetFloat(Key(), value); }

PrefsString::PrefsString(const std::string& key, const std::string& defaultValue)
    : PrefsValue(key, PlayerPrefs::HasKey(key) ? PlayerPrefs::GetString(key) : defaultValue) {}
void PrefsString::SaveToStorage(const std::string& value) { PlayerPrefs::SetString(Key(), value); }

PrefsBool::PrefsBool(const std::string& key, bool defaultValue)
    : PrefsValue(key, PlayerPrefs::HasKey(key) ? PlayerPrefs::GetInt(key) == 1 : defaultValue) {}
void PrefsBool::SaveToStorage(const bool& value) { PlayerPrefs::SetInt(Key(), value ? 1 : 0); }

}  // namespace game
