#pragma once

// Type-name strings as the stream spells them: assembly-qualified generic arguments,
// the core library's name, and the system names of the primitive types.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/Value.h"

namespace engine::nrbf {

// What we write for the core library; any version of it (or its newer name) reads as core.
inline constexpr std::string_view kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

bool IsCoreLibrary(std::string_view assembly);

// "Name, Library" with the core library spelled out, as generic arguments need it.
std::string QualifiedName(const TypeRef& type);

// "System.Collections.Generic.List`1[[...]]" -> "System.Collections.Generic.List`1".
std::string_view GenericBase(std::string_view name);

// The generic arguments of a constructed name, each with its library (empty for core).
// Throws FormatError on an unbalanced or malformed name.
std::vector<TypeRef> GenericArguments(std::string_view name);

// The class a type name names, with its namespace, the classes it is nested in and any generic
// arguments or array rank left out: "_Client.Scripts.Board.BoardService+CellSaveData",
// "BoardService.CellSaveData" and "CellSaveData" all give "CellSaveData".
std::string_view SimpleName(std::string_view name);

// Whether two type names name the same class when namespaces, nesting and libraries are set
// aside: the simple names agree, and so do the generic arguments (each by its own simple name)
// and the array rank. Other programs put the game's types in namespaces and libraries of their
// own, so a reader matches them by this and never by the full name. A malformed name matches
// only itself.
bool SameClassName(std::string_view a, std::string_view b);

// A type name for a person to read: generic arguments in angle brackets without their
// libraries, "System.Collections.Generic.Dictionary<CurrencyType, System.Int32>".
std::string ReadableName(std::string_view name);

// The readable name of a value's own type, as the stream records it ("null" for null).
std::string ReadableTypeOf(const Value& value);

std::optional<PrimitiveType> PrimitiveOfSystemName(std::string_view name);
std::string_view SystemNameOf(PrimitiveType type);

}  // namespace engine::nrbf
