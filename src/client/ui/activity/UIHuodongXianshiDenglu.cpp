/*
 * Fills the window once, in start, from the activity id and the login reply passed as arguments;
 * after that only a claim changes a row. claim sends the tier's award id, and its callback
 * switches that one row from the button to the claimed mark in place, so the list is neither
 * rebuilt nor moved. The award boxes of all rows share one vector, which onClear empties.
 */
#include "client/ui/activity/UIHuodongXianshiDenglu.h"

#include "client/common/EAwardType.h"
#include "client/common/award/award.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/tables.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/message/activity/rewardTierMsgs.h"
#include "client/ui/activity/tierRows.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/Components.h"
#include "platform/host/UIList.h"

#include <charconv>

namespace game {

GAME_REGISTER_UI(UIHuodongXianshiDenglu, .resName = "uiHuodongXianshiDenglu", .scale = "nodeWindow");

using namespace rechargeWidgets;

namespace {
constexpr std::string_view kList = "nodeWindow/list";
constexpr std::string_view kPrefab = "nodeWindow/list/View/Content/nodePrefab/";
}  // namespace

std::string UIHuodongXianshiDenglu::tierTitle(const std::string& info) {
    std::int64_t id = 0;
    const char* end = info.data() + info.size();
    // The whole string has to be the number: "12a" stops before the end, a leading space or plus
    // sign fails at once, and a value beyond 64 bits sets an error code. A number that parses
    // still needs its row in t_language.
    const auto [at, ec] = std::from_chars(info.data(), end, id);
    if (info.empty() || ec != std::errc{} || at != end || !t_language[id]) {
        gameTools::logError("login rewards: tier title \"" + info + "\" names no text");
        return {};
    }
    return lang(id);
}

void UIHuodongXianshiDenglu::start(const OpenArgs& args) {
    activityId_ = tierRows::argId(args);
    const auto* reply = args.size() > 1 ? std::any_cast<sc_Activity_LoginAwardInfo>(&args[1]) : nullptr;
    // The row loop below writes neither these captions nor the gray look, so they are set on
    // nodePrefab before the first addItem.
    setText(*this, std::string(kPrefab) + "btnGet/txt", lang(35153));
    setText(*this, std::string(kPrefab) + "btnGray/txt", lang(35153));
    setText(*this, std::string(kPrefab) + "imgGot/txt", lang(35008));
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    engine::GameObject* gray = node(*this, std::string(kPrefab) + "btnGray");
    enableButtonGray(gray);
    setButtonGray(gray, true);
    // Hidden first and shown again only once the image has loaded, so a missing reply, an empty
    // name or a failed load leaves it hidden.
    setShown(*this, "nodeWindow/imgBanner", false);

    const std::vector<p_rank_activity>& entries = activityStore->getLoginActivityList();
    if (!entries.empty()) {
        const std::string format = lang(30720);
        setText(*this, "nodeWindow/txtPeriod",
                lang(30095, gameTools::transDateFormat(entries.front().startTime, format),
                     gameTools::transDateFormat(entries.front().accountTime, format)));
    }
    // Without the reply the window still has its captions and its close button, but no rows are
    // filled.
    if (!reply) return;
    if (auto* banner = getCom<engine::Image>("nodeWindow/imgBanner");
        banner && !reply->backpic.empty() && loadLargeImg(reply->backpic)) {
        banner->sprite = reply->backpic;
        setShown(*this, "nodeWindow/imgBanner", true);
    }
    auto* list = getCom<host::UIList>(kList);
    if (!list) return;
    list->clear();
    for (const p_loginactivity_award& t : reply->awardlist) {
        host::UIListItem* item = list->addItem(t);
        if (!item || !item->go.alive()) continue;
        engine::GameObject& cell = *item->go.get();
        setTextIn(&cell, "txtTitle", tierTitle(t.info));
        const AwardList awards = t_prize[t.prizeid] ? gameTools::analyzeAwardConfig(t.prizeid) : AwardList{};
        tierRows::drawAwardLines(*this, cell.find("nodeAwards"), awards, activityId_, boxes_);
        // State 0 shows the gray button, 1 the claim button and 2 the claimed mark; another value
        // hides all three.
        setShownIn(&cell, "btnGet", t.iscollect == 1);
        setShownIn(&cell, "btnGray", t.iscollect == 0);
        setShownIn(&cell, "imgGot", t.iscollect == 2);
        // The row reference and the award id are copied into the handler, because item and t are
        // local to the loop and the click comes later.
        if (engine::GameObject* get = cell.find("btnGet"))
            addClick(get, [this, ref = item->go, id = t.awardid](engine::GameObject&) { claim(ref, id); });
    }
}

void UIHuodongXianshiDenglu::onClear() {
    boxes_.clear();
}

void UIHuodongXianshiDenglu::claim(const engine::GameObjectRef& row, std::int32_t awardid) {
    const auto sid = static_cast<std::int32_t>(activityId_);
    gameTools::sendMsg(cs_Activity_LoginAwardGet(51, sid, awardid),
                       [w = weak_from_this(), ref = row](const MsgData& data) {
                           const auto* reply = msgAs<sc_Activity_LoginAwardGet>(data);
                           auto self = w.lock();
                           // The row can be destroyed while the request is under way even though
                           // the window stays open, so its reference is checked too before it is
                           // used.
                           if (!reply || !self || !self->isOpen() || !ref.alive()) return;
                           setShownIn(ref.get(), "btnGet", false);
                           setShownIn(ref.get(), "imgGot", true);
                           // Items are announced by the item push.
                           for (const AwardItem& a : gameTools::analyzeAwardConfig(reply->prizeid))
                               if (a.type != EAwardType::Item)
                                   uiPopupIconAward::showWithSIDAndNum(a.type, a.sid, a.num.value_or(0));
                       });
}

}  // namespace game
