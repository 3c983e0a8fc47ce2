// Feeds arbitrary bytes as a value the local store keeps for the client: the red-packet list,
// the chat block list, a first-login popup's stamp, the device id and the audio switches. The first byte chooses the value; the rest
// is what the store holds under its key. Reading a value may only ever keep its well-formed part
// (a logged error for the rest), and what the client writes back reads back the same.
//
// The context and the in-memory store are made once; each input replaces the value, and the
// stores it reads into are made afresh after it.

#include "FuzzContext.h"

#include "client/common/gameDef.h"
#include "client/framework/audioManager.h"
#include "client/gameData/chat/chatData.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/notice/firstLoginPopups.h"
#include "client/gameData/player/shieldPlayerData.h"
#include "platform/host/CGameUtil.h"
#include "platform/host/LocalStore.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

enum Reader : std::uint8_t { kHongBao, kShieldList, kPopupStamp, kDeviceSettings, kReaders };

constexpr std::int64_t kPlayerId = 9'007'199'254'740'993;

// The keys of the role: no server is chosen, so its id is empty in them.
const std::string kHongBaoKey = "hongBaoDataplayerId" + std::to_string(kPlayerId);
const std::string kShieldKey = "ShieldPlayerDataplayerId" + std::to_string(kPlayerId);

void check(bool promise) {
    if (!promise) std::abort();
}

// The role the keys are made of: a 64-bit id, a server and a name, as after a login.
struct Fixture {
    fuzzing::FuzzContext context;

    static void role() {
        game::gameDataManager->playerInfo.id = kPlayerId;
        game::gameDataManager->playerInfo.serverId = 7;
        game::gameDataManager->playerInfo.name = "王大人";
        game::gameDataManager->serverTime = 1'700'000'000.0;
    }
    Fixture() {
        role();
        // The keys above are those the stores write.
        game::chatData->saveHongBaoData();
        game::shieldPlayerData->saveShieldPlayerData();
        check(host::localStore->HasKey(kHongBaoKey) && host::localStore->HasKey(kShieldKey));
    }
};

// The same entries, in any order among those sent at the same time (the list is sorted by the
// time alone).
bool sameEntries(std::vector<game::HongBaoEntry> a, std::vector<game::HongBaoEntry> b) {
    const auto fields = [](const game::HongBaoEntry& e) {
        return std::tuple(e.sendTime, e.id, e.state, e.getNum, e.titleId);
    };
    const auto before = [&](const game::HongBaoEntry& x, const game::HongBaoEntry& y) { return fields(x) < fields(y); };
    std::sort(a.begin(), a.end(), before);
    std::sort(b.begin(), b.end(), before);
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](const auto& x, const auto& y) { return fields(x) == fields(y); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    if (size < 1) return 0;
    const std::string value(reinterpret_cast<const char*>(data) + 1, size - 1);
    host::LocalStore& store = host::localStore.get();
    switch (data[0] % kReaders) {
        case kHongBao: {
            game::ChatData& chat = game::chatData.get();
            store.SetString(kHongBaoKey, value);
            chat.getHongBaoData();
            const std::vector<game::HongBaoEntry> read = chat.getAllHongBaoData();
            if (!read.empty()) {  // else nothing to write back
                chat.saveHongBaoData();
                chat = game::ChatData();
                chat.getHongBaoData();
                check(sameEntries(chat.getAllHongBaoData(), read));
            }
            chat = game::ChatData();
            break;
        }
        case kShieldList: {
            store.SetString(kShieldKey, value);
            game::ShieldPlayerData& shield = game::shieldPlayerData.get();
            shield.getShieldPlayerData();
            const std::vector<game::ShieldPlayer> read = shield.list;
            if (!read.empty()) {
                shield.saveShieldPlayerData();
                shield.getShieldPlayerData();
                check(shield.list.size() == read.size());
                for (std::size_t i = 0; i < read.size(); ++i)
                    check(shield.list[i].id == read[i].id && shield.list[i].name == read[i].name);
            }
            shield = game::ShieldPlayerData();
            break;
        }
        case kPopupStamp: {
            // Every stamp the first-login chain reads, under the role's key, or under the older
            // name-only one while the role has none.
            const std::string_view suffixes[] = {game::kLoginRewardStampSuffix, game::kFirstRechargeStampSuffix,
                                                 game::kCardStampSuffix, game::kRechargeActivityStampSuffix};
            const bool nameOnly = data[0] / kReaders % 2 == 1;
            for (const std::string_view suffix : suffixes) {
                const std::string roleKey = "7 王大人" + std::string(suffix);
                if (nameOnly) store.DeleteKey(roleKey);
                store.SetString(nameOnly ? "王大人" + std::string(suffix) : roleKey, value);
            }
            // The chain leaves only its own list and the stamps it writes, which the next input
            // replaces. It reads one or two stamps; one more read, of a stamp the input chooses,
            // reaches the reader whatever the chain skipped (every stamp holds the same bytes,
            // and each read that fails is logged, which is most of an input's time).
            (void)game::takeFirstLoginPopup();
            (void)game::readPopupStamp(suffixes[data[0] / kReaders / 2 % 4]);
            game::gameDataManager->firstLoginOpenUI.clear();
            break;
        }
        case kDeviceSettings: {
            // The device id as stored (a stored one is used as it is) and the audio switches.
            store.SetString(host::CGameUtil::kDeviceIdKey, value);
            host::gameUtil->setDeviceID("");
            check(!host::gameUtil->DeviceID().empty() || value.empty());
            store.SetString(game::gameDef->MusicSwitchKey, value);
            store.SetString(game::gameDef->SoundSwitchKey, value);
            game::audioMgr->init();
            host::gameUtil->setDeviceID("");
            break;
        }
    }
    return 0;
}
