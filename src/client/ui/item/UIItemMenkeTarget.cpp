/*
 * Lists one row per retainer and spends the held item on the retainer whose button is tapped.
 * start() fixes the row order as a list of sids, and redraw() looks up fresh values for those
 * sids, so rows keep their places while their numbers change. A tap reaches sendUse() through
 * onUse(), either at once or by way of the batch popup's count. The reply shows the rewards and
 * then redraws.
 */
#include "client/ui/item/UIItemMenkeTarget.h"

#include "client/common/EventType.h"
#include "client/common/award/award.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/EAwardString.h"
#include "client/framework/audioManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/message/item/itemMsgs.h"
#include "client/ui/popup/popupArgs.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "client/ui/popup/uiPopupWarning.h"
#include "platform/host/UIList.h"

#include <algorithm>
#include <map>

namespace game {

GAME_REGISTER_UI(UIItemMenkeTarget, .resName = "uiItemMenkeTarget", .uiLayerType = UILayerType::Popup,
                 .scale = "nodeWindow");

// The sort in start() and the number on each row both come from here, so they agree. Types without
// a case, including 31 and the 0 used when the item record is missing, read ALL.
std::int64_t UIItemMenkeTarget::valueOf(std::int64_t itemType, const ItemMenkeTarget& m) {
    switch (itemType) {
        case 16:
            return m.WL;
        case 17:
            return m.ZL;
        case 18:
            return m.ZZ;
        case 19:
            return m.ML;
        case 20:
            return m.exp_book;
        case 21:
            return m.exp_skill;
        default:
            return m.ALL;
    }
}

// Type 31 has a label of its own here although its value comes from the default case of valueOf(),
// so the two switches do not list the same types.
std::string UIItemMenkeTarget::labelOf(std::int64_t itemType) {
    switch (itemType) {
        case 16:
            return lang(10013);
        case 17:
            return lang(10014);
        case 18:
            return lang(10015);
        case 19:
            return lang(10016);
        case 20:
            return lang(13150);
        case 21:
            return lang(13151);
        case 31:
            return lang(30361);
        default:
            return std::string(EAwardString[static_cast<int>(itemType)]);
    }
}

namespace {
// An unset hook gives an empty list and so a window without rows. Each call asks the hook again,
// which is how redraw() picks up changed values.
std::vector<ItemMenkeTarget> offered() {
    std::vector<ItemMenkeTarget> list =
        itemWindowHooks->menkeList ? itemWindowHooks->menkeList() : std::vector<ItemMenkeTarget>{};
    std::erase_if(list, [](const ItemMenkeTarget& m) { return m.isLiufang; });
    return list;
}
}  // namespace

void UIItemMenkeTarget::start(const OpenArgs& args) {
    sid = static_cast<std::int32_t>(popupArgs::integer(args, 0).value_or(0));
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    list_ = getCom<host::UIList>("nodeWindow/listMenke");
    const ItemRecord* r = itemData->get(sid);
    const std::int64_t type = r ? r->type : 0;
    std::vector<ItemMenkeTarget> list = offered();
    // Ties keep the hook's order: for type 16, WL values 50, 80, 50 become 80, 50, 50 with the
    // first 50 still ahead of the second.
    std::stable_sort(list.begin(), list.end(), [type](const ItemMenkeTarget& a, const ItemMenkeTarget& b) {
        return valueOf(type, a) > valueOf(type, b);
    });
    order.clear();
    for (const ItemMenkeTarget& m : list) order.push_back(m.sid);
    redraw();
}

void UIItemMenkeTarget::redraw() {
    const ItemRecord* r = itemData->get(sid);
    const std::int64_t type = r ? r->type : 0;
    if (auto* t = getCom<engine::Text>("nodeWindow/txtHeader"))
        t->text = stringFormat("%sX%s", r ? r->name : std::string(), r ? r->count : 0);
    if (auto* t = getCom<engine::Text>("nodeWindow/txtDesc")) t->text = r ? r->desc : "";
    if (!list_) return;
    std::map<std::int64_t, ItemMenkeTarget> now;
    // Keyed by sid to match the fixed order with fresh data. A retainer gained since opening is in
    // this map but not in order, and so gets no row.
    for (ItemMenkeTarget& m : offered()) now[m.sid] = std::move(m);
    list_->clear();
    for (std::int64_t menkeSid : order) {
        auto it = now.find(menkeSid);
        if (it == now.end()) continue;  // sent away since the list was built
        const ItemMenkeTarget& m = it->second;
        host::UIListItem* cell = list_->addItem(menkeSid);
        engine::GameObject* go = cell ? cell->go.get() : nullptr;
        if (!go) continue;
        if (auto* t = getCom<engine::Text>("txtName", go)) t->text = m.name;
        if (auto* t = getCom<engine::Text>("txtLevel", go)) t->text = lang(30433) + std::to_string(m.level);
        if (auto* t = getCom<engine::Text>("txtValue", go))
            t->text = labelOf(type) + "：" + std::to_string(valueOf(type, m));
        if (auto* i = getCom<engine::Image>("imgHeadBg", go)) i->sprite = m.headBg;
        if (auto* i = getCom<engine::Image>("imgIcon", go)) i->sprite = m.icon;
        if (auto* i = getCom<engine::Image>("imgHeadBorder", go)) i->sprite = m.headBorder;
        if (auto* t = getCom<engine::Text>("btnUse/txt", go)) t->text = lang(30428);
        // Captures the sid by value because m lives in the local map, which is gone by the time of
        // a tap.
        addClick(go->find("btnUse"), [this, menkeSid](engine::GameObject& b) { onUse(menkeSid, b); });
    }
}

void UIItemMenkeTarget::onUse(std::int64_t menkeSid, engine::GameObject& button) {
    const std::int64_t held = itemData->getCount(sid);
    if (held <= 0) {
        uiPopupWarning::show(lang(10037));
        return;
    }
    // Taken before the request goes out, since the redraw after the reply clears the row that
    // holds this button.
    const engine::Vec3 from = popupCanvasPosition(button);
    if (held <= 5) {
        sendUse(menkeSid, 1, from);
        return;
    }
    // The popup may outlast this window, so the callback holds a weak pointer and drops the count
    // when the window is gone or closed.
    PopupCountOnlyCallback onCount = [weak = weak_from_this(), menkeSid, from](std::int64_t count) {
        if (auto w = std::static_pointer_cast<UIItemMenkeTarget>(weak.lock()); w && w->isOpen())
            w->sendUse(menkeSid, count, from);
    };
    uiMgr->openUIWith("UIPopupItemUseBatch", true, static_cast<std::int64_t>(sid), onCount);
}

void UIItemMenkeTarget::sendUse(std::int64_t menkeSid, std::int64_t count, engine::Vec3 from) {
    gameTools::sendMsg(cs_USE_ITEM, std::tuple{2, menkeSid, sid, static_cast<std::int32_t>(count)},
                       [weak = weak_from_this(), from](const MsgData& data) {
                           audioMgr->playSound("get");
                           AwardList list;
                           if (const auto* reply = msgAs<sc_ItemAwardReply>(data))
                               for (const p_award& a : reply->award) {
                                   AwardList part = gameTools::analyzeAward(a);
                                   list.insert(list.end(), part.begin(), part.end());
                               }
                           uiPopupIconAward::showAsyncAwardsAtPos(
                               list, [] { eventMgr->broadcastEvent(EventType::RefreshPlayerItems); }, from);
                           // The redraw alone depends on the window; the sound, the rewards and
                           // initLevelUpData() run even after it has closed.
                           if (auto w = std::static_pointer_cast<UIItemMenkeTarget>(weak.lock());
                               w && w->isOpen())
                               w->redraw();
                           gameDataManager->initLevelUpData();
                       });
}

}  // namespace game
