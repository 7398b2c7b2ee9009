#pragma once

#include <map>

#include "foundation/single_instance.hpp"

namespace scoop {

// Knows where each kind of flying coin lands.
class CountFXManager : public SingleInstance<CountFXManager> {
public:
    enum class CountType { None = -1, EXP, Gold, PJServedCustomer };

    static CountFXManager& getInstance() { return FindOrCreate("CountFXManager"); }

    void SetTargetTransform(Ref<Node> startTransForm, CountType countType) {
        lisRectTransform[countType] = startTransForm;
    }

private:
    std::map<CountType, Ref<Node>> lisRectTransform;
};

}  // namespace scoop
