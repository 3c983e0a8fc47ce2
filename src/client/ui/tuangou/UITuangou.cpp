/*
 * Runs the group purchase window from the click on the activity icon to the purchase. openTuangou
 * asks for the packs and opens the window only when they arrive; start then builds one cell per
 * pack, and a tick redraws the texts about once a second from the stored entry and the records in
 * boxes. A purchase goes through a confirmation, and its reply triggers reload, which replaces
 * records and leaves the drawing to the next tick. The order vector ties list positions to
 * prizeids, so it must stay parallel to the list.
 */
#include "client/ui/tuangou/UITuangou.h"

#include "client/common/award/award.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/framework/frameworkLoad.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/gameData/house/houseData.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/popup/uiPopupTwoButtons.h"
#include "client/ui/preloadLanguageData.h"
#include "client/ui/welfare/cellWidgets.h"
#include "platform/engine/Clock.h"
#include "platform/host/UIList.h"

namespace game {

GAME_REGISTER_UI(UITuangou, .resName = "uiTuangou", .uiLayerType = UILayerType::Popup, .scale = "nodeWindow");
// Fixed captions and titles of the prefab the code does not write.
GAME_PRELOAD_TEXTS("uiTuangou", {{"nodeWindow/btnClose/txt", 30959}});

using cellWidgets::setTextAt;
using cellWidgets::showAt;
using mainCityWidgets::setText;

namespace {
constexpr std::string_view kList = "nodeWindow/list";
constexpr int kLines = 4;
double realNow() {
    return engine::Context::current().get<engine::Clock>().realtimeSinceStartup();
}
}  // namespace

// Needs k of at least 1. Item 7 gives 1 + 6 / 5 = 2 and 1 + 6 % 5 = 2, the second slot of the
// second line.
std::pair<int, int> UITuangou::slotOf(int k) {
    return {1 + (k - 1) / 5, 1 + (k - 1) % 5};
}

// A match is copied into opened, so when the store later drops the entry the last copy seen is
// returned. The reference is to that member, and the next call may overwrite what it shows.
const p_grouppurchase_activity& UITuangou::entry() {
    for (const p_grouppurchase_activity& e : activityStore->getTuangouActivityList())
        if (e.sid == opened.sid) {
            opened = e;
            break;
        }
    return opened;
}

void UITuangou::start(const OpenArgs& args) {
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    setText(*this, "nodeWindow/txtTip", lang(30708));
    // The pointer form of any_cast yields null unless the type matches exactly, so the sid must be
    // passed as int64, as openTuangou does.
    const std::int64_t* sid = args.size() >= 1 ? std::any_cast<std::int64_t>(&args[0]) : nullptr;
    const auto* reply = args.size() >= 2 ? std::any_cast<sc_GroupPurchase_GetInfo>(&args[1]) : nullptr;
    opened = p_grouppurchase_activity{};
    if (sid) opened.sid = static_cast<std::int32_t>(*sid);
    // The end is fixed once, from the seconds left at opening. With 90 seconds left at clock 1000
    // it is 1090, and at clock 1030 the window shows 60.
    endTime = realNow() + entry().countdown;
    order.clear();
    boxes.clear();
    if (auto* list = getCom<host::UIList>(kList)) {
        list->clear();
        for (const p_grouppurchase_info& info : reply ? reply->info : std::vector<p_grouppurchase_info>{}) {
            // Pushed together with the list item, because redraw finds the record of cell i
            // through order[i].
            order.push_back(info.prizeid);
            boxes[info.prizeid] = info;
            host::UIListItem* item = list->addItem(info.prizeid);
            engine::GameObject* cell = item ? item->go.get() : nullptr;
            if (!cell) continue;
            if (engine::GameObject* btn = cell->find("btnPrice"))
                addClick(btn, [this, id = info.prizeid](engine::GameObject&) { onPrice(id); });
            const AwardList awards = gameTools::analyzeAwardConfig(info.prizeid);
            for (int line = 1; line <= kLines; ++line)
                showAt(cell, "nodeAwards/line" + std::to_string(line),
                       (line - 1) * 5 < static_cast<int>(awards.size()));
            for (int k = 1; k <= static_cast<int>(awards.size()); ++k) {
                const auto [line, slot] = slotOf(k);
                engine::GameObject* node =
                    cell->find("nodeAwards/line" + std::to_string(line) + "/slot" + std::to_string(slot));
                if (!node) continue;  // beyond the template's lines
                showAt(node, "imgGlow", true);
                const AwardItem& a = awards[static_cast<std::size_t>(k - 1)];
                awardBoxes_.push_back(
                    loadAwardBox(node, a.type, a.sid.value_or(0), a.num.value_or(0), {}, opened.sid));
            }
        }
    }
    startTick([this] {
        // A negative lastRedraw_ means nothing has been drawn yet. The tick runs more often than
        // the texts need, so it waits for a full second since the last drawing.
        if (lastRedraw_ >= 0 && realNow() - lastRedraw_ < 1.0) return;
        redraw();
    });
    redraw();
}

void UITuangou::onClear() {
    awardBoxes_.clear();
}

void UITuangou::drawBox(engine::GameObject& cell, const p_grouppurchase_info& info) {
    setTextAt(&cell, "txtName", info.name);
    setTextAt(&cell, "btnPrice/txt", std::to_string(info.baseprice));
    setTextAt(&cell, "txtRebate", lang(30713, info.backprice));
    setTextAt(&cell, "txtServer", lang(30714, info.buycount));
    setTextAt(&cell, "txtOwn", lang(30717, info.playerbuycount));
    showAt(&cell, "txtNext", info.nextbuycount > 0);
    // The next step has one wording for a player who has bought nothing yet and another for one
    // who has.
    if (info.nextbuycount > 0)
        setTextAt(&cell, "txtNext",
                  lang(info.playerbuycount == 0 ? 30715 : 30716, info.nextbuycount, info.nextbackprice));
}

void UITuangou::redraw() {
    lastRedraw_ = realNow();
    // Read from the store again on each redraw, so a changed state or date shows without reopening
    // the window.
    const p_grouppurchase_activity& e = entry();
    const std::string format = lang(30658);
    setText(*this, "nodeWindow/txtStart", lang(30709, gameTools::transDateFormat(e.startTime, format)));
    setText(*this, "nodeWindow/txtEnd", lang(30710, gameTools::transDateFormat(e.accountTime, format)));
    if (e.curState == 1)
        setText(*this, "nodeWindow/txtCountdown", lang(30711, gameTools::transHMS(endTime - realNow())));
    else
        setText(*this, "nodeWindow/txtCountdown",
                "<gradient=#f7f5c2,#e2bb7e><outline=2,1,#44150F>" + lang(30666) + "</outline></gradient>");
    auto* list = getCom<host::UIList>(kList);
    for (std::size_t i = 0; list && i < list->getItemCount() && i < order.size(); ++i)
        if (engine::GameObject* cell = list->getItem(i)->go.get()) drawBox(*cell, boxes[order[i]]);
}

void UITuangou::onPrice(std::int32_t prizeid) {
    auto it = boxes.find(prizeid);
    if (it == boxes.end()) return;
    // The confirmation and the reply can both come after the window is gone, so the callbacks hold
    // a weak pointer and copies of the ids.
    std::weak_ptr<UIBase> weak = weak_from_this();
    const std::int32_t sid = opened.sid;
    uiPopupTwoButtons::show(
        lang(30719, it->second.baseprice), [weak, sid, prizeid](const std::any&, const std::any&) {
            gameTools::sendMsg(cs_GroupPurchase_Buy(58, sid, prizeid), [weak](const MsgData&) {
                // The notice is shown even if the window was closed meanwhile; only the reload
                // needs it open.
                alert(lang(30718));
                if (auto self = std::static_pointer_cast<UITuangou>(weak.lock()); self && self->isOpen())
                    self->reload();
            });
        });
}

void UITuangou::reload() {
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::sendMsg(cs_GroupPurchase_GetInfo(57, opened.sid), [weak](const MsgData& d) {
        auto self = std::static_pointer_cast<UITuangou>(weak.lock());
        const auto* reply = msgAs<sc_GroupPurchase_GetInfo>(d);
        if (!self || !self->isOpen() || !reply) return;
        // Only packs that already have a cell are updated. A prizeid new in this reply is ignored,
        // and one absent from it keeps its last numbers.
        for (const p_grouppurchase_info& info : reply->info)
            if (auto it = self->boxes.find(info.prizeid); it != self->boxes.end()) it->second = info;
    });
}

void openTuangou(std::int32_t sid) {
    gameTools::sendMsg(cs_GroupPurchase_GetInfo(57, sid), [sid](const MsgData& data) {
        const auto* reply = msgAs<sc_GroupPurchase_GetInfo>(data);
        if (!reply) return;
        uiMgr->openUIWith("UITuangou", true, static_cast<std::int64_t>(sid), *reply);
    });
}

void installTuangouOpener() {
    houseHooks->activityByType[21] = [](const ActivityIconEntry& e) {
        openTuangou(static_cast<std::int32_t>(e.activityId));
    };
}

GAME_ON_FRAMEWORK_LOAD(installTuangouOpener)

}  // namespace game
