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

std::optional<PrimitiveType> PrimitiveOfSystemName(std::string_view name);
std::string_view SystemNameOf(PrimitiveType type);

}  // namespace engine::nrbf
