#pragma once

#include "modes/lunch_milktea/milktea/milktea_cup.hpp"
#include "modes/serving/serving_customer.hpp"

namespace scoop {

// A customer whose order is a picture of the finished drink.
class MilkteaCustomerController : public ServingCustomer {
public:
    Ref<Rig>& skeletonAmimation = skeletonGraphic;
    Ref<MilkteaObjectUI> m_OrderOBJ;

    void ShowOrder(const MilkTeaModel& order) {
        m_OrderOBJ->SetMilkTeaFromModel(order);
        OpenOrder();
    }
};

}  // namespace scoop
