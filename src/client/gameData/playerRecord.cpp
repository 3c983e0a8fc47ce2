/*
 * Reads the player snapshot off the wire, removes confidantes and retainers the tables do not
 * know, and builds the skins of the confidantes that remain. The reader installs itself as the
 * default during static initialization, so no explicit setup call is made here.
 */
#include "client/gameData/playerRecord.h"

#include "client/common/gameTools.h"
#include "client/gameData/StoreConfig.h"
#include "client/gameData/confidante/wifeSkins.h"

#include <algorithm>

namespace game {

namespace {

// Drops the entries whose id has no configuration row, logging each.
template <class T, class Known>
void dropUnknown(std::vector<T>& list, const char* what, Known known) {
    // remove_if keeps the order of the surviving entries.
    auto bad = std::remove_if(list.begin(), list.end(), [&](const T& item) {
        if (known(item.sid)) return false;
        gameTools::logError(std::string("player record: ") + what + " " + std::to_string(item.sid) +
                            " has no configuration row; left out");
        return true;
    });
    list.erase(bad, list.end());
}

}  // namespace

p_player_bytesWriteFore p_player_bytesWriteFore_read(host::ByteBuffer& b) {
    p_player_bytesWriteFore r;
    wire::readInto(b, r);
    // After a failed read the record may be only partly filled, so it is returned unchecked; the
    // caller must test failed() before using it.
    if (!b.failed()) {
        const StoreConfig& config = *storeConfig;
        dropUnknown(r.wifeList, "confidante", [&](int sid) { return config.confidante(sid).has_value(); });
        dropUnknown(r.guestList, "retainer", [&](int sid) { return config.hasMenke(sid); });
        // Runs after the drop, so skins are built only for confidantes that have a configuration
        // row.
        for (p_wife& wife : r.wifeList) p_wife_buildSkins(wife);
    }
    return r;
}

std::shared_ptr<const p_player_bytesWriteFore> readPlayerRecord(host::ByteBuffer& buffer) {
    return std::make_shared<const p_player_bytesWriteFore>(p_player_bytesWriteFore_read(buffer));
}

namespace {
// The bool exists only so that its initializer runs the assignment; the comma expression then
// yields true.
const bool kReaderInstalled = (defaultPlayerRecordReader() = &readPlayerRecord, true);
}  // namespace

}  // namespace game
