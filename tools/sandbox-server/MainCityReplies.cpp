#include "MainCityReplies.h"

namespace sandbox {

bool writeMainCityReply(host::ByteBuffer& out, int block, int command) {
    switch (block * 100 + command) {
        case 1400 * 100 + 5:  // cross-server rankings and chat: isopen
            out.WriteBoolean(true);
            return true;
        default:
            return false;
    }
}

}  // namespace sandbox
