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

#include "client/common/UiHooks.h"
#include "client/common/gameDef.h"
#include "client/common/msgLogLine.h"
#include "client/common/eventManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/gameData/playerGlobals.h"
#include "client/common/reveal.h"
#include "client/gameData/activity/activityStore.h"
#include "client/gameData/chat/chatData.h"
#include "client/gameData/children/childrenData.h"
#include "client/gameData/confidante/confidanteData.h"
#include "client/gameData/mail/mailData.h"
#include "client/gameData/mainCity/mainCityData.h"
#include "client/gameData/menke/menkeData.h"
#include "client/gameData/recharge/rechargeData.h"
#include "client/gameData/xunfang/xunfangData.h"
#include "client/gameData/yamen/yamenData.h"
#include "client/gameData/confidante/wifeSkins.h"
#include "client/message/ProtocolManager.h"
#include "client/message/item/itemPushes.h"
#include "client/message/login/loginMsgs.h"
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

void resetAll();

struct Fixture {
    fuzzing::FuzzContext context;

    Fixture() {
        game::gameDef->MsgLogEnable = true;
        game::ProtocolManager::loadModules();
        game::ensurePreloadDecoders();
        resetAll();  // takes every object's pristine copy before any input
    }
};

// Each object as it stood once the fixture was made (the store runs every hook installer and
// seeds its generator when made): copying it back costs less than making a new one.
template <class T>
const T& pristine(const engine::Singleton<T>& object) {
    static const T made = *object;
    return made;
}

// A fresh copy moved in, not a copy assigned: assignment keeps the storage a list or text grew
// to during the input, so the input would end with more allocations than frees, and libFuzzer
// then runs it again and scans the whole heap for a leak.
template <class... T>
void makeAfresh(const engine::Singleton<T>&... objects) {
    ((*objects = T(pristine(objects))), ...);
}

// Every object a message may change: the store, the item and login globals, the event table,
// and the feature stores the pushes write to (a mail, a chat line, a confidante, a child...).
// One left out keeps what an input gave it, so a later input would see it, and every input that
// added to it would set off the leak check.
void resetAll() {
    makeAfresh(game::gameDataManager, game::itemData, game::playerGlobals, game::itemPushGlobals,
               game::loginGlobals, game::uiHookLog, game::eventMgr, game::mailData, game::chatData,
               game::childrenData, game::confidanteData, game::menkeData, game::activityStore,
               game::rechargeData, game::xunfangData, game::revealQueues, game::levelUpFlags, game::yamenData,
               game::kuaFuYamenData, game::mainCityData, game::originSkins);
}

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
    resetAll();
    return 0;
}
