#pragma once
// Values kept in the preferences store under one key, with a cached copy; setting an equal
// value writes nothing.
#include <string>
#include <utility>

namespace game {

template <typename T>
class PrefsValue {
public:
    virtual ~PrefsValue() = default;

    const std::string& Key() const { return _key; }
    const T& RealtimeValue() const { return _realtimeValue; }
    const T& Value() const { return _realtimeValue; }
    void SetValue(const T& value) {
        if (value == _realtimeValue) return;
        _realtimeValue = value;
        SaveToStorage(value);
    }

protected:
    PrefsValue(std::string key, T value) : _key(std::move(key)), _realtimeValue(std::move(value)) {}
    virtual void SaveToStorage(const T& value) = 0;

private:
    std::string _key;
    T _realtimeValue;
};

class PrefsInt : public PrefsValue<int> {
public:
    PrefsInt(const std::string& key, int defaultValue);

protected:
    void SaveToStorage(const int& value) override;
};

class PrefsFloat : public PrefsValue<float> {
public:
    PrefsFloat(const std::string& key, float defaultValue);

protected:
    void SaveToStorage(const float& value) override;
};

class PrefsString : public PrefsValue<std::string> {
public:
    PrefsString(const std::string& key, const std::string& defaultValue);

protected:
    void SaveToStorage(const std::string& value) override;
};

// Stored as an integer entry: 1 for true, 0 for false; only a stored 1 reads as true.
class PrefsBool : public PrefsValue<bool> {
public:
    PrefsBool(const std::string& key, bool defaultValue);

protected:
    void SaveToStorage(const bool& value) override;
};

}  // namespace game
