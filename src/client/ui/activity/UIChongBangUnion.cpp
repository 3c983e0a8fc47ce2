/*
 * Draws one alliance race from the store's listed entry and award information, looking both up
 * again at each redraw instead of keeping pointers to them. start wires the buttons and captions,
 * has init draw the head and the bands, then hands redrawCountdown to the tick. Request callbacks
 * hold the window weakly, since a reply can arrive after it has closed. What belongs in the store
 * is written there first, and the window is redrawn only if it is still open.
 */
#include "client/ui/activity/UIChongBangUnion.h"

#include "client/common/award/award.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/tables.h"
#include "client/framework/gameMain.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/ui/activity/chongBangCommon.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "client/ui/preloadLanguageData.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/Components.h"
#include "platform/engine/Tween.h"
#include "platform/host/UIList.h"

namespace game {

GAME_REGISTER_UI(UIChongBangUnion, .resName = "uiChongBangUnion", .scale = "nodeWindow");
// Fixed captions and titles of the prefab the code does not write.
GAME_PRELOAD_TEXTS("uiChongBangUnion", {{"nodeWindow/btnRank/txt", 20238}});

using namespace rechargeWidgets;

namespace {
constexpr std::string_view kAward = "nodeWindow/btnAward";
constexpr std::string_view kRank = "nodeWindow/panelRank";
constexpr std::string_view kMember = "nodeWindow/panelMember";
constexpr double kMemberPopTime = 0.25;  // the member panel grows from nothing to full size

sc_Alliance_RankAwardInfo* awardInfo() {
    return activityStore->details.getLianMengChongBangActivityRankAwardData();
}

// Rounds up to whole lines: 4 items give (4 + 3) / 4 = 1, 5 give 8 / 4 = 2, and 0 give 3 / 4 = 0,
// so an empty section adds no height.
std::size_t linesOf(std::size_t items) {
    return (items + UIChongBangUnion::kPerLine - 1) / UIChongBangUnion::kPerLine;
}

// Serves the member lists of both the ranking panel and the members panel, so both cell layouts
// need txtRank, txtName and txtValue.
void fillMembers(host::UIList* list, const std::vector<p_activity_alliancemember>& members) {
    if (!list) return;
    list->clear();
    for (const p_activity_alliancemember& m : members) {
        host::UIListItem* item = list->addItem(m.name);
        if (!item || !item->go.alive()) continue;
        setTextIn(item->go.get(), "txtRank", std::to_string(m.rank));
        setTextIn(item->go.get(), "txtName", m.name);
        setTextIn(item->go.get(), "txtValue", gameTools::bigNumberConvert(m.value));
    }
}
}  // namespace

void UIChongBangUnion::start(const OpenArgs& args) {
    // The id has to arrive as exactly std::int64_t: the pointer form of any_cast gives null for
    // another type, and the window then runs with id 0.
    const auto* id = args.empty() ? nullptr : std::any_cast<std::int64_t>(&args[0]);
    activityId_ = id ? *id : 0;
    // The copy starts blank except for its id, which entry() searches by; without it the lookup
    // would ask for the wrong race.
    entry_ = p_rank_activity{};
    entry_.sid = static_cast<std::int32_t>(activityId_);
    addClickByPath(kAward, [this](engine::GameObject&) { claim(); });
    addClickByPath("nodeWindow/btnRank", [this](engine::GameObject&) { openRanking(); });
    addClickByPath("nodeWindow/btnClose", [](engine::GameObject&) {
        uiMgr->closeUIConfig("UIChongBangUnion");
        uiPopupIconAward::clearCache();
    });
    addClickByPath(std::string(kRank) + "/btnClose",
                   [this](engine::GameObject&) { setShown(*this, kRank, false); });
    addClickByPath(std::string(kMember) + "/nodeContent/btnClose",
                   [this](engine::GameObject&) { setShown(*this, kMember, false); });
    const config::Row* row = t_activity[activityId_];
    setText(*this, "nodeWindow/txtTitle", row ? lang(row->getInt("name")) : std::string());
    setText(*this, "nodeWindow/btnAward/txt", lang(30093));
    const std::string rank(kRank);
    setText(*this, rank + "/txtTitle", lang(35564));
    setText(*this, rank + "/txtHeadRank", lang(35045));
    setText(*this, rank + "/txtHeadName", lang(35324));
    setText(*this, rank + "/txtHeadScore", scoreTitle());
    setText(*this, rank + "/txtNoMembers", lang(35565));
    setText(*this, rank + "/txtTip", lang(35566));
    enableButtonGray(node(*this, kAward));
    init();
    startTick(&UIChongBangUnion::redrawCountdown);
}

void UIChongBangUnion::onClear() {
    boxes_.clear();
}

// Uses the first number of the rankTitle column as a text id. A missing config row or an empty
// column gives an empty string.
std::string UIChongBangUnion::scoreTitle() const {
    const config::Row* row = t_activity[activityId_];
    const config::NumList titles = row ? row->getNumList("rankTitle") : config::NumList{};
    return titles.empty() ? std::string() : lang(titles.intAt(0));
}

// Overwrites the copy only when the lookup finds the id, so the last known dates stay otherwise.
// The returned reference is to entry_ itself, whose content can change with the next call.
const p_rank_activity& UIChongBangUnion::entry() {
    if (const p_rank_activity* listed = activityStore->getLianMengChongBangActivityById(entry_.sid))
        entry_ = *listed;
    return entry_;
}

// Called at opening and again after a claim's reply. Without award information the head is still
// drawn, with an empty place, and the bands are left alone.
void UIChongBangUnion::init() {
    const sc_Alliance_RankAwardInfo* info = awardInfo();
    std::string place;
    // Ranks -1 and -2 select texts of their own; another value is appended to text 35569 as a
    // number, so rank 3 ends in "3".
    if (info)
        place = info->rank == -1   ? lang(35568)
                : info->rank == -2 ? lang(35149)
                                   : lang(35569) + std::to_string(info->rank);
    chongBang::drawRaceHead(*this, entry(), info, place);
    if (info) drawBands();
}

// Appends its boxes to boxes_, so drawBands has to empty that vector before the first section. A
// prize id without a t_prize row leaves the label alone, with no boxes.
void UIChongBangUnion::drawSection(engine::GameObject* section, std::int64_t label, std::int16_t prizeid) {
    setTextIn(section, "txtLabel", lang(label));
    engine::GameObject* awards = section ? section->find("nodeAwards") : nullptr;
    if (!awards) return;
    clearChildren(*awards);
    const AwardList items = t_prize[prizeid] ? gameTools::analyzeAwardConfig(prizeid) : AwardList{};
    engine::GameObject* line = nullptr;
    // A new line object starts at each multiple of kPerLine: of 6 items, 0 to 3 go into line1, 4
    // and 5 into line2. Index 0 is such a multiple, so line is set before the first box is loaded.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i % kPerLine == 0)
            line = engine::GameObject::create("line" + std::to_string(i / kPerLine + 1), awards).get();
        boxes_.push_back(loadAwardBox(line, items[i].type, items[i].sid.value_or(0), items[i].num.value_or(0),
                                      {}, activityId_));
        showBoxEffect(boxes_.back(), true);
    }
}

void UIChongBangUnion::drawBands() {
    auto* list = getCom<host::UIList>("nodeWindow/listBand");
    const sc_Alliance_RankAwardInfo* info = awardInfo();
    if (!list || !info) return;
    // The boxes are unloaded before the rows holding them are cleared, and the vector is emptied
    // with them; a leftover entry would be unloaded a second time at the next redraw.
    for (const UIBoxPtr& b : boxes_) unloadAwardBox(b);
    boxes_.clear();
    list->clear();
    for (const p_activity_alliancerankaward& band : info->awardlist) {
        host::UIListItem* item = list->addItem(band);
        if (!item || !item->go.alive()) continue;
        engine::GameObject* cell = item->go.get();
        setTextIn(cell, "txtTitle", chongBang::bandText(band.startrank, band.endrank));
        drawSection(cell->find("nodeLeader"), 35164, band.leaderprizeid);
        drawSection(cell->find("nodeMember"), 35165, band.memberprizeid);
        const auto count = [](std::int16_t prize) {
            return t_prize[prize] ? gameTools::analyzeAwardConfig(prize).size() : std::size_t{0};
        };
        // Each section starts its own line, so the two counts are rounded up separately. With 5
        // leader and 3 member awards that is 2 + 1 lines, and the cell becomes 60 + 110 * 3 = 390
        // high.
        const std::size_t lines = linesOf(count(band.leaderprizeid)) + linesOf(count(band.memberprizeid));
        cell->setSize({cell->size().x, kBandHead + kLineHeight * static_cast<float>(lines)});
    }
}

void UIChongBangUnion::redrawCountdown() {
    chongBang::tickSettle(*this, awardInfo(), entry().endTime);
}

// sid is captured by value because the callback's store update runs even when the window is gone.
void UIChongBangUnion::claim() {
    const auto sid = static_cast<std::int32_t>(activityId_);
    gameTools::sendMsg(
        cs_Alliance_ActivityRankAwardGet(29, sid), [w = weak_from_this(), sid](const MsgData&) {
            auto self = std::static_pointer_cast<UIChongBangUnion>(w.lock());
            // entry() refreshes the copy only while the race is listed, so the copy needs its own
            // update. init runs last, to draw what claimFollowUp left in the store.
            if (self && self->isOpen()) self->entry_.cangetrankaward = false;
            chongBang::claimFollowUp(awardInfo(), activityStore->getLianMengChongBangActivityById(sid));
            if (self && self->isOpen()) self->init();
        });
}

// showRanking reads the ranking from the store and not from the reply, so the reply has to be
// stored before it is called.
void UIChongBangUnion::openRanking() {
    const auto sid = static_cast<std::int32_t>(activityId_);
    gameTools::sendMsg(cs_Activity_GetRankList(8, sid, 1), [w = weak_from_this()](const MsgData& data) {
        const auto* reply = msgAs<sc_Activity_GetRankList>(data);
        if (!reply) return;
        activityStore->details.setChengFaRankListData(*reply);
        if (auto self = std::static_pointer_cast<UIChongBangUnion>(w.lock()); self && self->isOpen())
            self->showRanking();
    });
}

void UIChongBangUnion::showRanking() {
    const sc_Activity_GetRankList* ranking = activityStore->details.getChengFaRankListData();
    if (!ranking) return;
    const std::string rank(kRank);
    setShown(*this, kRank, true);
    if (auto* list = getCom<host::UIList>(rank + "/listRank")) {
        list->clear();
        for (const p_activity_rank& r : ranking->plist) {
            host::UIListItem* item = list->addItem(r);
            if (!item || !item->go.alive()) continue;
            engine::GameObject* cell = item->go.get();
            chongBang::drawRankCell(cell, r.rank, r.name, r.score, "com_paihang00");
            // The handler keeps its own copy of the row, because the list belongs to the store and
            // a later ranking reply may replace it.
            addClick(cell, [this, r](engine::GameObject&) { openMembers(r); });
        }
    }
    // An empty alliancename selects text 35570 and a score of "0", whatever ranking->score holds.
    const bool none = ranking->alliancename.empty();
    setText(*this, rank + "/txtSelf", none ? lang(35570, "") : lang(35571, ranking->alliancename));
    setText(*this, rank + "/txtSelfScore",
            stringFormat("%s: %s", scoreTitle(), none ? std::string("0") : std::to_string(ranking->score)));
    fillMembers(getCom<host::UIList>(rank + "/listMembers"), ranking->amlist);
    setShown(*this, rank + "/txtNoMembers", ranking->amlist.empty());
}

// The callback copies the alliance because its name and score are shown beside the members, while
// the reply is read for the member list only.
void UIChongBangUnion::openMembers(const p_activity_rank& alliance) {
    const auto sid = static_cast<std::int32_t>(activityId_);
    gameTools::sendMsg(cs_Alliance_ActivityRankMemberGet(30, alliance.id, sid),
                       [w = weak_from_this(), alliance](const MsgData& data) {
                           const auto* reply = msgAs<sc_Alliance_ActivityRankMemberGet>(data);
                           auto self = std::static_pointer_cast<UIChongBangUnion>(w.lock());
                           if (!reply || !self || !self->isOpen()) return;
                           const std::string content = std::string(kMember) + "/nodeContent";
                           setShown(*self, kMember, true);
                           if (engine::GameObject* c = self->getObj(content)) {
                               // Zeroing the scale right before the tween makes the panel grow
                               // from nothing at each opening, even if the last one left it at
                               // full size.
                               c->setScale({0, 0, 1});
                               engine::tweens->scale(*c, {1, 1, 1}, kMemberPopTime, engine::Ease::Linear);
                           }
                           setText(*self, content + "/txtTitle", lang(35567));
                           setText(*self, content + "/txtHeadRank", lang(30088));
                           setText(*self, content + "/txtHeadName", lang(35572));
                           setText(*self, content + "/txtHeadScore", self->scoreTitle());
                           fillMembers(self->getCom<host::UIList>(content + "/listMembers"), reply->amlist);
                           setText(*self, content + "/txtAlliance", lang(35573, alliance.name));
                           setText(
                               *self, content + "/txtScore",
                               stringFormat("%s: %s", self->scoreTitle(), std::to_string(alliance.score)));
                       });
}

}  // namespace game
