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
    std::string library; // empty: the platform's core library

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
} // namespace types

enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2, LocalAmbiguousDst = 3 };

struct DateTime {
    std::int64_t ticks = 0; // 100 ns units since 0001-01-01
    DateTimeKind kind = DateTimeKind::Unspecified;
    bool operator==(const DateTime&) const = default;
};

struct TimeSpan {
    std::int64_t ticks = 0;
    bool operator==(const TimeSpan&) const = default;
};

struct Decimal {
    std::string text; // as the stream writes it, e.g. "12.50"
    bool operator==(const Decimal&) const = default;
};

struct Char {
    char16_t unit = 0;
    bool operator==(const Char&) const = default;
};

// Integer types an enumeration may rest on, as the format numbers them.
enum class PrimitiveType : std::uint8_t {
    Boolean = 1, Byte = 2, Char = 3, Decimal = 5, Double = 6, Int16 = 7, Int32 = 8, Int64 = 9,
    SByte = 10, Single = 11, TimeSpan = 12, DateTime = 13, UInt16 = 14, UInt32 = 15, UInt64 = 16,
    Null = 17, String = 18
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
    Null, Boolean, Byte, SByte, Char, Int16, UInt16, Int32, UInt32, Int64, UInt64, Single, Double,
    Decimal, TimeSpan, DateTime, String, Enum, Record, List, Map, Array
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

    Kind kind() const;
    bool IsNull() const { return node_ == nullptr; }

    // The payload when the node is of that kind, else null:
    // As<std::int32_t>(), As<std::string>(), As<Record>(), As<Map>() ...
    template <class T> const T* As() const;

    // Shorthand for records: the first member of that name, or null.
    const Value* Member(std::string_view name) const;

    // Nodes are shared by copies; the writer uses this to write a shared object once.
    const void* Identity() const { return node_.get(); }

    // Deep comparison (doubles compare by value, so NaN != NaN).
    friend bool operator==(const Value& a, const Value& b);

private:
    struct Node;
    template <class T> void Make(T&& payload);
    std::shared_ptr<const Node> node_;
};

struct MemberValue {
    std::string name;
    Value value;
    bool operator==(const MemberValue&) const = default;
};

struct Record {
    TypeRef type;
    std::vector<MemberValue> members;
    bool valueType = false; // stored in place (a struct in a typed slot) rather than by reference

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
    std::variant<std::monostate, bool, std::uint8_t, std::int8_t, Char, std::int16_t, std::uint16_t,
                 std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float, double, Decimal,
                 TimeSpan, DateTime, std::string, Enum, Record, List, Map, Array>
        data;
};

template <class T> const T* Value::As() const {
    return node_ ? std::get_if<T>(&node_->data) : nullptr;
}

} // namespace engine::nrbf
