/*
 * Splits and builds the textual type names of the platform's reflection format. GenericArguments
 * parses a bracketed argument list into TypeRefs, and QualifiedName turns a TypeRef back into
 * "name, assembly". Both share one convention: an empty library stands for the core library. A
 * separate table maps primitive types to their System names and is searched linearly in both
 * directions.
 */
#include "engine/serialization/TypeName.h"

#include <array>
#include <utility>

#include "engine/serialization/FormatError.h"

namespace engine::nrbf {
namespace {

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

}  // namespace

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

// Cuts at the first bracket, so an array suffix goes too: "System.Int32[]" gives "System.Int32".
// The result views the caller's text and must not outlive it.
std::string_view GenericBase(std::string_view name) {
    const std::size_t bracket = name.find('[');
    return bracket == std::string_view::npos ? name : name.substr(0, bracket);
}

// For "D[[A, x],[B[[C, y]], z]]" the result is A from x, then "B[[C, y]]" from z; nested arguments
// stay as text inside the name. A name with no bracket gives an empty list, while "A[]" throws
// because the list must open with a second bracket.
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
                // Only the first comma at depth 1 parts name from assembly. Deeper commas belong
                // to nested arguments, and later ones to the assembly's version details.
                --depth;
            } else if (c == ',' && depth == 1 && comma == std::string_view::npos) {
                comma = pos;
            }
            ++pos;
        }
        if (depth != 0) {
            throw fail();
        }
        // pos is already one past the argument's closing bracket, hence the minus one.
        const std::string_view inner = name.substr(start, pos - 1 - start);
        TypeRef arg;
        if (comma == std::string_view::npos) {
            arg.name = std::string(Trim(inner));
        } else {
            arg.name = std::string(Trim(inner.substr(0, comma - start)));
            const std::string_view assembly = Trim(inner.substr(comma - start + 1));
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
            ++pos;
            continue;
        }
        // Parsing ends at the bracket closing the list, so text after it, such as an array suffix,
        // is ignored.
        if (name[pos] == ']') {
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
    // A type missing from the table yields an empty view, not an exception.
    return {};
}

}  // namespace engine::nrbf
