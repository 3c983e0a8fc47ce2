#pragma once
// The guide's own request: the confidante the first guide chain reveals (block 2000, command 7,
// no fields); its reply 2007 carries the result only.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "platform/engine/Context.h"

namespace game {

struct GuideRequestModules {
    RequestModule message_cs_GuideGetWife{2000, "GuideGetWife", 0, {}};
};
inline constexpr engine::Singleton<GuideRequestModules> guideRequests{};

BuiltRequest cs_GuideGetWife(int commandType);

struct sc_GuideGetWife : MsgData {
    GAME_REPLY_FIELDS(sc_GuideGetWife)
};

}  // namespace game
