#pragma once

#include <string>

#include "content/items/part_time_items.hpp"
#include "engine/core/component.hpp"
#include "engine/core/template.hpp"

// What the part-time job's trays, cells and buttons have in common.
namespace scoop {

class CanvasGroup;
class NotificationData;
class Rig;

inline constexpr char kPartTimeTemplates[] = "Prefabs/UI/PartTimeJob/";

// The payload of the notifications that a tray was filled or emptied.
struct TrayChange {
    explicit TrayChange(const NotificationData& payload);

    int tray;
    const PJIngredientSO* ingredient;
};

// Hears of every tray that is filled or emptied, from its first activation on and also while it is hidden.
class TrayObserver : public Component {
public:
    void Awake() override;

protected:
    virtual void OnTrayChange(const TrayChange& change, bool filled) = 0;
};

// A copy of one of the job's templates; throws if there is none.
Node& InstantiatePart(const std::string& templateName, Node& parent, const std::string& name);
// The mark on a right choice. The rig may be absent.
void SetHighlight(const Ref<Rig>& highlight, bool on);
// A group that is hidden lets the pointer through.
void FadeInGroup(CanvasGroup& group);
void HideGroup(CanvasGroup& group);

// For setters that are chained.
template <class Owner, class Field, class Value>
Owner& Assign(Owner& owner, Field& field, Value&& value) {
    field = std::forward<Value>(value);
    return owner;
}

}  // namespace scoop
