#pragma once

#include "content/session/ice_cream_creation_model.hpp"
#include "engine/core/component.hpp"

namespace scoop {

class BaseIceCream;

// A place on the live table, and the made ice cream that stands there.
class TableIceCream : public Component {
public:
    int m_Index = 1;
    // Whether it takes part in the current live.
    bool m_IsActive = false;
    Ref<BaseIceCream> m_IceCream;
    Ref<Node> m_IceCreamContainer;
    bool m_CanEat = false;
    // A bite was taken, and the finger has not let go since.
    bool m_JustEaten = false;

    // Sets no state of eating.
    void SetIceCream(const IceCreamCreationModel& model);
    virtual void ResetData();
    // Whole again, and ready to be eaten.
    void ResetFood();
    void Eat();
    bool Is_Eaten() const;

protected:
    explicit TableIceCream(IceCreamType kind) : m_Kind(kind) {}

private:
    IceCreamType m_Kind;
};

}  // namespace scoop
