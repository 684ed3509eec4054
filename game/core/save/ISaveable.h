#pragma once
// A saveable object: it has a name (the key of its container in the save), registers with the
// save service in its constructor, and has the properties of its table written into and read
// from its container. The table is declared once per class, without reflection:
//
//   class LevelService : public IService, public ISaveable {
//   public:
//       LevelService() { RegisterSaveable(); }
//       std::string SaveableName() const override { return "LevelService"; }
//       const SavePropertyTable& SaveProperties() const override {
//           using namespace save_markers;
//           static const SavePropertyTable table{
//               SaveProperty::Field("CurrentLevelNo", &LevelService::_currentLevelNo, S | I),
//               SaveProperty::Accessor<LevelService>("CurrentWaveId", &LevelService::CurrentWaveId,
//                                                    &LevelService::SetCurrentWaveId, S | I),
//           };
//           return table;
//       }
//       void FillInitializableProperty(const SaveProperty& p) override {
//           if (p.Name() == "CurrentLevelNo") _currentLevelNo = 1;
//           else if (p.Name() == "CurrentWaveId") SetCurrentWaveId(0);
//       }
//       int32_t CurrentWaveId() const;
//       void SetCurrentWaveId(int32_t value);
//   private:
//       int32_t _currentLevelNo = 0;
//   };
//
// Member types with a conversion: int32_t, bool, std::string, float, enums with a
// SaveTypeName (CurrencyType: "CurrencyType"), std::map (CurrencyType -> int32_t,
// std::string -> int32_t), std::vector (of strings, of records, of SaveData), records with
// SaveTypeName/SaveFields (e.g. "BoardService+CellSaveData" as a value type),
// engine::nrbf::DateTime, std::optional<T> for values that may be null. See SaveCodec.h.
// A derived class lists its own properties first, then appends its base class's table.
#include <string>

#include "game/core/save/SaveProperty.h"

namespace game {

class SaveService;

class ISaveable {
public:
    ISaveable() = default;
    // A copy is a new object: it is not registered until it registers itself.
    ISaveable(const ISaveable&) {}
    ISaveable& operator=(const ISaveable&) { return *this; }
    // A saveable that dies leaves the save service's list, so the service never holds a
    // dangling entry.
    virtual ~ISaveable();

    // The key of this object's container in the save.
    virtual std::string SaveableName() const = 0;
    // The saved properties of this object's class, in declaration order.
    virtual const SavePropertyTable& SaveProperties() const = 0;

    // Adds this object to the save service (Service::Save().Register(this)).
    void RegisterSaveable();
    // Rebuilds this object's container in the save in memory.
    void Save();
    // Applies this object's container from the save (none when the save has none).
    void Load();

    // Gives an Initializable property its initial value when the save has no value for it.
    virtual void FillInitializableProperty(const SaveProperty& property);
    // Checks and repairs a Validatable property after loading.
    virtual void ValidateProperty(const SaveProperty& property);

private:
    friend class SaveService;
    SaveService* _registeredWith = nullptr;
};

}  // namespace game
