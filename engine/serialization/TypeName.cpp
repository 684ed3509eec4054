/*
 * Takes apart and compares type names written as a class name, an optional bracketed list of
 * generic arguments and an optional array rank. Two parsers carry the work: GenericArguments reads
 * the argument list strictly and throws FormatError, while Split wraps it and reports a malformed
 * list through a flag, so comparing or printing a name never fails on bad text. An empty library
 * in a TypeRef stands for the core library, both when names are read and when QualifiedName writes
 * them. Nothing here keeps state between calls.
 */
#include "engine/serialization/TypeName.h"

#include <array>
#include <utility>

#include "engine/serialization/FormatError.h"

namespace engine::nrbf {
namespace {

// The prefix must end the text or be followed by a comma, so "mscorlib, Version=1" matches
// "mscorlib" but "mscorlibExtra" does not.
bool StartsWithLibrary(std::string_view assembly, std::string_view library) {
    if (assembly.substr(0, library.size()) != library) {
        return false;
    }
    return assembly.size() == library.size() || assembly[library.size()] == ',';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

// Searched in both directions, by name and by type, so each type and each name may appear only
// once.
constexpr std::array<std::pair<PrimitiveType, std::string_view>, 15> kPrimitiveNames{{
    {PrimitiveType::Boolean, "System.Boolean"},
    {PrimitiveType::Byte, "System.Byte"},
    {PrimitiveType::Char, "System.Char"},
    {PrimitiveType::Decimal, "System.Decimal"},
    {PrimitiveType::Double, "System.Double"},
    {PrimitiveType::Int16, "System.Int16"},
    {PrimitiveType::Int32, "System.Int32"},
    {PrimitiveType::Int64, "System.Int64"},
    {PrimitiveType::SByte, "System.SByte"},
    {PrimitiveType::Single, "System.Single"},
    {PrimitiveType::TimeSpan, "System.TimeSpan"},
    {PrimitiveType::DateTime, "System.DateTime"},
    {PrimitiveType::UInt16, "System.UInt16"},
    {PrimitiveType::UInt32, "System.UInt32"},
    {PrimitiveType::UInt64, "System.UInt64"},
}};

// A type name cut at its first bracket: the class, then generic arguments if the bracket opens
// an argument list, then what follows (an array rank).
struct NameParts {
    // A view into the name given to Split, as is the suffix; both are valid only while that text
    // lives. The arguments own their strings.
    std::string_view head;
    std::vector<TypeRef> args;
    std::string_view suffix;
    bool ok = true;
};

NameParts Split(std::string_view name) {
    NameParts parts;
    const std::size_t open = name.find('[');
    parts.head = name.substr(0, open);
    if (open == std::string_view::npos) {
        return parts;
    }
    // A second bracket right after the first marks an argument list; anything else, such as "[]"
    // or "[,]", is an array rank and stays whole in the suffix.
    if (open + 1 >= name.size() || name[open + 1] != '[') {
        parts.suffix = name.substr(open);
        return parts;
    }
    int depth = 0;
    std::size_t close = open;
    for (; close < name.size(); ++close) {
        if (name[close] == '[') {
            ++depth;
        } else if (name[close] == ']' && --depth == 0) {
            break;
        }
    }
    // The list never closed. The head is already set, so SimpleName still gets its answer from
    // such a name.
    if (close == name.size()) {
        parts.ok = false;
        return parts;
    }
    try {
        parts.args = GenericArguments(name.substr(0, close + 1));
    } catch (const FormatError&) {
        parts.ok = false;
    }
    parts.suffix = name.substr(close + 1);
    return parts;
}

}  // namespace

std::string_view SimpleName(std::string_view name) {
    // Cutting at the bracket first keeps dots inside generic arguments out of the search:
    // "A.B+C`1[[X.Y]]" gives "C`1".
    const std::string_view head = Split(name).head;
    const std::size_t last = head.find_last_of(".+");
    return last == std::string_view::npos ? head : head.substr(last + 1);
}

bool SameClassName(std::string_view a, std::string_view b) {
    const NameParts pa = Split(a);
    const NameParts pb = Split(b);
    // A name that cannot be split equals only its exact text.
    if (!pa.ok || !pb.ok) {
        return a == b;
    }
    // Namespaces, outer classes and libraries do not count, here or in the arguments compared
    // below; the array rank does.
    if (SimpleName(pa.head) != SimpleName(pb.head) || pa.suffix != pb.suffix ||
        pa.args.size() != pb.args.size()) {
        return false;
    }
    for (std::size_t i = 0; i < pa.args.size(); ++i) {
        if (!SameClassName(pa.args[i].name, pb.args[i].name)) {
            return false;
        }
    }
    return true;
}

std::string ReadableName(std::string_view name) {
    const NameParts parts = Split(name);
    if (!parts.ok) {
        return std::string(name);
    }
    // With arguments, the arity mark is cut off too: "N.List`1[[System.Int32, mscorlib]][]"
    // becomes "N.List<System.Int32>[]". A head without a backtick is kept whole, since find then
    // gives npos.
    std::string out(
        parts.head.substr(0, parts.args.empty() ? parts.head.size() : parts.head.find('`')));
    if (!parts.args.empty()) {
        out += '<';
        for (std::size_t i = 0; i < parts.args.size(); ++i) {
            out += i == 0 ? "" : ", ";
            out += ReadableName(parts.args[i].name);
        }
        out += '>';
    }
    out += parts.suffix;
    return out;
}

std::string ReadableTypeOf(const Value& value) {
    if (const Enum* e = value.As<Enum>()) {
        return ReadableName(e->type.name);
    }
    if (const Record* record = value.As<Record>()) {
        return ReadableName(record->type.name);
    }
    if (const List* list = value.As<List>()) {
        return "System.Collections.Generic.List<" + ReadableName(list->elementType.name) + ">";
    }
    if (const Map* map = value.As<Map>()) {
        return "System.Collections.Generic.Dictionary<" + ReadableName(map->keyType.name) + ", " +
               ReadableName(map->valueType.name) + ">";
    }
    if (const Array* array = value.As<Array>()) {
        return ReadableName(array->elementType.name) + "[]";
    }
    if (value.IsNull()) {
        return "null";
    }
    return std::string("System.") + KindName(value.kind());
}

bool IsCoreLibrary(std::string_view assembly) {
    assembly = Trim(assembly);
    return StartsWithLibrary(assembly, "mscorlib") ||
           StartsWithLibrary(assembly, "System.Private.CoreLib");
}

std::string QualifiedName(const TypeRef& type) {
    std::string out = type.name;
    out += ", ";
    out += type.library.empty() ? kCoreLibrary : std::string_view(type.library);
    return out;
}

std::string_view GenericBase(std::string_view name) {
    const std::size_t bracket = name.find('[');
    return bracket == std::string_view::npos ? name : name.substr(0, bracket);
}

// A name without a bracket has no arguments, but a plain array such as "System.Int32[]" throws,
// because its bracket does not open a list. Split tests for that before calling.
std::vector<TypeRef> GenericArguments(std::string_view name) {
    std::vector<TypeRef> args;
    std::size_t pos = name.find('[');
    if (pos == std::string_view::npos) {
        return args;
    }
    auto fail = [&] {
        return FormatError("malformed generic type name \"" + std::string(name) + "\"");
    };
    ++pos;  // past the list's '['
    while (true) {
        if (pos >= name.size() || name[pos] != '[') {
            throw fail();
        }
        const std::size_t start = ++pos;
        int depth = 1;
        std::size_t comma = std::string_view::npos;
        while (pos < name.size() && depth > 0) {
            const char c = name[pos];
            if (c == '[') {
                ++depth;
            } else if (c == ']') {
                --depth;
            } else if (c == ',' && depth == 1 && comma == std::string_view::npos) {
                comma = pos;
            }
            ++pos;
        }
        if (depth != 0) {
            throw fail();
        }
        // pos is now one past the closing bracket. In "L[[A, lib]]" start is 3, comma 4 and pos
        // 10, so inner is the 6 characters "A, lib", split into "A" and "lib".
        const std::string_view inner = name.substr(start, pos - 1 - start);
        TypeRef arg;
        if (comma == std::string_view::npos) {
            arg.name = std::string(Trim(inner));
        } else {
            arg.name = std::string(Trim(inner.substr(0, comma - start)));
            const std::string_view assembly = Trim(inner.substr(comma - start + 1));
            // Core types keep an empty library, whatever version text followed the assembly name.
            if (!IsCoreLibrary(assembly)) {
                arg.library = std::string(assembly);
            }
        }
        if (arg.name.empty()) {
            throw fail();
        }
        args.push_back(std::move(arg));
        if (pos >= name.size()) {
            throw fail();
        }
        if (name[pos] == ',') {
            // The next argument's bracket must follow the comma directly; a space there is
            // refused.
            ++pos;
            continue;
        }
        if (name[pos] == ']') {
            // Text after the list is not looked at; Split takes it as the suffix.
            return args;
        }
        throw fail();
    }
}

std::optional<PrimitiveType> PrimitiveOfSystemName(std::string_view name) {
    for (const auto& [type, text] : kPrimitiveNames) {
        if (text == name) {
            return type;
        }
    }
    return std::nullopt;
}

std::string_view SystemNameOf(PrimitiveType type) {
    for (const auto& [t, text] : kPrimitiveNames) {
        if (t == type) {
            return text;
        }
    }
    // A type missing from the table gives an empty view, not an error.
    return {};
}

}  // namespace engine::nrbf
