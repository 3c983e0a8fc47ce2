/*
 * Turns the war's raw records into text and shows them in three tabs. renderRecord is placed in
 * the model's slot at framework load; the window itself only reads the finished str of the lines
 * in HuodongJilu. start copies each list through prepared into lists_, and showTab rebuilds the
 * one visible list from the chosen copy. Because the copies are made in start, records that arrive
 * later do not show until the window is started again.
 */
#include "client/ui/Activities/diwangzhengduo/UIDWzhengduoJiLu.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/tables.h"
#include "client/framework/frameworkLoad.h"
#include "client/framework/uiManager.h"
#include "client/ui/Activities/diwangzhengduo/campWarSideViews.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/Log.h"
#include "platform/host/UIList.h"

#include <algorithm>

namespace game {

GAME_REGISTER_UI(UIDWzhengduoJiLu, .resName = "uiDWzhengduoJiLu", .scale = "nodeWindow");

using namespace rechargeWidgets;

namespace {
constexpr const char* kKey = "UIDWzhengduoJiLu";
constexpr const char* kList = "nodeWindow/list";
constexpr const char* kTabs[3] = {"nodeWindow/btnCamp", "nodeWindow/btnPersonal", "nodeWindow/btnAward"};
constexpr std::int64_t kTabTexts[3] = {92401, 92402, 92403};

// Fields numbered from 1, as the record's layout names them.
struct Fields {
    // Holds a reference, so the vector must outlive this object. Access is unchecked: n must lie
    // between 1 and the field count, which renderRecord makes sure of before its first read.
    const std::vector<std::string>& f;
    const std::string& operator[](std::size_t n) const { return f[n - 1]; }
};

// Gives no name both for a field that is not an id and for an id without a city row. The type is
// used only in the log line.
std::optional<std::string> cityName(const std::string& field, std::int32_t type) {
    const std::optional<std::int64_t> id = readTypedId(field);
    const config::Row* row = id ? t_battleCity[*id] : nullptr;
    if (!row) {
        engine::logError("camp war: a record of type " + std::to_string(type) + " names city \"" + field +
                         "\", which is not on the map; left out");
        return std::nullopt;
    }
    return lang(row->getInt("nameid"));
}

void installRecordRenderer() {
    // Set at load rather than in start, so the model can render records before this window has
    // ever been opened.
    dwzhengduoData->renderRecord = &UIDWzhengduoJiLu::renderRecord;
}
}  // namespace
GAME_ON_FRAMEWORK_LOAD(installRecordRenderer)

std::string UIDWzhengduoJiLu::campText(const std::string& field) {
    if (field == "1") return lang(16111);
    if (field == "0") return std::string();
    return lang(16112);
}

std::optional<std::string> UIDWzhengduoJiLu::renderRecord(const BattleRecordLine& line) {
    const Fields a{line.fields};
    // Only types 8 and 9 use the first field as a kind; in the other types it already holds a city
    // or camp.
    const std::string kind = line.fields.empty() ? std::string() : line.fields.front();
    // The fields each type (and kind) reads; fewer is a malformed record.
    std::size_t needs = 0;
    switch (line.type) {
        case 1:
        case 4:
        case 6:
            needs = 3;
            break;
        case 2:
        case 3:
            needs = 4;
            break;
        case 5:
            needs = 5;
            break;
        case 7:
            needs = 2;
            break;
        case 8:
            // Each number is the highest field the matching text below reads: kind "2" reads up to
            // field 7, kind "1" up to 6 and the rest up to 5. A kind "1" record with five fields
            // is thus refused before a[6] is read.
            needs = kind == "2" ? 7 : kind == "1" ? 6 : 5;
            break;
        case 9:
            needs = kind == "1" ? 6 : 5;
            break;
        default:
            // An unknown type is left out without a log line.
            return std::nullopt;
    }
    // Past this check each a[n] below is in range. A text that starts to read a higher field must
    // raise needs above as well; surplus fields are ignored.
    if (line.fields.size() < needs) {
        engine::logError("camp war: a record of type " + std::to_string(line.type) + " holds " +
                         std::to_string(line.fields.size()) + " fields, " + std::to_string(needs) +
                         " needed; left out");
        return std::nullopt;
    }
    auto city = [&](std::size_t n) { return cityName(a[n], line.type); };
    // Tells whether the camp field names one of the two camps. If not, the shorter texts are used,
    // which leave out fields 3 and 4.
    auto againstPlayer = [](const std::string& camp) { return camp == "1" || camp == "2"; };
    std::optional<std::string> c;
    switch (line.type) {
        case 1:
            if (!(c = city(1))) return std::nullopt;
            // Field 2 of "0" means no second camp to name: fields 12, 0, 1 give the text with camp
            // 1 and city 12 only, while 12, 2, 1 give camp 1, camp 2 and the city.
            if (a[2] == "0") return lang(16701, campText(a[3]), *c);
            return lang(16201, campText(a[3]), campText(a[2]), *c);
        case 2:
            // The text takes the pair of fields 3 and 4 before the pair 1 and 2, so the arguments
            // do not follow the field order; type 3 does the same.
            return lang(16203, campText(a[3]), a[4], campText(a[1]), a[2]);
        case 3:
            return lang(16204, campText(a[3]), a[4], campText(a[1]), a[2]);
        case 4:
            return lang(16205, campText(a[1]), a[2], a[3]);
        case 5:
            return lang(16206, campText(a[1]), a[2], campText(a[3]), a[4], a[5]);
        case 6:
            if (!(c = city(1))) return std::nullopt;
            // Field 2 is not shown, but it still has to be present for the record to pass the
            // count check.
            return lang(16245, *c, a[3]);
        case 7:
            if (!(c = city(1))) return std::nullopt;
            return lang(16212, *c, a[2]);
        case 8:
            if (!(c = city(2))) return std::nullopt;
            if (kind == "1")
                return againstPlayer(a[3]) ? lang(16207, campText(a[3]), a[4], *c, a[6])
                                           : lang(16704, *c, a[6]);
            if (kind == "2") return lang(16702, campText(a[3]), a[4], *c, a[7]);
            return lang(16208, *c, campText(a[3]), a[4], a[5]);
        // Only type 9 gets here, since the first switch has already returned for types it does not
        // know.
        default:  // 9
            if (!(c = city(2))) return std::nullopt;
            if (kind == "1")
                return againstPlayer(a[3]) ? lang(16210, campText(a[3]), a[4], *c, a[6])
                                           : lang(16705, *c, a[6]);
            return lang(16209, *c, campText(a[3]), a[4], a[5]);
    }
}

std::vector<BattleRecordLine> UIDWzhengduoJiLu::prepared(const std::vector<BattleRecordLine>& list) {
    const std::size_t from = list.size() > kShown ? list.size() - kShown : 0;
    std::vector<BattleRecordLine> out(list.begin() + static_cast<std::ptrdiff_t>(from), list.end());
    std::reverse(out.begin(), out.end());
    return out;
}

void UIDWzhengduoJiLu::start(const OpenArgs&) {
    setText(*this, "nodeWindow/txtTitle", lang(16340));
    // No scrolling while the window pops open: onAfterStart turns it on.
    if (auto* list = getCom<host::UIList>(kList)) list->scrollable = false;
    setText(*this, "nodeWindow/txtExplain", lang(16341));
    addClickByPath("nodeWindow/btnClose", [](engine::GameObject&) { uiMgr->closeUIConfig(kKey); });
    const BattleRecords& r = dwzhengduoData->HuodongJilu;
    lists_[0] = prepared(r.camplog);
    lists_[1] = prepared(r.personlog);
    lists_[2] = prepared(r.awardlog);
    campWarSide::labelTabs(*this, kTabs, kTabTexts, 3);
    // t is captured by value, so each button keeps its own tab number after the loop has ended.
    for (int t = 0; t < 3; ++t) addClickByPath(kTabs[t], [this, t](engine::GameObject&) { showTab(t); });
    showTab(0);
}

void UIDWzhengduoJiLu::onAfterStart() {
    if (auto* list = getCom<host::UIList>(kList)) list->scrollable = true;
}

void UIDWzhengduoJiLu::showTab(int tab) {
    tab_ = tab;
    campWarSide::markTab(*this, kTabs, 3, tab);
    auto* list = getCom<host::UIList>(kList);
    if (!list) return;
    list->clear();
    for (const BattleRecordLine& line : lists_[tab]) {
        host::UIListItem* item = list->addItem(line.time);
        if (!item || !item->go.alive()) continue;
        // The date function is given the record's time multiplied by 1000. The cast comes first so
        // that the product is formed in 64 bits: 1700000000 becomes 1700000000000, which would not
        // fit in 32.
        setTextIn(item->go.get(), "txtTime",
                  gameTools::transDateFormat(static_cast<std::int64_t>(line.time) * 1000, lang(15024)));
        setTextIn(item->go.get(), "txtStr", line.str);
    }
}

}  // namespace game
