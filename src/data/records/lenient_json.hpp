#pragma once

#include "engine/core/record_json.hpp"

namespace scoop {

// Reads as much of a value as makes sense, and says whether the value itself did. A member or list item of the wrong
// kind is skipped. A member may also come as JSON text under "db_" and its name, as a table holds it.
template <class T>
bool ReadLeniently(const Json& json, T& value) {
    if (json.is_null()) return false;
    if constexpr (json_detail::Nullable<T>) {
        using Item = std::remove_cvref_t<decltype(*value)>;
        Item item = Item();
        if (!ReadLeniently(json, item)) return false;
        if constexpr (std::is_same_v<T, std::optional<Item>>)
            value = std::move(item);
        else
            value = std::make_shared<Item>(std::move(item));
    } else if constexpr (Record<T>) {
        if (!json.is_object()) return false;
        value.VisitFields([&](const std::string& name, auto& field) {
            if (const auto member = json.find(name); member != json.end() && ReadLeniently(*member, field)) return;
            if (const auto text = json.find("db_" + name); text != json.end() && text->is_string())
                ReadLeniently(Json::parse(text->template get<std::string>(), nullptr, false), field);
        });
    } else if constexpr (json_detail::List<T>) {
        if (!json.is_array()) return false;
        for (const Json& source : json) {
            typename T::value_type item{};
            if (ReadLeniently(source, item)) value.push_back(std::move(item));
        }
    } else {
        try {
            T read = T();
            FromJson(json, read);
            value = std::move(read);
        } catch (const std::exception&) {
            return false;
        }
    }
    return true;
}

}  // namespace scoop
