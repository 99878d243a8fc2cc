/*
 * Hands out identities as slot and version pairs and resolves one by comparing its version with
 * the slot's present version. Renew and Free both move the version on, which cuts off older
 * identities without tracking who holds them.
 */
#include "ObjectIds.h"

#include <vector>

namespace Engine::ObjectIds {
namespace {

struct Slot {
    GameObject* object = nullptr;
    // Starts at 1 so that a default ObjectId, version 0, matches no slot.
    std::uint32_t version = 1;
};

struct Table {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> free;
};

Table& State()
{
    // Never destroyed: objects freed at process exit still give back their slot.
    static auto* table = new Table();
    return *table;
}

// Version 0 means "no object", so a wrapped counter skips it.
std::uint32_t NextVersion(std::uint32_t version) { return version == UINT32_MAX ? 1 : version + 1; }

}  // namespace

GameObject* Resolve(ObjectId id)
{
    const Table& t = State();
    if (id.version == 0 || id.slot >= t.slots.size()) return nullptr;
    const Slot& slot = t.slots[id.slot];
    return slot.version == id.version ? slot.object : nullptr;
}

ObjectId Acquire(GameObject* object)
{
    Table& t = State();
    std::uint32_t index;
    if (t.free.empty()) {
        index = static_cast<std::uint32_t>(t.slots.size());
        t.slots.emplace_back();
    } else {
        index = t.free.back();
        t.free.pop_back();
    }
    Slot& slot = t.slots[index];
    slot.object = object;
    // A reused slot keeps the version Free gave it: after {3, 1} is freed, the next object there
    // gets {3, 2}, and {3, 1} still resolves to null.
    return {index, slot.version};
}

ObjectId Renew(ObjectId id)
{
    Table& t = State();
    if (id.slot >= t.slots.size()) return {};
    Slot& slot = t.slots[id.slot];
    slot.version = NextVersion(slot.version);
    return {id.slot, slot.version};
}

void Free(ObjectId id)
{
    Table& t = State();
    if (id.slot >= t.slots.size()) return;
    Slot& slot = t.slots[id.slot];
    slot.version = NextVersion(slot.version);
    slot.object = nullptr;
    t.free.push_back(id.slot);
}

}  // namespace Engine::ObjectIds
