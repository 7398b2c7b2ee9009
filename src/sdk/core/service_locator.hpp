#pragma once

#include <map>
#include <memory>
#include <typeindex>

namespace scoop::sdk {

// A plain registry of objects by class, for a game's own use. It has nothing to do with the kernel.
class ServiceLocator {
public:
    // Replaces any earlier one.
    template <class T>
    static void Register(std::shared_ptr<T> instance) {
        Instances[typeid(T)] = std::move(instance);
    }
    // Throws std::out_of_range for a class that was not registered.
    template <class T>
    static T& Resolve() {
        return *static_cast<T*>(Instances.at(typeid(T)).get());
    }
    static void Reset() { Instances.clear(); }

private:
    static inline std::map<std::type_index, std::shared_ptr<void>> Instances;
};

}  // namespace scoop::sdk
