#pragma once

// The value tree of one binary object stream (the platform's MS-NRBF format, our save file).
//
// A Value is an immutable node handle: copying it copies a pointer, nodes are never changed
// after they are built, so a whole tree can be handed to a worker thread as a snapshot.
// A default Value is null. Node kinds:
//   primitives   bool, Byte, SByte, Char, Int16/UInt16, Int32/UInt32, Int64/UInt64, Single,
//                Double, Decimal (its text), TimeSpan (ticks), DateTime (ticks + kind), string
//   Enum         enumeration value: its type and its underlying integer
//   Record       class or value-type record: type (name + library), members in stream order
//                (name -> Value), and whether it was stored in place as a value type
//   List         the class library's generic list: element type, items (only the live ones)
//   Map          the class library's generic dictionary: key type, value type, ordered pairs
//   Array        single-dimension, zero-based array: element type, items
// Type names are full names as the stream spells them ("_Client.Scripts.Saves.SaveData",
// "BoardService+CellSaveData", "System.Int32"); an empty library means the platform's core
// library. Builders (Builders.h) make records, lists and maps in a few lines.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine::nrbf {

struct TypeRef {
    std::string name;
    std::string library;  // empty: the platform's core library

    static TypeRef System(std::string name) { return TypeRef{std::move(name), {}}; }
    bool IsSystem() const { return library.empty(); }
    bool operator==(const TypeRef&) const = default;
};

// The system types the save uses most.
namespace types {
inline TypeRef Object() { return TypeRef::System("System.Object"); }
inline TypeRef String() { return TypeRef::System("System.String"); }
inline TypeRef Int32() { return TypeRef::System("System.Int32"); }
inline TypeRef Boolean() { return TypeRef::System("System.Boolean"); }
inline TypeRef DateTime() { return TypeRef::System("System.DateTime"); }
}  // namespace types

enum class DateTimeKind : std::uint8_t {
    Unspecified = 0,
    Utc = 1,
    Local = 2,
    LocalAmbiguousDst = 3
};

struct DateTime {
    std::int64_t ticks = 0;  // 100 ns units since 0001-01-01
    DateTimeKind kind = DateTimeKind::Unspecified;
    bool operator==(const DateTime&) const = default;
};

struct TimeSpan {
    std::int64_t ticks = 0;
    bool operator==(const TimeSpan&) const = default;
};

struct Decimal {
    std::string text;  // as the stream writes it, e.g. "12.50"
    bool operator==(const Decimal&) const = default;
};

struct Char {
    char16_t unit = 0;
    bool operator==(const Char&) const = default;
};

// Integer types an enumeration may rest on, as the format numbers them.
enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18
};

struct Enum {
    TypeRef type;
    std::int64_t value = 0;
    PrimitiveType underlying = PrimitiveType::Int32;
    bool operator==(const Enum&) const = default;
};

struct Record;
struct List;
struct Map;
struct Array;

enum class Kind : std::uint8_t {
    Null,
    Boolean,
    Byte,
    SByte,
    Char,
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Single,
    Double,
    Decimal,
    TimeSpan,
    DateTime,
    String,
    Enum,
    Record,
    List,
    Map,
    Array
};

const char* KindName(Kind kind);

class Value {
public:
    Value() = default;
    explicit Value(bool v);
    explicit Value(std::uint8_t v);
    explicit Value(std::int8_t v);
    explicit Value(Char v);
    explicit Value(std::int16_t v);
    explicit Value(std::uint16_t v);
    explicit Value(std::int32_t v);
    explicit Value(std::uint32_t v);
    explicit Value(std::int64_t v);
    explicit Value(std::uint64_t v);
    explicit Value(float v);
    explicit Value(double v);
    explicit Value(Decimal v);
    explicit Value(TimeSpan v);
    explicit Value(DateTime v);
    explicit Value(std::string v);
    explicit Value(const char* v);
    explicit Value(Enum v);
    explicit Value(Record v);
    explicit Value(List v);
    explicit Value(Map v);
    explicit Value(Array v);

    Kind kind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }

    // The payload when the value is of that kind, else null:
    // As<std::int32_t>(), As<std::string>(), As<Record>(), As<Map>() ...
    // Primitives live in the Value itself, so keep the Value while you use the pointer.
    template <class T>
    const T* As() const;

    // Shorthand for records: the first member of that name, or null.
    const Value* Member(std::string_view name) const;

    // Strings, enums, records, lists, maps and arrays are shared nodes; the writer uses this
    // to write a shared object once. Null for primitives.
    const void* Identity() const { return node_.get(); }

    // Deep comparison (floats compare by value, so NaN != NaN).
    friend bool operator==(const Value& a, const Value& b);

private:
    struct Node;
    union Scalar {
        Scalar() : i64(0) {}
        bool b;
        std::uint8_t u8;
        std::int8_t i8;
        Char c;
        std::int16_t i16;
        std::uint16_t u16;
        std::int32_t i32;
        std::uint32_t u32;
        std::int64_t i64;
        std::uint64_t u64;
        float f;
        double d;
        TimeSpan ts;
        DateTime dt;
    };
    template <class T>
    void Make(Kind kind, T&& payload);

    Kind kind_ = Kind::Null;
    Scalar scalar_;
    std::shared_ptr<const Node> node_;  // payloads that are not primitives
};

struct MemberValue {
    std::string name;
    Value value;
    bool operator==(const MemberValue&) const = default;
};

struct Record {
    TypeRef type;
    std::vector<MemberValue> members;
    // Stored in place (a struct in a member, element or pair of its own type) rather than by
    // reference. The reader sets it for records it found in place; a struct boxed in an object
    // member is stored by reference, so it reads back with false.
    bool valueType = false;

    const Value* Find(std::string_view name) const;
    bool operator==(const Record&) const = default;
};

struct List {
    TypeRef elementType;
    std::vector<Value> items;
    bool operator==(const List&) const = default;
};

struct Pair {
    Value key;
    Value value;
    bool operator==(const Pair&) const = default;
};

struct Map {
    TypeRef keyType;
    TypeRef valueType;
    std::vector<Pair> pairs;

    const Value* Find(const Value& key) const;
    bool operator==(const Map&) const = default;
};

struct Array {
    TypeRef elementType;
    std::vector<Value> items;
    bool operator==(const Array&) const = default;
};

struct Value::Node {
    std::variant<std::string, Decimal, Enum, Record, List, Map, Array> data;
};

template <class T>
const T* Value::As() const {
    if constexpr (std::is_same_v<T, bool>) {
        return kind_ == Kind::Boolean ? &scalar_.b : nullptr;
    } else if constexpr (std::is_same_v<T, std::uint8_t>) {
        return kind_ == Kind::Byte ? &scalar_.u8 : nullptr;
    } else if constexpr (std::is_same_v<T, std::int8_t>) {
        return kind_ == Kind::SByte ? &scalar_.i8 : nullptr;
    } else if constexpr (std::is_same_v<T, Char>) {
        return kind_ == Kind::Char ? &scalar_.c : nullptr;
    } else if constexpr (std::is_same_v<T, std::int16_t>) {
        return kind_ == Kind::Int16 ? &scalar_.i16 : nullptr;
    } else if constexpr (std::is_same_v<T, std::uint16_t>) {
        return kind_ == Kind::UInt16 ? &scalar_.u16 : nullptr;
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return kind_ == Kind::Int32 ? &scalar_.i32 : nullptr;
    } else if constexpr (std::is_same_v<T, std::uint32_t>) {
        return kind_ == Kind::UInt32 ? &scalar_.u32 : nullptr;
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return kind_ == Kind::Int64 ? &scalar_.i64 : nullptr;
    } else if constexpr (std::is_same_v<T, std::uint64_t>) {
        return kind_ == Kind::UInt64 ? &scalar_.u64 : nullptr;
    } else if constexpr (std::is_same_v<T, float>) {
        return kind_ == Kind::Single ? &scalar_.f : nullptr;
    } else if constexpr (std::is_same_v<T, double>) {
        return kind_ == Kind::Double ? &scalar_.d : nullptr;
    } else if constexpr (std::is_same_v<T, TimeSpan>) {
        return kind_ == Kind::TimeSpan ? &scalar_.ts : nullptr;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return kind_ == Kind::DateTime ? &scalar_.dt : nullptr;
    } else {
        return node_ ? std::get_if<T>(&node_->data) : nullptr;
    }
}

}  // namespace engine::nrbf
