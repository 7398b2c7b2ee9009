#include "engine/core/object.hpp"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/log.hpp"

namespace scoop {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

void ThrowNullHandle(const std::type_info& handleType) {
    throw NullHandleError(TypeName(handleType) + " is unset or its target was destroyed");
}

void LogCurrentException(std::string_view where) {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error("Exception in {}: {}", where, error.what());
    } catch (...) {
        Log::Error("Unknown exception in {}", where);
    }
}

}  // namespace scoop
