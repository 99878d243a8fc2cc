#include "ClientNewbeeRPManager.h"

#include "AwardUtils.h"
#include "RedPointGrants.h"

namespace Velkgame::Core {

int ClientNewbeeRPManager::GetRandomRedPointNum() const
{
    return AwardUtils::AwardDraw(AwardUtils::TableItem_new_bee());
}

void ClientNewbeeRPManager::RequestAward()
{
    RedPointGrants::FakeRequestRedPoint(static_cast<float>(GetRandomRedPointNum()));
}

void ClientNewbeeRPManager::BecomeOld()
{
    Data().Num = Data().Limit;
    SaveLocally();
}

}  // namespace Velkgame::Core
