#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <map>
#include <string>

namespace scoop {

// A notification's payload: values of any type by key. A value is read as the type that it was stored with, except that
// a text literal is stored as std::string.
//
//     NotificationData().With(GameEventParams::UPDATE_MONEY_AMOUNT, 50)
class NotificationData {
public:
    template <class Value>
    NotificationData& With(const std::string& key, Value value) {
        if constexpr (std::convertible_to<Value, const char*>)
            m_Values[key] = std::string(value);
        else
            m_Values[key] = std::move(value);
        return *this;
    }

    bool Contains(const std::string& key) const { return m_Values.contains(key); }
    // Null when the key is missing or holds another type.
    template <class Value>
    const Value* Find(const std::string& key) const {
        const auto found = m_Values.find(key);
        return found == m_Values.end() ? nullptr : std::any_cast<Value>(&found->second);
    }
    // Throws, naming the key, where Find gives null.
    template <class Value>
    const Value& Get(const std::string& key) const {
        const Value* value = Find<Value>(key);
        if (!value) ThrowMissing(key);
        return *value;
    }

private:
    [[noreturn]] static void ThrowMissing(const std::string& key);

    std::map<std::string, std::any> m_Values;
};

using NotificationHandler = std::function<void(const NotificationData&)>;

// Makes a handler of a member function of the owner or of a lambda, either with the payload as parameter or without.
template <class Owner, class Function>
NotificationHandler MakeNotificationHandler(Owner* owner, Function function) {
    return [=, function = std::move(function)](const NotificationData& data) mutable {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            if constexpr (std::invocable<Function, Owner*>)
                (owner->*function)();
            else
                (owner->*function)(data);
        } else if constexpr (std::invocable<Function>) {
            function();
        } else {
            function(data);
        }
    };
}

}  // namespace scoop
