/*
 * Keeps a process-wide list of owners and walks it in registration order. Load picks owners by
 * stage, loaded or not; saving, reloading and daily checks go through ForEachLoaded, which skips
 * owners that are not loaded.
 */
#include "storage/RecordOwners.h"

#include <algorithm>
#include <vector>

#include "StaticState.h"
#include "log/ZLog.h"
#include "storage/StorageManager.h"

namespace Velkgame::Core {
namespace {

struct Entry {
    RecordOwners::Stage stage;
    // Not owned: nothing here removes a single entry, so the object must live until the list is
    // cleared.
    RecordOwner* owner;
};

std::vector<Entry>& Owners()
{
    static std::vector<Entry> s_owners;
    [[maybe_unused]] static const bool registered = (Engine::StaticState::Register([] { s_owners.clear(); }), true);
    return s_owners;
}

template <class Step>
void ForEachLoaded(Step step)
{
    // The step must not register an owner, since growing the vector would invalidate this loop.
    for (const Entry& entry : Owners()) {
        if (entry.owner->IsLoaded()) step(*entry.owner);
    }
}

}  // namespace

void RecordOwners::Register(Stage stage, RecordOwner& owner)
{
    std::vector<Entry>& owners = Owners();
    if (std::any_of(owners.begin(), owners.end(), [&owner](const Entry& e) { return e.owner == &owner; })) {
        ZLog::E("[RecordOwners]", "Register; already registered, refused");
        return;
    }
    owners.push_back({stage, &owner});
}

void RecordOwners::Load(Stage stage)
{
    for (const Entry& entry : Owners()) {
        if (entry.stage == stage) entry.owner->Load();
    }
}

bool RecordOwners::AnyLoaded()
{
    const std::vector<Entry>& owners = Owners();
    return std::any_of(owners.begin(), owners.end(), [](const Entry& e) { return e.owner->IsLoaded(); });
}

void RecordOwners::SaveAll()
{
    // Declared before the loop, so it stays open until the last owner has saved.
    StorageManager::WriteBatch batch;
    ForEachLoaded([](RecordOwner& owner) { owner.Save(); });
}

void RecordOwners::ReloadAll()
{
    ForEachLoaded([](RecordOwner& owner) { owner.Reload(); });
}

void RecordOwners::ReloadHolding(const std::set<std::string>& keys)
{
    ForEachLoaded([&keys](RecordOwner& owner) {
        // One matching key is enough, so an owner of several reloads once; with no keys nothing
        // reloads, even owners that keep the default Holds.
        if (std::any_of(keys.begin(), keys.end(), [&owner](const std::string& key) { return owner.Holds(key); }))
            owner.Reload();
    });
}

void RecordOwners::RunDailyChecks()
{
    StorageManager::WriteBatch batch;
    ForEachLoaded([](RecordOwner& owner) { owner.DailyCheck(); });
}

}  // namespace Velkgame::Core
