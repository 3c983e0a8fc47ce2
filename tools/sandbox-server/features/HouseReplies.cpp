/*
 * Serves one pair, block 1800 command 59, with an entry for each of activityMultiples(); for
 * others it returns false and writes nothing.
 */
#include "HouseReplies.h"

#include "Prizes.h"

#include "client/message/house/houseMsgs.h"

#include <cstdint>
#include <utility>

namespace sandbox {

bool writeHouseReply(host::ByteBuffer& out, int block, int command) {
    // The key joins both numbers, 1800 and 59 giving 180059, which suits commands below 100.
    switch (block * 100 + command) {
        case 1800 * 100 + 59: {  // activity multiples: info
            game::sc_Multiple_Parameter_Info info;
            for (const auto& [sid, multiple] : activityMultiples()) {
                game::p_multiple m;
                m.sid = sid;
                m.multiple = multiple;
                info.info.push_back(m);
            }
            game::wire::writeFields(out, info);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace sandbox
