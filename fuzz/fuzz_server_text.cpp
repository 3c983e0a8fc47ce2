// Feeds arbitrary bytes to the readers of texts that a decoded message carries and the client
// reads again: the trial's fight record, the yamen fight script, an alliance log entry's
// arguments (drawn as its row) and a format text with its arguments. The first byte chooses the
// reader (and, for the alliance log, the entry's kind; for the format, its arguments' kinds); the
// rest is the text. The whole text also goes to the windows' readers of such texts (a tier's title,
// a typed player id, a price), to another player's look as his title list, and, as a platform's
// answer, to a bridge's record of it. A malformed text may only ever be a logged refusal.
//
// The context is made once; every reader here builds its own result and changes nothing else.

#include "FuzzContext.h"

#include "client/common/TextFormat.h"
#include "client/gameData/alliance/allianceData.h"
#include "client/gameData/itemData.h"
#include "client/gameData/shilianzhidi/provingData.h"
#include "client/gameData/yamen/yamenData.h"
#include "client/message/records/activityRecords.h"
#include "client/ui/activity/UIHuodongXianshiDenglu.h"
#include "client/ui/lianyin/UILianYin.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/host/SdkBridge.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

enum Reader : std::uint8_t { kProvingFight, kYamenFight, kAllianceLog, kFormat, kReaders };

// An argument of each kind a caller passes, at the edges of its kind.
game::FormatArg formatArg(unsigned kind) {
    switch (kind % 4) {
        case 0:
            return game::FormatArg(std::numeric_limits<std::int64_t>::min());
        case 1:
            return game::FormatArg(-1.5e300);
        case 2:
            return game::FormatArg("王大人");
        default:
            return game::FormatArg("12.5");
    }
}

// A platform bridge of no platform's own: only what every bridge records is read.
struct PlatformBridge : host::SdkBridge {
    PlatformBridge() : SdkBridge("fuzz") {}
    using SdkBridge::accountToken;
    using SdkBridge::call;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::FuzzContext context;
    if (size < 2) return 0;
    const std::uint8_t choice = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    volatile std::size_t sink = 0;
    switch (choice % kReaders) {
        case kProvingFight:
            for (const auto& turn : game::provingData::parseFightWarString(text))
                sink = sink + static_cast<std::size_t>(turn.hurt);
            break;
        case kYamenFight: {
            const game::YamenFightProcess p = game::parseYamenFightProcess(text);
            sink = sink + p.rounds.size() + static_cast<std::size_t>(p.atkLife);
            break;
        }
        case kAllianceLog: {
            game::p_alliance_log entry;
            entry.type = choice / kReaders % 13;  // the eleven kinds and one either side
            entry.time = 1'700'000'000;
            entry.args = std::string(text);
            sink = sink + game::allianceRules::splitLogArgs(text).size();
            const game::allianceRules::LogRow row = game::allianceRules::logRow(entry);
            sink = sink + row.timeText.size();
            break;
        }
        case kFormat: {
            // Up to three arguments, their kinds from the choice byte's upper bits.
            const unsigned kinds = choice / kReaders;
            std::vector<game::FormatArg> args;
            for (unsigned i = 0; i < (kinds & 3u); ++i) args.push_back(formatArg(kinds >> (2 + 2 * i)));
            sink = sink + game::formatText(text, args).text.size();
            break;
        }
    }
    // The windows' readers of a reply's or an activity's text, each of every input: a tier's
    // title, a typed player id, a price.
    sink = sink + game::UIHuodongXianshiDenglu::tierTitle(std::string(text)).size();
    if (const auto id = game::UILianYin::parsePlayerId(std::string(text))) sink = sink + static_cast<std::size_t>(*id);
    if (const auto price = game::rechargeWidgets::priceNumber(std::string(text))) sink = sink + (*price > 0);
    // Another player's title list, as his record carries it, read into his look.
    sink = sink + game::itemData->getOtherFashionData(5, text, 0).titles.size();
    // A platform's answer as a bridge records it: the account's token never in the record,
    // whatever the text around it (JSON or not).
    static PlatformBridge bridge;
    bridge.clearRecords();
    (void)bridge.call("answer", {std::string(text), bridge.accountToken() + std::string(text)});
    for (const std::string& arg : bridge.calls().at(0).args)
        if (arg.find(bridge.accountToken()) != std::string::npos) std::abort();
    (void)sink;
    return 0;
}
