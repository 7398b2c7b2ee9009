#pragma once

#include "foundation/single_instance.hpp"

namespace scoop {

// The base of the persistent services, which are made on first use. The scene is not searched for one.
template <class T>
class SingletonObject : public SingleInstance<T> {
public:
    static T& getInstance(const std::string& name) { return SingleInstance<T>::InstanceOrCreate(name); }
    static T& getInstance(const std::string& path, const std::string& name) {
        return SingleInstance<T>::InstanceOrLoad(path, name);
    }

    virtual void Show() { this->SetActive(true); }
    virtual void Hide() { this->SetActive(false); }
};

}  // namespace scoop
