/*
 * Turns a value tree into the bytes of one binary object stream. Run makes two passes: Survey
 * walks the whole tree and collects what each member of each record type holds, then the write
 * pass starts from the root and works through a queue of records. While one record is written, the
 * objects it refers to get ids and join the queue, so references may point forward to records that
 * come later. Ids, library records, string texts and class layouts are remembered for the whole
 * run, so repeats are written as references back. The first pass must be complete before any
 * record is written, because MemberType relies on its votes.
 */
#include "engine/serialization/NrbfWriter.h"

#include <cstring>
#include <deque>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "engine/serialization/FormatError.h"
#include "engine/serialization/MapKey.h"
#include "engine/serialization/NrbfFormat.h"
#include "engine/serialization/TypeName.h"

namespace engine::nrbf {
namespace {

// Run surveys the whole tree before it writes a byte, so a tree that is too deep fails before
// there is output. The limit also bounds the recursion of Survey itself: depth 512 is accepted,
// 513 throws.
constexpr std::size_t kMaxDepth = 512;

// How a slot is declared in the stream. Only the fields that the type needs are filled: primitive
// for Primitive and PrimitiveArray, name for SystemClass and Class, library for Class. The others
// must keep their defaults, because the equality test compares all four and decides both the votes
// and the reuse of layouts.
struct SlotType {
    BinaryType type = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Null;
    std::string name;
    std::string library;
    bool operator==(const SlotType&) const = default;
};

// Returns nullopt for kinds that are not written as bare primitive bytes, and callers use that to
// branch. A kind added here also needs a case in Encoder::Primitive, or its tag would go out with
// no value after it.
std::optional<PrimitiveType> PrimitiveOfKind(Kind kind) {
    switch (kind) {
        case Kind::Boolean:
            return PrimitiveType::Boolean;
        case Kind::Byte:
            return PrimitiveType::Byte;
        case Kind::SByte:
            return PrimitiveType::SByte;
        case Kind::Char:
            return PrimitiveType::Char;
        case Kind::Int16:
            return PrimitiveType::Int16;
        case Kind::UInt16:
            return PrimitiveType::UInt16;
        case Kind::Int32:
            return PrimitiveType::Int32;
        case Kind::UInt32:
            return PrimitiveType::UInt32;
        case Kind::Int64:
            return PrimitiveType::Int64;
        case Kind::UInt64:
            return PrimitiveType::UInt64;
        case Kind::Single:
            return PrimitiveType::Single;
        case Kind::Double:
            return PrimitiveType::Double;
        case Kind::Decimal:
            return PrimitiveType::Decimal;
        case Kind::TimeSpan:
            return PrimitiveType::TimeSpan;
        case Kind::DateTime:
            return PrimitiveType::DateTime;
        default:
            return std::nullopt;
    }
}

// The order of the tests matters. Types outside the system library become Class at once, whatever
// their name. The object and string arrays have their own slot types and are matched before the
// general "[]" test. That test strips two characters, so "System.Int32[]" is looked up as
// "System.Int32" and gives PrimitiveArray with Int32. Whatever is left is a SystemClass known by
// its full name.
SlotType SlotTypeOf(const TypeRef& type) {
    SlotType slot;
    if (!type.IsSystem()) {
        slot.type = BinaryType::Class;
        slot.name = type.name;
        slot.library = type.library;
        return slot;
    }
    const std::string& name = type.name;
    if (name == "System.Object") {
        slot.type = BinaryType::Object;
    } else if (name == "System.String") {
        slot.type = BinaryType::String;
    } else if (auto primitive = PrimitiveOfSystemName(name)) {
        slot.type = BinaryType::Primitive;
        slot.primitive = *primitive;
    } else if (name == "System.Object[]") {
        slot.type = BinaryType::ObjectArray;
    } else if (name == "System.String[]") {
        slot.type = BinaryType::StringArray;
    } else if (auto element =
                   name.size() > 2 && name.ends_with("[]")
                       ? PrimitiveOfSystemName(std::string_view(name).substr(0, name.size() - 2))
                       : std::nullopt) {
        slot.type = BinaryType::PrimitiveArray;
        slot.primitive = *element;
    } else {
        slot.type = BinaryType::SystemClass;
        slot.name = name;
    }
    return slot;
}

// The array keeps its element's library, so an array of a non-system type is itself declared as
// Class and needs that library's record.
TypeRef ArrayOf(const TypeRef& element) { return TypeRef{element.name + "[]", element.library}; }

std::string ListName(const TypeRef& element) {
    return "System.Collections.Generic.List`1[[" + QualifiedName(element) + "]]";
}

// Both the map and its pair type take their arguments from here, which keeps the two names in
// step: "[[key],[value]]", with each name qualified.
std::string PairArgs(const Map& map) {
    return "[[" + QualifiedName(map.keyType) + "],[" + QualifiedName(map.valueType) + "]]";
}

std::string MapName(const Map& map) {
    return "System.Collections.Generic.Dictionary`2" + PairArgs(map);
}
std::string PairName(const Map& map) {
    return "System.Collections.Generic.KeyValuePair`2" + PairArgs(map);
}

// Nullopt for null means "no evidence" and lets Survey count nulls apart from types. An enum
// yields the slot of its own type, not of the integer beneath it, so a null beside it does not
// force the member to object.
std::optional<SlotType> SlotTypeOfValue(const Value& value) {
    if (auto primitive = PrimitiveOfKind(value.kind())) {
        SlotType slot;
        slot.type = BinaryType::Primitive;
        slot.primitive = *primitive;
        return slot;
    }
    switch (value.kind()) {
        case Kind::Null:
            return std::nullopt;
        case Kind::String:
            return SlotTypeOf(types::String());
        case Kind::Enum:
            return SlotTypeOf(value.As<Enum>()->type);
        case Kind::Record:
            return SlotTypeOf(value.As<Record>()->type);
        case Kind::List:
            return SlotTypeOf(TypeRef::System(ListName(value.As<List>()->elementType)));
        case Kind::Map:
            return SlotTypeOf(TypeRef::System(MapName(*value.As<Map>())));
        case Kind::Array:
            return SlotTypeOf(ArrayOf(value.As<Array>()->elementType));
        default:
            return std::nullopt;
    }
}

// Gives the smallest odd prime that is at least count and at least 3. Setting the low bit makes
// the start odd and steps of 2 keep it odd, so isPrime need not try 2 as a divisor. Counts 0 to 3
// give 3; 8 starts at 9, which 3 divides, and ends at 11.
std::int32_t HashSizeFor(std::size_t count) {
    auto isPrime = [](std::size_t n) {
        for (std::size_t d = 3; d * d <= n; d += 2) {
            if (n % d == 0) {
                return false;
            }
        }
        return true;
    };
    std::size_t n = count < 3 ? 3 : count | 1;
    while (!isPrime(n)) {
        n += 2;
    }
    return static_cast<std::int32_t>(n);
}

// The newline keeps library and name apart, so "a" with "bc" and "ab" with "c" stay different
// keys. A system type has an empty library part, which is why other callers build the key as "\n"
// plus the name.
std::string RecordKey(const TypeRef& type) { return type.library + "\n" + type.name; }

// What the members of each record type hold across the whole tree: one type, or object when they
// differ.
struct Vote {
    // The first type seen that is not null; it stays empty while the member has held nothing but
    // null.
    std::optional<SlotType> type;
    bool mixed = false;
    bool sawNull = false;
};

// Holds the state of one run. Ids, votes and layouts are not reset afterwards, so each Encoder
// serves a single call of Run.
class Encoder {
public:
    std::vector<std::uint8_t> Run(const Value& root);

private:
    // Object writes the value itself. The others write helper records that have no node of their
    // own in the tree: the backing array of a list, the pair array of a map, and a map's comparer.
    enum class Job : std::uint8_t { Object, ListItems, MapPairs, Comparer };
    struct Pending {
        Value value;
        std::int32_t id;
        Job job;
        // Filled for Comparer jobs only; the other jobs take what they need from value.
        std::string name;
    };
    // The first layout written for a class, with the id of the record that carries it, so later
    // records can name that id instead of repeating the layout.
    struct Meta {
        std::int32_t id;
        std::vector<std::string> names;
        std::vector<SlotType> types;
    };

    void Survey(const Value& value, std::size_t depth);
    SlotType MemberType(const std::string& key, const std::string& member) const;

    void U8(std::uint8_t b) { out_.push_back(b); }
    void I32(std::int32_t v) { Raw(&v, sizeof v); }
    void Raw(const void* data, std::size_t size);
    void String(std::string_view text);
    void Primitive(const Value& value, PrimitiveType declared);
    void TypeInfo(const SlotType& type);
    std::int32_t Library(const std::string& library);
    void EnsureLibraries(const std::string& own, const std::vector<SlotType>& types);

    void WriteTopLevel(const Pending& job);
    void ClassHeader(const std::string& key, const std::string& name, const std::string& library,
                     const std::vector<std::string>& names, const std::vector<SlotType>& types,
                     std::int32_t id);
    void WriteRecord(const Record& record, std::int32_t id);
    void WriteEnum(const Enum& value, std::int32_t id);
    void WriteList(const Value& list, std::int32_t id);
    void WriteMap(const Value& map, std::int32_t id);
    void WriteArray(const TypeRef& elementType, const std::vector<Value>& items, std::int32_t id);
    void WritePairs(const Map& map, std::int32_t id);
    void WriteMember(const Value& value, const SlotType& declared);
    void WriteSlot(const Value& value, const SlotType& declared);
    void WriteString(const std::string& text);
    std::int32_t Enqueue(const Value& value, Job job, std::string name = {});

    std::vector<std::uint8_t> out_;
    // One counter serves objects, strings, libraries and inline records, so no two of them share a
    // number. It starts at 1, which leaves 0 free to mean "none yet" in Plan::metaId.
    std::int32_t nextId_ = 1;
    std::unordered_map<std::string, std::unordered_map<std::string, Vote>> votes_;
    std::unordered_set<const void*> surveyed_;
    std::unordered_map<std::string, std::int32_t> libraries_;
    // Keyed by identity, so an object reached by several paths is written once and a cycle ends in
    // a reference.
    std::unordered_map<const void*, std::int32_t> objectIds_;
    // Keyed by text, unlike objectIds_, so equal strings share an id even when they come from
    // different nodes.
    std::unordered_map<std::string, std::int32_t> stringIds_;
    std::unordered_map<std::string, std::int32_t> comparerIds_;
    std::unordered_map<std::string, Meta> metas_;
    // The layout of the last record written for a type. It may differ from the one in metas_,
    // which keeps the first.
    struct Plan {
        std::vector<std::string> names;
        std::vector<SlotType> types;
        std::int32_t metaId = 0;  // the record that carries this layout, once written
    };
    std::unordered_map<std::string, Plan> plans_;
    std::deque<Pending> queue_;
};

std::vector<std::uint8_t> Encoder::Run(const Value& root) {
    switch (root.kind()) {
        case Kind::String:
        case Kind::Enum:
        case Kind::Record:
        case Kind::List:
        case Kind::Map:
        case Kind::Array:
            break;
        // These kinds have no case in WriteTopLevel, so without this check the stream would hold a
        // header and an end mark with no root between them.
        default:
            throw FormatError(std::string("cannot encode a ") + KindName(root.kind()) +
                              " as the root object");
    }
    Survey(root, 0);
    U8(static_cast<std::uint8_t>(RecordType::SerializationHeader));
    I32(1);
    I32(-1);
    I32(1);
    I32(0);
    // Survey hands out no ids, so the root is the first to take one and gets 1, the root id that
    // the header has just stated. Anything that draws an id before this point would break that
    // match.
    const std::int32_t rootId = Enqueue(root, Job::Object);
    if (root.kind() == Kind::String) {
        stringIds_.emplace(*root.As<std::string>(), rootId);
    }
    while (!queue_.empty()) {
        // The job leaves the queue before it is written, since writing it may append further jobs.
        const Pending job = std::move(queue_.front());
        queue_.pop_front();
        WriteTopLevel(job);
    }
    U8(static_cast<std::uint8_t>(RecordType::MessageEnd));
    return std::move(out_);
}

// Collects the votes for record members and recurses into containers. Scalars, strings and enums
// end the walk, as they have no children to survey.
void Encoder::Survey(const Value& value, std::size_t depth) {
    if (depth > kMaxDepth) {
        throw FormatError("tree nested deeper than " + std::to_string(kMaxDepth));
    }
    const Kind kind = value.kind();
    if (kind != Kind::Record && kind != Kind::List && kind != Kind::Map && kind != Kind::Array) {
        return;
    }
    // A shared node votes and is walked once. This is also what stops the walk on a cycle.
    if (!surveyed_.insert(value.Identity()).second) {
        return;
    }
    if (const Record* record = value.As<Record>()) {
        // This reference and the one to each vote are held across the recursive calls below, which
        // may add entries to the same maps. That works because unordered_map keeps its elements in
        // place when it rehashes; a container that moves its elements would not do here.
        auto& votes = votes_[RecordKey(record->type)];
        for (const MemberValue& member : record->members) {
            Vote& vote = votes[member.name];
            // Once mixed, the member is settled as object and more votes cannot change it, but its
            // values must still be walked for the records inside them.
            if (vote.mixed) {
                Survey(member.value, depth + 1);
                continue;
            }
            const std::optional<SlotType> type = SlotTypeOfValue(member.value);
            if (!type) {
                vote.sawNull = true;
            } else if (!vote.type) {
                vote.type = type;
            } else if (!(*vote.type == *type)) {
                vote.mixed = true;
            }
            Survey(member.value, depth + 1);
        }
    } else if (const List* list = value.As<List>()) {
        for (const Value& item : list->items) {
            Survey(item, depth + 1);
        }
    } else if (const Array* array = value.As<Array>()) {
        for (const Value& item : array->items) {
            Survey(item, depth + 1);
        }
    } else if (const Map* map = value.As<Map>()) {
        for (const Pair& pair : map->pairs) {
            Survey(pair.key, depth + 1);
            Survey(pair.value, depth + 1);
        }
    }
}

// Falls back to object in three cases: types that differ, nothing but nulls, and a primitive that
// is null somewhere, since a primitive slot is bare bytes with no room for null. For example, a
// member that is Int32 in one record and null in another is declared object, and its numbers are
// then written boxed by WriteSlot. A string or class member can hold null and keeps its type.
SlotType Encoder::MemberType(const std::string& key, const std::string& member) const {
    const Vote& vote = votes_.at(key).at(member);
    if (vote.mixed || !vote.type || (vote.sawNull && vote.type->type == BinaryType::Primitive)) {
        return SlotTypeOf(types::Object());
    }
    return *vote.type;
}

// Copies the memory as it stands, so numbers leave in the byte order of the machine that runs
// this.
void Encoder::Raw(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out_.insert(out_.end(), bytes, bytes + size);
}

void Encoder::String(std::string_view text) {
    if (text.size() > 0x7FFFFFFF) {
        throw FormatError("string too long to encode");
    }
    // The length comes first, in bytes, seven bits at a time from the low end, with the high bit
    // set while more follow. 300 becomes AC 02: the low seven bits are 2C, plus 80, then 2. The
    // loop runs at least once, so an empty string is a single zero byte.
    auto length = static_cast<std::uint32_t>(text.size());
    do {
        std::uint8_t b = length & 0x7F;
        length >>= 7;
        if (length != 0) {
            b |= 0x80;
        }
        U8(b);
    } while (length != 0);
    Raw(text.data(), text.size());
}

void Encoder::Primitive(const Value& value, PrimitiveType declared) {
    // The kind must match the declaration exactly; nothing is widened or converted. A bare value
    // carries no tag, so a different size would shift everything after it. Null fails here too, as
    // it has no primitive type.
    const std::optional<PrimitiveType> actual = PrimitiveOfKind(value.kind());
    if (!actual || *actual != declared) {
        throw FormatError(std::string("a ") + KindName(value.kind()) + " where " +
                          std::string(SystemNameOf(declared)) + " is declared");
    }
    switch (value.kind()) {
        case Kind::Boolean:
            U8(*value.As<bool>() ? 1 : 0);
            break;
        case Kind::Byte:
            Raw(value.As<std::uint8_t>(), 1);
            break;
        case Kind::SByte:
            Raw(value.As<std::int8_t>(), 1);
            break;
        case Kind::Int16:
            Raw(value.As<std::int16_t>(), 2);
            break;
        case Kind::UInt16:
            Raw(value.As<std::uint16_t>(), 2);
            break;
        case Kind::Int32:
            Raw(value.As<std::int32_t>(), 4);
            break;
        case Kind::UInt32:
            Raw(value.As<std::uint32_t>(), 4);
            break;
        case Kind::Int64:
            Raw(value.As<std::int64_t>(), 8);
            break;
        case Kind::UInt64:
            Raw(value.As<std::uint64_t>(), 8);
            break;
        case Kind::Single:
            Raw(value.As<float>(), 4);
            break;
        case Kind::Double:
            Raw(value.As<double>(), 8);
            break;
        case Kind::TimeSpan:
            Raw(&value.As<TimeSpan>()->ticks, 8);
            break;
        case Kind::Decimal:
            String(value.As<Decimal>()->text);
            break;
        case Kind::DateTime: {
            const DateTime& dt = *value.As<DateTime>();
            // The ticks share one 64-bit word with the kind, which takes the top two bits. A
            // negative count would set those bits and change the kind.
            if (dt.ticks < 0 || dt.ticks > kMaxDateTimeTicks) {
                throw FormatError("date-time ticks out of range");
            }
            const std::uint64_t raw =
                static_cast<std::uint64_t>(dt.ticks) | (static_cast<std::uint64_t>(dt.kind) << 62);
            Raw(&raw, 8);
            break;
        }
        case Kind::Char: {
            const char16_t c = value.As<Char>()->unit;
            // The char goes out as UTF-8 in one to three bytes, and half of a surrogate pair has
            // no valid form there.
            if (c >= 0xD800 && c <= 0xDFFF) {
                throw FormatError("a lone surrogate char cannot be encoded");
            }
            // Worked cases: U+0041 gives 41, U+00E9 gives C3 A9, U+20AC gives E2 82 AC. One UTF-16
            // unit never needs a fourth byte.
            if (c < 0x80) {
                U8(static_cast<std::uint8_t>(c));
            } else if (c < 0x800) {
                U8(static_cast<std::uint8_t>(0xC0 | (c >> 6)));
                U8(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
            } else {
                U8(static_cast<std::uint8_t>(0xE0 | (c >> 12)));
                U8(static_cast<std::uint8_t>(0x80 | ((c >> 6) & 0x3F)));
                U8(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
            }
            break;
        }
        default:
            break;
    }
}

void Encoder::TypeInfo(const SlotType& type) {
    switch (type.type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            U8(static_cast<std::uint8_t>(type.primitive));
            break;
        case BinaryType::SystemClass:
            String(type.name);
            break;
        case BinaryType::Class:
            String(type.name);
            // The library must already have its id, or at() throws. Callers see to that before
            // they begin the record that holds this type.
            I32(libraries_.at(type.library));
            break;
        default:
            break;
    }
}

// The first use writes a whole library record at the current position. It must therefore be called
// between records or just before one, not after a record's type byte has gone out.
std::int32_t Encoder::Library(const std::string& library) {
    const auto it = libraries_.find(library);
    if (it != libraries_.end()) {
        return it->second;
    }
    const std::int32_t id = nextId_++;
    libraries_.emplace(library, id);
    U8(static_cast<std::uint8_t>(RecordType::BinaryLibrary));
    I32(id);
    String(library);
    return id;
}

void Encoder::EnsureLibraries(const std::string& own, const std::vector<SlotType>& types) {
    if (!own.empty()) {
        Library(own);
    }
    // Member types may come from libraries other than the class's own, and the header refers to
    // those by id as well.
    for (const SlotType& type : types) {
        if (type.type == BinaryType::Class) {
            Library(type.library);
        }
    }
}

std::int32_t Encoder::Enqueue(const Value& value, Job job, std::string name) {
    // Only Object jobs use the identity table. ListItems and MapPairs are queued with the list or
    // map value itself, so a lookup would return the id of the container instead of a new one for
    // its array.
    if (job == Job::Object) {
        const auto it = objectIds_.find(value.Identity());
        if (it != objectIds_.end()) {
            return it->second;
        }
    }
    const std::int32_t id = nextId_++;
    if (job == Job::Object) {
        objectIds_.emplace(value.Identity(), id);
    }
    queue_.push_back(Pending{value, id, job, std::move(name)});
    return id;
}

void Encoder::WriteTopLevel(const Pending& job) {
    switch (job.job) {
        case Job::ListItems: {
            const List& list = *job.value.As<List>();
            WriteArray(list.elementType, list.items, job.id);
            return;
        }
        case Job::MapPairs:
            WritePairs(*job.value.As<Map>(), job.id);
            return;
        case Job::Comparer:
            U8(static_cast<std::uint8_t>(RecordType::SystemClassWithMembersAndTypes));
            I32(job.id);
            String(job.name);
            // A comparer has no members, so the record ends after this count.
            I32(0);
            return;
        case Job::Object:
            break;
    }
    const Value& value = job.value;
    switch (value.kind()) {
        case Kind::String:
            U8(static_cast<std::uint8_t>(RecordType::BinaryObjectString));
            I32(job.id);
            String(*value.As<std::string>());
            break;
        case Kind::Enum:
            WriteEnum(*value.As<Enum>(), job.id);
            break;
        case Kind::Record:
            WriteRecord(*value.As<Record>(), job.id);
            break;
        case Kind::List:
            WriteList(value, job.id);
            break;
        case Kind::Map:
            WriteMap(value, job.id);
            break;
        case Kind::Array:
            WriteArray(value.As<Array>()->elementType, value.As<Array>()->items, job.id);
            break;
        default:
            break;
    }
}

// Writes everything of a class record up to its member values, which the caller must add next, in
// the order of names. The names and types lists run in parallel.
void Encoder::ClassHeader(const std::string& key, const std::string& name,
                          const std::string& library, const std::vector<std::string>& names,
                          const std::vector<SlotType>& types, std::int32_t id) {
    // Library records have to be out before the type byte below starts this one.
    EnsureLibraries(library, types);
    const auto it = metas_.find(key);
    // The key alone is not enough: two records of one type can have different members, and an
    // empty map lacks a member that a filled one has. The short form is used only when names and
    // types both match.
    if (it != metas_.end() && it->second.names == names && it->second.types == types) {
        U8(static_cast<std::uint8_t>(RecordType::ClassWithId));
        I32(id);
        I32(it->second.id);
        return;
    }
    U8(static_cast<std::uint8_t>(library.empty() ? RecordType::SystemClassWithMembersAndTypes
                                                 : RecordType::ClassWithMembersAndTypes));
    I32(id);
    String(name);
    I32(static_cast<std::int32_t>(names.size()));
    for (const std::string& member : names) {
        String(member);
    }
    for (const SlotType& type : types) {
        U8(static_cast<std::uint8_t>(type.type));
    }
    for (const SlotType& type : types) {
        TypeInfo(type);
    }
    if (!library.empty()) {
        I32(libraries_.at(library));
    }
    // The first layout stays; a different one is written in full and not stored. With layouts A,
    // B, B, A for one class, both B records carry a full header and the last A refers back to the
    // first.
    metas_.try_emplace(key, Meta{id, names, types});
}

void Encoder::WriteRecord(const Record& record, std::int32_t id) {
    const std::string key = RecordKey(record.type);
    // Records of one class nearly always have the same members: their layout is worked out once.
    Plan& plan = plans_[key];
    // Names are compared in order, so the same members in another order count as a new layout. The
    // types need no check, since after Survey they depend only on the type key and the member
    // name.
    bool same = plan.names.size() == record.members.size();
    for (std::size_t i = 0; same && i < plan.names.size(); ++i) {
        same = plan.names[i] == record.members[i].name;
    }
    if (!same) {
        plan.names.clear();
        plan.types.clear();
        plan.metaId = 0;
        for (const MemberValue& member : record.members) {
            plan.names.push_back(member.name);
            plan.types.push_back(MemberType(key, member.name));
        }
    }
    const std::vector<std::string>& names = plan.names;
    const std::vector<SlotType>& types = plan.types;
    // The short path skips EnsureLibraries: the record that set metaId went through ClassHeader,
    // so its libraries are already written. The id may be negative when that record was inline,
    // hence the test against zero and not for a positive number.
    if (plan.metaId != 0) {
        U8(static_cast<std::uint8_t>(RecordType::ClassWithId));
        I32(id);
        I32(plan.metaId);
    } else {
        ClassHeader(key, record.type.name, record.type.library, names, types, id);
        const Meta& meta = metas_.at(key);
        // ClassHeader may have kept an older, different layout under this key. Its id must not be
        // used for this plan, so metaId stays 0 and the next record goes through ClassHeader
        // again.
        if (meta.names == names && meta.types == types) {
            plan.metaId = meta.id;
        }
    }
    for (std::size_t i = 0; i < types.size(); ++i) {
        try {
            WriteMember(record.members[i].value, types[i]);
        } catch (const FormatError& e) {
            // Inline records nest these calls, so the message grows into a path from the outer
            // member to the inner one. Objects written from the queue start a new path at their
            // own type.
            throw FormatError(record.type.name + "." + names[i] + ": " + e.what());
        }
    }
}

// An enum is written as a class with a single member, "value__", of the underlying integer type.
void Encoder::WriteEnum(const Enum& value, std::int32_t id) {
    SlotType type;
    type.type = BinaryType::Primitive;
    type.primitive = value.underlying;
    ClassHeader(RecordKey(value.type), value.type.name, value.type.library, {"value__"}, {type},
                id);
    const std::int64_t v = value.value;
    // The value is held as 64 signed bits and cut to the width of the underlying type, because
    // Primitive accepts only an exact match. For UInt64 the bits are kept, so a stored -1 goes out
    // as 18446744073709551615.
    switch (value.underlying) {
        case PrimitiveType::Byte:
            Primitive(Value(static_cast<std::uint8_t>(v)), value.underlying);
            break;
        case PrimitiveType::SByte:
            Primitive(Value(static_cast<std::int8_t>(v)), value.underlying);
            break;
        case PrimitiveType::Int16:
            Primitive(Value(static_cast<std::int16_t>(v)), value.underlying);
            break;
        case PrimitiveType::UInt16:
            Primitive(Value(static_cast<std::uint16_t>(v)), value.underlying);
            break;
        case PrimitiveType::Int32:
            Primitive(Value(static_cast<std::int32_t>(v)), value.underlying);
            break;
        case PrimitiveType::UInt32:
            Primitive(Value(static_cast<std::uint32_t>(v)), value.underlying);
            break;
        case PrimitiveType::Int64:
            Primitive(Value(v), value.underlying);
            break;
        case PrimitiveType::UInt64:
            Primitive(Value(static_cast<std::uint64_t>(v)), value.underlying);
            break;
        default:
            throw FormatError("enum " + value.type.name + " must rest on an integer type");
    }
}

// The list becomes three members: a reference to its backing array, then the item count, written
// for both _size and _version. The array is queued even when the list is empty and then has length
// 0.
void Encoder::WriteList(const Value& value, std::int32_t id) {
    const List& list = *value.As<List>();
    const std::string name = ListName(list.elementType);
    SlotType int32;
    int32.type = BinaryType::Primitive;
    int32.primitive = PrimitiveType::Int32;
    ClassHeader("\n" + name, name, {}, {"_items", "_size", "_version"},
                {SlotTypeOf(ArrayOf(list.elementType)), int32, int32}, id);
    U8(static_cast<std::uint8_t>(RecordType::MemberReference));
    // Queued under a new id, so the items follow later as a record of their own.
    I32(Enqueue(value, Job::ListItems));
    const auto size = static_cast<std::int32_t>(list.items.size());
    I32(size);
    I32(size);
}

// Writes the members Version, Comparer and HashSize, plus KeyValuePairs when there are pairs. The
// values below must follow the same order as the names list. The keys are checked first, so a bad
// map fails before its header is written.
void Encoder::WriteMap(const Value& value, std::int32_t id) {
    const Map& map = *value.As<Map>();
    std::unordered_set<std::string> seen;
    bool enumKeys = false;
    for (const Pair& pair : map.pairs) {
        if (pair.key.IsNull()) {
            throw FormatError("map " + MapName(map) + " has a null key");
        }
        // Keys that yield no fingerprint pass without a duplicate check.
        if (auto print = MapKeyFingerprint(pair.key);
            print && !seen.insert(std::move(*print)).second) {
            throw FormatError("map " + MapName(map) + " has a duplicate key");
        }
        // The key type's name does not tell whether it is an enum, so the keys themselves decide.
        enumKeys = enumKeys || pair.key.kind() == Kind::Enum;
    }
    const std::string name = MapName(map);
    const SlotType keySlot = SlotTypeOf(map.keyType);
    const char* comparer =
        keySlot.type == BinaryType::Primitive || keySlot.type == BinaryType::String
            ? "GenericEqualityComparer`1"
        : enumKeys ? "EnumEqualityComparer`1"
                   : "ObjectEqualityComparer`1";
    const std::string comparerName = std::string("System.Collections.Generic.") + comparer + "[[" +
                                     QualifiedName(map.keyType) + "]]";
    SlotType int32;
    int32.type = BinaryType::Primitive;
    int32.primitive = PrimitiveType::Int32;
    std::vector<std::string> names{"Version", "Comparer", "HashSize"};
    std::vector<SlotType> types{int32, SlotTypeOf(TypeRef::System(comparerName)), int32};
    if (!map.pairs.empty()) {
        names.push_back("KeyValuePairs");
        types.push_back(SlotTypeOf(TypeRef::System(PairName(map) + "[]")));
    }
    // Empty and filled maps of one type differ in layout here, so one cannot borrow the header of
    // the other.
    ClassHeader("\n" + name, name, {}, names, types, id);
    // The Version member carries the pair count.
    I32(static_cast<std::int32_t>(map.pairs.size()));
    // Maps whose comparer has the same name share one comparer record. The first such map queues
    // it and the others reuse its id.
    auto [comparerIt, isNew] = comparerIds_.try_emplace(comparerName, 0);
    if (isNew) {
        comparerIt->second = Enqueue(Value(), Job::Comparer, comparerName);
    }
    U8(static_cast<std::uint8_t>(RecordType::MemberReference));
    I32(comparerIt->second);
    // An empty map declared only three members, so it must stop after the hash size and write no
    // reference to pairs.
    if (map.pairs.empty()) {
        I32(0);
        return;
    }
    I32(HashSizeFor(map.pairs.size()));
    U8(static_cast<std::uint8_t>(RecordType::MemberReference));
    I32(Enqueue(value, Job::MapPairs));
}

// Pairs stand inside the array, each as a class record. The first normally carries the layout and
// the rest refer to it by id. KeyValuePair counts as a system type, so the array head needs no
// library; ClassHeader takes care of those for the key and value types.
void Encoder::WritePairs(const Map& map, std::int32_t id) {
    const std::string name = PairName(map);
    U8(static_cast<std::uint8_t>(RecordType::BinaryArray));
    I32(id);
    U8(0);
    I32(1);
    I32(static_cast<std::int32_t>(map.pairs.size()));
    U8(static_cast<std::uint8_t>(BinaryType::SystemClass));
    String(name);
    const std::vector<SlotType> types{SlotTypeOf(map.keyType), SlotTypeOf(map.valueType)};
    for (const Pair& pair : map.pairs) {
        // Inline records take negative ids. No member reference points at them, but a later record
        // may name one as the carrier of its layout.
        ClassHeader("\n" + name, name, {}, {"key", "value"}, types, -(nextId_++));
        WriteMember(pair.key, types[0]);
        WriteMember(pair.value, types[1]);
    }
}

void Encoder::WriteArray(const TypeRef& elementType, const std::vector<Value>& items,
                         std::int32_t id) {
    const SlotType element = SlotTypeOf(elementType);
    const auto length = static_cast<std::int32_t>(items.size());
    // Primitive elements follow each other with no tags, so a null or an item of another kind
    // makes Primitive throw.
    if (element.type == BinaryType::Primitive) {
        U8(static_cast<std::uint8_t>(RecordType::ArraySinglePrimitive));
        I32(id);
        I32(length);
        U8(static_cast<std::uint8_t>(element.primitive));
        for (const Value& item : items) {
            Primitive(item, element.primitive);
        }
        return;
    }
    if (element.type == BinaryType::String || element.type == BinaryType::Object) {
        U8(static_cast<std::uint8_t>(element.type == BinaryType::String
                                         ? RecordType::ArraySingleString
                                         : RecordType::ArraySingleObject));
        I32(id);
        I32(length);
    } else {
        // The library record has to precede the array's type byte, for TypeInfo only looks up its
        // id.
        if (element.type == BinaryType::Class) {
            Library(element.library);
        }
        U8(static_cast<std::uint8_t>(RecordType::BinaryArray));
        I32(id);
        U8(0);
        I32(1);
        I32(length);
        U8(static_cast<std::uint8_t>(element.type));
        TypeInfo(element);
    }
    for (std::size_t i = 0; i < items.size();) {
        if (!items[i].IsNull()) {
            WriteSlot(items[i], element);
            ++i;
            continue;
        }
        // Neighbouring nulls fold into one record: one null is a bare tag, 2 to 255 take a tag and
        // a one-byte count, and 256 or more a tag and a four-byte count. So 300 nulls take five
        // bytes. The array length above still counts each of them.
        std::size_t run = 1;
        while (i + run < items.size() && items[i + run].IsNull()) {
            ++run;
        }
        if (run == 1) {
            U8(static_cast<std::uint8_t>(RecordType::ObjectNull));
        } else if (run < 256) {
            U8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256));
            U8(static_cast<std::uint8_t>(run));
        } else {
            U8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple));
            I32(static_cast<std::int32_t>(run));
        }
        i += run;
    }
}

// A primitive slot holds bare bytes, since the class header has already given its type; any other
// slot starts with a record tag.
void Encoder::WriteMember(const Value& value, const SlotType& declared) {
    if (declared.type == BinaryType::Primitive) {
        Primitive(value, declared.primitive);
    } else {
        WriteSlot(value, declared);
    }
}

// Picks the form by value and slot: a null tag, a boxed primitive, a string, an inline record or a
// reference. Lists, maps, arrays and records without valueType become references, so long chains
// of objects go through the queue and not the call stack.
void Encoder::WriteSlot(const Value& value, const SlotType& declared) {
    const Kind kind = value.kind();
    if (kind == Kind::Null) {
        U8(static_cast<std::uint8_t>(RecordType::ObjectNull));
        return;
    }
    if (auto primitive = PrimitiveOfKind(kind)) {
        // The tag and type byte of a boxed value fit only an object slot. This triggers, for
        // example, on a number in an array declared to hold strings.
        if (declared.type != BinaryType::Object) {
            throw FormatError(std::string("a boxed ") + KindName(kind) +
                              " in a slot that is not of type object");
        }
        U8(static_cast<std::uint8_t>(RecordType::MemberPrimitiveTyped));
        U8(static_cast<std::uint8_t>(*primitive));
        Primitive(value, *primitive);
        return;
    }
    if (kind == Kind::String) {
        if (declared.type != BinaryType::Object && declared.type != BinaryType::String) {
            throw FormatError("a string in a slot that is not of type string or object");
        }
        WriteString(*value.As<std::string>());
        return;
    }
    // Enums and value-type records are written in place only where the slot names a class. In an
    // object slot the same value is queued and referenced instead.
    const bool typedSlot =
        declared.type == BinaryType::Class || declared.type == BinaryType::SystemClass;
    if (typedSlot && kind == Kind::Enum) {
        WriteEnum(*value.As<Enum>(), -(nextId_++));
        return;
    }
    if (typedSlot && kind == Kind::Record && value.As<Record>()->valueType) {
        WriteRecord(*value.As<Record>(), -(nextId_++));
        return;
    }
    U8(static_cast<std::uint8_t>(RecordType::MemberReference));
    I32(Enqueue(value, Job::Object));
}

// The first use of a text writes it in place with a positive id, and later uses are references to
// that id. Class and member names do not pass through here and are repeated in full.
void Encoder::WriteString(const std::string& text) {
    const auto it = stringIds_.find(text);
    if (it != stringIds_.end()) {
        U8(static_cast<std::uint8_t>(RecordType::MemberReference));
        I32(it->second);
        return;
    }
    const std::int32_t id = nextId_++;
    stringIds_.emplace(text, id);
    U8(static_cast<std::uint8_t>(RecordType::BinaryObjectString));
    I32(id);
    String(text);
}

}  // namespace

// Uses a new Encoder for each call, since Run moves the output away and leaves ids and layouts
// behind.
std::vector<std::uint8_t> Encode(const Value& root) { return Encoder().Run(root); }

}  // namespace engine::nrbf
