// Feeds arbitrary bytes to the readers that parse a configuration table's cells further: the
// guide's condition and operation entries, its holes, targets, tip and step lists; a story line
// read into its frames; the rated award items of t_global 263. The first byte chooses the reader;
// the rest is the cell (a story line's whole row, as its table file holds it). A malformed cell
// may only ever be a logged refusal, or the guide's configuration error its driver catches.
//
// The context is made once; the tables an input loads are replaced by the next one's.

#include "FuzzContext.h"

#include "client/common/award/award.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/gameData/guanqia/storyScript.h"
#include "client/gameData/guide/guideCommand.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

enum Reader : std::uint8_t {
    kGuideEntries,
    kGuideHoles,
    kGuideTargets,
    kGuideNumbers,
    kStoryLine,
    kRatedItems,
    kReaders
};

// The guide's commands under the names and ids its window side registers (no callbacks: only
// the names are read here).
game::CommandData guideCommands() {
    using CT = game::CommandType;
    game::CommandData c;
    static constexpr const char* kConditions[] = {
        "level",  "guests",        "wifes",   "babys",   "adults", "married", "prisoners", "window", "canLevelUp",
        "canGuideEntry", "quanqia", "getHongyanWindowClosed", "chongxingHongyanWindowClosed", "newlevel",
        "jiesuanWindowClosed"};
    int id = 1;
    for (const char* name : kConditions) c.registerCommand(id++, CT::Condition, name, nullptr);
    c.registerCommand(99, CT::Condition, "if", nullptr);
    c.registerCommand(101, CT::Operation, "open", nullptr);
    c.registerCommand(102, CT::Operation, "close", nullptr);
    c.registerCommand(103, CT::Operation, "moveto", nullptr);
    c.registerCommand(199, CT::Operation, "msg", nullptr);
    return c;
}

// A text as a JSON string, every byte that JSON escapes escaped.
std::string jsonText(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::FuzzContext context;
    static const game::CommandData commands = guideCommands();
    if (size < 1) return 0;
    const std::string_view cell(reinterpret_cast<const char*>(data) + 1, size - 1);
    volatile std::size_t sink = 0;
    switch (data[0] % kReaders) {
        case kGuideEntries:
            try {
                for (const auto& entry : game::parseGuideEntries(cell, commands, "UIHouse"))
                    sink = sink + entry.args.size() + static_cast<std::size_t>(entry.id);
            } catch (const game::GuideError&) {
                // A name no command has: the guide's driver logs it and stops the step.
            }
            break;
        case kGuideHoles:
            for (const auto& hole : game::parseGuideHoles(cell)) sink = sink + static_cast<std::size_t>(hole.borderid);
            break;
        case kGuideTargets:
            for (const auto& target : game::parseGuideTargets(cell)) sink = sink + target.path.size();
            break;
        case kGuideNumbers: {
            // A number list cell (nl_tips, nl_last, nl_next) as the table delivers it: doubles.
            std::vector<double> numbers(cell.size() / sizeof(double));
            if (!numbers.empty()) std::memcpy(numbers.data(), cell.data(), numbers.size() * sizeof(double));
            if (const auto tip = game::parseGuideTip(numbers)) sink = sink + static_cast<std::size_t>(tip->langid);
            sink = sink + game::guideSidList(numbers).size();
            break;
        }
        case kStoryLine: {
            // One row of the shipped story table's columns.
            const std::string table =
                R"({"columns": ["n_Id", "n_isSkip", "n_isNext", "n_isPrint", "nl_storyType", "l_storyBg", "l_npcImg",)"
                R"( "nl_npcPos", "nl_npcSize", "l_npcName", "content", "l_bgMusic", "l_npcAudio"], "rows": [)" +
                std::string(cell) + "]}";
            if (!game::dataConfigMgr::loadTableJson("t_storyLine", table)) break;
            for (const auto& row : game::t_storyLine->rows()) {
                const game::storyScript::Script script = game::storyScript::fromRow(row);
                for (const auto& frame : script.frames) sink = sink + frame.pages.size();
            }
            break;
        }
        case kRatedItems: {
            const std::string table = R"({"columns": ["n_sid", "value"], "rows": [[263, )" + jsonText(cell) + "]]}";
            if (!game::dataConfigMgr::loadTableJson("t_global", table)) break;
            game::initRatedAwardItems();
            sink = sink + game::activityRewardRates->ratedAwardItems.size();
            break;
        }
    }
    (void)sink;
    return 0;
}
