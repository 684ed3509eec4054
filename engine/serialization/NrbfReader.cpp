/*
 * Decodes a stream of binary object records into a Value tree in two passes. The first parses
 * records into a flat list of RawObject entries whose members are Slots, and notes references by
 * id without following them. After the end record CheckReferences confirms that the ids exist, and
 * Resolve builds nested Values from the root down. The passes must stay in that order, since a
 * reference may point to a record further on. The limits in DecodeOptions bound both passes.
 */
#include "engine/serialization/NrbfReader.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "engine/serialization/ByteReader.h"
#include "engine/serialization/FormatError.h"
#include "engine/serialization/MapKey.h"
#include "engine/serialization/NrbfFormat.h"
#include "engine/serialization/SaveRoot.h"
#include "engine/serialization/TypeName.h"

namespace engine::nrbf {
namespace {

// What a class record declares about one member. The primitive field is filled for primitives and
// primitive arrays, name for both class kinds, and library for Class alone.
struct MemberType {
    BinaryType type = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Null;
    std::string name;
    std::int32_t library = 0;
};

// The layout of a class, shared by the records that reuse it through ClassWithId. names and types
// run in parallel: entry i of both describes member i.
struct ClassMeta {
    std::string name;
    std::int32_t library = 0;
    bool system = false;
    std::vector<std::string> names;
    std::vector<MemberType> types;
    TypeRef type;  // what the records of this class read as
};

// One member value or array element as it stands in the stream, before references are followed.
struct Slot {
    enum class Kind : std::uint8_t { Null, Value, Reference, Object };
    // ReadElements relies on this default when it grows its list by a run of nulls.
    Kind kind = Kind::Null;
    std::int32_t id = 0;       // Reference
    std::uint32_t object = 0;  // Object: index of a record stored in place
    Value value;               // Value: a primitive
};

// An object between the two passes. Parsing fills slots, or value when built is set; Resolve later
// turns the slots into value.
struct RawObject {
    enum class Kind : std::uint8_t { Class, String, Array };
    Kind kind = Kind::Class;
    std::int32_t id = 0;
    // Points into the decoder's metas_. It stays null for strings and arrays, which is how
    // ReadClass spots an id that has no layout to reuse.
    const ClassMeta* meta = nullptr;
    // Set when the record stood inside another record's slot; BuildClass passes it on as the
    // record's valueType.
    bool inlined = false;
    bool built = false;  // value already final (strings, primitive arrays)
    std::vector<Slot> slots;
    TypeRef elementType;
    Value value;
    std::uint8_t state = 0;  // 0 not yet, 1 being resolved, 2 done
    std::uint64_t size = 0;  // tree nodes below and including this one
};

// Tells which underlying types make a value__ record an enum; Char and Boolean do not.
bool IsIntegral(PrimitiveType t) {
    switch (t) {
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
            return true;
        default:
            return false;
    }
}

// Widens an integer to 64 signed bits, and covers the same kinds as IsIntegral so BuildClass can
// use the result unchecked. An UInt64 above the signed range keeps its bits: the largest one
// becomes -1.
std::optional<std::int64_t> IntegralOf(const Value& v) {
    switch (v.kind()) {
        case Kind::Byte:
            return *v.As<std::uint8_t>();
        case Kind::SByte:
            return *v.As<std::int8_t>();
        case Kind::Int16:
            return *v.As<std::int16_t>();
        case Kind::UInt16:
            return *v.As<std::uint16_t>();
        case Kind::Int32:
            return *v.As<std::int32_t>();
        case Kind::UInt32:
            return *v.As<std::uint32_t>();
        case Kind::Int64:
            return *v.As<std::int64_t>();
        case Kind::UInt64:
            return static_cast<std::int64_t>(*v.As<std::uint64_t>());
        default:
            return std::nullopt;
    }
}

// Decodes one stream: the position, the tables and the counters are not reset, so a second Run
// needs a new object. The options are held by reference and must outlive it.
class Decoder {
public:
    Decoder(std::span<const std::uint8_t> bytes, const DecodeOptions& options)
        : in_(bytes), opt_(options) {}

    Value Run();

private:
    void CountRecord();
    void CountSlots(std::size_t n);
    void ReadLibrary();
    std::string LibraryName(std::int32_t id) const;
    MemberType ReadTypeInfo(BinaryType type);
    BinaryType ReadBinaryType();
    PrimitiveType ReadPrimitiveType(bool forArray);
    Value ReadPrimitive(PrimitiveType type);
    TypeRef ElementTypeOf(const MemberType& type) const;

    std::uint32_t NewObject(RawObject::Kind kind, std::int32_t id, bool inlined);
    std::uint32_t ReadObjectRecord(std::uint8_t type, std::size_t depth, bool inlined);
    std::uint32_t ReadClass(std::uint8_t type, std::size_t depth, bool inlined);
    std::uint32_t ReadArray(std::uint8_t type, std::size_t depth, bool inlined);
    void ReadPrimitiveElements(RawObject& array, PrimitiveType type, std::int32_t length);
    void ReadElements(std::uint32_t array, std::int32_t length, std::size_t depth);
    std::size_t ReadSlot(Slot& slot, std::size_t depth, bool inArray);
    [[noreturn]] void FailRecordKind(std::uint8_t type) const;

    void CheckReferences() const;
    Value Resolve(std::uint32_t index, std::size_t depth);
    Value ResolveSlot(const Slot& slot, std::size_t depth, std::uint64_t& size);
    Value BuildClass(RawObject& object, std::size_t depth, std::uint64_t& size);
    Value BuildList(RawObject& object, std::size_t depth, std::uint64_t& size);
    Value BuildMap(RawObject& object, std::size_t depth, std::uint64_t& size);
    const Slot* FindMember(const RawObject& object, std::string_view name) const;
    [[noreturn]] void FailObject(const RawObject& object, const std::string& what) const;

    ByteReader in_;
    const DecodeOptions& opt_;
    // A deque because appending leaves the addresses of earlier entries unchanged, and
    // RawObject::meta keeps such addresses.
    std::deque<ClassMeta> metas_;
    std::vector<RawObject>
        objects_;  // only appended while parsing, so references stay valid while resolving
    // Holds indexes and not pointers, since objects_ may move its entries while it grows.
    std::unordered_map<std::int32_t, std::uint32_t> objectById_;
    std::unordered_map<std::int32_t, std::string> libraries_;
    std::size_t records_ = 0;
    std::size_t slots_ = 0;
};

Value Decoder::Run() {
    // The size cap is tested before anything is reserved or read.
    if (in_.remaining() > opt_.maxFileSize) {
        throw FormatError("save stream: " + std::to_string(in_.remaining()) +
                          " bytes exceed the cap of " + std::to_string(opt_.maxFileSize));
    }
    // A record takes at least a few bytes; this spares the id table its rehashing.
    const std::size_t guess = std::min<std::size_t>(in_.remaining() / 16, 4096);
    // A stream of 1600 bytes reserves 100 entries, and a large one at most 4096, so its size alone
    // cannot force a big allocation.
    objectById_.reserve(guess);
    objects_.reserve(guess);
    // Testing for emptiness first gives an empty input the header message instead of a truncation
    // one.
    if (in_.remaining() == 0 ||
        in_.U8() != static_cast<std::uint8_t>(RecordType::SerializationHeader)) {
        in_.Fail("bad header: not a binary object stream");
    }
    // Kept for the end: the root's record comes later, so its id can be looked up only after
    // parsing.
    const std::int32_t rootId = in_.I32();
    in_.I32();  // header id, unused by the format
    const std::int32_t major = in_.I32();
    const std::int32_t minor = in_.I32();
    if (major != 1 || minor != 0) {
        in_.Fail("bad header: version " + std::to_string(major) + "." + std::to_string(minor) +
                 ", expected 1.0");
    }
    while (true) {
        if (in_.remaining() == 0) {
            in_.Fail("missing MessageEnd record");
        }
        const std::uint8_t type = in_.U8();
        CountRecord();
        if (type == static_cast<std::uint8_t>(RecordType::MessageEnd)) {
            break;
        }
        if (type == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
            ReadLibrary();
            continue;
        }
        switch (static_cast<RecordType>(type)) {
            case RecordType::MemberPrimitiveTyped:
            case RecordType::MemberReference:
            case RecordType::ObjectNull:
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple:
                // These kinds fill a member or an element and have no id, so nothing could refer
                // to them here.
                in_.Fail("record kind " + std::to_string(type) + " cannot stand at the top level");
            default:
                // The returned index can be dropped, because NewObject has already filed the
                // object under its id.
                ReadObjectRecord(type, 1, false);
        }
    }
    if (in_.remaining() != 0) {
        in_.Fail(std::to_string(in_.remaining()) + " bytes after the MessageEnd record");
    }
    // Must run before Resolve, whose lookup by id would otherwise throw std::out_of_range, which
    // is not a FormatError.
    CheckReferences();
    const auto root = objectById_.find(rootId);
    if (root == objectById_.end()) {
        throw FormatError("save stream: the root object id " + std::to_string(rootId) +
                          " is not in the stream");
    }
    Value value = Resolve(root->second, 1);
    if (opt_.requireSaveRoot) {
        RequireSaveRoot(value);
    }
    return value;
}

void Decoder::CountRecord() {
    // A stream with exactly maxRecords records still passes; the closing MessageEnd counts as one,
    // the header does not.
    if (++records_ > opt_.maxRecords) {
        in_.Fail("more than " + std::to_string(opt_.maxRecords) + " records");
    }
}

// Bounds the total over all classes and arrays, where maxMembers and maxArrayLength bound just one
// record.
void Decoder::CountSlots(std::size_t n) {
    slots_ += n;
    if (slots_ > opt_.maxSlots) {
        in_.Fail("more than " + std::to_string(opt_.maxSlots) + " members and elements");
    }
}

void Decoder::ReadLibrary() {
    const std::int32_t id = in_.I32();
    std::string name = in_.String(opt_.maxStringBytes);
    if (!libraries_.emplace(id, std::move(name)).second) {
        in_.Fail("duplicate library id " + std::to_string(id));
    }
}

// Returns an empty name for the core library, so a core type carries no library. The library
// record must come earlier in the stream than its first use.
std::string Decoder::LibraryName(std::int32_t id) const {
    const auto it = libraries_.find(id);
    if (it == libraries_.end()) {
        in_.Fail("library id " + std::to_string(id) + " is used before its library record");
    }
    return IsCoreLibrary(it->second) ? std::string() : it->second;
}

BinaryType Decoder::ReadBinaryType() {
    const std::uint8_t b = in_.U8();
    // The kinds run from 0 to 7 without a gap, so one upper bound is enough before the cast.
    if (b > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
        in_.Fail("bad member type " + std::to_string(b));
    }
    return static_cast<BinaryType>(b);
}

// Accepts codes 1 to 16 except 4. The forArray flag changes just the message given for a string
// code, not what is accepted.
PrimitiveType Decoder::ReadPrimitiveType(bool forArray) {
    const std::uint8_t b = in_.U8();
    const bool valid = b >= 1 && b <= 16 && b != 4;
    if (!valid && !(forArray && b == static_cast<std::uint8_t>(PrimitiveType::String))) {
        in_.Fail("bad primitive type " + std::to_string(b));
    }
    if (!valid) {
        in_.Fail("primitive array of strings");
    }
    return static_cast<PrimitiveType>(b);
}

// Reads what follows a kind byte: a primitive code, a class name, or a class name with a library
// id. Strings, objects and their arrays carry nothing more, so no byte is taken for them.
MemberType Decoder::ReadTypeInfo(BinaryType type) {
    MemberType info;
    info.type = type;
    switch (type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            info.primitive = ReadPrimitiveType(type == BinaryType::PrimitiveArray);
            break;
        case BinaryType::SystemClass:
            info.name = in_.String(opt_.maxStringBytes);
            break;
        case BinaryType::Class:
            info.name = in_.String(opt_.maxStringBytes);
            info.library = in_.I32();
            LibraryName(info.library);  // must be known by now
            break;
        default:
            break;
    }
    return info;
}

Value Decoder::ReadPrimitive(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean: {
            const std::uint8_t b = in_.U8();
            // Bytes other than 0 and 1 are refused, not read as true.
            if (b > 1) {
                in_.Fail("bad boolean " + std::to_string(b));
            }
            return Value(b == 1);
        }
        case PrimitiveType::Byte:
            return Value(in_.Fixed<std::uint8_t>());
        case PrimitiveType::SByte:
            return Value(in_.Fixed<std::int8_t>());
        case PrimitiveType::Char:
            return Value(Char{in_.Utf8Char()});
        case PrimitiveType::Decimal:
            // A decimal is stored as text and kept as text, at most 64 bytes of it; its digits are
            // not checked here.
            return Value(Decimal{in_.String(64)});
        case PrimitiveType::Double:
            return Value(in_.Fixed<double>());
        case PrimitiveType::Single:
            return Value(in_.Fixed<float>());
        case PrimitiveType::Int16:
            return Value(in_.Fixed<std::int16_t>());
        case PrimitiveType::UInt16:
            return Value(in_.Fixed<std::uint16_t>());
        case PrimitiveType::Int32:
            return Value(in_.Fixed<std::int32_t>());
        case PrimitiveType::UInt32:
            return Value(in_.Fixed<std::uint32_t>());
        case PrimitiveType::Int64:
            return Value(in_.Fixed<std::int64_t>());
        case PrimitiveType::UInt64:
            return Value(in_.Fixed<std::uint64_t>());
        case PrimitiveType::TimeSpan:
            return Value(TimeSpan{in_.Fixed<std::int64_t>()});
        case PrimitiveType::DateTime: {
            // The top two bits are the kind and the other 62 the ticks: 0x4000000000000064 gives
            // kind 1 and 100 ticks.
            const auto raw = in_.Fixed<std::uint64_t>();
            const auto ticks = static_cast<std::int64_t>(raw & kDateTimeTicksMask);
            // Masking has cleared the sign bit, so just the upper bound needs a test.
            if (ticks > kMaxDateTimeTicks) {
                in_.Fail("date-time ticks out of range");
            }
            return Value(DateTime{ticks, static_cast<DateTimeKind>(raw >> 62)});
        }
        default:
            in_.Fail("bad primitive type " + std::to_string(static_cast<int>(type)));
    }
}

// Names the element type of a BinaryArray from its type info. For the three array kinds the result
// is itself an array type, so an array of Int32 arrays gets the Int32 system name followed by [].
TypeRef Decoder::ElementTypeOf(const MemberType& type) const {
    switch (type.type) {
        case BinaryType::Primitive:
            return TypeRef::System(std::string(SystemNameOf(type.primitive)));
        case BinaryType::String:
            return types::String();
        case BinaryType::Object:
            return types::Object();
        case BinaryType::SystemClass:
            return TypeRef::System(type.name);
        case BinaryType::Class:
            return TypeRef{type.name, LibraryName(type.library)};
        case BinaryType::ObjectArray:
            return TypeRef::System("System.Object[]");
        case BinaryType::StringArray:
            return TypeRef::System("System.String[]");
        case BinaryType::PrimitiveArray:
            return TypeRef::System(std::string(SystemNameOf(type.primitive)) + "[]");
    }
    return types::Object();
}

// Files a new entry under its id and returns its index. Id 0 and an id already taken are refused.
// The append may move objects_, so callers must not hold a reference to an entry across this call.
std::uint32_t Decoder::NewObject(RawObject::Kind kind, std::int32_t id, bool inlined) {
    if (id == 0) {
        in_.Fail("object id 0");
    }
    const auto index = static_cast<std::uint32_t>(objects_.size());
    if (!objectById_.emplace(id, index).second) {
        in_.Fail("duplicate object id " + std::to_string(id));
    }
    RawObject& object = objects_.emplace_back();
    object.kind = kind;
    object.id = id;
    object.inlined = inlined;
    return index;
}

// Gives the reason why a record kind cannot be read where it stands. MessageEnd gets here just
// from ReadSlot, as Run ends on it at the top level.
void Decoder::FailRecordKind(std::uint8_t type) const {
    switch (static_cast<RecordType>(type)) {
        case RecordType::SerializationHeader:
            in_.Fail("a second stream header");
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
            in_.Fail("class record without member types (kind " + std::to_string(type) +
                     ") is not supported");
        case RecordType::MethodCall:
        case RecordType::MethodReturn:
            in_.Fail("remoting call records are not a save file");
        case RecordType::MessageEnd:
            in_.Fail("MessageEnd inside a record");
        default:
            in_.Fail("unknown record kind " + std::to_string(type));
    }
}

std::uint32_t Decoder::ReadObjectRecord(std::uint8_t type, std::size_t depth, bool inlined) {
    // Parsing recurses through ReadSlot, so this also bounds the call stack. Top-level records
    // have depth 1 and each record stored in place adds one.
    if (depth > opt_.maxDepth) {
        in_.Fail("records nested deeper than " + std::to_string(opt_.maxDepth));
    }
    switch (static_cast<RecordType>(type)) {
        case RecordType::BinaryObjectString: {
            const std::int32_t id = in_.I32();
            std::string text = in_.String(opt_.maxStringBytes);
            const std::uint32_t index = NewObject(RawObject::Kind::String, id, inlined);
            // A string refers to nothing else, so its value is final now and Resolve has nothing
            // to build.
            objects_[index].value = Value(std::move(text));
            objects_[index].built = true;
            return index;
        }
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
            return ReadClass(type, depth, inlined);
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            return ReadArray(type, depth, inlined);
        default:
            FailRecordKind(type);
    }
}

// Reads a class record in either form: one that spells out its layout, or a ClassWithId that names
// an earlier object and takes over that object's layout. The member values follow in both.
std::uint32_t Decoder::ReadClass(std::uint8_t type, std::size_t depth, bool inlined) {
    const std::int32_t id = in_.I32();
    const ClassMeta* meta = nullptr;
    if (type == static_cast<std::uint8_t>(RecordType::ClassWithId)) {
        const std::int32_t metaId = in_.I32();
        const auto it = objectById_.find(metaId);
        // The id may belong to a record that itself reused a layout, since the pointer is passed
        // along.
        if (it == objectById_.end() || objects_[it->second].meta == nullptr) {
            in_.Fail("class record refers to unknown metadata id " + std::to_string(metaId));
        }
        meta = objects_[it->second].meta;
    } else {
        ClassMeta info;
        info.system = type == static_cast<std::uint8_t>(RecordType::SystemClassWithMembersAndTypes);
        info.name = in_.String(opt_.maxStringBytes);
        const std::int32_t count = in_.I32();
        // Each name takes at least its length byte, so a count above the bytes left cannot be
        // true. The test comes before the reserve and handles negatives before the casts.
        if (count < 0 || static_cast<std::size_t>(count) > opt_.maxMembers ||
            static_cast<std::size_t>(count) > in_.remaining()) {
            in_.Fail("bad member count " + std::to_string(count));
        }
        info.names.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) {
            info.names.push_back(in_.String(opt_.maxStringBytes));
        }
        // The stream lists the kind bytes of all members first and their details afterwards, hence
        // two loops.
        std::vector<BinaryType> kinds;
        kinds.reserve(info.names.size());
        for (std::int32_t i = 0; i < count; ++i) {
            kinds.push_back(ReadBinaryType());
        }
        info.types.reserve(kinds.size());
        for (BinaryType kind : kinds) {
            info.types.push_back(ReadTypeInfo(kind));
        }
        if (!info.system) {
            info.library = in_.I32();
            info.type.library = LibraryName(info.library);
        }
        info.type.name = info.name;
        meta = &metas_.emplace_back(std::move(info));
    }
    // Every member takes at least one byte, also for a record that reuses another's metadata.
    if (meta->types.size() > in_.remaining()) {
        in_.Fail("truncated: " + std::to_string(meta->types.size()) +
                 " members do not fit the bytes left");
    }
    const std::uint32_t index = NewObject(RawObject::Kind::Class, id, inlined);
    // Set before the members are read, so a nested object of the same class can already reuse this
    // layout by id.
    objects_[index].meta = meta;
    CountSlots(meta->types.size());
    // A local list, because reading a nested record appends to objects_ and may move this entry;
    // the slots are moved in once complete.
    std::vector<Slot> slots(meta->types.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const MemberType& member = meta->types[i];
        // A primitive member stands as bare bytes, with no record kind in front; other members are
        // records of their own.
        if (member.type == BinaryType::Primitive) {
            slots[i].kind = Slot::Kind::Value;
            slots[i].value = ReadPrimitive(member.primitive);
        } else {
            ReadSlot(slots[i], depth, false);
        }
    }
    objects_[index].slots = std::move(slots);
    return index;
}

// Brings the four array layouts down to a length, an element type and, for bare primitives, the
// primitive type. That last one decides how the elements are read.
std::uint32_t Decoder::ReadArray(std::uint8_t type, std::size_t depth, bool inlined) {
    const std::int32_t id = in_.I32();
    std::int32_t length = 0;
    std::optional<PrimitiveType> primitive;
    TypeRef elementType;
    switch (static_cast<RecordType>(type)) {
        case RecordType::BinaryArray: {
            const std::uint8_t shape = in_.U8();
            if (shape != 0) {
                in_.Fail(
                    shape <= 5
                        ? "only single-dimension, zero-based arrays are supported (array kind " +
                              std::to_string(shape) + ")"
                        : "bad array kind " + std::to_string(shape));
            }
            // With the rank fixed at 1, exactly one length follows.
            const std::int32_t rank = in_.I32();
            if (rank != 1) {
                in_.Fail("array of rank " + std::to_string(rank) + ", only rank 1 is supported");
            }
            length = in_.I32();
            const MemberType element = ReadTypeInfo(ReadBinaryType());
            if (element.type == BinaryType::Primitive) {
                primitive = element.primitive;
            }
            elementType = ElementTypeOf(element);
            break;
        }
        case RecordType::ArraySinglePrimitive:
            length = in_.I32();
            primitive = ReadPrimitiveType(false);
            elementType = TypeRef::System(std::string(SystemNameOf(*primitive)));
            break;
        case RecordType::ArraySingleObject:
            length = in_.I32();
            elementType = types::Object();
            break;
        // ReadObjectRecord passes four kinds, so this is ArraySingleString.
        default:
            length = in_.I32();
            elementType = types::String();
            break;
    }
    // The bytes left cannot bound this length, because a short run record may stand for a great
    // many nulls; the option has to.
    if (length < 0 || static_cast<std::size_t>(length) > opt_.maxArrayLength) {
        in_.Fail("bad array length " + std::to_string(length));
    }
    const std::uint32_t index = NewObject(RawObject::Kind::Array, id, inlined);
    objects_[index].elementType = std::move(elementType);
    if (primitive) {
        // Passing a reference works here because reading primitives adds no objects. ReadElements
        // gets the index, since its elements may add some.
        ReadPrimitiveElements(objects_[index], *primitive, length);
    } else {
        ReadElements(index, length, depth);
    }
    return index;
}

void Decoder::ReadPrimitiveElements(RawObject& array, PrimitiveType type, std::int32_t length) {
    // The least bytes one element takes. Types of varying length, such as Char and Decimal, count
    // as 1.
    std::size_t width = 1;
    switch (type) {
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            width = 2;
            break;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            width = 4;
            break;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            width = 8;
            break;
        default:
            break;
    }
    const auto count = static_cast<std::size_t>(length);
    // With 100 bytes left, at most 12 Int64 elements fit. Dividing avoids the overflow that count
    // * width could bring.
    if (count > in_.remaining() / width) {
        in_.Fail("truncated: array of " + std::to_string(count) +
                 " elements does not fit the bytes left");
    }
    CountSlots(count);
    Array out;
    out.elementType = array.elementType;
    out.items.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        out.items.push_back(ReadPrimitive(type));
    }
    // The elements plus the array itself: three integers make 4 nodes.
    array.size = count + 1;
    array.value = Value(std::move(out));
    array.built = true;
}

void Decoder::ReadElements(std::uint32_t array, std::int32_t length, std::size_t depth) {
    const auto count = static_cast<std::size_t>(length);
    std::vector<Slot> slots;
    // Runs of nulls let the length exceed the bytes left. A length of 1000000 with 20 bytes left
    // reserves 20 slots.
    slots.reserve(std::min(count, in_.remaining()));
    while (slots.size() < count) {
        Slot slot;
        const std::size_t n = ReadSlot(slot, depth, true);
        // With 8 of 10 slots filled, a run of 3 is refused because 2 remain.
        if (n > count - slots.size()) {
            in_.Fail("null run overruns the array");
        }
        CountSlots(n);
        if (n == 1) {
            slots.push_back(std::move(slot));
        } else {
            // The added slots are Null by default, which is what the run stands for.
            slots.resize(slots.size() + n);
        }
    }
    objects_[array].slots = std::move(slots);
}

// Reads one member or element and returns how many slots it covers: 1, or the length of a null
// run. It loops because library records may stand before the value and fill no slot.
std::size_t Decoder::ReadSlot(Slot& slot, std::size_t depth, bool inArray) {
    while (true) {
        const std::uint8_t type = in_.U8();
        CountRecord();
        switch (static_cast<RecordType>(type)) {
            case RecordType::BinaryLibrary:
                ReadLibrary();
                continue;
            case RecordType::ObjectNull:
                slot.kind = Slot::Kind::Null;
                return 1;
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                // A member list has one slot per name, so a run has no place there.
                if (!inArray) {
                    in_.Fail("a run of nulls outside an array");
                }
                const std::int64_t n =
                    type == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256)
                        ? in_.U8()
                        : in_.I32();
                // A run of zero would leave ReadElements without progress, and a negative one
                // would turn into a huge unsigned count.
                if (n <= 0) {
                    in_.Fail("bad null run of " + std::to_string(n));
                }
                slot.kind = Slot::Kind::Null;
                return static_cast<std::size_t>(n);
            }
            case RecordType::MemberReference:
                slot.kind = Slot::Kind::Reference;
                // Not looked up yet, as the target may come later in the stream.
                slot.id = in_.I32();
                return 1;
            case RecordType::MemberPrimitiveTyped:
                slot.kind = Slot::Kind::Value;
                slot.value = ReadPrimitive(ReadPrimitiveType(false));
                return 1;
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryObjectString:
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                slot.kind = Slot::Kind::Object;
                slot.object = ReadObjectRecord(type, depth + 1, true);
                return 1;
            default:
                FailRecordKind(type);
        }
    }
}

// Goes over all parsed objects, so a dangling id fails the stream even in an object the root does
// not reach.
void Decoder::CheckReferences() const {
    for (const RawObject& object : objects_) {
        for (const Slot& slot : object.slots) {
            if (slot.kind == Slot::Kind::Reference && !objectById_.contains(slot.id)) {
                throw FormatError("save stream: object id " + std::to_string(object.id) +
                                  " refers to missing object id " + std::to_string(slot.id));
            }
        }
    }
}

void Decoder::FailObject(const RawObject& object, const std::string& what) const {
    throw FormatError("save stream: object id " + std::to_string(object.id) + ": " + what);
}

// Builds the value of one object and keeps it, so an object referred to twice is built once.
// Parsing is over and objects_ no longer grows, so the reference below stays valid through the
// recursion.
Value Decoder::Resolve(std::uint32_t index, std::size_t depth) {
    RawObject& object = objects_[index];
    if (object.state == 2) {
        return object.value;
    }
    // Meeting an object whose own members are still being built means it contains itself, which a
    // tree cannot hold.
    if (object.state == 1) {
        FailObject(object, "reference cycle");
    }
    // Parsing limits just records stored in place. A long chain of top-level records linked by id
    // is first stopped here.
    if (depth > opt_.maxDepth) {
        FailObject(object, "objects nested deeper than " + std::to_string(opt_.maxDepth));
    }
    object.state = 1;
    if (!object.built) {
        std::uint64_t size = 1;
        if (object.kind == RawObject::Kind::Array) {
            Array array;
            array.elementType = object.elementType;
            array.items.reserve(object.slots.size());
            for (const Slot& slot : object.slots) {
                array.items.push_back(ResolveSlot(slot, depth, size));
            }
            object.value = Value(std::move(array));
        } else {
            object.value = BuildClass(object, depth, size);
        }
        object.size = size;
        // The value now holds the content, so the raw slots are released early.
        object.slots.clear();
        object.slots.shrink_to_fit();
    } else if (object.size == 0) {
        // Strings arrive here without a size and count as one node; primitive arrays got theirs
        // when read.
        object.size = 1;
    }
    // Size counts each appearance of a shared object: an array of ten references to an object of
    // 100 nodes has 1001.
    if (object.size > opt_.maxTreeNodes) {
        FailObject(object, "the tree grows past " + std::to_string(opt_.maxTreeNodes) +
                               " nodes through shared objects");
    }
    object.state = 2;
    return object.value;
}

// Turns a slot into a value and adds its node count to the size of the owner. Nulls and primitives
// count as one node.
Value Decoder::ResolveSlot(const Slot& slot, std::size_t depth, std::uint64_t& size) {
    Value value;
    std::uint64_t added = 1;
    switch (slot.kind) {
        case Slot::Kind::Null:
            break;
        case Slot::Kind::Value:
            value = slot.value;
            break;
        case Slot::Kind::Reference: {
            const std::uint32_t index = objectById_.at(slot.id);  // checked by CheckReferences
            value = Resolve(index, depth + 1);
            // Read after Resolve, which is what sets the size.
            added = objects_[index].size;
            break;
        }
        case Slot::Kind::Object:
            value = Resolve(slot.object, depth + 1);
            added = objects_[slot.object].size;
            break;
    }
    // Stops at one past the limit, enough to fail the check in Resolve while nested sharing cannot
    // overflow the sum. With a limit of 1000, 900 + 300 becomes 1001.
    size = std::min<std::uint64_t>(size + added, static_cast<std::uint64_t>(opt_.maxTreeNodes) + 1);
    return value;
}

// Returns the first member of that name, or null. Slot i belongs to name i, as ReadClass filled
// them in that order.
const Slot* Decoder::FindMember(const RawObject& object, std::string_view name) const {
    for (std::size_t i = 0; i < object.meta->names.size(); ++i) {
        if (object.meta->names[i] == name) {
            return &object.slots[i];
        }
    }
    return nullptr;
}

// Picks the shape of a class record: a system dictionary, a system list, a boxed primitive, an
// enum, and otherwise a plain record with its members in stream order.
Value Decoder::BuildClass(RawObject& object, std::size_t depth, std::uint64_t& size) {
    const ClassMeta& meta = *object.meta;
    if (meta.system) {
        const std::string_view base = GenericBase(meta.name);
        if (base == "System.Collections.Generic.Dictionary`2") {
            return BuildMap(object, depth, size);
        }
        if (base == "System.Collections.Generic.List`1") {
            return BuildList(object, depth, size);
        }
        // A boxed primitive written as its own class.
        if (PrimitiveOfSystemName(meta.name) && meta.names.size() == 1 &&
            meta.names[0] == "m_value" && object.slots[0].kind == Slot::Kind::Value) {
            // The wrapper is dropped, so a boxed number reads the same as one stored directly.
            return object.slots[0].value;
        }
    }
    if (meta.names.size() == 1 && meta.names[0] == "value__" &&
        meta.types[0].type == BinaryType::Primitive && IsIntegral(meta.types[0].primitive)) {
        // The member was read with ReadPrimitive as an integral type, so IntegralOf has a result
        // to dereference.
        return Value(Enum{meta.type, *IntegralOf(object.slots[0].value), meta.types[0].primitive});
    }
    Record record;
    record.type = meta.type;
    record.valueType = object.inlined;
    record.members.reserve(meta.names.size());
    for (std::size_t i = 0; i < meta.names.size(); ++i) {
        record.members.push_back(
            MemberValue{meta.names[i], ResolveSlot(object.slots[i], depth, size)});
    }
    return Value(std::move(record));
}

// Rebuilds a list from its backing array. The array may have spare room: with _size 3 and four
// _items, the first three are kept.
Value Decoder::BuildList(RawObject& object, std::size_t depth, std::uint64_t& size) {
    const std::vector<TypeRef> args = GenericArguments(object.meta->name);
    if (args.size() != 1) {
        FailObject(object, "list type without one element type");
    }
    const Slot* sizeSlot = FindMember(object, "_size");
    const Slot* itemsSlot = FindMember(object, "_items");
    // A _size that is null, a reference or another number type also ends here, as its slot holds
    // no Int32.
    if (sizeSlot == nullptr || itemsSlot == nullptr ||
        sizeSlot->value.As<std::int32_t>() == nullptr) {
        FailObject(object, "list record without _items and an Int32 _size");
    }
    const std::int32_t count = *sizeSlot->value.As<std::int32_t>();
    std::uint64_t itemsSize = 0;
    const Value items = ResolveSlot(*itemsSlot, depth, itemsSize);
    const Array* array = items.As<Array>();
    // A missing array is accepted just for an empty list.
    if (array == nullptr && !(items.IsNull() && count == 0)) {
        FailObject(object, "list _items is not an array");
    }
    const std::size_t available = array ? array->items.size() : 0;
    if (count < 0 || static_cast<std::size_t>(count) > available) {
        FailObject(object, "list _size " + std::to_string(count) + " outside its array of " +
                               std::to_string(available));
    }
    // Adds the whole backing array, spare elements included, since all of it was resolved.
    size = std::min<std::uint64_t>(size + itemsSize,
                                   static_cast<std::uint64_t>(opt_.maxTreeNodes) + 1);
    List list;
    list.elementType = args[0];
    if (array != nullptr) {
        list.items.assign(array->items.begin(), array->items.begin() + count);
    }
    return Value(std::move(list));
}

// Rebuilds a map from the HashSize and KeyValuePairs members; other members of the record are not
// looked at.
Value Decoder::BuildMap(RawObject& object, std::size_t depth, std::uint64_t& size) {
    const std::vector<TypeRef> args = GenericArguments(object.meta->name);
    if (args.size() != 2) {
        FailObject(object, "map type without key and value types");
    }
    const Slot* hashSlot = FindMember(object, "HashSize");
    if (hashSlot == nullptr || hashSlot->value.As<std::int32_t>() == nullptr) {
        FailObject(object, "map record without an Int32 HashSize");
    }
    const std::int32_t hashSize = *hashSlot->value.As<std::int32_t>();
    if (hashSize < 0) {
        FailObject(object, "map HashSize " + std::to_string(hashSize));
    }
    Map map;
    map.keyType = args[0];
    map.valueType = args[1];
    const Slot* pairsSlot = FindMember(object, "KeyValuePairs");
    // An absent member is treated like a null one.
    const Value pairs = pairsSlot ? ResolveSlot(*pairsSlot, depth, size) : Value();
    const Array* array = pairs.As<Array>();
    if (!pairs.IsNull() && array == nullptr) {
        FailObject(object, "map KeyValuePairs is not an array");
    }
    // A positive HashSize needs an array, though its length is not compared. With HashSize 0 a
    // null or empty array is accepted and gives an empty map.
    if (hashSize > 0 && array == nullptr) {
        FailObject(object,
                   "map has HashSize " + std::to_string(hashSize) + " but no KeyValuePairs");
    }
    if (hashSize == 0 && array != nullptr && !array->items.empty()) {
        FailObject(object, "map has KeyValuePairs but HashSize 0");
    }
    if (array == nullptr) {
        return Value(std::move(map));
    }
    std::unordered_set<std::string> seen;
    map.pairs.reserve(array->items.size());
    for (std::size_t i = 0; i < array->items.size(); ++i) {
        const Record* pair = array->items[i].As<Record>();
        const Value* key = pair ? pair->Find("key") : nullptr;
        const Value* value = pair ? pair->Find("value") : nullptr;
        if (key == nullptr || value == nullptr) {
            FailObject(object, "map pair " + std::to_string(i) + " is not a key/value record");
        }
        if (key->IsNull()) {
            FailObject(object, "map key " + std::to_string(i) + " is null");
        }
        // Keys without a fingerprint, such as records, skip the duplicate test.
        if (auto print = MapKeyFingerprint(*key); print && !seen.insert(std::move(*print)).second) {
            FailObject(object, "map key " + std::to_string(i) + " is a duplicate");
        }
        map.pairs.push_back(Pair{*key, *value});
    }
    return Value(std::move(map));
}

}  // namespace

// Uses a fresh decoder for the call and lets FormatError reach the caller.
Value Decode(std::span<const std::uint8_t> bytes, const DecodeOptions& options) {
    return Decoder(bytes, options).Run();
}

// Reports a refused stream or exhausted memory as text in error and leaves value as it was
// constructed. Other exceptions still pass through.
DecodeResult TryDecode(std::span<const std::uint8_t> bytes, const DecodeOptions& options) {
    DecodeResult result;
    try {
        result.value = Decode(bytes, options);
    } catch (const FormatError& e) {
        result.error = e.what();
    } catch (const std::bad_alloc&) {
        result.error = "save stream: out of memory while decoding";
    }
    return result;
}

}  // namespace engine::nrbf
