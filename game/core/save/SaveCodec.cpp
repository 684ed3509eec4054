/*
 * Builds the type names under which the stream records generic lists and dictionaries.
 */
#include "game/core/save/SaveCodec.h"

#include "engine/serialization/TypeName.h"

namespace game::detail {

std::string GenericListName(const engine::nrbf::TypeRef& element) {
    return "System.Collections.Generic.List`1[[" + engine::nrbf::QualifiedName(element) + "]]";
}

// The 2 counts type arguments, and each gets its own bracketed qualified name, key first.
std::string GenericMapName(const engine::nrbf::TypeRef& key, const engine::nrbf::TypeRef& value) {
    return "System.Collections.Generic.Dictionary`2[[" + engine::nrbf::QualifiedName(key) + "],[" +
           engine::nrbf::QualifiedName(value) + "]]";
}

}  // namespace game::detail
