#pragma once
// The open arguments of the retainer windows that other windows open by key:
//   uiMgr->openUIWith("UIMenkeXiulian", true, std::int32_t{sid});
//   uiMgr->openUIWith("UIJuexing", true, JuexingArgs{menke.star, menke.sid});
//   uiMgr->openUIWith("UIJueji", true, JuejiArgs{reply.stuntList, sid});
// Each window also takes the retainer's sid alone (std::int32_t) and reads the rest itself.

#include "client/message/menke/stuntMsgs.h"

#include <cstdint>
#include <vector>

namespace game {

struct JuexingArgs {
    std::int32_t lv = 0;       // the awakening level at opening
    std::int32_t menkeid = 0;  // the retainer's sid
};

struct JuejiArgs {
    std::vector<p_stunt> data;  // the open slots of the list reply
    std::int32_t menkeid = 0;
};

}  // namespace game
