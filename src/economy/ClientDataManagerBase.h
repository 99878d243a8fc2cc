// The load/default/save pattern the client data managers share: the record
// lives in `_data`, absent before Init() and after Exit(). Init() loads the
// current user's record under StoKey() or builds the default (not written
// until the next save), then runs the manager's start-of-day step.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "ClientDataInterfaces.h"
#include "ClientRecordStore.h"

namespace Velkgame::Economy {

template <class TInfo>
class ClientDataManagerBase : public IClientDataManager {
public:
    void Init() override
    {
        _data = ClientRecordStore::Load<TInfo>(StoKey());
        if (!_data) _data = CreateDefaultData();
        OnInitLoaded();
    }

    void SaveLocally() override { ClientRecordStore::Save(StoKey(), Data()); }

    void Exit() override { _data.reset(); }

    bool IsLoaded() const override { return _data.has_value(); }

protected:
    virtual TInfo CreateDefaultData() const = 0;
    // The start-of-day step of Init(): the daily check, or nothing.
    virtual void OnInitLoaded() {}

    // The operations are only valid between Init() and Exit(); reaching one
    // outside that is a programming error, reported instead of undefined.
    TInfo& Data()
    {
        if (!_data) throw std::logic_error(std::string(StoKey()) + ": record used before Init() or after Exit()");
        return *_data;
    }
    const TInfo& Data() const { return const_cast<ClientDataManagerBase*>(this)->Data(); }

    std::optional<TInfo> _data;
};

}  // namespace Velkgame::Economy
