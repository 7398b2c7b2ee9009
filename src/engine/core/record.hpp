#pragma once

#include <string>
#include <string_view>
#include <vector>

// Lists a record's stored members once, for its JSON (record_json.hpp) and for its database table. It gives the record
// VisitFields(visit), which calls visit(name, member) for each in order. Write VisitFields by hand where a stored name
// cannot be a member's name.
//
//     struct Prize {
//         std::string name_code;
//         int gold = 0;
//         RECORD_FIELDS(name_code, gold)
//     };
#define RECORD_FIELDS(...)                                                      \
    template <class Visitor>                                                    \
    void VisitFields(Visitor&& visit) {                                         \
        static const auto fieldNames = ::scoop::SplitDeclaration(#__VA_ARGS__); \
        ::scoop::VisitEachField(fieldNames, visit, __VA_ARGS__);                \
    }

// The same for a derived record, whose base's members come first.
#define DERIVED_RECORD_FIELDS(Base, ...)                                        \
    template <class Visitor>                                                    \
    void VisitFields(Visitor&& visit) {                                         \
        Base::VisitFields(visit);                                               \
        static const auto fieldNames = ::scoop::SplitDeclaration(#__VA_ARGS__); \
        ::scoop::VisitEachField(fieldNames, visit, __VA_ARGS__);                \
    }

namespace scoop {

// The trimmed items of a comma-separated list.
std::vector<std::string> SplitDeclaration(std::string_view declaration);

template <class Visitor, class... Fields>
void VisitEachField(const std::vector<std::string>& names, Visitor& visit, Fields&... fields) {
    auto name = names.begin();
    (visit(*name++, fields), ...);
}

struct IgnoreField {
    template <class Field>
    void operator()(const std::string&, Field&) const {}
};

template <class T>
concept Record = requires(T& record) { record.VisitFields(IgnoreField{}); };

}  // namespace scoop
