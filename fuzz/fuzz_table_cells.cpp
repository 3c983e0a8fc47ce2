// Feeds arbitrary bytes to the readers that parse a configuration table's cells further: the
// guide's condition and operation entries, its holes, targets, tip and step lists; a story line
// read into its frames; the rated award items of t_global 263; the number lists the models read
// from t_global (the visits' periods, the confidantes' energy period, the alliance's creation
// cost and gate, the hero hall's experience list and specialty names, the contest's rounds and
// hours, the cards' days, the dungeon's hours, the red packets' period, the banquet's costs, the
// item borders), a daily pack's price, a recharge row's name and price, a retainer row's skills
// and specialties, a stunt seat's price, and the list splitters under them. The first byte chooses the
// reader; the rest is the cell (a story line's whole row, as its table file holds it). A
// malformed cell may only ever be a logged refusal, or the guide's configuration error its
// driver catches.
//
// The context is made once; the tables an input loads are replaced by the next one's, and the
// models an input fills are made afresh after it.

#include "FuzzContext.h"

#include "client/common/award/award.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/common/gameTools.h"
#include "client/framework/sdkManager.h"
#include "client/gameData/activity/activityIcons.h"
#include "client/gameData/activityshop/activityShopRules.h"
#include "client/gameData/banquet/banquetRules.h"
#include "client/gameData/itemData.h"
#include "client/gameData/mainCity/mainCityData.h"
#include "client/gameData/menke/menkeData.h"
#include "client/gameData/menke/stuntTables.h"
#include "client/gameData/alliance/allianceData.h"
#include "client/gameData/alliance/fetterData.h"
#include "client/gameData/confidante/confidanteData.h"
#include "client/gameData/guanqia/storyScript.h"
#include "client/gameData/guide/guideCommand.h"
#include "client/gameData/juedi/juediData.h"
#include "client/gameData/xunfang/xunfangData.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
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
    kGlobalNumbers,
    kRetainerCells,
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
        case kGlobalNumbers: {
            // A whole number the integer splitter takes is a number to the other splitter too.
            const auto numbers = game::splitToNumber(cell);
            const auto wholes = game::splitToInt(cell);
            if (numbers.size() != wholes.size()) std::abort();
            for (std::size_t i = 0; i < wholes.size(); ++i)
                if (wholes[i] && !numbers[i]) std::abort();
            std::string rows;
            for (const int row : {2, 16, 21, 22, 34, 38, 39, 45, 50, 55, 56, 103, 133, 149, 228, 280})
                rows += (rows.empty() ? "[" : ", [") + std::to_string(row) + ", " + jsonText(cell) + "]";
            if (!game::dataConfigMgr::loadTableJson(
                    "t_global", R"({"columns": ["n_sid", "value"], "rows": [)" + rows + "]}"))
                break;
            sink = sink + game::JuediData::buildRounds(3, 0).size();
            game::xunfangData->init();
            sink = sink + static_cast<std::size_t>(game::confidanteData->energyPeriod() > 0);
            sink = sink + static_cast<std::size_t>(game::allianceRules::createCost());
            sink = sink + static_cast<std::size_t>(game::allianceRules::createRefusal({}).has_value());
            for (const std::int64_t specialty : {5, 6}) sink = sink + game::fetterRules::specialtyName(specialty).size();
            game::fetterData->applyFetters({});
            sink = sink + game::fetterData->expConfigs.size();
            // The month and year cards' days (55, 56), the dungeon's hours (21), the red packets'
            // period (133), the banquet's hosting and refresh costs (22, 34), the item borders (16).
            sink = sink + game::activityIcons::getAllActivityIconData().size();
            sink = sink + static_cast<std::size_t>(game::mainCityRules::isFubenTime(1'700'000'000.0));
            sink = sink + static_cast<std::size_t>(game::mainCityRules::getHongBaoStartTime().has_value());
            for (const int type : {1, 2})
                sink = sink + static_cast<std::size_t>(game::banquetRules::hostingCost(type).has_value());
            sink = sink + static_cast<std::size_t>(game::banquetRules::refreshCost(3));
            game::itemData->loadAll(std::span<const game::p_item>{}, std::span<const game::p_equipment>{});
            // A recharge row's name (a text id) and price (a decimal text), as an order reads them.
            const game::RechargeItem product{.productID = "p", .name = std::string(cell), .price = std::string(cell)};
            const host::OrderInfo order = game::sdkMgr->getOrderInfo(product, "1");
            sink = sink + order.goodsName.size() + static_cast<std::size_t>(order.price > 0);
            // A daily pack's price, which the table holds as a text.
            if (game::dataConfigMgr::loadTableJson(
                    "t_chargeItem",
                    R"({"columns": ["n_sid", "name", "desc", "image", "price", "monthCardType",)"
                    R"( "n_awardId"], "rows": [[401, "", "", "", )" +
                        jsonText(cell) + R"(, "6", 30401]]})"))
                for (const auto& pack : game::activityShopRules::dailyPacks())
                    sink = sink + static_cast<std::size_t>(pack.price);
            game::itemData.get() = game::ItemData();
            *game::xunfangData = game::XunfangData();
            *game::fetterData = game::FetterData();
            break;
        }
        case kRetainerCells: {
            // A retainer's innate skills and specialties (texts the model splits) and a stunt
            // seat's price, from the same cell.
            const std::string menke =
                R"({"columns": ["n_id", "n_nameid", "special", "attribute", "nl_book", "skill", "head_atlas", "head",)"
                R"( "bsxImg", "n_quality"], "rows": [[1101, 1, )" +
                jsonText(cell) + R"(, "15,10,10,10", [], )" + jsonText(cell) + R"(, "atlas_ui", "h", "b", 1]]})";
            if (game::dataConfigMgr::loadTableJson("t_menke", menke)) {
                game::p_guest record;
                record.sid = 1101;
                if (const auto m = game::Menke::create(record))
                    sink = sink + m->specialsName.size() + m->bornSkill.size();
            }
            if (game::dataConfigMgr::loadTableJson(
                    "t_stuntseat", R"({"columns": ["n_id", "consume", "succRatio"], "rows": [[1, )" + jsonText(cell) +
                                       R"(, "100"]]})"))
                if (const auto cost = game::stunt::seatCost(1)) sink = sink + static_cast<std::size_t>(cost->count);
            break;
        }
    }
    (void)sink;
    return 0;
}
