/*
 * Converts a decoded value tree to JSON and back through two recursions that mirror each other.
 * ToJson switches on a node's kind, builds one JSON object for it and calls itself for the nested
 * values. FromJson hands the tree to Reader::Read, which picks a branch by the "kind" string,
 * checks the fields it needs and rebuilds the node. The reading side carries a path down the
 * recursion, so the exception for a bad node can say where it sits. The two sides share kind
 * names, field names and the date kind table, so a change to one needs the same change to the
 * other.
 */
#include "tools/save/SaveJson.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace hexpulse::tools {

using namespace engine::nrbf;
using Json = nlohmann::ordered_json;

namespace {

// Indexed by the numeric value of DateTimeKind in both directions: ToJson looks a name up by
// number and Read turns the position of the matching name back into the enum. Reordering the
// entries would change the meaning of files already dumped.
constexpr const char* kDateKinds[] = {"Unspecified", "Utc", "Local", "LocalAmbiguousDst"};

// Leaves "library" out when it is empty; Reader::Type gives a missing one back as an empty string,
// so the type survives the round trip.
Json TypeJson(const TypeRef& type) {
    Json out{{"name", type.name}};
    if (!type.library.empty()) {
        out["library"] = type.library;
    }
    return out;
}

// JSON numbers cannot express NaN or the infinities, so these become strings that Reader::Float
// recognises.
template <class F>
Json FloatJson(F f) {
    if (std::isnan(f)) {
        return "NaN";
    }
    if (std::isinf(f)) {
        return f > 0 ? "Infinity" : "-Infinity";
    }
    // Widening a float to double is exact, so the cast back to float in Read restores the same
    // value: 0.1f is written as 0.10000000149011612 and reads back as 0.1f.
    return static_cast<double>(f);
}

// Encodes one UTF-16 unit as one to three UTF-8 bytes, the form the Char branch of Read decodes.
std::string Utf8Of(char16_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // Two bytes hold 5 + 6 bits. For é, 0xE9: 0xE9 >> 6 is 3, giving 0xC3, and the low six
        // bits 0x29 give 0xA9.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // Three bytes hold 4 + 6 + 6 bits, enough for all 16 bits of the unit: 0x20AC becomes E2
        // 82 AC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Holds no state of its own; the position in the tree travels in the `path` and `depth` arguments.
// The helpers either return a checked value or throw, so Read can use their results without
// testing them.
class Reader {
public:
    Value Read(const Json& json, const std::string& path, int depth);

private:
    // Being noreturn lets Float and Read end in a call to it without a return value. The root's
    // path is empty and children append to it, so a message reads like "JSON .members[2].value:
    // missing "kind"".
    [[noreturn]] static void Fail(const std::string& path, const std::string& what) {
        throw std::runtime_error("JSON " + (path.empty() ? std::string("root") : path) + ": " +
                                 what);
    }
    // Checks for an object first, so a number or array where a node belongs is reported with its
    // path too. The returned reference points into `json` and lives no longer than that tree.
    static const Json& Field(const Json& json, const char* name, const std::string& path) {
        if (!json.is_object() || !json.contains(name)) {
            Fail(path, std::string("missing \"") + name + "\"");
        }
        return json.at(name);
    }
    static std::string Text(const Json& json, const char* name, const std::string& path) {
        const Json& field = Field(json, name, path);
        if (!field.is_string()) {
            Fail(path, std::string("\"") + name + "\" must be a string");
        }
        return field.get<std::string>();
    }
    static TypeRef Type(const Json& json, const std::string& path) {
        TypeRef type{Text(json, "name", path), {}};
        if (json.contains("library")) {
            type.library = Text(json, "library", path);
        }
        return type;
    }
    // Reads "value" as T and refuses what T cannot hold instead of letting the cast wrap. A number
    // with a fraction or exponent, even 5.0, is a float to the JSON library and is refused.
    template <class T>
    static T Integer(const Json& json, const std::string& path) {
        const Json& v = Field(json, "value", path);
        if (!v.is_number_integer()) {
            Fail(path, "\"value\" must be an integer");
        }
        // The parser stores non-negative integers as unsigned, so UInt64 values above the signed
        // 64-bit maximum arrive here intact. For a Byte, 300 exceeds 255 and fails.
        if (v.is_number_unsigned()) {
            const auto u = v.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                Fail(path, "value out of range");
            }
            return static_cast<T>(u);
        }
        // Negative numbers come this way, as do integers that code stored as signed.
        const auto s = v.get<std::int64_t>();
        if constexpr (std::is_signed_v<T>) {
            if (s < std::numeric_limits<T>::min() || s > std::numeric_limits<T>::max()) {
                Fail(path, "value out of range");
            }
        } else if (s < 0 || static_cast<std::uint64_t>(s) > std::numeric_limits<T>::max()) {
            Fail(path, "value out of range");
        }
        return static_cast<T>(s);
    }
    static double Float(const Json& json, const std::string& path) {
        const Json& v = Field(json, "value", path);
        // Integers are accepted as well, so a hand-written 5 reads as 5.0.
        if (v.is_number()) {
            return v.get<double>();
        }
        if (v == "NaN") {
            return std::numeric_limits<double>::quiet_NaN();
        }
        if (v == "Infinity") {
            return std::numeric_limits<double>::infinity();
        }
        if (v == "-Infinity") {
            return -std::numeric_limits<double>::infinity();
        }
        Fail(path, "\"value\" must be a number");
    }
    std::vector<Value> Items(const Json& json, const std::string& path, int depth) {
        const Json& items = Field(json, "items", path);
        if (!items.is_array()) {
            Fail(path, "\"items\" must be an array");
        }
        std::vector<Value> out;
        for (std::size_t i = 0; i < items.size(); ++i) {
            // The index goes into the path and the depth grows by one per level, so the limit in
            // Read counts nesting, not the number of items.
            out.push_back(Read(items[i], path + ".items[" + std::to_string(i) + "]", depth + 1));
        }
        return out;
    }
};

// Rebuilds one node and, through itself and Items, everything below it. The first problem throws,
// so a partly read tree is never returned.
Value Reader::Read(const Json& json, const std::string& path, int depth) {
    // Bounds the recursion so that a deeply nested file gives an error and does not exhaust the
    // stack. The root is depth 0, so depth 256 is the last one accepted.
    if (depth > 256) {
        Fail(path, "nested too deep");
    }
    if (json.is_null()) {
        return Value();
    }
    // Must follow the null test: null is the one node without a "kind". A bare 5 or "text" fails
    // here.
    const std::string kind = Text(json, "kind", path);
    if (kind == "Boolean") {
        const Json& v = Field(json, "value", path);
        if (!v.is_boolean()) {
            Fail(path, "\"value\" must be true or false");
        }
        return Value(v.get<bool>());
    }
    // The template argument sets the accepted range, so each kind name must be paired with its
    // exact width and sign.
    if (kind == "Byte") return Value(Integer<std::uint8_t>(json, path));
    if (kind == "SByte") return Value(Integer<std::int8_t>(json, path));
    if (kind == "Int16") return Value(Integer<std::int16_t>(json, path));
    if (kind == "UInt16") return Value(Integer<std::uint16_t>(json, path));
    if (kind == "Int32") return Value(Integer<std::int32_t>(json, path));
    if (kind == "UInt32") return Value(Integer<std::uint32_t>(json, path));
    if (kind == "Int64") return Value(Integer<std::int64_t>(json, path));
    if (kind == "UInt64") return Value(Integer<std::uint64_t>(json, path));
    if (kind == "Single") return Value(static_cast<float>(Float(json, path)));
    if (kind == "Double") return Value(Float(json, path));
    if (kind == "String") return Value(Text(json, "value", path));
    if (kind == "Decimal") return Value(Decimal{Text(json, "value", path)});
    if (kind == "Char") {
        const std::string text = Text(json, "value", path);
        // Viewed as unsigned because plain char may be signed, and bytes from 0x80 up would then
        // be negative and pass the ASCII test below.
        const auto* s = reinterpret_cast<const unsigned char*>(text.data());
        char16_t c = 0;
        // The byte count and the lead byte's high bits must agree. An empty string, several
        // characters, or a character that needs four UTF-8 bytes fails, because a Char holds a
        // single 16-bit unit.
        if (text.size() == 1 && s[0] < 0x80) {
            c = s[0];
        } else if (text.size() == 2 && (s[0] & 0xE0) == 0xC0) {
            // Undoes Utf8Of: for C3 A9, 0x03 << 6 is 0xC0, and adding 0x29 gives 0xE9.
            c = static_cast<char16_t>(((s[0] & 0x1F) << 6) | (s[1] & 0x3F));
        } else if (text.size() == 3 && (s[0] & 0xF0) == 0xE0) {
            c = static_cast<char16_t>(((s[0] & 0x0F) << 12) | ((s[1] & 0x3F) << 6) | (s[2] & 0x3F));
        } else {
            Fail(path, "\"value\" must be one character of the basic plane");
        }
        return Value(Char{c});
    }
    // Both kinds store their count under "ticks" rather than "value"; only DateTime goes on to
    // need "dateKind".
    if (kind == "TimeSpan" || kind == "DateTime") {
        const Json& ticks = Field(json, "ticks", path);
        if (!ticks.is_number_integer()) {
            Fail(path, "\"ticks\" must be an integer");
        }
        if (kind == "TimeSpan") {
            return Value(TimeSpan{ticks.get<std::int64_t>()});
        }
        const std::string dateKind = Text(json, "dateKind", path);
        // The bound must equal the number of entries in kDateKinds, and the index found is the
        // enum value: "Utc" is 1.
        for (int k = 0; k < 4; ++k) {
            if (dateKind == kDateKinds[k]) {
                return Value(DateTime{ticks.get<std::int64_t>(), static_cast<DateTimeKind>(k)});
            }
        }
        Fail(path, "unknown dateKind \"" + dateKind + "\"");
    }
    if (kind == "Enum") {
        Enum e;
        // Here "type" is a plain string with "library" beside it, unlike "elementType", which is
        // an object of its own read by Type.
        e.type.name = Text(json, "type", path);
        if (json.contains("library")) {
            e.type.library = Text(json, "library", path);
        }
        e.value = Integer<std::int64_t>(json, path);
        // Optional when reading: a node without "underlying" is taken as Int32.
        const std::string underlying =
            json.contains("underlying") ? Text(json, "underlying", path) : "Int32";
        // The reverse of kNames in ToJson; the two tables must list the same types under the same
        // names.
        static const std::pair<const char*, PrimitiveType> kUnderlying[] = {
            {"Byte", PrimitiveType::Byte},   {"SByte", PrimitiveType::SByte},
            {"Int16", PrimitiveType::Int16}, {"UInt16", PrimitiveType::UInt16},
            {"Int32", PrimitiveType::Int32}, {"UInt32", PrimitiveType::UInt32},
            {"Int64", PrimitiveType::Int64}, {"UInt64", PrimitiveType::UInt64}};
        bool found = false;
        for (const auto& [name, type] : kUnderlying) {
            if (underlying == name) {
                e.underlying = type;
                found = true;
            }
        }
        if (!found) {
            Fail(path, "unknown underlying type \"" + underlying + "\"");
        }
        return Value(std::move(e));
    }
    if (kind == "Record") {
        Record record;
        record.type.name = Text(json, "type", path);
        if (json.contains("library")) {
            record.type.library = Text(json, "library", path);
        }
        // A missing "valueType" counts as false, though ToJson writes it for every record.
        record.valueType = json.value("valueType", false);
        const Json& members = Field(json, "members", path);
        if (!members.is_array()) {
            Fail(path, "\"members\" must be an array");
        }
        // Members are an array, not an object keyed by name, and are appended in file order, so
        // order and repeated names are kept.
        for (std::size_t i = 0; i < members.size(); ++i) {
            const std::string at = path + ".members[" + std::to_string(i) + "]";
            record.members.push_back(
                MemberValue{Text(members[i], "name", at),
                            Read(Field(members[i], "value", at), at + ".value", depth + 1)});
        }
        return Value(std::move(record));
    }
    // List and Array have the same fields and differ only in the type built. Braces evaluate left
    // to right, so a bad "elementType" is reported before any item is read.
    if (kind == "List") {
        return Value(List{Type(Field(json, "elementType", path), path + ".elementType"),
                          Items(json, path, depth)});
    }
    if (kind == "Array") {
        return Value(Array{Type(Field(json, "elementType", path), path + ".elementType"),
                           Items(json, path, depth)});
    }
    // Keys can be values of any kind, which JSON object keys cannot express, hence the array of
    // pairs. Pairs are appended as they come, with no sorting or merging of equal keys.
    if (kind == "Map") {
        Map map;
        map.keyType = Type(Field(json, "keyType", path), path + ".keyType");
        map.valueType = Type(Field(json, "valueType", path), path + ".valueType");
        const Json& pairs = Field(json, "pairs", path);
        if (!pairs.is_array()) {
            Fail(path, "\"pairs\" must be an array");
        }
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            const std::string at = path + ".pairs[" + std::to_string(i) + "]";
            map.pairs.push_back(Pair{Read(Field(pairs[i], "key", at), at + ".key", depth + 1),
                                     Read(Field(pairs[i], "value", at), at + ".value", depth + 1)});
        }
        return Value(std::move(map));
    }
    Fail(path, "unknown kind \"" + kind + "\"");
}

}  // namespace

// The ordered JSON type keeps insertion order, so "kind" comes first in each object and the output
// has a stable layout.
Json ToJson(const Value& value) {
    const Kind kind = value.kind();
    Json out;
    switch (kind) {
        case Kind::Null:
            return nullptr;
        case Kind::Boolean:
            // Nested braces become an object, not an array, because each inner pair starts with a
            // string. The result of As is dereferenced unchecked, so the type asked for must be
            // the one that belongs to the case.
            return Json{{"kind", "Boolean"}, {"value", *value.As<bool>()}};
        case Kind::Byte:
            return Json{{"kind", "Byte"}, {"value", *value.As<std::uint8_t>()}};
        case Kind::SByte:
            return Json{{"kind", "SByte"}, {"value", *value.As<std::int8_t>()}};
        case Kind::Int16:
            return Json{{"kind", "Int16"}, {"value", *value.As<std::int16_t>()}};
        case Kind::UInt16:
            return Json{{"kind", "UInt16"}, {"value", *value.As<std::uint16_t>()}};
        case Kind::Int32:
            return Json{{"kind", "Int32"}, {"value", *value.As<std::int32_t>()}};
        case Kind::UInt32:
            return Json{{"kind", "UInt32"}, {"value", *value.As<std::uint32_t>()}};
        case Kind::Int64:
            return Json{{"kind", "Int64"}, {"value", *value.As<std::int64_t>()}};
        case Kind::UInt64:
            return Json{{"kind", "UInt64"}, {"value", *value.As<std::uint64_t>()}};
        case Kind::Single:
            return Json{{"kind", "Single"}, {"value", FloatJson(*value.As<float>())}};
        case Kind::Double:
            return Json{{"kind", "Double"}, {"value", FloatJson(*value.As<double>())}};
        case Kind::Char:
            return Json{{"kind", "Char"}, {"value", Utf8Of(value.As<Char>()->unit)}};
        case Kind::Decimal:
            return Json{{"kind", "Decimal"}, {"value", value.As<Decimal>()->text}};
        case Kind::String:
            return Json{{"kind", "String"}, {"value", *value.As<std::string>()}};
        case Kind::TimeSpan:
            return Json{{"kind", "TimeSpan"}, {"ticks", value.As<TimeSpan>()->ticks}};
        case Kind::DateTime: {
            const DateTime& dt = *value.As<DateTime>();
            // The mask keeps the index within the table's four entries, 0 to 3.
            return Json{{"kind", "DateTime"},
                        {"ticks", dt.ticks},
                        {"dateKind", kDateKinds[static_cast<int>(dt.kind) & 3]}};
        }
        case Kind::Enum: {
            const Enum& e = *value.As<Enum>();
            out = Json{{"kind", "Enum"}, {"type", e.type.name}};
            if (!e.type.library.empty()) {
                out["library"] = e.type.library;
            }
            // Names the underlying type for Read, which would otherwise fall back to Int32.
            static const std::pair<PrimitiveType, const char*> kNames[] = {
                {PrimitiveType::Byte, "Byte"},   {PrimitiveType::SByte, "SByte"},
                {PrimitiveType::Int16, "Int16"}, {PrimitiveType::UInt16, "UInt16"},
                {PrimitiveType::Int32, "Int32"}, {PrimitiveType::UInt32, "UInt32"},
                {PrimitiveType::Int64, "Int64"}, {PrimitiveType::UInt64, "UInt64"}};
            for (const auto& [type, name] : kNames) {
                if (type == e.underlying) {
                    out["underlying"] = name;
                }
            }
            out["value"] = e.value;
            return out;
        }
        case Kind::Record: {
            const Record& r = *value.As<Record>();
            out = Json{{"kind", "Record"}, {"type", r.type.name}};
            if (!r.type.library.empty()) {
                out["library"] = r.type.library;
            }
            out["valueType"] = r.valueType;
            Json members = Json::array();
            for (const MemberValue& m : r.members) {
                members.push_back(Json{{"name", m.name}, {"value", ToJson(m.value)}});
            }
            out["members"] = std::move(members);
            return out;
        }
        case Kind::List:
        // The two share one branch, but As must still be asked for the type that matches the kind,
        // so each access below picks by `list`.
        case Kind::Array: {
            const bool list = kind == Kind::List;
            const TypeRef& element =
                list ? value.As<List>()->elementType : value.As<Array>()->elementType;
            const std::vector<Value>& items =
                list ? value.As<List>()->items : value.As<Array>()->items;
            Json array = Json::array();
            for (const Value& item : items) {
                array.push_back(ToJson(item));
            }
            return Json{{"kind", list ? "List" : "Array"},
                        {"elementType", TypeJson(element)},
                        {"items", std::move(array)}};
        }
        case Kind::Map: {
            const Map& m = *value.As<Map>();
            Json pairs = Json::array();
            for (const Pair& p : m.pairs) {
                // Key and value each go through ToJson, so a key may itself be a record or another
                // nested node.
                pairs.push_back(Json{{"key", ToJson(p.key)}, {"value", ToJson(p.value)}});
            }
            return Json{{"kind", "Map"},
                        {"keyType", TypeJson(m.keyType)},
                        {"valueType", TypeJson(m.valueType)},
                        {"pairs", std::move(pairs)}};
        }
    }
    // Each case above returns, so only a kind without a case gets here, and it is written as null.
    return nullptr;
}

// The root starts with an empty path, which Fail prints as "root", and at depth 0.
Value FromJson(const Json& json) { return Reader().Read(json, "", 0); }

}  // namespace hexpulse::tools
