/*
 * Shows one owned confidante and runs the actions on her. start wires the buttons, lists and
 * events, and init redraws texts and portrait from the store's record; the favor and gift replies
 * call it again. A favor goes from onFavorClicked through a price lookup and askFavor to
 * sendFavor, and onFavorReply opens the favor scene. A gift goes from a list row through onGiftUse
 * and give to onGiftReply. Replies come back later, so their callbacks hold a weak pointer and
 * check isOpen before touching the window. sid_ is the shared key, while record pointers are taken
 * anew where needed.
 */
#include "client/ui/confidante/UIConfidanteDetail.h"

#include "client/common/EventType.h"
#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/confidante/confidanteData.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/message/activity/activityParameterMsgs.h"
#include "client/message/confidante/confidanteMsgs.h"
#include "client/ui/confidante/UIConfidanteList.h"
#include "client/ui/confidante/confidanteViews.h"
#include "client/ui/guide/GuideData.h"
#include "client/ui/popup/uiPopupMultipleUse.h"
#include "client/ui/popup/uiPopupTextAward.h"
#include "client/ui/popup/uiPopupTwoButtons.h"
#include "client/ui/preloadLanguageData.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Tween.h"
#include "platform/host/UIList.h"

#include <algorithm>
#include <cmath>

namespace game {

GAME_REGISTER_UI(UIConfidanteDetail, .resName = "uiHongYanXiangQing");
// The gift rows' use button: a caption no code writes.
GAME_PRELOAD_TEXTS("uiHongYanXiangQing",
                   {{"nodeGift/nodeWindow/list/View/Content/nodePrefab/btnUse/txt", 30428}});

namespace {

using confidanteView::setShown;
using confidanteView::setText;

constexpr const char* kGift = "nodeGift";
constexpr const char* kGiftList = "nodeGift/nodeWindow/list";
constexpr const char* kSkin = "nodeSkin";
constexpr const char* kSkinList = "nodeSkin/list";
constexpr int kFavorCountState = 6998;

// The gift sids come from global entry 32 and are read on every call. Their order there is the
// order of the rows in the gift panel.
std::vector<std::int32_t> giftItems() {
    std::vector<std::int32_t> out;
    for (std::int64_t v : globalInts(32)) out.push_back(static_cast<std::int32_t>(v));
    return out;
}

}  // namespace

// Ten gold per point of intimacy up to the cap: 250 gives 2500, and from 10000 points on the
// result stays at 100000. The prompt shows the cost that withPrice passes back, not this base.
std::int64_t UIConfidanteDetail::favorCost(std::int64_t intimacy) {
    return std::min<std::int64_t>(100000, intimacy * 10);
}

// Null when she is not owned, so callers check it. Don't keep the pointer across a reply or a list
// rebuild: UIConfidanteList::sortOwned reorders the store's vector in place, and an old pointer
// could then lead to another confidante.
p_wife* UIConfidanteDetail::record() const {
    return confidanteData->getWifeDataById(sid_);
}

void UIConfidanteDetail::initOpen() {
    if (auto w = uiMgr->getUIAs<UIConfidanteDetail>("UIConfidanteDetail"); w && w->isOpen()) w->init();
}

void UIConfidanteDetail::refreshRedOpen() {
    if (auto w = uiMgr->getUIAs<UIConfidanteDetail>("UIConfidanteDetail"); w && w->isOpen()) w->refreshRed();
}

void UIConfidanteDetail::start(const OpenArgs& args) {
    // any_cast on a pointer matches the exact type, so a sid passed as anything but std::int32_t
    // leaves 0 here.
    sid_ = 0;
    if (!args.empty())
        if (const auto* s = std::any_cast<std::int32_t>(&args.front())) sid_ = *s;
    if (!record())
        gameTools::logError("UIConfidanteDetail: confidante " + std::to_string(sid_) + " is not owned");
    shownSkin_.reset();
    // Negative means no charm text is waiting. Cleared here so that one left from an earlier
    // opening doesn't fire in update.
    charmTextIn_ = -1;
    if (const config::Row* row = t_confidante[sid_]) audioMgr->playSound(row->getText("sounds"), true);

    setText(*this, "nodeButton/nodeChongXing/btnChongXing/txt", lang(6009));
    setText(*this, "nodeButton/btnGift/txt", lang(6010));
    setText(*this, "nodeButton/btnSkill/txt", lang(6011));
    addClickByPath("nodeButton/nodeChongXing/btnChongXing", &UIConfidanteDetail::onFavorClicked);
    addClickByPath("nodeButton/btnGift", [this](engine::GameObject&) { openGiftPanel(true); });
    addClickByPath("nodeButton/btnSkill",
                   [this](engine::GameObject&) { uiMgr->openUIWith("UIConfidanteSkill", true, sid_); });
    addClickByPath("nodeButton/btnSkin", [this](engine::GameObject&) { toggleSkinPanel(); });
    addClickByPath("btnRule",
                   [](engine::GameObject&) { uiMgr->openUIWith("UIMenkeTips", true, lang(6026)); });
    addClickByPath("btnBubble", [this](engine::GameObject&) {
        if (engine::GameObject* b = getObj("btnBubble")) {
            // The bubble jumps to a quarter of its size and grows back within 0.1 s in answer to
            // the tap.
            b->setScale({0.25f, 0.25f, 1});
            engine::tweens->scale(*b, {1, 1, 1}, 0.1, engine::Ease::InSine);
        }
    });
    addClickByPath("btnClose", [](engine::GameObject&) {
        uiMgr->closeUIConfig("UIConfidanteDetail");
        // Her card in the list shows intimacy and charm, which may have changed in this window, so
        // the list is rebuilt.
        UIConfidanteList::initOpen();
    });
    addClickByPath("nodeGift/nodeWindow/btnClose", [this](engine::GameObject&) {
        // kGift stays visible until the closing animation ends and is hidden in its callback. The
        // window may be gone by then, hence the weak pointer.
        if (engine::GameObject* w = getObj("nodeGift/nodeWindow"))
            scaleNode(false, *w, [weak = weak_from_this()] {
                if (auto self = weak.lock(); self && self->isOpen()) setShown(*self, kGift, false);
            });
    });
    addClickByPath("nodeSkin/btnDress", [this](engine::GameObject&) { onDress(); });
    if (auto* list = getCom<host::UIList>(kGiftList))
        list->setProxy(weak_from_this(), "onItemShow", [this](host::UIListItem& item, const std::any& data) {
            if (item.go) confidanteView::nameRow(*item.go, item.index);
            // openGiftPanel adds std::int32_t values, and any_cast needs that same type or the row
            // stays undrawn.
            if (const auto* s = std::any_cast<std::int32_t>(&data)) onGiftItemShow(item, *s);
        });
    if (auto* list = getCom<host::UIList>(kSkinList))
        list->setProxy(weak_from_this(), "onItemShow", [this](host::UIListItem& item, const std::any& data) {
            if (item.go) confidanteView::nameRow(*item.go, item.index);
            const auto* id = std::any_cast<int>(&data);
            const p_wife* w = record();
            engine::GameObject* go = item.go.get();
            if (!id || !w || !go) return;
            for (const WifeSkinEntry& s : w->skins)
                if (s.id == *id) confidanteView::setLargeImage(*this, "imgHead", s.head, go);
            // The id is captured by value, since data is only borrowed for this call.
            addClick(go->find("imgHead"), [this, skin = *id](engine::GameObject&) { showSkin(skin); });
        });

    setText(*this, "nodeAttr/txtFavorCount",
            lang(40087, gameDataManager->getPlayerDailyStatesByKey(kFavorCountState, 0)));
    // The bag's counts change by the item push, which may come after the gift's reply.
    registerEvent(EventType::RefreshPlayerItems, this, [this](const EventParams&) {
        refreshRed();
        // Rebuilt without the pop-in, so the counts in an open panel change without replaying the
        // animation.
        if (engine::GameObject* panel = getObj(kGift); panel && panel->activeSelf()) openGiftPanel(false);
    });
    // A gift's or a favor's new totals come by the confidante push after the reply: redraw the
    // numbers when a record is replaced.
    registerEvent(EventType::RefreshOpenFunction, this, [this](const EventParams&) {
        init();
        // init writes the nodeAttr lines but not the two totals inside the gift window, so an open
        // panel needs this extra call.
        if (engine::GameObject* panel = getObj(kGift); panel && panel->activeSelf()) showGiftTotals();
    });
    setShown(*this, kGift, false);
    setShown(*this, kSkin, false);
    setShown(*this, "nodeAttr", true);
    init();
    refreshRed();
    startTick(&UIConfidanteDetail::update);
}

void UIConfidanteDetail::onClear() {
    audioMgr->destroyAllSounds();
}

void UIConfidanteDetail::update() {
    // A one-shot timer: crossing below zero shows the text once, and the value then stays
    // negative, so later frames return here until the next gift sets it again.
    if (charmTextIn_ < 0) return;
    charmTextIn_ -= engine::frameClock->deltaTime();
    if (charmTextIn_ < 0) uiPopupTextAward::showWithStr(lang(30205, charmGain_), gainPlace_);
}

// Copes with a missing config row and a missing record: the introduction and the line turn empty
// and her numbers show 0. It can therefore run at any time after start, whatever the store holds
// for sid_.
void UIConfidanteDetail::init() {
    const config::Row* row = t_confidante[sid_];
    const p_wife* w = record();
    setText(*this, "txtName", confidanteView::nameOf(sid_));
    setText(*this, "txtIntroduce", row ? lang(row->getInt("introduce")) : std::string());
    std::string line;
    // The first line of her dialogue, where the favor scene picks one at random.
    if (row && !row->getNumList("dialogue").empty()) line = lang(row->getNumList("dialogue").intAt(0));
    setText(*this, "btnBubble/txtBubble", line);
    setText(*this, "nodeAttr/txtIntimacy", lang(6012) + ": " + std::to_string(w ? w->intimacy : 0));
    setText(*this, "nodeAttr/txtCharm", lang(6013) + ": " + std::to_string(w ? w->charm : 0));
    setText(*this, "nodeAttr/txtChildren", lang(6014) + ": " + std::to_string(w ? w->childcount : 0));
    setText(*this, "nodeAttr/txtExp", lang(6015) + ": " + std::to_string(w ? w->exp : 0));
    refreshRed();
    confidanteView::setLargeImage(*this, "imgPortrait", confidanteView::lookOf(sid_).bsxImg);
    // Without an installed hook the grown children count as 0.
    const int grown = confidanteHooks->getChildNum ? confidanteHooks->getChildNum() : 0;
    setText(*this, "nodeAttr/txtGrown", lang(40091) + std::to_string(grown));
    setText(*this, "nodeAttr/txtGrownCap",
            lang(40090) + std::string(dataConfigMgr::getGlobalConfigData(260)));
}

void UIConfidanteDetail::refreshRed() {
    bool gift = false;
    // One item of any gift kind in the bag is enough for the dot. The skill dot below works the
    // same way over her skills and stays off without a record.
    for (std::int32_t item : giftItems()) gift = gift || itemData->getCount(item) > 0;
    setShown(*this, "nodeButton/btnGift/imgRed", gift);
    bool skill = false;
    if (const p_wife* w = record())
        for (const p_wifeskill& s : w->skillList) skill = skill || confidanteSkill::canRaise(*w, s);
    setShown(*this, "nodeButton/btnSkill/imgRed", skill);
}

// ---- favor -------------------------------------------------------------------------------------

void UIConfidanteDetail::onFavorClicked(engine::GameObject& /*node*/) {
    const p_wife* w = record();
    if (!w) return;
    // Just this number and a weak pointer go into the callback. w must not, because the answer may
    // come after the record was replaced.
    const std::int64_t base = favorCost(w->intimacy);
    std::weak_ptr<UIBase> weak = weak_from_this();
    activityParameter::withPrice(activityParameter::kFavor, base, [weak](std::int64_t cost) {
        if (auto self = std::static_pointer_cast<UIConfidanteDetail>(weak.lock()); self && self->isOpen())
            self->askFavor(cost);
    });
}

void UIConfidanteDetail::askFavor(std::int64_t cost) {
    // The flag is used up by one favor: it is cleared before sending, so the next click asks
    // again.
    if (guideFlags->chongxingWithoutQuery) {
        guideFlags->chongxingWithoutQuery = false;
        sendFavor();
        return;
    }
    std::weak_ptr<UIBase> weak = weak_from_this();
    uiPopupTwoButtons::show(lang(30199, cost), [weak](const std::any&, const std::any&) {
        if (auto self = std::static_pointer_cast<UIConfidanteDetail>(weak.lock()); self && self->isOpen())
            self->sendFavor();
    });
}

void UIConfidanteDetail::sendFavor() {
    // Switched off while the request is out. The reply switches it on before the open check, so
    // closing the window meanwhile doesn't leave it off.
    gameDef->IsPlayPowerEffect = false;
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::sendMsg(cs_ChooseWifePort, std::tuple{2, sid_}, [weak](const MsgData& data) {
        gameDef->IsPlayPowerEffect = true;
        if (auto self = std::static_pointer_cast<UIConfidanteDetail>(weak.lock()); self && self->isOpen())
            self->onFavorReply(data);
    });
}

void UIConfidanteDetail::onFavorReply(const MsgData& data) {
    const auto* reply = msgAs<sc_ChooseWifePort>(data);
    if (!reply) return;
    // The intimacy arrives as a new total and replaces the old one, while the children are added:
    // one newborn on a count of 2 gives 3.
    if (p_wife* w = confidanteData->getWifeDataById(reply->sid)) {
        w->intimacy = reply->intimacy;
        w->childcount += static_cast<std::int32_t>(reply->child.size());
    }
    if (!reply->child.empty() && confidanteHooks->addNewChildren)
        confidanteHooks->addNewChildren(reply->child);
    // Comes after the changes to the record, so the panel behind the scene already shows the new
    // numbers.
    init();
    DarlingArgs args;
    args.sid = reply->sid;
    args.exp = static_cast<double>(reply->addexp);
    // Gives 1 while the favor count is within global entry 251 and 0 beyond it; the scene shows
    // its intimacy text only above 0. With a limit of 10, a count of 10 still gives 1 and 11 gives
    // 0.
    args.intimacy = gameDataManager->getPlayerDailyStatesByKey(kFavorCountState, 0) <=
                            static_cast<std::int64_t>(globalNumber(251))
                        ? 1
                        : 0;
    // The scene announces one child, so the first is passed on; addNewChildren above is given the
    // whole list.
    if (!reply->child.empty()) args.child = reply->child.front();
    uiMgr->openUIWith("UIConfidanteDarling", true, args);
    gameDataManager->initLevelUpData();
    setText(*this, "nodeAttr/txtFavorCount",
            lang(40087, gameDataManager->getPlayerDailyStatesByKey(kFavorCountState, 0)));
}

// ---- gifts -------------------------------------------------------------------------------------

void UIConfidanteDetail::showGiftTotals() {
    const p_wife* w = record();
    setText(*this, "nodeGift/nodeWindow/txtIntimacy",
            lang(6012) + ": " + std::to_string(w ? w->intimacy : 0));
    setText(*this, "nodeGift/nodeWindow/txtCharm", lang(6013) + ": " + std::to_string(w ? w->charm : 0));
}

// popIn is true for the button and false for refreshes. The rows are rebuilt either way, so each
// one reads the bag's count again.
void UIConfidanteDetail::openGiftPanel(bool popIn) {
    setShown(*this, kGift, true);
    setText(*this, "nodeGift/nodeWindow/txtTitle", lang(30200));
    showGiftTotals();
    if (auto* list = getCom<host::UIList>(kGiftList)) {
        list->clear();
        for (std::int32_t item : giftItems()) list->addItem(item);
    }
    if (popIn)
        if (engine::GameObject* window = getObj("nodeGift/nodeWindow")) scaleNode(true, *window);
}

void UIConfidanteDetail::onGiftItemShow(host::UIListItem& item, std::int32_t itemSid) {
    engine::GameObject* go = item.go.get();
    if (!go) return;
    if (engine::GameObject* box = go->find("itemBox")) loadItemBox(box, itemSid, 0);
    const ItemRecord* record = itemData->get(itemSid);
    // A sid without an item record keeps its row, with an empty name and description.
    setText(*this, "txtName", record ? record->name : std::string(), go);
    setText(*this, "txtDesc", record ? record->desc : std::string(), go);
    setText(*this, "txtOwned", lang(30201) + std::to_string(itemData->getCount(itemSid)), go);
    if (engine::GameObject* button = go->find("btnUse"))
        addClick(button, [this, itemSid](engine::GameObject& b) { onGiftUse(itemSid, b); });
}

void UIConfidanteDetail::onGiftUse(std::int32_t itemSid, engine::GameObject& button) {
    const std::int64_t owned = itemData->getCount(itemSid);
    if (owned <= 0) {
        alert(lang(30202));
        return;
    }
    // Saved before the request, because openGiftPanel rebuilds the rows on the reply and this
    // button may be gone by then. The intimacy and charm texts both use the place.
    gainPlace_ = button.position();
    gainPlace_.x -= 100;
    // With 1 to 10 owned a click gives one at once; from 11 on the player chooses the count first.
    if (owned > 10) {
        std::weak_ptr<UIBase> weak = weak_from_this();
        uiPopupMultipleUse::show(itemSid, owned, "", [weak, itemSid](const std::any&, std::int64_t count) {
            if (auto self = std::static_pointer_cast<UIConfidanteDetail>(weak.lock()); self && self->isOpen())
                self->give(itemSid, count);
        });
        return;
    }
    give(itemSid, 1);
}

void UIConfidanteDetail::give(std::int32_t itemSid, std::int64_t count) {
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::sendMsg(cs_GiftWifePort, std::tuple{4, sid_, itemSid, static_cast<std::int32_t>(count)},
                       [weak](const MsgData& data) {
                           if (auto self = std::static_pointer_cast<UIConfidanteDetail>(weak.lock());
                               self && self->isOpen())
                               self->onGiftReply(data);
                       });
    gameDataManager->initLevelUpData();
}

void UIConfidanteDetail::onGiftReply(const MsgData& data) {
    const auto* reply = msgAs<sc_GiftWifePort>(data);
    if (!reply) return;
    refreshRed();
    audioMgr->playSound("get1");
    if (reply->intimacy > 0) uiPopupTextAward::showWithStr(lang(30198, reply->intimacy), gainPlace_);
    // The intimacy text above appears at once and the charm text half a second later through
    // update. They share a place, so showing both now would put one on top of the other. A gain of
    // 0 leaves the timer idle.
    charmGain_ = reply->charm;
    charmTextIn_ = reply->charm > 0 ? 0.5 : -1;
    init();
    openGiftPanel(false);
}

// ---- skins -------------------------------------------------------------------------------------

void UIConfidanteDetail::toggleSkinPanel() {
    engine::GameObject* panel = getObj(kSkin);
    if (!panel) return;
    // The skin panel and nodeAttr take turns: opening the one hides the other.
    const bool open = !panel->activeSelf();
    panel->setActive(open);
    setShown(*this, "nodeAttr", !open);
    const p_wife* w = record();
    if (!open) {
        // Closing drops the previewed skin and puts back the portrait of her current look.
        shownSkin_.reset();
        confidanteView::setLargeImage(*this, "imgPortrait", confidanteView::lookOf(sid_).bsxImg);
        return;
    }
    if (auto* list = getCom<host::UIList>(kSkinList)) {
        list->clear();
        if (w)
            for (const WifeSkinEntry& s : w->skins) list->addItem(s.id);
    }
    // Starts at the worn skin. If no entry has that id, showSkin returns early and changes
    // nothing.
    showSkin(w ? w->curskin : 0);
}

// A preview only: the record stays as it is until onDress. shownSkin_ remembers which skin onDress
// will send.
void UIConfidanteDetail::showSkin(int skinId) {
    const p_wife* w = record();
    const WifeSkinEntry* skin = nullptr;
    if (w)
        for (const WifeSkinEntry& s : w->skins)
            if (s.id == skinId) skin = &s;
    if (!skin) return;
    shownSkin_ = skinId;
    confidanteView::setLargeImage(*this, "imgPortrait", skin->img);
    // The two bonuses sit at indexes 1 and 3. An array too short for them gives 0 instead of a
    // read past its end.
    auto attr = [&](std::size_t i) { return i < skin->attr.size() ? skin->attr[i] : 0; };
    setText(*this, "nodeSkin/txtIntimacyBonus", "亲密度加成：" + std::to_string(attr(1)));
    setText(*this, "nodeSkin/txtCharmBonus", "魅力值加成：" + std::to_string(attr(3)));
    // The three conditions exclude each other and cover every case, so exactly one of the button
    // and the two marks is meant to be visible.
    setShown(*this, "nodeSkin/btnDress", skin->enable && !skin->active);
    setShown(*this, "nodeSkin/imgWorn", skin->enable && skin->active);
    setShown(*this, "nodeSkin/imgNotOwned", !skin->enable);
}

void UIConfidanteDetail::onDress() {
    // Empty until a skin has been shown, and again after the panel closes, so there is nothing to
    // send.
    if (!shownSkin_) return;
    const int skinId = *shownSkin_;
    std::weak_ptr<UIBase> weak = weak_from_this();
    // Copied for the reply, which may arrive when the window is closed or sid_ already names
    // another confidante.
    const std::int32_t sid = sid_;
    gameTools::sendMsg(cs_WifeDressUp, std::tuple{10, sid_, skinId}, [weak, sid, skinId](const MsgData&) {
        // The record is the store's: the worn look changes whether or not the window is still open.
        if (p_wife* w = confidanteData->getWifeDataById(sid)) p_wife_dressSkin(*w, skinId);
        auto self = std::static_pointer_cast<UIConfidanteDetail>(weak.lock());
        if (!self || !self->isOpen()) return;
        setShown(*self, "nodeSkin/btnDress", false);
        setShown(*self, "nodeSkin/imgWorn", true);
        setShown(*self, "nodeSkin/imgNotOwned", false);
    });
}

}  // namespace game
