/*
 * Checks only the top level of a save tree, entry by entry, and throws at the first mismatch; a
 * record's members are not looked at.
 */
#include "engine/serialization/SaveRoot.h"

#include "engine/serialization/FormatError.h"

namespace engine::nrbf {

void RequireSaveRoot(const Value& root, std::string_view recordType) {
    const Map* map = root.As<Map>();
    if (map == nullptr) {
        throw FormatError(std::string("save root must be a string-keyed map of records, not ") +
                          KindName(root.kind()));
    }
    if (map->keyType != types::String()) {
        throw FormatError("save root must be a string-keyed map of records, its keys are " +
                          map->keyType.name);
    }
    // An empty map has no entry to fail on, so it passes even when recordType is given.
    for (std::size_t i = 0; i < map->pairs.size(); ++i) {
        const Pair& pair = map->pairs[i];
        const Record* record = pair.value.As<Record>();
        if (pair.key.As<std::string>() == nullptr || record == nullptr) {
            throw FormatError("save root entry " + std::to_string(i) +
                              " is not a string key with a record");
        }
        // Only the type's name is compared, not its library. Dereferencing the key is sound
        // because a non-string key has already thrown above.
        if (!recordType.empty() && record->type.name != recordType) {
            throw FormatError("save root entry \"" + *pair.key.As<std::string>() + "\" is a " +
                              record->type.name + ", not a " + std::string(recordType));
        }
    }
}

}  // namespace engine::nrbf
