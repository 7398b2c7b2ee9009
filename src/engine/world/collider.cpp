/*
 * Finds overlapping colliders, compares them with the pairs of the previous run and tells the
 * components on both nodes what began, lasts or ended. Boxes are taken from the transforms before
 * any handler runs, so all pairs of one run describe the same moment. The pairs in g_Contacts
 * carry over from run to run.
 */
#include "engine/world/collider.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/node.hpp"

namespace scoop {
namespace {

// A collider as it lies in the world: a centre, and the vectors to the middles of two sides.
struct Box {
    Vec2 center, halfX, halfY;

    explicit Box(const Collider2D& collider) {
        const Affine transform = collider.GetNode().WorldTransform();
        center = transform.Apply(collider.offset);
        halfX = transform.x * collider.size.x / 2.0f;
        halfY = transform.y * collider.size.y / 2.0f;
    }

    // Half its width across a direction, times that direction's length.
    float ReachAcross(Vec2 side) const { return Across(side, halfX) + Across(side, halfY); }
    static float Across(Vec2 side, Vec2 vector) { return std::abs(side.x * vector.y - side.y * vector.x); }

    // Two boxes are apart if a line along one of their four sides separates them. The side's
    // length scales both terms of the comparison, so nothing needs normalizing. For upright unit
    // boxes one unit apart in y, the x side gives 0.5 >= 0.5: touching is no overlap. A box with a
    // zero side overlaps nothing.
    bool Overlaps(const Box& other) const {
        for (const Vec2 side : {halfX, halfY, other.halfX, other.halfY}) {
            if (Across(side, other.center - center) >= ReachAcross(side) + other.ReachAcross(side)) return false;
        }
        return true;
    }
};

using Contact = std::pair<Ref<Collider2D>, Ref<Collider2D>>;
using Trigger = void (Component::*)(Collider2D&);

std::vector<Contact> g_Contacts;

std::vector<Contact> FindContacts() {
    const std::vector<Collider2D*> colliders = Collider2D::Running();
    std::vector<Box> boxes;
    std::vector<Contact> contacts;
    for (Collider2D* collider : colliders) {
        const Box box(*collider);
        // Testing only against earlier boxes yields each pair once, in the order of Running, and
        // Has compares pairs in that order. boxes[i] belongs to colliders[i].
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (&colliders[i]->GetNode() != &collider->GetNode() && box.Overlaps(boxes[i])) {
                contacts.emplace_back(colliders[i], collider);
            }
        }
        boxes.push_back(box);
    }
    return contacts;
}

void Tell(const Node& node, Trigger trigger, Collider2D& other) {
    // By index, because a handler may add components.
    for (size_t i = 0; i < node.Components().size(); ++i) {
        Component& component = *node.Components()[i];
        if (component.IsActiveAndEnabled()) RunCallback("trigger", [&] { (component.*trigger)(other); });
    }
}

void TellBoth(const Contact& contact, Trigger trigger) {
    // A pair kept from the previous run may name a collider that is gone.
    if (!contact.first || !contact.second) return;
    Tell(contact.first->GetNode(), trigger, *contact.second);
    Tell(contact.second->GetNode(), trigger, *contact.first);
}

bool Has(const std::vector<Contact>& contacts, const Contact& contact) {
    return std::ranges::find(contacts, contact) != contacts.end();
}

void RunTriggers() {
    const std::vector<Contact> now = FindContacts();
    const std::vector<Contact> before = std::exchange(g_Contacts, {});
    // Exits are told before the enters and stays of the same step.
    for (const Contact& contact : before) {
        if (!Has(now, contact)) TellBoth(contact, &Component::OnTriggerExit2D);
    }
    for (const Contact& contact : now) {
        const bool known = Has(before, contact);
        // An earlier handler of this step may have switched one of the two off.
        const bool live = contact.first->IsActiveAndEnabled() && contact.second->IsActiveAndEnabled();
        // A known pair that was just switched off stays listed, so that the next step reports its
        // exit. A new one is dropped, as its enter was never told.
        if (known || live) g_Contacts.push_back(contact);
        if (live) TellBoth(contact, known ? &Component::OnTriggerStay2D : &Component::OnTriggerEnter2D);
    }
}

const RegisterSystem kRun(Phase::Triggers, RunTriggers);
const RegisterSystem kReset(Phase::Shutdown, [] { g_Contacts.clear(); });

}  // namespace

Rect Collider2D::WorldBounds() const { return GetNode().WorldTransform().Apply(Rect::Around(offset, size)); }

bool Collider2D::Contains(Vec2 worldPoint) const {
    const auto toLocal = GetNode().WorldTransform().Inverse();
    // Testing in the node's own space respects rotation. A transform without an inverse, such as
    // one scaled to zero, contains no point.
    return toLocal && Rect::Around(offset, size).Contains(toLocal->Apply(worldPoint));
}

bool Collider2D::Overlaps(const Collider2D& other) const { return Box(*this).Overlaps(Box(other)); }

}  // namespace scoop
