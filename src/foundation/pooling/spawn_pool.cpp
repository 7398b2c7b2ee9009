/*
 * Routes each spawn to the bin registered under the template's name, and records a link from the
 * instance handed out to its bin. A despawn looks up that link: with one the object goes back to
 * its bin, without one it is destroyed. The static functions act on the current pool instance,
 * while a routine and a scene handler started in Awake cull and drop bins.
 */
#include "foundation/pooling/spawn_pool.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scenes.hpp"
#include "engine/render/particles.hpp"

namespace scoop {

namespace {

void SetPose(Node& node, Vec2 position, float rotation) {
    node.SetPosition(position);
    node.SetRotation(rotation);
}

}  // namespace

void SpawnPool::Awake() {
    if (!ClaimInstance(persistBetweenScenes)) return;
    // The list is emptied first because Register appends to the same one. Null entries, bins
    // without a template and repeated names drop out on the way.
    for (const auto& bin : std::exchange(bins, {})) Register(bin);
    if (cullPassInterval > 0) StartRoutine(CullPeriodically());
    Scenes::OnUnloaded().Add(this, [this](const std::string&) { RemoveSceneBins(); });
}

Node* SpawnPool::spawn(const Template& prefab, Vec2 position, float rotation) {
    if (binFor(prefab)) return spawn(prefab.Name(), position, rotation);
    Node& copy = prefab.Instantiate();
    SetPose(copy, position, rotation);
    return &copy;
}

Node* SpawnPool::spawn(const std::string& templateName, Vec2 position, float rotation) {
    if (binFor(templateName)) return instance->SpawnFrom(instance->Find(templateName), position, rotation);
    Log::Error("Cannot spawn {}: no spawn bin is set up for it", templateName);
    return nullptr;
}

Node* SpawnPool::SpawnFrom(const std::shared_ptr<SpawnBin>& bin, Vec2 position, float rotation) {
    // Must come before Pop, which compares the spawned count with the hard limit.
    ForgetDestroyedInstances();
    Node* object = bin->Pop();
    if (!object) return nullptr;

    // The link exists before the event, so a handler can already despawn the object.
    m_Links.push_back({object, bin});
    bin->onSpawnedEvent(*object);
    // The last particle may be born at the end of the duration and live the longest life: 2 and
    // 1.5 seconds give a return after 3.5.
    if (const Particles* particles = bin->returnWhenEffectEnds ? object->Get<Particles>() : nullptr)
        despawnAfterDelay(object, particles->settings.duration + particles->settings.life.max);
    // Set after the event, so it overrides a handler's pose, and before activation, so the object
    // does not wake at its old place.
    SetPose(*object, position, rotation);
    object->SetActive(true);
    return object;
}

// An instance that went with its scene would otherwise count against its bin's limit for good.
void SpawnPool::ForgetDestroyedInstances() {
    // The predicate also lowers the count, which works because erase_if applies it exactly once to
    // each link.
    std::erase_if(m_Links, [](const Link& link) {
        if (!link.object) --link.bin->m_SpawnedCount;
        return !link.object;
    });
}

void SpawnPool::despawn(Ref<Node> object) {
    if (!object || !instance) return;
    std::vector<Link>& links = instance->m_Links;
    const auto link = std::ranges::find(links, object, &Link::object);
    if (link == links.end()) return object->Destroy();

    // Copied, since erasing the link invalidates it while the bin is still needed.
    const std::shared_ptr<SpawnBin> bin = link->bin;
    links.erase(link);
    bin->Push(*object);
}

void SpawnPool::despawnAfterDelay(Ref<Node> object, float delayInSeconds) {
    if (object && instance) instance->After(Seconds(delayInSeconds), [object] { despawn(object); });
}

bool SpawnPool::canAddBin(const std::string& name) { return instance && !instance->Find(name); }

void SpawnPool::addBin(SpawnBin bin) {
    if (instance) instance->Register(std::make_shared<SpawnBin>(std::move(bin)));
}

void SpawnPool::Register(const std::shared_ptr<SpawnBin>& bin) {
    if (!bin || !bin->prefab || Find(bin->prefab.Name())) return;
    bins.push_back(bin);
    bin->Initialize(GetNode());
}

void SpawnPool::removeBin(const SpawnBin* bin, bool shouldDestroyAllManagedObjects) {
    // Matched by template name, so the bin passed in need not be the registered object itself.
    const std::shared_ptr<SpawnBin> registered = bin && instance ? instance->Find(bin->prefab.Name()) : nullptr;
    if (!registered) return;
    std::erase(instance->bins, registered);
    // Instances that are out lose their link, so a later despawn destroys them.
    std::erase_if(instance->m_Links, [&](const Link& link) { return link.bin == registered; });
    registered->Clear(shouldDestroyAllManagedObjects);
}

void SpawnPool::RemoveBinsWhoseRoot(const std::function<bool(const Node&)>& matches) {
    if (!instance) return;
    // Only a copy tells what a template carries. Under a hidden parent none of its steps run.
    Node& probes = Node::Create("Probes");
    probes.SetActive(false);
    probes.Destroy();
    // Runs over a copy of the list, because removeBin erases from the original.
    for (const auto& bin : std::vector(instance->bins))
        if (matches(bin->prefab.Instantiate(&probes))) removeBin(bin.get());
}

void SpawnPool::RemoveSceneBins() {
    for (const auto& bin : std::vector(bins))
        if (!bin->persistBetweenScenes) removeBin(bin.get());
}

SpawnBin* SpawnPool::binFor(const std::string& templateName) {
    return instance ? instance->Find(templateName).get() : nullptr;
}

std::shared_ptr<SpawnBin> SpawnPool::Find(const std::string& name) const {
    const auto found = std::ranges::find(bins, name, [](const auto& bin) { return bin->prefab.Name(); });
    return found == bins.end() ? nullptr : *found;
}

Routine SpawnPool::CullPeriodically() {
    while (true) {
        // The loop does not suspend, so other code cannot change the list between bins. Each bin
        // also checks its own interval: with passes every 10 seconds, an interval of 25 lets it
        // cull on the third pass after its last.
        for (const auto& bin : bins) bin->Cull();
        co_await Seconds(cullPassInterval);
    }
}

}  // namespace scoop
