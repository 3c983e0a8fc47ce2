// Feeds arbitrary bytes as the local store's daily-limit record ("loginPlayer") and checks what
// the client promises about it: the store gives the value back as it was set; reading it keeps
// only well-formed records of today and never fails; what the client writes back reads back as
// the same records.
//
// The context and the in-memory store are made once; each input replaces the value.

#include "FuzzContext.h"

#include "client/gameData/bandPlayerData.h"
#include "client/gameData/gameDataManager.h"
#include "platform/engine/Clock.h"
#include "platform/host/LocalStore.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kNow = 1'700'000'000.0;  // a server clock in seconds

struct Fixture {
    fuzzing::FuzzContext context;

    // Days follow the device's zone, which need not be UTC.
    Fixture() { context.ctx.get<engine::Clock>().setUtcOffset(8 * 3600); }
};

void check(bool promise) {
    if (!promise) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    const std::string value(reinterpret_cast<const char*>(data), size);
    host::LocalStore& store = host::localStore.get();
    game::BandPlayerData& band = game::bandPlayerData.get();
    game::gameDataManager->serverTime = kNow;

    store.SetString(game::BandPlayerData::kStoreKey, value);
    check(store.GetString(game::BandPlayerData::kStoreKey) == value);

    band.loginPlayer.clear();
    band.getAllPlayer();
    const std::vector<game::LoginPlayerRecord> read = band.loginPlayer;
    if (read.empty()) return 0;  // nothing to write back
    band.saveAllPlayer();
    band.loginPlayer.clear();
    band.getAllPlayer();
    check(band.loginPlayer == read);

    band.loginPlayer = {};
    return 0;
}
