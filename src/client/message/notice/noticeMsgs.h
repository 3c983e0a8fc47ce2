#pragma once
// The two activity detail requests the first-login popups send before their windows open:
// the recharge-reward detail (block 1800, command 26) and the login-reward detail (command 50),
// each with the activity id. The head of each reply is read here (its amounts and the
// countdown); the award list that follows is kept as its bytes for the activity window that reads
// its records.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct sc_Charge_ChargeInfo : MsgData {  // 1826
    std::int64_t nowvalue = 0;
    std::int64_t time = 0;                // seconds left in the running phase
    std::vector<std::uint8_t> awardlist;  // the list as sent: 16-bit count, then the records
    bool visitFields(FieldVisitor& v) const override;
};

struct sc_Activity_LoginAwardInfo : MsgData {  // 1850
    std::int64_t nowvalue = 0;
    std::string backpic;
    std::vector<std::uint8_t> awardlist;
    bool visitFields(FieldVisitor& v) const override;
};

struct NoticeRequestModules {
    RequestModule message_cs_Charge_ChargeInfo{1800, "Charge_ChargeInfo", 0, {}};
    RequestModule message_cs_Activity_LoginAwardInfo{1800, "Activity_LoginAwardInfo", 0, {}};
};
inline constexpr engine::Singleton<NoticeRequestModules> noticeRequests{};

BuiltRequest cs_Charge_ChargeInfo(int commandType, std::int32_t activityId);
BuiltRequest cs_Activity_LoginAwardInfo(int commandType, std::int32_t activityId);

}  // namespace game
