// Feeds arbitrary bytes as the local store's daily-limit record ("loginPlayer") and checks what
// the client promises about it: the store gives the value back as it was set; reading it keeps
// only well-formed records of today and never fails; what the client writes back reads back as
// the same records.
//
// An input whose first byte is a multiple of 8 is also the store's file itself, opened as the app
// opens it at start: a file it cannot use leaves the run on an empty store in memory.
//
// The context and the in-memory store are made once; each input replaces the value.

#include "FuzzContext.h"
#include "ScratchDir.h"

#include "client/gameData/bandPlayerData.h"
#include "client/gameData/gameDataManager.h"
#include "platform/engine/Clock.h"
#include "platform/host/LocalStore.h"


#include <cstddef>
#include <filesystem>
#include <fstream>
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

void openAsFile(const std::uint8_t* data, std::size_t size);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    if (size > 0 && data[0] % 8 == 0) openAsFile(data, size);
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

void openAsFile(const std::uint8_t* data, std::size_t size) {
    static const std::string path = (fuzzing::scratchDir() / "store.sqlite").string();
    std::filesystem::remove(path + "-journal");
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    host::LocalStore file;
    if (file.open(path)) {
        volatile std::size_t read = file.GetString(game::BandPlayerData::kStoreKey).size();
        (void)read;
    } else {
        check(file.inMemory() && file.fellBack());
    }
}
