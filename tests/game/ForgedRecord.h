#pragma once
// A container of hand-picked values under a saveable's name, as an edited or foreign save file
// holds it. Registered after the real owner, its values are the ones the next save writes, and
// the owner reads them back on the next load; its own load takes nothing.
#include <string>
#include <utility>

#include "engine/serialization/Value.h"
#include "game/core/save/ISaveable.h"
#include "game/core/save/SaveCodec.h"

namespace hexpulse::test {

class ForgedRecord : public game::ISaveable {
public:
    explicit ForgedRecord(std::string name) : _name(std::move(name)) {}

    template <typename T>
    ForgedRecord& Set(std::string property, const T& value) {
        _table.emplace_back(
            std::move(property), game::SaveCodec<T>::Type(), game::SaveMarker::Saveable,
            [v = game::SaveCodec<T>::Write(value)](const game::ISaveable&) { return v; },
            [](game::ISaveable&, const engine::nrbf::Value&) { return true; });
        return *this;
    }

    std::string SaveableName() const override { return _name; }
    const game::SavePropertyTable& SaveProperties() const override { return _table; }

private:
    std::string _name;
    game::SavePropertyTable _table;
};

}  // namespace hexpulse::test
