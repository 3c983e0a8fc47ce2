#pragma once
// The career journey's task record and its info replies of block 2700 (round A under 2701,
// round B under 2711). The client only reads them; the model keeps the latest of each round
// (client/gameData/career/shiTuZhiLvData.h).

#include "client/message/MsgData.h"
#include "platform/host/ByteBuffer.h"

#include <cstdint>
#include <vector>

namespace game {

// One task of a round.
struct p_sevenSign_Task : MsgRecord {
    std::int32_t sid = 0;  // t_sevenSignTask row
    std::int32_t kind = 0;
    std::int64_t value = 0;  // progress towards the row's need
    bool getAward = false;   // claimed, or the gift bought
    bool visitFields(FieldVisitor& v) const override;
};
p_sevenSign_Task p_sevenSign_Task_read(host::ByteBuffer& buffer);

struct sc_SevenSign_GET_INFO : MsgData {  // 2701 and 2711
    std::int32_t activePoint = 0;
    std::vector<std::int32_t> getActivePointList;  // chests already claimed
    std::vector<p_sevenSign_Task> list;            // the tasks of the days reached so far
    bool visitFields(FieldVisitor& v) const override;
};

}  // namespace game
