/*
 * Turns parsed JSON into typed C++ values, choosing the conversion at compile time from the
 * destination's type. Field looks up a key and passes its value to Read, which recurses for list
 * items and, for nested structs, builds a child reader and calls the struct's own Read. A path
 * travels down with the recursion, so Fail can throw an error naming the exact spot. Asset
 * pointers go through detail::ReadAssetValue, which may load another file.
 */
#pragma once
// Reads the fields of a settings asset from its JSON object.
//   void Read(engine::AssetReader& r) { r.Field("TargetFrameRate", TargetFrameRate); }
// Supported field types: bool, integers, float, double, std::string, enums (as numbers, or as names
// when a `bool FromString(std::string_view, E&)` is found for the enum), std::vector of any of
// these, glm vectors and colours ([x, y, ...] or {"x":..}), nested structs with a
// Read(AssetReader&) member, and std::shared_ptr<Asset> for an asset written inline (with "$type")
// or referenced by path ({"$ref": "Configs/Other"}).
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/resources/Asset.h"

namespace engine {

class AssetFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AssetReader;

namespace detail {
template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// Declared here without the registry's header, because AssetTypes.h itself includes this file.
std::shared_ptr<ScriptableObject> ReadAssetValue(const AssetReader& parent, const nlohmann::json& j,
                                                 const std::string& where);
}  // namespace detail

class AssetReader {
public:
    // Keeps a reference to the JSON, not a copy, so the document must outlive the reader. An empty
    // path marks the top level of a file.
    AssetReader(const nlohmann::json& json, std::string file, std::string path = {})
        : json_(json), file_(std::move(file)), path_(std::move(path)) {}

    const nlohmann::json& json() const { return json_; }
    const std::string& file() const { return file_; }
    bool Has(const char* name) const { return json_.is_object() && json_.contains(name); }

    // Reads the field when present; keeps `out` as it is (its default) when absent.
    template <typename T>
    void Field(const char* name, T& out) const {
        // A key that is present with null is not treated as absent: it reaches Read, which rejects
        // it for a float, say, but accepts it for an asset pointer.
        if (!json_.is_object()) return;
        auto it = json_.find(name);
        if (it == json_.end()) return;
        Read(*it, Join(name), out);
    }

    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw AssetFormatError(file_ + ": field '" + where + "': " + what);
    }

    template <typename T>
    void Read(const nlohmann::json& j, const std::string& where, T& out) const {
        using U = std::remove_cvref_t<T>;
        // Tested ahead of the integers because std::is_integral_v<bool> is true; in that branch a
        // JSON true would be refused.
        if constexpr (std::is_same_v<U, bool>) {
            if (!j.is_boolean()) Fail(where, "expected true or false");
            out = j.get<bool>();
        } else if constexpr (std::is_enum_v<U>) {
            if (j.is_number_integer()) {
                out = static_cast<U>(j.get<int64_t>());
            } else if (j.is_string()) {
                // FromString is found by argument-dependent lookup, so it belongs in the enum's
                // own namespace. Without one, this branch compiles to a failure for string values.
                if constexpr (requires(std::string_view s, U & e) { FromString(s, e); }) {
                    if (!FromString(j.get<std::string>(), out))
                        Fail(where, "unknown name '" + j.get<std::string>() + "'");
                } else {
                    Fail(where, "expected a number");
                }
            } else {
                Fail(where, "expected a number or a name");
            }
        } else if constexpr (std::is_integral_v<U>) {
            if (!j.is_number_integer()) Fail(where, "expected an integer");
            const auto v = j.get<int64_t>();
            // For unsigned types the minimum is 0, so -1 fails the first test. The v > 0 guard
            // keeps negatives out of the unsigned comparison, where -5 would turn into a huge
            // number and be refused even for int8_t. For uint8_t, 300 fails because it exceeds
            // 255.
            if (v < static_cast<int64_t>(std::numeric_limits<U>::min()) ||
                (v > 0 &&
                 static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<U>::max())))
                Fail(where, "integer out of range");
            out = static_cast<U>(v);
        } else if constexpr (std::is_floating_point_v<U>) {
            if (!j.is_number()) Fail(where, "expected a number");
            out = j.get<U>();
        } else if constexpr (std::is_same_v<U, std::string>) {
            if (!j.is_string()) Fail(where, "expected a string");
            out = j.get<std::string>();
        } else if constexpr (std::is_same_v<U, glm::vec2> || std::is_same_v<U, glm::vec3> ||
                             std::is_same_v<U, glm::vec4> || std::is_same_v<U, glm::ivec2> ||
                             std::is_same_v<U, glm::ivec3>) {
            ReadVector(j, where, out);
        } else if constexpr (detail::IsVector<U>::value) {
            if (!j.is_array()) Fail(where, "expected a list");
            // The file's list replaces the default one instead of adding to it. Items start
            // value-initialised, so fields missing from a struct in a list get that struct's
            // defaults, not those of an earlier item.
            out.clear();
            out.reserve(j.size());
            for (size_t i = 0; i < j.size(); ++i) {
                typename U::value_type item{};
                Read(j[i], where + "[" + std::to_string(i) + "]", item);
                out.push_back(std::move(item));
            }
        } else if constexpr (detail::IsSharedPtr<U>::value) {
            using E = typename U::element_type;
            static_assert(std::is_base_of_v<ScriptableObject, E>, "shared_ptr fields hold assets");
            // An explicit null clears the pointer, whereas leaving the key out keeps whatever the
            // default was.
            if (j.is_null()) {
                out = nullptr;
                return;
            }
            auto asset = detail::ReadAssetValue(*this, j, where);
            auto typed = std::dynamic_pointer_cast<E>(asset);
            // The asset is built from the type name in the data, so its class is known only at run
            // time and has to be checked against the field's.
            if (asset && !typed) Fail(where, "the asset is not of the expected type");
            out = std::move(typed);
        } else if constexpr (requires(U & v, const AssetReader& r) { v.Read(r); }) {
            if (!j.is_object()) Fail(where, "expected an object");
            // The struct is filled in place, so members its JSON omits keep the values the owner
            // gave them. Its Read must accept a const AssetReader&, or the branch is not chosen
            // and the static_assert below fires.
            AssetReader sub(j, file_, where);
            out.Read(sub);
        } else {
            // The condition depends on U, so it fails the build only when an unsupported type
            // actually reaches this branch.
            static_assert(sizeof(U) == 0, "no way to read this field type from a settings asset");
        }
    }

private:
    // Inside "ui", the field "size" becomes "ui.size"; at the top level it stays "size". List
    // items add an index, as in "ui.sizes[2]".
    std::string Join(const char* name) const {
        return path_.empty() ? std::string(name) : path_ + "." + name;
    }

    template <typename V>
    void ReadVector(const nlohmann::json& j, const std::string& where, V& out) const {
        constexpr int n = V::length();
        static const char* keys[] = {"x", "y", "z", "w"};
        static const char* colorKeys[] = {"r", "g", "b", "a"};
        if (j.is_array()) {
            // A list must match the vector's length exactly, while the object form below may name
            // just some components and leaves the others unchanged.
            if (static_cast<int>(j.size()) != n)
                Fail(where, "expected " + std::to_string(n) + " numbers");
            for (int i = 0; i < n; ++i) {
                if (!j[i].is_number()) Fail(where, "expected numbers");
                out[i] = j[i].get<typename V::value_type>();
            }
        } else if (j.is_object()) {
            for (int i = 0; i < n; ++i) {
                // The choice is made per component, with x, y, z, w winning over r, g, b, a. For a
                // vec2, {"x": 1, "g": 2} gives (1, 2).
                const char* k = j.contains(keys[i]) ? keys[i] : colorKeys[i];
                // Needed before j[k], since indexing a const JSON object requires the key to
                // exist.
                if (!j.contains(k)) continue;
                if (!j[k].is_number()) Fail(where + "." + k, "expected a number");
                out[i] = j[k].template get<typename V::value_type>();
            }
        } else {
            Fail(where, "expected a list of numbers or an object");
        }
    }

    const nlohmann::json& json_;
    std::string file_;
    std::string path_;
};

}  // namespace engine
