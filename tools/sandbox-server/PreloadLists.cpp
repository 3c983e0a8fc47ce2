#include "PreloadLists.h"

#include "Records.h"

#include <initializer_list>
#include <string>

namespace sandbox {

namespace {

// 2^53 + 1: a value a double cannot hold, so a reader that loses digits shows at once.
constexpr std::int64_t kBigId = 9'007'199'254'740'993;

void mails(host::ByteBuffer& out, std::int64_t roleId) {
    out.WriteShort(2);
    out.WriteLong(kBigId);
    out.WriteByte(1);  // type
    out.WriteByte(0);  // unread
    out.WriteLong(0);  // from the system
    out.WriteLong(roleId);
    out.WriteLong(1'798'243'200);  // seconds
    out.WriteUTF("维护补偿");
    out.WriteUTF("因服务器维护，特发放补偿，请大人查收附件。");
    out.WriteShort(1);
    writeAward(out, 0, 100, {1001, 5});

    out.WriteLong(kBigId + 1);
    out.WriteByte(2);
    out.WriteByte(1);  // read, no attachment
    out.WriteLong(kBigId + 2);
    out.WriteLong(roleId);
    out.WriteLong(1'798'000'000);
    out.WriteUTF("同僚来信");
    out.WriteUTF("初入官场，望大人勤勉为民。");
    out.WriteShort(0);
}

}  // namespace

bool writePreloadList(host::ByteBuffer& out, int block, int command, std::int64_t roleId) {
    switch (block * 100 + command) {
        case 7300 * 100 + 1:
            mails(out, roleId);
            return true;
        default:
            return false;
    }
}

void writeGoldAward(host::ByteBuffer& out, std::int64_t gold, std::initializer_list<std::int32_t> itemList) {
    writeAward(out, 0, gold, itemList);
}

}  // namespace sandbox
