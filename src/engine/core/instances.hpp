#pragma once

#include <vector>

#include "engine/core/object.hpp"

namespace scoop {

// A base that lets a system find the components of class T without walking the scene.
template <class T>
class Instances {
public:
    // Those that are active and enabled, oldest first.
    static std::vector<T*> Running() {
        std::vector<T*> running;
        for (Instances* instance : All()) {
            if (T* component = static_cast<T*>(instance); component->IsActiveAndEnabled()) running.push_back(component);
        }
        return running;
    }

protected:
    Instances() { All().push_back(this); }
    ~Instances() { std::erase(All(), this); }

private:
    // Never destroyed, because a static elsewhere may own a component.
    static std::vector<Instances*>& All() {
        static auto& all = *new std::vector<Instances*>;
        return all;
    }
};

}  // namespace scoop
