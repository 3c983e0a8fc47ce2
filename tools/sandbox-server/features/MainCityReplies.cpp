/*
 * Fills in the one main-city reply it knows and returns false, writing nothing, for other
 * requests.
 */
#include "MainCityReplies.h"

#include "client/message/mainCity/mainCityMsgs.h"

namespace sandbox {

bool writeMainCityReply(host::ByteBuffer& out, int block, int command) {
    // Block 1400 with command 5 gives the key 140005.
    switch (block * 100 + command) {
        case 1400 * 100 + 5: {  // cross-server rankings and chat: open
            game::sc_Rank_GetCrossRankIsOpen open;
            open.isopen = true;
            game::wire::writeFields(out, open);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace sandbox
