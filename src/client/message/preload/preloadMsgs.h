#pragma once
// The main-city preload requests that no feature has built yet, and the replies of those whose
// feature folder does not exist yet. A decoder here is registered only for a key that nothing
// else serves (ensurePreloadDecoders), so a feature's own decoder always wins once it exists.
//
// The replies of mail, marriage proposals, activities, prisoners, chat history, shop goods and
// the career journey are decoded in full by their features' message modules (message/mail,
// message/marriage, message/activity, message/prison, message/chat, message/shop,
// message/career), included here so the preload list names every reply it takes.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "client/message/activity/activityMsgs.h"
#include "client/message/career/careerMsgs.h"
#include "client/message/chat/chatMsgs.h"
#include "client/message/mail/mailMsgs.h"
#include "client/message/marriage/marriageMsgs.h"
#include "client/message/prison/prisonMsgs.h"
#include "client/message/records/activityRecords.h"
#include "client/message/records/childrenRecords.h"
#include "client/message/records/playerStateRecords.h"
#include "client/message/shop/shopMsgs.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace game {

// ---- records read in full ------------------------------------------------------------------

struct p_mainTask : MsgRecord {
    std::int32_t sid = 0;
    std::int64_t value = 0;
    bool getAward = false;
    GAME_FIELDS(p_mainTask, sid, value, getAward)
};

struct p_dayTask : MsgRecord {
    std::int32_t sid = 0;
    std::int32_t kind = 0;
    std::int64_t value = 0;
    bool getAward = false;
    GAME_FIELDS(p_dayTask, sid, kind, value, getAward)
};

// ---- replies ---------------------------------------------------------------------------------

struct sc_Children_List : MsgData {  // 5000
    std::vector<p_children> chlidrenlist;
    GAME_REPLY_FIELDS(sc_Children_List, chlidrenlist)
};
struct sc_Achievement_GET_INFO : MsgData {  // 7901
    std::vector<p_achievement> list;
    GAME_REPLY_FIELDS(sc_Achievement_GET_INFO, list)
};
struct sc_MainTask_GET_INFO : MsgData {  // 1701
    p_mainTask mainTask;
    GAME_REPLY_FIELDS(sc_MainTask_GET_INFO, mainTask)
};
struct sc_DayTask_GET_INFO : MsgData {  // 8001
    std::int32_t activePoint = 0;
    std::vector<std::int32_t> getActivePointList;
    std::vector<p_dayTask> list;
    GAME_REPLY_FIELDS(sc_DayTask_GET_INFO, activePoint, getActivePointList, list)
};
struct sc_GET_FUND_LIST : MsgData {  // 8004
    std::vector<p_fund> fundList;
    GAME_REPLY_FIELDS(sc_GET_FUND_LIST, fundList)
};

// ---- requests --------------------------------------------------------------------------------

struct PreloadRequestModules {
    RequestModule message_cs_Children_List{5000, "message_cs_Children_List", 0, {}};
    RequestModule message_cs_guanqiaGET_INFO{7500, "message_cs_guanqiaGET_INFO", 0, {}};
    RequestModule message_cs_mailGET_ALL_MAILS{7300, "message_cs_mailGET_ALL_MAILS", 0, {}};
    RequestModule message_cs_Achievement_GET_INFO{7900, "message_cs_Achievement_GET_INFO", 0, {}};
    RequestModule message_cs_MainTask_GET_INFO{1700, "message_cs_MainTask_GET_INFO", 0, {}};
    RequestModule message_cs_DayTask_GET_INFO{8000, "message_cs_DayTask_GET_INFO", 0, {}};
    RequestModule message_cs_marriage_requestMyList{1100, "message_cs_marriage_requestMyList", 0, {}};
    RequestModule message_cs_Activity_GetInfoList{1800, "message_cs_Activity_GetInfoList", 0, {}};
    RequestModule message_cs_Prison_GetList{1300, "message_cs_Prison_GetList", 0, {}};
    RequestModule message_cs_GET_OFFLINE_MESSAGE{7200, "message_cs_GET_OFFLINE_MESSAGE", 0, {}};
    RequestModule message_cs_GET_FUND_LIST{8000, "message_cs_GET_FUND_LIST", 0, {}};
    RequestModule message_cs_GET_INFO{7800, "message_cs_GET_INFO", 0, {}};
    RequestModule message_cs_SevenSign_GET_INFO{2700, "message_cs_SevenSign_GET_INFO", 0, {}};
    RequestModule message_cs_SevenSign_GET_INFO_ROUND_B{2700, "message_cs_SevenSign_GET_INFO_ROUND_B", 0, {}};
};
inline constexpr engine::Singleton<PreloadRequestModules> preloadRequests{};

// Each writes the header with the command type and, for the chat history, the 64-bit time.
struct cs_GET_OFFLINE_MESSAGE_fields : MsgRecord {
    std::int64_t oldMsgTime = 0;  // milliseconds: the page holds messages sent before it
    GAME_FIELDS(cs_GET_OFFLINE_MESSAGE_fields, oldMsgTime)
};
BuiltRequest cs_Children_List(int type);
BuiltRequest cs_guanqiaGET_INFO(int type);
BuiltRequest cs_mailGET_ALL_MAILS(int type);
BuiltRequest cs_Achievement_GET_INFO(int type);
BuiltRequest cs_MainTask_GET_INFO(int type);
BuiltRequest cs_DayTask_GET_INFO(int type);
BuiltRequest cs_marriage_requestMyList(int type);
BuiltRequest cs_Activity_GetInfoList(int type);
BuiltRequest cs_Prison_GetList(int type);
BuiltRequest cs_GET_OFFLINE_MESSAGE(int type, std::int64_t oldMsgTime);
BuiltRequest cs_GET_FUND_LIST(int type);
BuiltRequest cs_GET_INFO(int type);
BuiltRequest cs_SevenSign_GET_INFO(int type);
BuiltRequest cs_SevenSign_GET_INFO_ROUND_B(int type);

// Registers the decoders above for every key that has none in this context. The stage state
// (7501) is decoded with the stages' messages (message/guanqia/).
void ensurePreloadDecoders();

// ---- where the replies go ------------------------------------------------------------------

// The task state the preload fills on the player record (playerInfo.feature<TaskState>()).
struct TaskState {
    std::optional<p_mainTask> mainTask;
    std::optional<p_mainTask> mainTask_last;
    std::optional<sc_DayTask_GET_INFO> taskData;
};

}  // namespace game
