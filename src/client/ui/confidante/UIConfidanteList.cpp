/*
 * Runs the confidante list: three tabs, a bottom bar for summons and energy, and an overlay for
 * one-key results. start takes the standing reply into the store and weifenList and wires the
 * controls, then init selects the first tab. onTab shows the parts of the chosen tab and binds its
 * content from the store. A random summon goes from randomSummon to onRandomSummon, which opens
 * the favor scene at once or starts a card effect that update times and finishSummon ends. The
 * energy lives in confidanteData, and setBottom redraws the bar after a change.
 */
#include "client/ui/confidante/UIConfidanteList.h"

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
#include "client/ui/confidante/confidanteViews.h"
#include "client/ui/popup/popupArgs.h"
#include "client/ui/popup/uiPopupUse.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Tween.h"
#include "platform/host/UIList.h"
#include "platform/host/UITabs.h"

#include <algorithm>
#include <cmath>

namespace game {

GAME_REGISTER_UI(UIConfidanteList, .resName = "uiHongYanLieBiao");

namespace {

using confidanteView::setShown;
using confidanteView::setText;

constexpr const char* kList = "nodeBack/listHongYan";
constexpr const char* kSummon = "nodeBottom/btnSummon";
constexpr const char* kRecover = "nodeBottom/btnRecover";
constexpr const char* kToggle = "nodeBottom/togOneKey";
constexpr const char* kEnergy = "nodeBottom/txtEnergy";
constexpr const char* kEffect = "imgChuanhuanEffect";
constexpr const char* kOneKey = "nodeOneKey";
constexpr const char* kOneKeyList = "nodeOneKey/nodeWindow/list";
constexpr int kEnergyPill = 5902;
constexpr int kEnergyPillKind = 26;

// Her t_confidante sort, or the largest order for a confidante without a row.
std::int64_t sortOf(std::int32_t sid) {
    const config::Row* row = t_confidante[sid];
    return row ? row->getInt("sort") : INT64_MAX;
}

}  // namespace

// ---- opening -----------------------------------------------------------------------------------

void UIConfidanteList::start(const OpenArgs& args) {
    const sc_getWifeStandingList* reply =
        args.empty() ? nullptr : std::any_cast<sc_getWifeStandingList>(&args.front());
    // Cleared before the reply is looked at, so opening without a usable one leaves empty ranks,
    // not those of the last visit.
    for (auto& rank : weifenList) rank.clear();
    if (reply) {
        // Stored before init runs below, whose setBottom reads the energy back.
        confidanteData->setWifeEnergyAndCd(reply->energy, reply->cd);
        // Ranks are matched by index, so a reply of another length is dropped whole rather than
        // read past an end or filled in part.
        if (reply->weifenList.size() != static_cast<std::size_t>(kRanks)) {
            gameTools::logError("UIConfidanteList: the standing list has " +
                                std::to_string(reply->weifenList.size()) + " ranks, not " +
                                std::to_string(kRanks) + "; skipped");
        } else {
            for (int r = 0; r < kRanks; ++r)
                for (std::int32_t sid : reply->weifenList[static_cast<std::size_t>(r)].wifeIdList) {
                    // Only sids with a record are kept, so code that reads weifenList starts from
                    // owned confidantes.
                    if (confidanteData->getWifeDataById(sid))
                        weifenList[static_cast<std::size_t>(r)].push_back(sid);
                    else
                        gameTools::logError("UIConfidanteList: rank " + std::to_string(r + 1) +
                                            " names confidante " + std::to_string(sid) +
                                            ", who is not owned; skipped");
                }
        }
    } else {
        gameTools::logError("UIConfidanteList: opened without the standing list");
    }

    if (!uiMgr->isUIConfigExistOpenList("UIZhuxianrenwu").empty()) uiMgr->closeUIConfig("UIZhuxianrenwu");
    audioMgr->playSound("talk_female_all");

    addClickByPath("btnClose", [](engine::GameObject&) { uiMgr->closeUIConfig("UIConfidanteList"); });
    addClickByPath(kSummon, &UIConfidanteList::onSummonClicked);
    addClickByPath("btnRule",
                   [](engine::GameObject&) { uiMgr->openUIWith("UIMenkeTips", true, lang(6026)); });
    addClickByPath(kRecover, &UIConfidanteList::onRecoverClicked);
    addClickByPath("nodeOneKey/imgMask", [this](engine::GameObject&) {
        if (engine::GameObject* w = getObj("nodeOneKey/nodeWindow"))
            scaleNode(false, *w, [weak = weak_from_this()] {
                if (auto self = weak.lock(); self && self->isOpen()) setShown(*self, kOneKey, false);
            });
    });
    addToggleValueChange(getObj(kToggle), [this](engine::GameObject&, bool on) {
        // onSummonClicked reads this choice later. The caption follows it: 6005 for the one-key
        // summon, 6004 for the single one.
        oneKeyChoice = on;
        setText(*this, std::string(kSummon) + "/txt", lang(oneKeyChoice ? 6005 : 6004));
    });

    setText(*this, std::string(kRecover) + "/txt", lang(6000));
    setText(*this, "tabs/tabMarried/txt", lang(6001));
    setText(*this, "tabs/tabUnmarried/txt", lang(6002));
    setText(*this, "tabs/tabWeiFen/txt", lang(13348));
    setText(*this, "nodeBottom/txtEnergyLabel", lang(6003) + ": ");
    setText(*this, "nodeBottom/txtVipHint", lang(30052));
    setText(*this, std::string(kToggle) + "/txt", lang(6005));
    setText(*this, "nodeOneKey/nodeWindow/txtTitle", lang(6006));

    if (auto* list = getCom<host::UIList>(kList))
        list->setProxy(weak_from_this(), "onItemShow", [this](host::UIListItem& item, const std::any& data) {
            if (item.go) confidanteView::nameRow(*item.go, item.index);
            // bindConfidanteList adds Entry values; any_cast gives null for another type and the
            // row stays undrawn.
            if (const auto* e = std::any_cast<Entry>(&data)) onItemShow(item, *e);
        });
    if (auto* list = getCom<host::UIList>(kOneKeyList))
        list->setProxy(weak_from_this(), "onItemShow", [this](host::UIListItem& item, const std::any& data) {
            if (item.go) confidanteView::nameRow(*item.go, item.index);
            const auto* e = std::any_cast<p_wife_One_key>(&data);
            engine::GameObject* go = item.go.get();
            if (!e || !go) return;
            confidanteView::setLargeImage(*this, "imgHead", confidanteView::lookOf(e->sid).head, go);
            setText(*this, "txtExp", lang(6008, e->addexp), go);
            setText(*this, "txtMiracle", e->ismiracle ? lang(30055) : std::string(), go);
            // A tap on a result's background or head closes the whole overlay, as a tap on the
            // mask does. The overlay node is hidden after the scale-out, not before, or the
            // animation would not be seen.
            auto hide = [this](engine::GameObject&) {
                if (engine::GameObject* w = getObj("nodeOneKey/nodeWindow"))
                    scaleNode(false, *w, [weak = weak_from_this()] {
                        if (auto self = weak.lock(); self && self->isOpen()) setShown(*self, kOneKey, false);
                    });
            };
            addClick(go->find("imgBg"), hide);
            addClick(go->find("imgHead"), hide);
        });
    bindTabs();
    bindWeiFenOnce();

    startTick(&UIConfidanteList::update);
    // The energy can change while the list is open; this redraws the number and swaps the two
    // buttons.
    registerEvent(EventType::EnergyCdCheck, this, [this](const EventParams&) { setBottom(); });
    // Comes last, since the proxies and tabs must be in place before the first tab is selected and
    // its rows are drawn.
    init();
}

void UIConfidanteList::onClear() {
    audioMgr->destroyAllSounds();
    // Negative marks a timer as idle. Both are reset so that an effect or a scroll under way
    // doesn't carry over into the next opening.
    effectLeft_ = -1;
    scrollIn_ = -1;
    if (effectCopy_) engine::destroy(*effectCopy_);
    effectCopy_.reset();
    effectItem_.reset();
}

// The detail window and the favor scene call this when they close. Without an open list it does
// nothing.
void UIConfidanteList::initOpen() {
    if (auto list = uiMgr->getUIAs<UIConfidanteList>("UIConfidanteList"); list && list->isOpen())
        list->init();
}

void UIConfidanteList::init() {
    const bool vip3 = gameDataManager->getPlayerVipLv() >= 3;
    setShown(*this, kToggle, vip3);
    setShown(*this, "nodeBottom/txtVipHint", !vip3);
    // Below level 3 the toggle is hidden, so the choice is forced off; an earlier one would
    // otherwise remain with no control to change it.
    if (!vip3) oneKeyChoice = false;
    if (auto* toggle = getCom<engine::Toggle>(kToggle)) toggle->setIsOn(oneKeyChoice);
    setShown(*this, std::string(kSummon) + "/effShine", true);
    shineLeft_ = kShineTime;
    setText(*this, std::string(kSummon) + "/txt", lang(oneKeyChoice ? 6005 : 6004));
    setShown(*this, "nodeBack", true);
    setBottom();
    // Selecting tab 0 leads to onTab, which binds the list. Without a tabs component the married
    // list is bound directly.
    if (auto* tabs = getCom<host::UITabs>("tabs"))
        tabs->select(0);
    else
        bindConfidanteList(1);
    refreshWeifenTabRedDot();
}

void UIConfidanteList::bindTabs() {
    if (auto* tabs = getCom<host::UITabs>("tabs"))
        tabs->setProxy(weak_from_this(), "onSelect", [this](host::UITabItem&, int index) { onTab(index); });
}

void UIConfidanteList::onTab(int index) {
    // Tabs 0 and 1 share nodeBack and its list, bound in mode 1 and mode 2; tab 2 has a panel of
    // its own. The bottom bar belongs to tab 0.
    setShown(*this, "nodeBack", index != 2);
    setShown(*this, "nodeWeiFen", index == 2);
    setShown(*this, "nodeBottom", index == 0);
    if (index == 0) {
        bindConfidanteList(1);
        setBottom();
    } else if (index == 1) {
        bindConfidanteList(2);
    } else if (index == 2) {
        bindWeiFenListPanel(true);
    }
}

// ---- bottom bar --------------------------------------------------------------------------------

void UIConfidanteList::setBottom() {
    const std::int32_t energy = confidanteData->getEnergyNum();
    // At zero energy the bar turns from summoning to recovery. Button and text change together,
    // and countdownShown_ tells update to keep rewriting the text as a countdown.
    setShown(*this, kSummon, energy > 0);
    setShown(*this, kRecover, energy <= 0);
    countdownShown_ = energy <= 0;
    setText(*this, kEnergy,
            countdownShown_ ? gameTools::transHMS(confidanteData->getEnergyCD())
                            : stringFormat("%s/%s", energy, confidanteData->getMaxEnergyNum()));
}

void UIConfidanteList::update() {
    const double dt = engine::frameClock->deltaTime();
    if (countdownShown_) setText(*this, kEnergy, gameTools::transHMS(confidanteData->getEnergyCD()));
    // The check for more than 0 makes this run out once: after the hiding frame the value is 0 or
    // less and the block is skipped until init sets it again.
    if (shineLeft_ > 0) {
        shineLeft_ -= dt;
        if (shineLeft_ <= 0) setShown(*this, std::string(kSummon) + "/effShine", false);
    }
    if (effectLeft_ >= 0) {
        effectLeft_ -= dt;
        if (engine::GameObject* copy = effectCopy_.get()) {
            // Two yoyo loops of 0.5 s each: 1 -> 0.8 -> 1.
            const double t = std::clamp(1.0 - effectLeft_ / kSummonEffect, 0.0, 1.0);
            // At t = 0.25 the scale is 1 - 0.2 * 0.5 = 0.9, at 0.5 it is smallest with 0.8, and at
            // 0.75 it is back at 0.9.
            const float s = static_cast<float>(1.0 - 0.2 * (t < 0.5 ? t * 2 : (1 - t) * 2));
            copy->setScale({s, s, 1});
        }
        // Outside the check for the copy, so the favor scene still opens and input still comes
        // back if the copy is gone. The sid and experience were saved when the effect began.
        if (effectLeft_ < 0) finishSummon(effectSid_, effectExp_);
    }
    if (scrollIn_ >= 0) {
        scrollIn_ -= dt;
        if (scrollIn_ < 0 && getCom<host::UIList>(kList)) {
            // The first rank with holders is brought to the top of the view.
            if (engine::GameObject* content = getObj("nodeWeiFen/scroll/View/Content"))
                if (engine::GameObject* row = content->findChild("weiFen" + std::to_string(scrollTarget_))) {
                    // Rows lie at negative y, so the negated value is how far the content moves
                    // up. Targets 1 to 3 stop short by 20, 16 and 12: target 2 at y = -500 gives
                    // 500 - 16 = 484.
                    float offset = -row->position().y;
                    if (scrollTarget_ <= 3) offset -= static_cast<float>(24 - 4 * scrollTarget_);
                    // Caps the move at the content's height less 959, so a row near the end
                    // doesn't pull the content further than that.
                    offset = std::min(offset, content->size().y - 959.0f);
                    engine::tweens->move(*content, {0, offset, 0}, 0.5, engine::Ease::Linear);
                }
        }
    }
}

// ---- the two lists -----------------------------------------------------------------------------

void UIConfidanteList::sortOwned() {
    // A reference, so the sort reorders the store's own vector, and record pointers taken earlier
    // may afterwards lead to another confidante. Those with isliufang set go last; inside each
    // part the config order decides, and equal ones keep their former order.
    std::vector<p_wife>& wives = confidanteData->getWifeInfo();
    std::stable_sort(wives.begin(), wives.end(), [](const p_wife& a, const p_wife& b) {
        if (a.isliufang != b.isliufang) return !a.isliufang;
        return sortOf(a.sid) < sortOf(b.sid);
    });
}

void UIConfidanteList::bindConfidanteList(int mode) {
    listMode = mode;
    auto* list = getCom<host::UIList>(kList);
    if (!list) return;
    sortOwned();
    list->clear();
    if (mode == 1) {
        // marriedItems_ matches the first rows of the list index for index, which onItemClicked
        // and onRandomSummon rely on. Previews are added after the owned entries and left out of
        // it, so they don't shift an index.
        marriedItems_.clear();
        for (const p_wife& w : confidanteData->getWifeInfo()) {
            marriedItems_.push_back({w.sid, true, false});
            list->addItem(marriedItems_.back());
        }
        // The first sid not owned of each group of t_global 57: the power group, then the VIP one.
        const auto groups = splitToString(dataConfigMgr::getGlobalConfigData(57), ";");
        // In a group 11,12,13 with 11 owned, 12 is added and the loop stops. Unreadable sids are
        // passed over, while a first candidate without a config row ends its group with nothing
        // added.
        for (const std::string& group : groups)
            for (const auto& sid : splitToInt(group)) {
                if (!sid || confidanteData->getWifeDataById(static_cast<std::int32_t>(*sid))) continue;
                if (t_confidante[*sid]) list->addItem(Entry{static_cast<std::int32_t>(*sid), false, true});
                break;
            }
        return;
    }
    std::vector<const config::Row*> rows = confidanteData->getDontUnlockWifeData();
    std::stable_sort(rows.begin(), rows.end(), [](const config::Row* a, const config::Row* b) {
        return a->getInt("sort") < b->getInt("sort");
    });
    // These rows are not recorded in marriedItems_, which still holds the last married list; the
    // listMode checks keep the two from being mixed.
    for (const config::Row* row : rows)
        list->addItem(Entry{static_cast<std::int32_t>(row->key()), false, false});
}

void UIConfidanteList::onItemShow(host::UIListItem& item, const Entry& entry) {
    engine::GameObject* go = item.go.get();
    if (!go) return;
    const config::Row* row = t_confidante[entry.sid];
    const confidanteView::Look look = confidanteView::lookOf(entry.sid);
    engine::GameObject* bg = go->find("imgBg");
    if (bg) enableButtonGray(bg);
    confidanteView::setLargeImage(*this, "imgBg", look.bgImg, go);
    confidanteView::setLargeImage(*this, "imgHead", look.head, go);
    confidanteView::setLargeImage(*this, "imgHead2", look.head, go);
    const p_wife* wife = entry.owned ? confidanteData->getWifeDataById(entry.sid) : nullptr;
    // A card counts as owned only with a record, in married mode and not as a preview; otherwise
    // the lock part is drawn. Both parts are switched on each draw, so a row drawn before for
    // another entry keeps nothing of it.
    const bool owned = wife && listMode == 1 && !entry.preview;
    setShown(*this, "nodeName", owned, go);
    setShown(*this, "nodeIntimacy", owned, go);
    setShown(*this, "nodeCharm", owned, go);
    setShown(*this, "nodeLock", !owned, go);
    const bool exiled = owned && wife->isliufang;
    // The white is written too, or a row once painted black would stay black for its next entry.
    if (auto* image = bg ? bg->getComponent<engine::Image>() : nullptr)
        image->color = exiled ? engine::Color{0, 0, 0, 1} : engine::Color::white();
    setShown(*this, "imgPlaque", owned && !exiled, go);
    setShown(*this, "imgExile", exiled, go);
    if (exiled) setText(*this, "imgExile/txt", lang(14920), go);
    if (owned) {
        setText(*this, "nodeName/txtName", confidanteView::nameOf(entry.sid), go);
        setText(*this, "nodeIntimacy/txtValue", std::to_string(wife->intimacy), go);
        setText(*this, "nodeCharm/txtValue", std::to_string(wife->charm), go);
        setShown(*this, "nodeHearts", false, go);
        addClick(bg, &UIConfidanteList::onItemClicked);
        return;
    }
    const std::string name = confidanteView::nameOf(entry.sid);
    setText(*this, "nodeLock/txtDesc", name + "：" + (row ? lang(row->getInt("introduce")) : std::string()),
            go);
    setText(*this, "nodeLock/txtUnlockTitle", lang(6007), go);
    setText(*this, "nodeLock/txtUnlock", row ? lang(row->getInt("unlockLanId")) : std::string(), go);
    // The column is text, so only the exact word true hides the hearts; a missing row shows them.
    const bool given = row && row->getText("give") == "true";
    setShown(*this, "nodeHearts", !given, go);
    // No record of meeting her lights no heart.
    const p_wife_nocollect* met = confidanteData->getUnlockWifeFeeling(entry.sid);
    const std::int32_t feeling = met ? met->feeling : 0;
    // A feeling of 2 lights hearts 1 and 2; 4 or more lights all four.
    for (int k = 1; k <= 4; ++k)
        setShown(*this, "nodeHearts/heart" + std::to_string(k) + "/imgOn", feeling >= k, go);
}

void UIConfidanteList::onItemClicked(engine::GameObject& node) {
    const engine::GameObject* row = confidanteView::rowOf(node);
    const int k = row ? confidanteView::rowIndex(*row) : -1;
    // Previews lie past the end of marriedItems_, so their index is refused here, as is a click
    // while the other list is bound.
    if (listMode != 1 || k < 0 || static_cast<std::size_t>(k) >= marriedItems_.size()) return;
    // Looked up again by sid, since the entry holds no record and the store may have changed after
    // the list was bound.
    const p_wife* wife = confidanteData->getWifeDataById(marriedItems_[static_cast<std::size_t>(k)].sid);
    if (!wife || wife->isliufang) return;
    uiMgr->openUIWith("UIConfidanteDetail", true, wife->sid);
}

// ---- summons -----------------------------------------------------------------------------------

void UIConfidanteList::onSummonClicked(engine::GameObject& /*node*/) {
    // The level is checked again here, next to the reset of the choice in init.
    if (oneKeyChoice && gameDataManager->getPlayerVipLv() >= 3)
        oneKeySummon();
    else
        randomSummon();
}

void UIConfidanteList::randomSummon() {
    // Input goes off before the request, so no second summon can be started while this one is out
    // or its card effect plays. finishSummon switches it on again, as do the branches that never
    // reach it.
    gameTools::setInputEnable(false);
    gameDef->IsPlayPowerEffect = false;
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::sendMsg(
        cs_RandomWifePort, std::tuple{1},
        [weak](const MsgData& data) {
            if (auto self = std::static_pointer_cast<UIConfidanteList>(weak.lock()); self && self->isOpen()) {
                self->onRandomSummon(data);
                return;
            }
            // The list went away meanwhile: the store still spends the energy.
            gameDef->IsPlayPowerEffect = true;
            confidanteData->subEnergyNum(1);
            gameTools::setInputEnable(true);
        },
        [](const MsgData&) {
            // This second handler only puts the two switches back and spends no energy.
            gameDef->IsPlayPowerEffect = true;
            gameTools::setInputEnable(true);
        });
}

void UIConfidanteList::onRandomSummon(const MsgData& data) {
    const auto* reply = msgAs<sc_RandomWifePort>(data);
    gameDef->IsPlayPowerEffect = true;
    if (!reply) {
        gameTools::setInputEnable(true);
        return;
    }
    // One point for one summon, taken after the null check, so a reply of another type costs
    // nothing.
    confidanteData->subEnergyNum(1);
    if (p_wife* wife = confidanteData->getWifeDataById(reply->sid))
        wife->childcount += static_cast<std::int32_t>(reply->child.size());
    // Reset first, because finishSummon passes newChild_ on: a child from an earlier summon would
    // otherwise be announced again.
    newChild_.reset();
    if (!reply->child.empty()) {
        newChild_ = reply->child.front();
        if (confidanteHooks->addNewChildren) confidanteHooks->addNewChildren(reply->child);
    }
    setBottom();

    const double exp = static_cast<double>(reply->addexp);
    auto* list = getCom<host::UIList>(kList);
    host::UIListItem* found = nullptr;
    // Entry k and list item k belong together, so the index found here fetches the card. In mode 2
    // the entries don't describe the list, and the search is skipped.
    if (list && listMode == 1)
        for (std::size_t k = 0; k < marriedItems_.size(); ++k)
            if (marriedItems_[k].sid == reply->sid) found = list->getItem(k);
    engine::GameObject* layer = getObj(kEffect);
    if (!found || !found->go || !layer) {
        // No card to animate (not listed, or the list not on the married tab): the scene opens at once.
        gameTools::logWarning("UIConfidanteList: summoned confidante " + std::to_string(reply->sid) +
                              " has no list item; the favor scene opens without the effect");
        finishSummon(reply->sid, exp);
        return;
    }
    list->slideTo(*found);
    layer->setActive(true);
    // A copy in the effect layer is animated and the card itself is hidden below. That leaves the
    // list's own row unscaled, and finishSummon only has to show it again.
    auto copy = engine::instantiate(*found->go, layer);
    copy->setScale({1, 1, 1});
    engine::Vec3 at = found->go->position();
    // Shifts the card's position to the copy's place in the layer: a card at (0, 0) puts the copy
    // at (336, -152).
    at.x += 336;
    at.y -= 152;
    copy->setPosition(at);
    found->go->setActive(false);
    effectCopy_ = copy->ref();
    effectItem_ = found->go;
    effectSid_ = reply->sid;
    effectExp_ = exp;
    // A value of 0 or more is what starts the effect in update, so the copy, sid and experience
    // are set before it.
    effectLeft_ = kSummonEffect;
}

// The shared end of both ways through onRandomSummon, with the effect or without it.
void UIConfidanteList::finishSummon(std::int32_t sid, double exp) {
    effectLeft_ = -1;
    DarlingArgs args;
    args.sid = sid;
    args.exp = exp;
    // Zero keeps the scene from showing an intimacy text.
    args.intimacy = 0;
    args.child = newChild_;
    uiMgr->openUIWith("UIConfidanteDarling", true, args);
    // Both references are empty when the scene opened without the effect, hence the checks.
    if (effectItem_) effectItem_->setActive(true);
    if (effectCopy_) engine::destroy(*effectCopy_);
    effectCopy_.reset();
    effectItem_.reset();
    setShown(*this, kEffect, false);
    gameTools::setInputEnable(true);
}

void UIConfidanteList::oneKeySummon() {
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::sendMsg(cs_OnekeyWifePort, std::tuple{5}, [weak](const MsgData& data) {
        const auto* reply = msgAs<sc_OnekeyWifePort>(data);
        if (!reply) return;
        // Spent before the open check, because the store must be right even if the list was closed
        // meanwhile. The amount comes from the reply, not from the number of rows.
        confidanteData->subEnergyNum(reply->energyuse);
        auto self = std::static_pointer_cast<UIConfidanteList>(weak.lock());
        if (!self || !self->isOpen()) return;
        self->setBottom();
        setShown(*self, kOneKey, true);
        if (auto* list = self->getCom<host::UIList>(kOneKeyList)) {
            // Removes the results of the last one-key summon before the new ones are added.
            list->clear();
            for (const p_wife_One_key& e : reply->wifelist) list->addItem(e);
        }
        if (engine::GameObject* w = self->getObj("nodeOneKey/nodeWindow")) scaleNode(true, *w);
    });
}

// ---- energy recovery ---------------------------------------------------------------------------

void UIConfidanteList::onRecoverClicked(engine::GameObject& /*node*/) {
    const std::int32_t missing = confidanteData->getMaxEnergyNum() - confidanteData->getEnergyNum();
    // One pill for every three missing points, rounded up: 7 missing gives (7 + 2) / 3 = 3 pills
    // and 6 gives 2. max keeps the count at 0 when the energy is above its maximum.
    const std::int32_t count = std::max(0, (missing + 2) / 3);
    const std::int64_t held = itemData->getCount(kEnergyPill);
    std::weak_ptr<UIBase> weak = weak_from_this();
    // Shared by the purchase and the use of pills. The store is updated in both branches; an open
    // list also redraws its bar through recoveryUpdate.
    auto recovered = [weak](std::int64_t n) {
        if (auto self = std::static_pointer_cast<UIConfidanteList>(weak.lock()); self && self->isOpen())
            self->recoveryUpdate(static_cast<std::int32_t>(n));
        else
            confidanteData->resetEnergyState(static_cast<std::int32_t>(n));
    };
    // Without a single pill the player gets the purchase window with the needed count; otherwise a
    // prompt asks before cs_WifeUsePill is sent.
    if (held < 1) {
        uiMgr->openUIWith("UIPopupGouMaiTiShi", true, std::int64_t{kEnergyPill}, kEnergyPillKind,
                          std::int64_t{0}, PopupCountOnlyCallback(recovered), std::int64_t{count});
        return;
    }
    uiPopupUse::show(kEnergyPill, held, lang(30054, count), [count, recovered] {
        gameTools::sendMsg(cs_WifeUsePill, std::tuple{6, count},
                           [count, recovered](const MsgData&) { recovered(count); });
    });
}

void UIConfidanteList::recoveryUpdate(std::int32_t count) {
    // n is the number of pills, not of energy points. The store changes first, since setBottom
    // reads the new energy from it and may switch back to the summon button.
    confidanteData->resetEnergyState(count);
    setBottom();
}

}  // namespace game
