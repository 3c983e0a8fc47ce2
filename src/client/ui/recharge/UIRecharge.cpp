/*
 * Lists the top-up and token products, runs their payment, and shows the weekly VIP gift. A
 * pressed product goes through getOrderID or straight to getOrderID1, and from there to
 * payByOrder, which fetches an order id, hands it to the SDK and falls back to a charge request to
 * the server. Purchases under way are kept as pending in rechargeData, and showPayTips reads the
 * completed one when the success event arrives. Since requests can outlast the window, their
 * replies find it again through service() or a weak pointer.
 */
#include "client/ui/recharge/UIRecharge.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/framework/sdkManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/gameData/recharge/rechargeData.h"
#include "client/message/mainCity/mainCityMsgs.h"
#include "client/message/recharge/welfareMsgs.h"
#include "client/ui/popup/uiPopupTwoButtons.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/host/CGameUtil.h"
#include "platform/host/UIList.h"

#include <cmath>

namespace game {

// On the popup layer: the welfare hub (a popup with a full-screen mask) and its panels open it and
// stay open under it, so on the normal layer it would lie under the hub, out of the player's reach.
GAME_REGISTER_UI(UIRecharge, .resName = "uiChongZhi", .uiLayerType = UILayerType::Popup);

namespace {
using namespace rechargeWidgets;

constexpr std::string_view kProducts = "nodeBottom/nodeList/listChongZhi";
constexpr std::string_view kVipList = "nodeBottom/nodeList/listVip";
constexpr std::string_view kWeekGift = "nodeWeekGift";
constexpr std::string_view kPayTips = "nodePayTips";
// The gift nodes are found by number, nodeRow1 to nodeRow4 with slot1 to slot5 in each, so 4 * 5 =
// 20 items is the most that can be shown. Raising either number needs matching nodes in the window
// resource.
constexpr int kGiftRows = 4;
constexpr int kGiftSlots = 5;
// The height of one row of the weekly gift, which the VIP list gives up on the VIP tab.
constexpr float kGiftRowHeight = 110.0f;

// Looks the window up at the moment of use, so callbacks need not hold a pointer to it; they must
// test the result for null.
std::shared_ptr<UIRecharge> service() {
    return uiMgr->getUIAs<UIRecharge>("UIRecharge");
}

}  // namespace

// ---- the payment service ----------------------------------------------------------------------

void UIRecharge::getRechargeInfo() {
    const std::string channel = host::gameUtil->getStringFromMetaData("rechargeChannelID");
    // The callback captures nothing of the window, so the products are stored even when it has
    // closed by the time the reply comes.
    gameTools::sendMsg(cs_charger_GET_INFOR(1, channel), [](const MsgData& data) {
        const auto* reply = msgAs<sc_charger_GET_INFOR>(data);
        if (!reply) return;
        rechargeData->addRechargeListDataToEnd(reply->list);
        // Rebound while the window is open, also under a popup: the list it shows is this one.
        auto self = service();
        if (self && self->isOpen()) self->bindTopUp();
    });
}

std::optional<p_charge_item> UIRecharge::productOf(std::int32_t sid) const {
    // The selected product is preferred over the stored list, so a payment already begun still
    // finds its product if the list has changed since the press.
    if (currentRechargeItem && currentRechargeItem->sid == sid) return currentRechargeItem;
    for (const p_charge_item& row : rechargeData->getRechargeData())
        if (row.sid == sid) return row;
    gameTools::logError("recharge: product " + std::to_string(sid) + " is not in the product list");
    return std::nullopt;
}

void UIRecharge::getOrderID(std::int32_t sid) {
    const std::optional<p_charge_item> product = productOf(sid);
    if (!product) return;
    const std::int64_t tokens = itemData->getCount(DBid);
    const std::optional<double> price = priceNumber(product->price);
    // Tokens are offered just when they cover the whole price: at a price of 30, a count of 30
    // brings up the question and 29 goes straight to an order. A price text that yields no number
    // also takes the order path.
    if (!price || static_cast<double>(tokens) < *price) {
        getOrderID1(sid);
        return;
    }
    const std::string text = "当前玉如意余额:" + std::to_string(tokens) + "，是否使用玉如意充值？";
    const std::int32_t dbId = DBid;
    // The first callback pays with tokens and the last one goes on to the ordinary order. The
    // token callback carries its own copies of the product and the token id, so it does not depend
    // on the window; the other one does nothing if the window is gone.
    uiPopupTwoButtons::show(
        text,
        [product, dbId](const std::any&, const std::any&) {
            // Kept before the request: the server may send the gold push before the reply.
            rechargeData->addPending("", *product);
            gameTools::sendMsg(
                cs_chargerDB_NUY(9, dbId, product->sid),
                [](const MsgData&) { gameTools::logInfo("recharge: token payment accepted"); },
                [product](const MsgData& data) {
                    // A refused payment must take back the entry added above, under the same key,
                    // or the product would stay listed as a purchase under way.
                    rechargeData->dropPending("", product->sid);
                    ProtocolManager::failedFuncCommon(data);
                });
        },
        {},
        [sid](const std::any&) {
            if (auto self = service()) self->getOrderID1(sid);
        });
}

void UIRecharge::getOrderID1(std::int32_t sid) {
    const std::optional<p_charge_item> product = productOf(sid);
    if (!product) return;
    // The id is noted in orderID if the window still exists; the payment itself goes on either
    // way.
    payByOrder(*product, [](const std::string& orderId) {
        if (auto self = service()) self->orderID = orderId;
    });
}

// Works from its own copy of the product and never touches the window, so it can finish after the
// window closes. onOrder runs as soon as the order id is known. onCharged runs only when the SDK
// did not take the payment and the server accepted the charge request, so a caller must not rely
// on it after an SDK payment. With pending set, the purchase is recorded in rechargeData for the
// success event to match.
void UIRecharge::payByOrder(const p_charge_item& product, std::function<void(const std::string&)> onOrder,
                            std::function<void()> onCharged, bool pending, OrderRefusal refusal) {
    const std::int32_t sid = product.sid;
    gameTools::sendMsg(
        cs_charger_GET_QUORIN_ORDER_ID(3, sid),
        [product, pending, onOrder = std::move(onOrder),
         onCharged = std::move(onCharged)](const MsgData& data) {
            const auto* reply = msgAs<sc_charger_GET_QUORIN_ORDER_ID>(data);
            if (!reply) return;
            if (onOrder) onOrder(reply->orderId);
            gameTools::logWarning("recharge: order id " + reply->orderId);
            // This order pays for the product it was asked for, whatever is current by now.
            if (pending) rechargeData->addPending(reply->orderId, product);
            // The pending entry is made before the SDK is called, so a success that arrives during
            // the payment already finds it.
            sdkMgr->startRecharge(reply->orderId, SDKManager::kPaymentType, "CNY", product.price);
            RechargeItem item{product.productID, product.name, product.price, product.gold};
            // True means the SDK has taken over the payment; asking the server to charge as well
            // would request the same product twice.
            if (sdkMgr->pay(item, reply->orderId)) return;
            // The own channel has no publisher: the server is asked to credit the product; it
            // decides, and the gold push completes the purchase.
            const std::string orderId = reply->orderId;
            gameTools::sendMsg(
                cs_charger_CHARGE(2, product.sid),
                [onCharged](const MsgData&) {
                    if (onCharged) onCharged();
                },
                [orderId, sid = product.sid, pending](const MsgData& failed) {
                    // Dropped by the same order id and sid it was added with, and only if this
                    // call added it.
                    if (pending) rechargeData->dropPending(orderId, sid);
                    ProtocolManager::failedFuncCommon(failed);
                });
        },
        [sid, refusal](const MsgData& data) {
            // A refused order is logged in each case, but the player sees a message only if the
            // caller asked for Shown. No pending entry exists yet at this point, so there is none
            // to drop.
            gameTools::logError("recharge: order id for product " + std::to_string(sid) +
                                " refused, result " + std::to_string(data.result));
            if (refusal == OrderRefusal::Shown) ProtocolManager::failedFuncCommon(data);
        });
}

// The bare charge request: no order id, no pending entry and no callbacks.
void UIRecharge::recharge(std::int32_t sid) {
    gameTools::sendMsg(cs_charger_CHARGE(2, sid));
}

// ---- the window -----------------------------------------------------------------------------------

void UIRecharge::start(const OpenArgs& /*args*/) {
    // 1. buttons and hidden blocks
    setShown(*this, "nodeTop/btnRule", false);
    setShown(*this, kWeekGift, false);
    setShown(*this, kPayTips, false);
    addClickByPath("nodeTop/btnClose", [this](engine::GameObject&) { onCloseBtn(); });
    addClickByPath("nodeTabs/btnTabChongZhi", [this](engine::GameObject&) {
        showVipPage(false);
        getRechargeInfo();
    });
    addClickByPath("nodeTabs/btnTabVip", [this](engine::GameObject&) { onVipTab(); });
    addClickByPath("nodeTabs/btnTabDB", [this](engine::GameObject&) {
        showVipPage(false);
        bindToken();
    });
    addClickByPath("nodeWeekGift/btnGet", [this](engine::GameObject&) { onClaimWeekGift(); });
    addClickByPath("nodePayTips/nodeWindow/btnClose", [this](engine::GameObject&) {
        // The tip is hidden in the callback of the scaling, since hiding it at once would cut the
        // closing animation off. The window may be closed in the meantime, hence the weak pointer.
        if (engine::GameObject* window = getObj("nodePayTips/nodeWindow"))
            scaleNode(false, *window, [w = weak_from_this()] {
                if (auto self = w.lock(); self && self->isOpen()) setShown(*self, kPayTips, false);
            });
    });
    // 2. the VIP list; 3. the products, whose reply binds the top-up tab
    if (const engine::GameObject* vip = getObj(kVipList)) vipListSize_ = vip->size();
    showVipPage(false);
    buildVipList();
    // The products already stored are shown at once, and the reply to the request below binds the
    // list again with fresh ones.
    bindTopUp();
    getRechargeInfo();
    // 4. texts
    setText(*this, "nodeTop/txtTitle", lang(14500));
    setText(*this, "nodeTop/txtVipTitle", lang(14501));
    for (const char* path : {"nodeTabs/btnTabChongZhi/txtOn", "nodeTabs/btnTabChongZhi/txtOff"})
        setText(*this, path, lang(14503));
    for (const char* path : {"nodeTabs/btnTabVip/txtOn", "nodeTabs/btnTabVip/txtOff"})
        setText(*this, path, lang(14504));
    setText(*this, "nodePayTips/nodeWindow/txt", lang(14507));
    // 5. events
    registerEvent(EventType::Recharge_Success, &UIRecharge::showPayTips);
    // onClaimWeekGift broadcasts this event after a claim, so the state it set locally is soon
    // replaced by the server's.
    registerEvent(EventType::RefreshSWeekAward, this, [w = weak_from_this()](const EventParams&) {
        if (auto self = std::static_pointer_cast<UIRecharge>(w.lock())) self->askWeekGift();
    });
    registerEvent(RechargeType::MONTHCARD_CHARGE_DB, &UIRecharge::onTokenCharged);
    // 6. the weekly gift state
    WeekAwardstate.clear();
    // WeekAwardstate has just been emptied, so until this reply arrives onVipTab finds no entry
    // for the level and highlights nothing.
    askWeekGift();
}

void UIRecharge::onClear() {
    shownKind_ = 0;
}

void UIRecharge::bindTopUp() {
    bindProducts(MonthCardType::NOT_MONTHCARD);
}

void UIRecharge::bindToken() {
    bindProducts(MonthCardType::DB_RECHARGE);
}

// Serves both product tabs: kind filters the rows and also selects the titles, the price format,
// the press action and the balance shown. It is kept in shownKind_ so that onTokenCharged knows
// which balance is on screen.
void UIRecharge::bindProducts(int kind) {
    shownKind_ = kind;
    auto* list = getCom<host::UIList>(kProducts);
    if (!list) return;
    list->clear();
    for (const p_charge_item& row : rechargeData->getRechargeData()) {
        if (row.monthCardType != kind) continue;
        host::UIListItem* item = list->addItem(row.sid);
        engine::GameObject* cell = item ? item->go.get() : nullptr;
        if (!cell) continue;
        const bool token = kind == MonthCardType::DB_RECHARGE;
        setTextIn(cell, "btn/txtTitle",
                  token ? langOfText(row.name) : std::to_string(row.gold) + lang(10011));
        setTextIn(cell, "btn/txtCost", token ? lang(14506, row.price) : lang(14506, yuanText(row.price)));
        if (auto* icon = componentIn<engine::Image>(cell, "btn/imgIcon")) icon->sprite = row.image;
        setShownIn(cell, "btn/imgTagBg", !token && row.isBack);
        if (!token && row.isBack) setTextIn(cell, "btn/imgTagBg/txtTagValue", lang(14505));
        const std::int32_t sid = row.sid;
        if (engine::GameObject* btn = cell->find("btn")) {
            removeClick(btn);
            addClick(btn, [this, sid, token](engine::GameObject&) {
                // The handler keeps the sid and looks the product up again on each press, because
                // a reply may have changed the stored list since the cell was drawn. If the
                // product is gone, the press does nothing.
                std::optional<p_charge_item> product;
                for (const p_charge_item& r : rechargeData->getRechargeData())
                    if (r.sid == sid) product = r;
                if (!product) return;
                setCurrentRechargeItem(*product);
                // A token product goes straight to an order, skipping the question in getOrderID,
                // which would offer to pay for tokens with tokens.
                if (token)
                    getOrderID1(sid);
                else
                    getOrderID(sid);
            });
        }
    }
    refreshVipBar();
    const bool token = kind == MonthCardType::DB_RECHARGE;
    if (auto* icon = getCom<engine::Image>("nodeBottom/nodeBalance/imgIcon"))
        icon->sprite = token ? "com_ziyuan018" : "com_ziyuan004";
    setText(*this, "nodeBottom/nodeBalance/txtNum",
            std::to_string(token ? itemData->getCount(DBid) : gameDataManager->playerInfo.gold));
}

void UIRecharge::refreshVipBar() {
    const std::int64_t level = gameDataManager->getPlayerVipLv();
    const std::int64_t exp = gameDataManager->playerInfo.vipExp;
    // No row for the next level means the highest one is reached: the bar is filled and the hint
    // hidden. Otherwise, with vipExp 250 and a next row asking for 400, the bar stands at 0.625,
    // the text reads 250/400 and the hint names the missing 150.
    const config::Row* next = t_vip[level + 1];
    auto* bar = getCom<engine::Slider>("nodeTop/sliderExp");
    if (!next) {
        if (bar) bar->setValueWithoutNotify(bar->maxValue());
        setText(*this, "nodeTop/txtExp", "已经达到最大VIP等级");
        setShown(*this, "nodeCenter/txtTips", false);
    } else {
        const std::int64_t need = next->getInt("exp");
        // A required amount of zero or less shows a full bar, which avoids a division by zero.
        if (bar)
            bar->setValueWithoutNotify(need > 0 ? static_cast<float>(exp) / static_cast<float>(need) : 1.0f);
        setText(*this, "nodeTop/txtExp", stringFormat("%s/%s", exp, need));
        setShown(*this, "nodeCenter/txtTips", true);
        setText(*this, "nodeCenter/txtTips",
                stringFormat("再充值%s元，即可达到VIP%s级", need - exp, level + 1));
    }
    if (auto* icon = getCom<engine::Image>("nodeTop/imgVip")) icon->sprite = "vip" + std::to_string(level);
}

std::vector<std::int64_t> UIRecharge::vipListOrder(std::int64_t vipLevel, std::int64_t highest) {
    std::vector<std::int64_t> out;
    // Starts at the player's own level, runs up to the highest and then adds the lower ones: level
    // 3 of 5 gives 3, 4, 5, 1, 2. Level 0 starts at 1. The inner max keeps the upper bound of
    // clamp from falling below the lower one, which clamp requires; with highest 0 the result is
    // empty.
    const std::int64_t first = std::clamp<std::int64_t>(vipLevel, 1, std::max<std::int64_t>(highest, 1));
    for (std::int64_t l = first; l <= highest; ++l) out.push_back(l);
    for (std::int64_t l = 1; l < first; ++l) out.push_back(l);
    return out;
}

void UIRecharge::buildVipList() {
    auto* list = getCom<host::UIList>(kVipList);
    if (!list) return;
    list->clear();
    for (std::int64_t level : vipListOrder(gameDataManager->getPlayerVipLv(), t_vip->maxKey())) {
        host::UIListItem* item = list->addItem(level);
        if (!item || !item->go.alive()) continue;
        if (auto* image = componentIn<engine::Image>(item->go.get(), "imgVip"))
            image->sprite = "vip" + std::to_string(level);
    }
}

void UIRecharge::showVipPage(bool vip) {
    // The weekly gift shows on the VIP tab only; onVipTab fills and shows it.
    if (!vip) setShown(*this, kWeekGift, false);
    setShown(*this, kProducts, !vip);
    setShown(*this, kVipList, vip);
    // Gives the list its full height back after onVipTab has shortened it for the gift rows.
    if (engine::GameObject* list = getObj(kVipList)) list->setSize(vipListSize_);
}

void UIRecharge::onVipTab() {
    showVipPage(true);
    vipLv = gameDataManager->getPlayerVipLv();
    // A player without a VIP level is shown the gift of level 1, although onClaimWeekGift will not
    // request it yet.
    const std::int64_t shownLevel = vipLv == 0 ? 1 : vipLv;
    std::vector<std::pair<std::int64_t, std::int64_t>> items;
    if (const config::Row* vip = t_vip[shownLevel]) items = prizeItems(vip->getText("weekGift"));
    if (items.size() > static_cast<std::size_t>(kGiftRows * kGiftSlots)) items.resize(kGiftRows * kGiftSlots);
    // Rounds up to whole rows: 7 items need (7 + 4) / 5 = 2 rows, which takes 220 from the height
    // of the VIP list. An empty gift still counts as one row.
    const int rowsUsed = std::max(1, static_cast<int>((items.size() + kGiftSlots - 1) / kGiftSlots));
    rowsMade_ = std::max(rowsMade_, rowsUsed);
    // The size test comes first because the array is empty until the server has replied. An entry
    // of 0 means not yet taken; onClaimWeekGift writes 1 after a claim.
    const bool highlight = static_cast<std::size_t>(vipLv) < WeekAwardstate.size() &&
                           WeekAwardstate[static_cast<std::size_t>(vipLv)] == 0;
    for (int r = 1; r <= kGiftRows; ++r) {
        const std::string row = "nodeWeekGift/nodeRow" + std::to_string(r);
        setShown(*this, row, r <= rowsMade_);
        for (int s = 1; s <= kGiftSlots; ++s) {
            const std::string slot = row + "/slot" + std::to_string(s);
            engine::GameObject* itemNode = getObj(slot + "/nodeItem");
            if (!itemNode) continue;
            // Boxes from the previous visit to the tab are removed first, otherwise each visit
            // would stack new ones on top. This also empties the slots beyond the current gift.
            clearChildren(*itemNode);
            setShown(*this, slot + "/imgHighlight", false);
            // Turns the node numbers, which count from 1, into an index from 0: row 2, slot 3 is
            // item (2 - 1) * 5 + 2 = 7.
            const std::size_t i = static_cast<std::size_t>((r - 1) * kGiftSlots + (s - 1));
            if (i >= items.size()) continue;
            loadItemBox(itemNode, items[i].first, items[i].second);
            setShown(*this, slot + "/imgHighlight", highlight);
        }
    }
    setText(*this, "nodeWeekGift/txtTitle", stringFormat("VIP %s 每周礼包 ", shownLevel));
    setShown(*this, kWeekGift, true);
    // The list makes room for the gift rows in use.
    if (engine::GameObject* list = getObj(kVipList))
        list->setSize({vipListSize_.x, std::max(0.0f, vipListSize_.y - kGiftRowHeight * rowsUsed)});
    setClaimState();
}

void UIRecharge::askWeekGift() {
    gameTools::sendMsg(cs_playerGET_VIP_WEEK_GIFT_INFO(11), [w = weak_from_this()](const MsgData& data) {
        auto self = std::static_pointer_cast<UIRecharge>(w.lock());
        const auto* reply = msgAs<sc_playerGET_VIP_WEEK_GIFT_INFO>(data);
        if (!self || !reply) return;
        self->WeekAwardstate = reply->vipgiftstate;
        self->weekviplevel = reply->weeklevel;
        self->vipLv = gameDataManager->getPlayerVipLv();
        // The state is stored even while the window is not open; only the drawing is held back.
        if (self->isOpen()) self->setClaimState();
    });
}

void UIRecharge::setClaimState() {
    // weekviplevel above 0 serves both as the sign that this week's gift was taken and as the
    // level named in the text.
    const bool claimed = weekviplevel > 0;
    setShown(*this, "nodeWeekGift/btnGet", !claimed);
    setShown(*this, "nodeWeekGift/txtGot", claimed);
    if (claimed) setText(*this, "nodeWeekGift/txtGot", lang(36119, weekviplevel));
}

void UIRecharge::onClaimWeekGift() {
    if (vipLv == 0) {
        alert("需达到VIP1, 才可领取礼包");
        return;
    }
    // The level is copied because askWeekGift can change vipLv before the reply comes, and the
    // reply must mark the level that was asked for.
    const std::int32_t level = vipLv;
    gameTools::sendMsg(cs_playerGET_VIP_WEEK_GIFT(12, level), [w = weak_from_this(), level](const MsgData&) {
        auto self = std::static_pointer_cast<UIRecharge>(w.lock());
        if (!self) return;
        if (self->isOpen()) {
            setShown(*self, "nodeWeekGift/btnGet", false);
            setShown(*self, "nodeWeekGift/txtGot", true);
        }
        // The array may be empty or shorter than the level if the gift state has not arrived, so
        // the index is checked before the write.
        if (static_cast<std::size_t>(level) < self->WeekAwardstate.size())
            self->WeekAwardstate[static_cast<std::size_t>(level)] = 1;
        eventMgr->broadcastEvent(EventType::RefreshSWeekAward);
    });
}

void UIRecharge::showPayTips(const EventParams& /*params*/) {
    // The amount of the purchase this push completed; the current product only when no pending
    // purchase was matched (a seller that paid around the service).
    std::optional<p_charge_item> product;
    if (const auto& done = rechargeData->lastCompleted()) product = done->product;
    if (!product) product = currentRechargeItem;
    setShown(*this, kPayTips, true);
    if (engine::GameObject* window = getObj("nodePayTips/nodeWindow")) scaleNode(true, *window);
    // The amount stays blank when neither a completed purchase nor a selected product is known.
    setText(*this, "nodePayTips/nodeWindow/txtValue", product ? std::to_string(creditedGold(*product)) : "");
    getRechargeInfo();
    askWeekGift();
}

void UIRecharge::onTokenCharged(const EventParams& /*params*/) {
    alert("充值成功。");
    if (auto* icon = getCom<engine::Image>("nodeTop/imgVip"))
        icon->sprite = "vip" + std::to_string(gameDataManager->getPlayerVipLv());
    // The balance text is shared by both product tabs, so the token count is written only while
    // the token tab's products are bound; on the top-up tab it would overwrite the gold amount.
    if (shownKind_ == MonthCardType::DB_RECHARGE)
        setText(*this, "nodeBottom/nodeBalance/txtNum", std::to_string(itemData->getCount(DBid)));
}

void UIRecharge::onCloseBtn() {
    // Closing comes first so that getTopUI can give the window underneath; asked earlier, it could
    // still return this one, and UIFuli would not get its event.
    uiMgr->closeUIInstance(*this);
    const std::shared_ptr<UIBase> top = uiMgr->getTopUI();
    if (top && top->uiName == "UIFuli") eventMgr->broadcastEvent(EventType::Recharge_ShouChong_Success);
}

}  // namespace game
