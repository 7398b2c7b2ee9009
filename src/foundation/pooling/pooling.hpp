#pragma once

#include <string>

#include "foundation/single_instance.hpp"

namespace scoop {

// Keeps copies of the templates in "Prefabs/" for reuse, by name. A copy that is out sits at the scene's root and goes
// with the scene; a free one is a hidden child of the pool's folder of that name.
class Pooling : public SingleInstance<Pooling> {
public:
    static Pooling& Instance();

    // Throws when there is no such template.
    Node& SpawnObject(const std::string& name, bool isEnable = true);
    Node& SpawnObject(const std::string& name, bool isEnable, Vec2 position);
    // At once, or after that much real time. An object that is gone by then is ignored.
    void ReturnObject(const std::string& name, Ref<Node> object, float delayTime = 0);
    void ReturnImmediately(const std::string& name, Ref<Node> object);

private:
    Node& Take(const std::string& name);
    Node& FolderOf(const std::string& name);
};

}  // namespace scoop
