// Feeds each input to the dispatcher as one incoming message body, header included, the way the
// connection hands it over. The seeds in fuzz/corpus/fuzz_dispatch (full_*, written by
// tools/fuzz-seeds) hold a full-size message for every registered decoder, so mutations start
// at, and reach, the end of each one. A pending listener under the input's own unique id takes
// every reply and writes its record as JSON, so delivery and the records' writers run too; the
// message log is on for the same reason.
//
// The context is made once. After each input the dispatcher's session is cleared (its listeners
// and their spare node, the id counter, the keys whose extra bytes were logged) and the objects a
// message may change are made afresh, so no input sees what an earlier one left (and none holds
// on to memory, which would send libFuzzer's leak check over the whole heap). Before each input
// the message log's line buffer is freed and UBSan's type cache emptied: both keep what earlier
// inputs left, and each decides a branch.

#include "FuzzContext.h"
#include "StoreReset.h"

#include "client/common/gameDef.h"
#include "client/common/msgLogLine.h"
#include "client/message/ProtocolManager.h"
#include "client/message/preload/preloadMsgs.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

void touch(const game::MsgData& data) {
    nlohmann::json out;
    data.toJson(out);
}

struct Fixture {
    fuzzing::FuzzContext context;

    Fixture() {
        game::gameDef->MsgLogEnable = true;
        game::ProtocolManager::loadModules();
        game::ensurePreloadDecoders();
        fuzzing::resetStores();  // takes every object's pristine copy before any input
    }
};

// The unique id of a reply's header (bytes 2 to 5), 0 for a push or a short input.
int uniqueIdOf(const std::uint8_t* data, std::size_t size) {
    if (size < 6) return 0;
    const int id = static_cast<std::int16_t>((data[0] << 8) | data[1]);
    if (id >= game::ProtocolManager::kFirstPushId) return 0;
    return static_cast<std::int32_t>((std::uint32_t{data[2]} << 24) | (std::uint32_t{data[3]} << 16) |
                                     (std::uint32_t{data[4]} << 8) | std::uint32_t{data[5]});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    fuzzing::clearTypeCache();
    game::gameTools::releaseMsgLine();
    game::ProtocolManager::addListener(uniqueIdOf(data, size), touch, touch);

    {
        host::ByteBuffer buffer{std::vector<std::uint8_t>(data, data + size)};
        game::ProtocolManager::recieve(buffer);
    }
    game::ProtocolManager::clearCommuniCallBack();
    fuzzing::resetStores();
    return 0;
}
