#pragma once
// Type names the save file uses for the game's own records. Every game record lives in one
// library, recorded once in the stream; Mono and our own reader bind it back by this name.
#include <string>

#include "engine/serialization/Value.h"

namespace game {

inline const std::string kGameLibrary =
    "Hexpulse.Game, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// A record or enumeration type of the game: its full name as the stream spells it
// ("_Client.Scripts.Saves.SaveData", "BoardService+CellSaveData", "CurrencyType").
inline engine::nrbf::TypeRef GameType(std::string fullName) {
    return engine::nrbf::TypeRef{std::move(fullName), kGameLibrary};
}

inline engine::nrbf::TypeRef SaveDataType() { return GameType("_Client.Scripts.Saves.SaveData"); }
inline engine::nrbf::TypeRef PropertyDataType() {
    return GameType("_Client.Scripts.Saves.PropertyData");
}

}  // namespace game
