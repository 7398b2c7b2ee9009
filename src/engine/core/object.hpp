#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace scoop {

using Action = std::function<void()>;

// Tells whether an object still exists. An empty lifetime belongs to no object and never ends.
class Lifetime {
public:
    Lifetime() = default;
    bool Ended() const { return m_Alive && !*m_Alive; }
    bool HasOwner() const { return m_Alive != nullptr; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Object;
    std::shared_ptr<bool> m_Alive;
};

// The base of whatever weak handles, event handlers, tweens and tasks can belong to.
class Object {
public:
    Object() { m_Lifetime.m_Alive = std::make_shared<bool>(true); }
    virtual ~Object() { EndLifetime(); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const Lifetime& GetLifetime() const { return m_Lifetime; }

    // Wraps a callback so that it does nothing once this object is gone.
    template <class Function>
    auto Guard(Function function) const {
        return [lifetime = m_Lifetime, function = std::move(function)](auto&&... arguments) mutable {
            if (!lifetime.Ended()) function(std::forward<decltype(arguments)>(arguments)...);
        };
    }

protected:
    void EndLifetime() { *m_Lifetime.m_Alive = false; }

private:
    Lifetime m_Lifetime;
};

class NullHandleError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

std::string TypeName(const std::type_info& type);
[[noreturn]] void ThrowNullHandle(const std::type_info& handleType);

// A weak handle. It reads as null once its target is destroyed, and using a null handle throws NullHandleError.
// T may be incomplete wherever the handle is only declared, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : m_Target(target), m_Lifetime(target ? target->GetLifetime() : Lifetime()) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return m_Lifetime.Ended() ? nullptr : m_Target; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) ThrowNullHandle(typeid(Ref));
        return *m_Target;
    }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* m_Target = nullptr;
    Lifetime m_Lifetime;
};

void LogCurrentException(std::string_view where);

// Runs a callback; an exception that leaves it is logged as an error and goes no further.
template <class Function>
void RunCallback(const char* where, Function&& function) {
    try {
        function();
    } catch (...) {
        LogCurrentException(where);
    }
}

}  // namespace scoop
