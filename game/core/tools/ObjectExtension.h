#pragma once
// Deep copy of plain data. Values, strings and enums are copied as they are; vectors element by
// element; engine objects and assets (scene objects, components, settings) are shared, never
// copied; a shared_ptr to any other class gets a copy of its own, made by the class's default
// constructor and then field by field for the fields it lists:
//   struct Reward {
//       int Amount = 0; std::shared_ptr<Reward> Bonus; std::string _note;
//       static auto DeepCopyFields() {
//           return std::make_tuple(DeepCopyField("Amount", &Reward::Amount, true),
//                                  DeepCopyField("Bonus", &Reward::Bonus, true),
//                                  DeepCopyField("_note", &Reward::_note, false));
//       }
//   };
// With onlyPublic only the fields marked public are copied; the others keep the new instance's
// initial value, as do fields that are null in the source. A class without a field list does not
// compile: its copy constructor would share what its pointers hold, which is not a deep copy. An
// object met twice (also through a cycle) is copied once and the copy is shared, so cyclic
// graphs end.
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/resources/Asset.h"

namespace game {

template <typename Owner, typename M>
struct DeepCopyFieldInfo {
    const char* name;
    M Owner::*member;
    bool isPublic;
};

template <typename Owner, typename M>
constexpr DeepCopyFieldInfo<Owner, M> DeepCopyField(const char* name, M Owner::*member,
                                                    bool isPublic) {
    return {name, member, isPublic};
}

namespace deep_copy_detail {
template <typename T>
inline constexpr bool IsShared = false;
template <typename T>
inline constexpr bool IsShared<std::shared_ptr<T>> = true;
template <typename T>
inline constexpr bool IsVector = false;
template <typename T, typename A>
inline constexpr bool IsVector<std::vector<T, A>> = true;
template <typename T>
inline constexpr bool IsOptional = false;
template <typename T>
inline constexpr bool IsOptional<std::optional<T>> = true;
}  // namespace deep_copy_detail

class ObjectExtension {
public:
    template <typename T>
    static T DeepCopy(const T& obj, bool onlyPublic = false) {
        Context context{onlyPublic, {}};
        return Process(obj, context);
    }

private:
    struct Context {
        bool onlyPublic;
        std::map<const void*, std::shared_ptr<void>> copies;
    };

    template <typename T>
    static T Process(const T& value, Context& context) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                      std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (deep_copy_detail::IsVector<T>) {
            T out;
            out.reserve(value.size());
            for (const auto& item : value) out.push_back(Process(item, context));
            return out;
        } else if constexpr (deep_copy_detail::IsOptional<T>) {
            if (!value) return T();
            return T(Process(*value, context));
        } else if constexpr (deep_copy_detail::IsShared<T>) {
            using U = typename T::element_type;
            if (!value) return nullptr;
            if constexpr (std::is_base_of_v<engine::Object, U> ||
                          std::is_base_of_v<engine::ScriptableObject, U>) {
                return value;
            } else {
                static_assert(
                    requires { U::DeepCopyFields(); },
                    "DeepCopy needs a field list (static DeepCopyFields()) of the class it copies");
                auto found = context.copies.find(value.get());
                if (found != context.copies.end())
                    return std::static_pointer_cast<U>(found->second);
                std::shared_ptr<U> copy = std::make_shared<U>();
                context.copies.emplace(value.get(), copy);
                FillFrom(*copy, *value, context);
                return copy;
            }
        } else if constexpr (std::is_pointer_v<T>) {
            using U = std::remove_cv_t<std::remove_pointer_t<T>>;
            if (!value) return nullptr;
            if constexpr (std::is_base_of_v<engine::Object, U> ||
                          std::is_base_of_v<engine::ScriptableObject, U>)
                return value;
            else throw std::invalid_argument("Unknown type");
        } else if constexpr (std::is_class_v<T>) {
            static_assert(
                requires { T::DeepCopyFields(); },
                "DeepCopy needs a field list (static DeepCopyFields()) of the class it copies");
            T out{};
            FillFrom(out, value, context);
            return out;
        } else {
            throw std::invalid_argument("Unknown type");
        }
    }

    template <typename U>
    static void FillFrom(U& out, const U& source, Context& context) {
        std::apply([&](const auto&... field) { (CopyField(out, source, field, context), ...); },
                   U::DeepCopyFields());
    }

    template <typename U, typename Owner, typename M>
    static void CopyField(U& out, const U& source, const DeepCopyFieldInfo<Owner, M>& field,
                          Context& context) {
        if (context.onlyPublic && !field.isPublic) return;
        const M& value = source.*(field.member);
        if constexpr (deep_copy_detail::IsShared<M> || std::is_pointer_v<M> ||
                      deep_copy_detail::IsOptional<M>) {
            if (!value) return;  // a null source field keeps the new instance's value
        }
        out.*(field.member) = Process(value, context);
    }
};

}  // namespace game
