#include "TableCells.h"

#include "SandboxLog.h"
#include "ShippedTable.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <tuple>
#include <vector>

namespace sandbox {

namespace {

using Cells = std::map<std::int64_t, std::vector<std::int64_t>>;  // by row key
using Columns = std::map<std::string, Cells, std::less<>>;
using Tables = std::map<std::string, Columns, std::less<>>;

// One column's cells of rows first, first + 1, ..., each a single number.
Cells numbers(std::int64_t first, std::initializer_list<std::int64_t> values) {
    Cells out;
    for (const std::int64_t v : values) out[first++] = {v};
    return out;
}

// A list of lists as the table's cell is flattened.
std::vector<std::int64_t> joined(std::initializer_list<std::initializer_list<std::int64_t>> lists) {
    std::vector<std::int64_t> out;
    for (const auto& list : lists) out.insert(out.end(), list);
    return out;
}

// The cells as shipped, for a sandbox started without the data directory; a table read replaces
// a table's columns only when it holds every row given here.
Tables builtIn() {
    Tables t;
    // The prison's officials: the prestige a punishment costs, the health it takes, full health,
    // and the text of the reward his punishment pays.
    t["t_prisoner"]["n_punish_needfame"] = numbers(1, {10, 10, 10, 10, 10, 10, 10, 10, 10, 100});
    t["t_prisoner"]["n_punishdecrhp"] = numbers(1, {10, 10, 10, 10, 10, 10, 10, 10, 10, 100});
    t["t_prisoner"]["n_hpmax"] = numbers(1, {100, 250, 500, 150, 150, 900, 250, 650, 300, 10'000'000});
    t["t_prisoner"]["n_awardtext"] = numbers(1, {4870, 4871, 4872, 4873, 4874, 4875, 4876, 4877, 4878, 4879});
    // The offices: the prize each grade's promotion pays (its edict shows it).
    t["t_government"]["n_prizeSid"] = numbers(1, {0,    4200, 4201, 4202, 4203, 4204, 4205, 4206, 4207,
                                                  4208, 4209, 4210, 4211, 4212, 4213, 4214, 4215, 4216});
    // The dungeon shop: each goods' item, its points before any purchase, and the purchases open.
    t["t_fubenShop"]["n_itemId"] = numbers(1, {5511, 5512, 5513, 5211, 5221});
    t["t_fubenShop"]["n_exchangeScore"] = numbers(1, {100, 100, 100, 100, 200});
    t["t_fubenShop"]["n_exchangeNum"] = numbers(1, {10, 10, 10, 10, 10});
    // The fragment exchange: each row's fragment for one fragment and 2,500 gold, its prize one chest.
    const std::int64_t fragments[] = {6138, 6154, 6128, 6143, 6102, 6109, 6116, 6123, 6137, 6153, 6127, 6142,
                                      6101, 6108, 6115, 6122, 6136, 6152, 6126, 6141, 6148, 6107, 6114, 6121,
                                      6135, 6151, 6125, 6140, 6147, 6106, 6113, 6120, 6134, 6150, 6124, 6131,
                                      6146, 6105, 6112, 6119, 6133, 6149, 6156, 6130, 6145, 6104, 6111, 6118,
                                      6132, 6139, 6155, 6129, 6144, 6103, 6110, 6117};
    const std::int64_t chests[] = {6233, 6233, 6232, 6232, 6231, 6231, 6231, 6231, 6233, 6233, 6232, 6232,
                                   6231, 6231, 6231, 6231, 6233, 6233, 6232, 6232, 6232, 6231, 6231, 6231,
                                   6233, 6233, 6232, 6232, 6232, 6231, 6231, 6231, 6233, 6233, 6232, 6232,
                                   6232, 6231, 6231, 6231, 6233, 6233, 6233, 6232, 6232, 6231, 6231, 6231,
                                   6233, 6233, 6233, 6232, 6232, 6231, 6231, 6231};
    for (std::int64_t row = 1; row <= 56; ++row) {
        const auto at = static_cast<std::size_t>(row - 1);
        t["t_Exchange"]["nl_material"][row] = {10, fragments[at], 1, 3, 0, 2500};
        t["t_Exchange"]["nl_prizeAll"][row] = {10, chests[at], 1};
    }
    // The standing ranks' seats and the intimacy and charm each asks (rank 11 asks none).
    t["t_wifestanding"]["n_count"] = numbers(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 999});
    t["t_wifestanding"]["n_intimacy"] =
        numbers(1, {1'200'000, 800'000, 500'000, 300'000, 100'000, 50'000, 30'000, 10'000, 2'000, 1'000, 0});
    t["t_wifestanding"]["n_charm"] = numbers(
        1, {2'000'000, 1'500'000, 1'000'000, 500'000, 300'000, 100'000, 30'000, 20'000, 10'000, 5'000, 0});
    // The expedition's waves: political achievement and score of a beaten target.
    // The alliance's build options (cost item, 3 gold, and count; the three gains) and its
    // contribution shop (item sold and price).
    Columns& builds = t["t_AllianceBuild"];
    builds["n_itemId"] = numbers(1, {3, 3, 3, 5718, 5719});
    builds["n_count"] = numbers(1, {4000, 20000, 80000, 1, 1});
    builds["n_exp"] = numbers(1, {10, 50, 300, 500, 2000});
    builds["n_money"] = numbers(1, {10, 50, 300, 500, 2000});
    builds["n_score"] = numbers(1, {10, 50, 300, 500, 2000});
    Columns& goods = t["t_AllianceExchange"];
    goods["n_itemId"] = numbers(
        1, {5131, 5151, 5311, 5511, 5512, 5513, 5301, 5713, 5952, 5953, 5816, 5817, 5904, 5521, 5522, 5523,
            5715, 5531, 5532, 5533, 5905, 5916, 5931, 5161, 5906, 5701, 5954, 5955, 5162, 5163, 5951, 5716});
    goods["n_exchangeScore"] =
        numbers(1, {10,  10,  100, 100, 100, 100, 125, 150,  120, 120, 250, 200, 288,  290,  290,  290,
                    600, 880, 880, 880, 488, 120, 120, 1000, 888, 400, 800, 800, 2500, 6000, 1000, 3000});
    // The arena's fixed gains of a fight.
    Columns& arena = t["t_yaMen"];
    arena["n_winYaMenScore"] = numbers(1, {2});
    arena["n_winMenKeBookExp"] = numbers(1, {2});
    arena["n_winYaMenCurrency"] = numbers(1, {2});
    arena["n_failYaMenScore"] = numbers(1, {1});
    t["t_crusade"]["n_zhengji"] = numbers(1, {5, 5, 5, 5, 5, 5, 5, 7, 9, 11, 13, 15});
    t["t_crusade"]["n_socre"] = numbers(1, {1, 1, 1, 1, 1, 1, 1, 2, 3, 4, 5, 6});
    // The visits' reliefs: the gold zones by fortune and their gold, the food and silver of the
    // first relief of the day, and the fortune each kind of relief gives.
    Columns& visits = t["t_xunFang"];
    visits["nl_zyGoldQJ"][1] = {0, 96000, 96001, 128000, 128001, 160000};
    visits["nl_zyGoldArray"][1] = {16000, 48000, 80000};
    visits["n_zyInitFood"] = numbers(1, {32'000'000});
    visits["n_zyInitMoney"] = numbers(1, {32'000'000});
    visits["n_goldFortuneValue"] = numbers(1, {10});
    visits["n_foodFortuneValue"] = numbers(1, {2});
    visits["n_moneyFortuneValue"] = numbers(1, {2});
    // The hero hall's bonds: the merit points of each level from the activation on, each bond's
    // retainer and the attribute whose bonus its levels raise (hundredths of a percent, a level
    // an entry; the others hold a single 0).
    struct Bond {
        std::int64_t guest;
        const char* column;
    };
    constexpr Bond kBonds[] = {{1104, "nl_politics"}, {1105, "nl_charm"},        {1106, "nl_fight"},
                               {1110, "nl_fight"},    {1135, "nl_fight"},        {1111, "nl_politics"},
                               {1112, "nl_charm"},    {1107, "nl_intelligence"}, {1108, "nl_politics"},
                               {1136, "nl_fight"}};
    for (std::int64_t bond = 1; bond <= 10; ++bond) {
        Columns& fetter = t["t_Fetter"];
        fetter["nl_levelconsume"][bond] = {200, 800, 2000, 5000, 15000};
        const Bond& b = kBonds[bond - 1];
        fetter["nl_guests"][bond] = {b.guest};
        for (const char* column : {"nl_fight", "nl_intelligence", "nl_charm", "nl_politics"})
            fetter[column][bond] = std::string_view(column) == b.column
                                       ? std::vector<std::int64_t>{1000, 1500, 2000, 2500, 3000}
                                       : std::vector<std::int64_t>{0};
    }
    // The academy's desks: the experience a book level costs, row L to rise from level L.
    t["t_hanlinBook"]["n_exp"] = numbers(
        0, {3683,  6629,  15468, 29462,  44194,  58925,  73656,  114167, 154678, 235699, 7366,  13258,
            30936, 58924, 88388, 117850, 147312, 228334, 309356, 471398, 14732,  26516,  61872, 117848});
    // The item lists of the punishment activities 1 and 2 and of the demon-queen hunt 1101: item,
    // currency (2 silver, 3 gold, -1 not sold), unit price, -, rank score of a piece, -.
    Cells& wares = t["t_activity"]["nl_item"];
    wares[1] = joined({{240, 2, 200000, 0, 3, 240},
                       {241, 3, 1000, 0, 6, 241},
                       {242, -1, 0, 0, 10, 242},
                       {243, -1, 0, 0, 12, 243}});
    wares[2] = joined({{340, 2, 200000, 0, 3, 340},
                       {341, 3, 1000, 0, 6, 341},
                       {342, -1, 0, 0, 10, 342},
                       {343, -1, 0, 0, 12, 343}});
    wares[1101] = joined({{300, 3, 100, 0, 0, 300},
                          {5712, 3, 200, 0, 0, 5712},
                          {301, 2, 50000, 0, 0, 301},
                          {302, 3, 100, 0, 0, 302},
                          {303, 3, 300, 0, 0, 303}});
    // The kinds of the activities whose awards the residence's reward multiples rate: the rank
    // rush, the recharge activity, the festival recharge and the group purchase.
    Cells& kinds = t["t_activity"]["n_type"];
    kinds[107] = {2};
    kinds[400] = {5};
    kinds[1800] = {19};
    kinds[2101] = {21};
    // The daily packs' contents (t_chargeItem awardId), a t_prize row each.
    t["t_chargeItem"]["n_awardId"][401] = {30401};
    t["t_chargeItem"]["n_awardId"][402] = {30404};
    // The paid side's welfare: the first-charge gift (t_fuli 105), the VIP rewards (t_fuli 109 to
    // 128 but 118, VIP 2 to 20: their gold price, level and prize), the VIP daily gifts (t_vip
    // dailyGift, from VIP 4) and the funds (t_fund: days and daily prize), each prize a t_prize
    // row of gold and (item, count) pairs.
    Columns& welfare = t["t_fuli"];
    Columns& prizes = t["t_prize"];
    welfare["n_buyGold"][105] = {0};
    welfare["n_vipLevel"][105] = {0};
    welfare["nl_award"][105] = {10};
    prizes["n_gold"][10] = {200};
    prizes["nl_items"][10] = {5952, 1, 5953, 2, 5954, 1, 5412, 10};
    const std::int64_t vipPrices[] = {50,     100,    250,    500,    1000,   2500,   5000,
                                      10000,  25000,  50000,  100000, 200000, 300000, 400000,
                                      500000, 600000, 700000, 800000, 1000000};
    for (std::int64_t level = 2; level <= 20; ++level) {
        const std::int64_t row = level <= 10 ? 107 + level : 108 + level;
        const std::int64_t prize = level <= 10 ? 9 + level : level <= 19 ? 10 + level : 51;
        welfare["n_buyGold"][row] = {vipPrices[level - 2]};
        welfare["n_vipLevel"][row] = {level};
        welfare["nl_award"][row] = {prize};
        prizes["n_gold"][prize] = {100 * (level - 1)};
        prizes["nl_items"][prize] = {5952, level - 1, 5953, 1, 5954, 1};
    }
    for (std::int64_t level = 0; level <= 15; ++level) {
        const std::int64_t prize = level >= 4 ? 9097 + level : 0;
        t["t_vip"]["dailyGift"][level] = {prize};
        if (prize == 0) continue;
        prizes["n_gold"][prize] = {50 * (level - 3)};
        prizes["nl_items"][prize] = {5952, 1, 5953, 1};
    }
    const std::int64_t fundGold[] = {3000, 3000, 2000, 3000, 3000, 3000, 6000, 5000};
    for (std::int64_t fund = 1; fund <= 8; ++fund) {
        t["t_fund"]["n_value"][fund] = {15};
        t["t_fund"]["n_prize"][fund] = {3699 + fund};
        prizes["n_gold"][3699 + fund] = {fundGold[fund - 1]};
        prizes["nl_items"][3699 + fund] = {};
    }
    // The prizes the stages' main tasks, the daily tasks and their chests, the sign-in, the
    // rankings' bands, the reward tiers and the alliance's recharge tiers name.
    const std::pair<std::int64_t, std::vector<std::int64_t>> named[] = {
        {2, {0, 0}},
        {3, {0, 0, 6308, 2}},
        {4, {0, 0, 6308, 2}},
        {7, {5000, 0}},
        {71, {0, 20}},
        {90, {0, 0, 6308, 1}},
        {3000, {5000, 0, 5952, 1}},
        {3009, {0, 50}},
        {3017, {8000, 0}},
        {3026, {0, 100, 5952, 2}},
        {3033, {12000, 0}},
        {3034, {0, 80}},
        {3061, {0, 0, 5952, 1}},
        {30101, {0, 0, 5101, 2, 5102, 2, 5103, 1}},
        {30102, {0, 0, 5511, 1, 5512, 1, 5513, 1, 5201, 5, 5211, 5, 5221, 5, 5301, 2}},
        {30103, {0, 0, 5521, 1, 5522, 1, 5523, 1, 5531, 1, 5532, 1}},
        {30401, {0, 2000, 5101, 5, 5102, 3}},
        {30402, {0, 1000, 5101, 2}},
        {30403, {0, 0,    5101, 1, 5102, 1, 5103, 1, 5104, 1, 5170, 1, 5180, 1, 5181, 1,
                 5201, 1, 5211, 1, 5221, 1, 5262, 1, 5263, 1, 5264, 1, 5265, 1, 5290, 1,
                 5291, 1, 5292, 1, 5301, 1, 5401, 1, 5402, 1}},
        {30404, {0, 1000, 5101, 1, 5102, 1, 5103, 1, 5104, 1, 5170, 1, 5180, 1}},
        {30501, {0, 3000, 5101, 4}},
        {30502, {0, 1500, 5102, 2}},
        {30503, {0, 1000, 5101, 2}},
        {30504, {0, 500, 5102, 1}},
    };
    for (const auto& [sid, cells] : named) {
        prizes["n_money"][sid] = {cells[0]};
        prizes["n_gold"][sid] = {cells[1]};
        prizes["nl_items"][sid] = std::vector<std::int64_t>(cells.begin() + 2, cells.end());
    }
    // The sign-in's days (t_fuli 101: each day's prize and the VIP level that doubles it), every
    // prize 2,000 silver, the one award its tile shows.
    std::vector<std::int64_t>& days = welfare["nl_award"][101];
    const std::int64_t doubling[] = {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 2, 0, 2, 0, 1,
                                     0, 2, 0, 1, 0, 2, 0, 1, 0, 2, 0, 1, 0, 3, 0};
    for (std::int64_t day = 0; day < 31; ++day) {
        days.insert(days.end(), {100 + day, doubling[day]});
        prizes["n_money"][100 + day] = {2000};
        prizes["n_gold"][100 + day] = {0};
        prizes["nl_items"][100 + day] = {};
    }
    // The level-up prizes of levels 2 to 7 (t_newLevel's prizeSid): silver, food and one dish.
    for (std::int64_t sid = 4000; sid <= 4005; ++sid) {
        prizes["n_money"][sid] = {(sid - 3998) * 1000};
        prizes["n_food"][sid] = {(sid - 3998) * 1000};
        prizes["nl_items"][sid] = {5952, 1};
    }
    // The daily tasks' prizes (t_dayTask award: 2 their experience alone, 7 the salary's and the
    // worship's 5,000 silver, 71 the year card's 20 gold) and the chests' (t_dayTaskChest award:
    // the activity chests their previews count).
    const std::int64_t taskPrizes[] = {2, 2, 2, 2, 2, 2, 2, 7, 7, 2, 2, 2, 2, 2, 2, 2, 2, 2, 71, 2, 2};
    for (std::int64_t sid = 1; sid <= 21; ++sid) t["t_dayTask"]["n_award"][sid] = {taskPrizes[sid - 1]};
    for (const auto& [chest, prize] : {std::pair{10, 90}, {30, 90}, {60, 90}, {100, 3}, {140, 4}})
        t["t_dayTaskChest"]["n_award"][chest] = {prize};
    // The retainers' halos (t_menkehalo): those that come with their condition (type 1), and the
    // bought ones with their top level 15, their item and a (count, bonus) pair a level, the
    // count rising after level 10.
    Columns& halos = t["t_menkehalo"];
    for (std::int64_t sid : {1, 3, 5, 7, 9, 13}) halos["n_conditionType"][sid] = {1};
    const struct {
        std::int64_t sid, item, first, later;
    } bought[] = {{2, 5703, 10, 15},  {4, 5702, 10, 15},  {6, 5704, 1, 2},    {8, 5705, 10, 15},
                  {10, 5762, 10, 15}, {11, 5760, 10, 15}, {14, 5772, 20, 25}, {15, 5772, 20, 25},
                  {16, 5772, 20, 25}, {17, 5772, 20, 25}, {18, 5774, 20, 25}};
    for (const auto& h : bought) {
        halos["n_conditionType"][h.sid] = {2};
        halos["nl_condition"][h.sid] = {15, h.item};
        std::vector<std::int64_t>& levels = halos["nl_parameter"][h.sid];
        for (std::int64_t level = 0; level < 15; ++level) levels.insert(levels.end(), {level < 10 ? h.first : h.later, 500 * (level + 1)});
    }
    // The divine weapons (t_equipment): the twenty fragments each is activated from, the
    // retainer it belongs to and the level it starts at; the level step's black iron, quality
    // factor and level cap, and the grade steps' fragment and blue-gem couples up to grade 11.
    for (const auto& [weapon, fragment, retainer] : {std::tuple{1001, 6101, 1101}, {1002, 6102, 1102}, {1003, 6103, 1103}}) {
        t["t_equipment"]["nl_syntheticMaterial"][weapon] = {fragment, 20};
        t["t_equipment"]["n_guestid"][weapon] = {retainer};
        t["t_equipment"]["n_initLevel"][weapon] = {0};
        t["t_equipment"]["nl_levelupitem"][weapon] = {6201};
        t["t_equipment"]["n_qualityvalue"][weapon] = {4};
        t["t_equipment"]["n_maxlevel"][weapon] = {100};
        t["t_equipment"]["n_maxgrade"][weapon] = {11};
        std::vector<std::int64_t>& grades = t["t_equipment"]["nl_gradeupitem"][weapon];
        grades = {fragment, 0, 6202, 0};
        for (std::int64_t step = 0; step < 9; ++step)
            grades.insert(grades.end(), {fragment, 10 << step, 6202, step == 0 ? 12 : 25 << (step - 1)});
    }
    // The achievements' steps (t_achievement award): the stage wins' sixteen, the promotions' and
    // the power's four, each prize 2601 on of 20 gold and 10 more a step (1015 names 2702).
    Cells& steps = t["t_achievement"]["n_award"];
    for (std::int64_t i = 0; i < 16; ++i) steps[1001 + i] = {i < 14 ? 2601 + i : i == 14 ? 2702 : 2615};
    for (std::int64_t i = 0; i < 4; ++i) {
        steps[2001 + i] = {2601 + i};
        steps[3001 + i] = {2605 + i};
    }
    for (std::int64_t prize = 2601; prize <= 2615; ++prize) {
        prizes["n_money"][prize] = {0};
        prizes["n_gold"][prize] = {20 + 10 * (prize - 2601)};
        prizes["nl_items"][prize] = {};
    }
    prizes["n_money"][2702] = {0};
    prizes["n_gold"][2702] = {170};
    prizes["nl_items"][2702] = {5952, 1};

    for (const auto& [sid, gold] : prizes["n_gold"])
        if (!prizes["n_money"].count(sid)) prizes["n_money"][sid] = {0};
    return t;
}

Tables& tables() {
    static Tables t = builtIn();
    return t;
}

// The table's columns read from its file, the rows keyed by their first column; an error when a
// column or a built-in row is missing or not whole numbers.
std::string readColumns(const std::string& path, const Columns& wanted, Columns& read) {
    const ShippedTable table = readShippedTable(path);
    if (!table.error.empty()) return table.error;
    for (const auto& [name, builtInCells] : wanted) {
        const std::optional<std::size_t> at = table.column(name);
        if (!at) return "lacks the column " + name;
        Cells& cells = read[name];
        for (const nlohmann::json& row : table.rows) {
            if (!row.is_array() || row.size() <= *at || !row[0].is_number_integer()) continue;
            const std::optional<std::vector<std::int64_t>> values = wholeNumbers(row[*at]);
            if (values) cells[row[0].get<std::int64_t>()] = *values;
        }
        for (const auto& [key, value] : builtInCells)
            if (!cells.count(key))
                return "lacks row " + std::to_string(key) + " of " + name + " as whole numbers";
    }
    return {};
}

}  // namespace

bool loadTableCells(const std::string& configDir) {
    bool all = true;
    for (auto& [name, columns] : tables()) {
        const std::string path = configDir + "/" + name + ".json";
        Columns read;
        const std::string error = readColumns(path, builtIn().at(name), read);
        if (!error.empty()) {
            logError("table " + path + ": " + error + "; its built-in prices stay");
            columns = builtIn().at(name);
            all = false;
            continue;
        }
        columns = std::move(read);
        logInfo("table " + path + ": " + std::to_string(columns.size()) + " column(s) priced with");
    }
    return all;
}

std::vector<std::int64_t> tableInts(std::string_view table, std::int64_t row, std::string_view column) {
    const auto t = tables().find(table);
    if (t == tables().end()) return {};
    const auto c = t->second.find(column);
    if (c == t->second.end()) return {};
    const auto r = c->second.find(row);
    return r == c->second.end() ? std::vector<std::int64_t>{} : r->second;
}

std::int64_t tableInt(std::string_view table, std::int64_t row, std::string_view column,
                      std::int64_t otherwise) {
    const std::vector<std::int64_t> v = tableInts(table, row, column);
    return v.empty() ? otherwise : v.front();
}

std::vector<std::int64_t> tableRows(std::string_view table, std::string_view column) {
    std::vector<std::int64_t> out;
    const auto t = tables().find(table);
    if (t == tables().end()) return out;
    const auto c = t->second.find(column);
    if (c == t->second.end()) return out;
    for (const auto& [key, cell] : c->second) out.push_back(key);
    return out;
}

}  // namespace sandbox
