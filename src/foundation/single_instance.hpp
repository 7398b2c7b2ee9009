#pragma once

#include <string>

#include "engine/core/template.hpp"

namespace scoop {

// The base of every component that exists once. The first one created becomes `instance` and outlives scene loads; a
// later one destroys its own node. A class with a creation step of its own begins it with the claim:
//
//     void SoundConfig::Awake() {
//         if (!ClaimInstance()) return;
//         ...
//     }
template <class T, class Base = Component>
class SingleInstance : public Base {
public:
    // Null until one exists, and again once it is destroyed.
    static inline Ref<T> instance;

    void Awake() override { ClaimInstance(); }

protected:
    // False for a surplus component, whose node is then on its way out.
    bool ClaimInstance(bool keepAcrossScenes = true) {
        T* self = static_cast<T*>(this);
        if (instance && instance.Get() != self) {
            this->GetNode().Destroy();
            return false;
        }
        instance = self;
        if (keepAcrossScenes) this->GetNode().KeepAcrossScenes();
        return true;
    }

    // The instance, made on a new node of that name if there is none.
    static T& InstanceOrCreate(const std::string& name) {
        if (!instance) instance = Node::Create(name).Add<T>();
        return *instance;
    }

    // The instance, made from the template at that path if there is none.
    // It is registered even when the template leaves it hidden.
    static T& InstanceOrLoad(const std::string& path, const std::string& name) {
        if (!instance) {
            instance = Template::Load(path).Instantiate<T>();
            instance->GetNode().SetName(name);
            instance->GetNode().KeepAcrossScenes();
        }
        return *instance;
    }

    // Adopts a component of the loaded scenes whose creation step has yet to run. Tells whether there is an instance.
    static bool FindInstance() {
        if (!instance) instance = Node::FindAnywhere<T>();
        return static_cast<bool>(instance);
    }
    static T& FindOrCreate(const std::string& name) { return FindInstance() ? *instance : InstanceOrCreate(name); }
};

}  // namespace scoop
