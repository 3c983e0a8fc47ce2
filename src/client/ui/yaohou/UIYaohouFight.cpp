/*
 * Runs a fight against one hunt target: the player picks a retainer, strikes, sees the damage or
 * the kill, and goes on with the next retainer. Retainers are sorted with those who have already
 * fought last, and the first unfought one is preselected. An attack's reply first updates the
 * shared records in activityStore, then plays the strike, and the result appears when the strike
 * ends. Fought marks and the damage list live in the store, so they outlast the window. Leaving
 * fetches the hunt's main data again for the main window.
 */
#include "client/ui/yaohou/UIYaohouFight.h"

#include "client/common/EventType.h"
#include "client/common/award/award.h"
#include "client/common/huntRestore.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/common/eventManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/gameData/itemData.h"
#include "client/gameData/menke/menkeData.h"
#include "client/ui/popup/uiPopupUse.h"
#include "client/ui/guanqia/strikeAnimation.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "client/ui/yaohou/UIYaohouMain.h"
#include "client/ui/yaohou/UIYaohouRukou.h"
#include "client/ui/yaohou/yaohouViews.h"
#include "platform/engine/Components.h"
#include "platform/host/UIList.h"

#include <algorithm>
#include <utility>

namespace game {

GAME_REGISTER_UI(UIYaohouFight, .resName = "uiYaohouFight", .scale = "nodeWindow");

using namespace rechargeWidgets;

namespace {
constexpr std::string_view kChoice = "nodeWindow/nodeChoice";
constexpr std::string_view kHit = "nodeWindow/nodeHit";
constexpr std::string_view kKill = "nodeWindow/nodeKill";
constexpr std::int64_t kMainTarget = 1;
constexpr std::int64_t kSecondMain = 11;  // the second main target: no score, a description of its own
using huntRestore::kBattleOrder;
constexpr std::string_view kPortrait = "nodeWindow/btnPortrait";
constexpr std::string_view kTarget = "nodeWindow/imgTarget";

// Gives nullptr for an unknown sid. The pointer belongs to menkeData and is not owned by the
// caller.
const Menke* retainer(std::int32_t sid) {
    auto it = menkeData->menkes.find(sid);
    return it == menkeData->menkes.end() ? nullptr : it->second.get();
}
}  // namespace

void UIYaohouFight::start(const OpenArgs& args) {
    const auto* id = args.empty() ? nullptr : std::any_cast<std::int64_t>(&args[0]);
    // The second argument is the fight data. Without it pannelData falls back to default values,
    // and holdsPannelData records which case applies.
    const auto* data = args.size() < 2 ? nullptr : std::any_cast<sc_Explore_FightInfoGet>(&args[1]);
    activityId_ = id ? *id : 0;
    holdsPannelData = data != nullptr;
    pannelData = data ? *data : sc_Explore_FightInfoGet{};
    // Kept apart from pannelData, which stays as it was at opening; attack writes the new hp here.
    currentHp_ = pannelData.hp;
    curSelectGuestId = 0;
    // 2 sorts the weakest first, 1 the strongest first.
    curSortType = 2;
    addClickByPath("nodeWindow/btnFight", [this](engine::GameObject&) { attack(); });
    addClickByPath("nodeWindow/btnPortrait", [this](engine::GameObject&) { openChoice(); });
    addClickByPath("nodeWindow/btnEmpty", [this](engine::GameObject&) { openChoice(); });
    addClickByPath(std::string(kChoice) + "/btnSort", [this](engine::GameObject&) {
        curSortType = curSortType == 2 ? 1 : 2;
        bindChoice();
    });
    addClickByPath(std::string(kChoice) + "/btnClose", [this](engine::GameObject&) {
        setShown(*this, kChoice, false);
        // Reached when nobody was chosen, for example when all had fought and one was then
        // restored in the list. pickNext now finds that retainer.
        if (curSelectGuestId == 0) {
            pickNext();
            drawChosen();
        }
    });
    addClickByPath(std::string(kHit) + "/imgMask", [this](engine::GameObject&) { afterHit(); });
    // A kill ends this fight, so dismissing its panel leaves the window, while dismissing the hit
    // panel goes on to the next retainer.
    addClickByPath(std::string(kKill) + "/imgMask", [this](engine::GameObject&) {
        setShown(*this, kKill, false);
        leave();
    });
    addClickByPath("nodeWindow/btnShop", [](engine::GameObject&) {
        // The shop data is requested through the entry window, so the button does nothing when
        // that window is not open.
        auto entry = uiMgr->getUIAs<UIYaohouRukou>("UIYaohouRukou");
        if (entry && entry->isOpen()) entry->sendGetShopPanelData();
    });
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { leave(); });
    // The resting place is read before any strike moves the portrait; playStrike and drawChosen
    // both return it there.
    if (engine::GameObject* portrait = getObj(kPortrait)) portraitHome_ = portrait->position();
    setShown(*this, kChoice, false);
    setShown(*this, kHit, false);
    setShown(*this, kKill, false);
    bindPanel();
    // The order matters: sorting fills order_, pickNext scans it, and drawChosen shows the pick.
    sortRetainers();
    pickNext();
    drawChosen();
    bindDamage();
    const bool second = pannelData.exploresid == kSecondMain;
    setText(*this, "nodeWindow/txtDamageTitle", second ? std::string() : lang(15212));
    setText(*this, "nodeWindow/txtBigDesc", second ? lang(35904) : std::string());
    const config::Row* act = t_activity[activityId_];
    setText(*this, "nodeWindow/txtDialog", act ? lang(act->getInt("monsterDialog")) : std::string());
    setText(*this, "nodeWindow/btnShop/txt", lang(15214));
    setText(*this, std::string(kChoice) + "/txtTitle", lang(30264));
    setText(*this, "nodeWindow/txtTip", lang(35034));
}

void UIYaohouFight::onClear() {
    killBox_.reset();
}

// Shows the target's name, picture, hp and buff badge. A missing config row is logged and drawn
// with an empty name and a full hp of 0.
void UIYaohouFight::bindPanel() {
    const config::Row* row = t_exploreActivity[pannelData.exploresid];
    if (!row)
        gameTools::logError("UIYaohouFight: no t_exploreActivity row " +
                            std::to_string(pannelData.exploresid));
    const std::int64_t full = row ? row->getInt("hp") : 0;
    setText(*this, "nodeWindow/txtName", row ? lang(row->getInt("nameid")) : std::string());
    if (auto* img = getCom<engine::Image>("nodeWindow/imgTarget"); img && row)
        img->sprite = std::string(row->getText("pic"));
    if (auto* bar = getCom<engine::Slider>("nodeWindow/sliderHp")) {
        // The upper end is at least 1, so a missing row or an hp of 0 does not collapse the
        // slider's range.
        bar->setRange(0, static_cast<float>(full > 0 ? full : 1));
        bar->setValue(static_cast<float>(currentHp_));
    }
    // Targets of type 1 show their hp as a percentage of the full value, others as the plain
    // number.
    setText(*this, "nodeWindow/txtHp",
            row && row->getInt("type") == kMainTarget ? yaohou::targetPercent(currentHp_, full, false)
                                                      : std::to_string(currentHp_));
    const bool buffed = pannelData.buffcount > 0;
    setShown(*this, "nodeWindow/btnShop/imgBadge", buffed);
    setShown(*this, "nodeWindow/btnShop/txtBuff", buffed);
    if (buffed)
        setText(*this, "nodeWindow/btnShop/txtBuff",
                std::to_string(yaohou::kBuffPercent * pannelData.buffcount) + "%");
}

// Rebuilds order_ without the retainers whose isLiufang is set. Unfought come before fought, then
// power decides by curSortType. With A at 500 already fought, B at 300 and C at 900, type 2 gives
// B, C, A and type 1 gives C, B, A.
void UIYaohouFight::sortRetainers() {
    order_.clear();
    for (const auto& [sid, m] : menkeData->menkes)
        if (m && !m->isLiufang) order_.push_back(sid);
    const bool weakest = curSortType == 2;
    std::stable_sort(order_.begin(), order_.end(), [weakest](std::int32_t a, std::int32_t b) {
        const ActivityDetails& d = activityStore->details;
        const bool fa = d.isHavaCurGuestInGuestList(a), fb = d.isHavaCurGuestInGuestList(b);
        if (fa != fb) return !fa;
        // No null check is needed: order_ holds just the sids found above with a live entry in
        // menkeData. Equal powers keep the map's order, as the sort is stable.
        const double pa = retainer(a)->fightPower, pb = retainer(b)->fightPower;
        return weakest ? pa < pb : pa > pb;
    });
}

// Takes the first unfought retainer in order_, so sortRetainers must have run. If all have fought,
// curSelectGuestId stays 0, which stands for no choice throughout this window.
void UIYaohouFight::pickNext() {
    curSelectGuestId = 0;
    for (const std::int32_t sid : order_)
        if (!activityStore->details.isHavaCurGuestInGuestList(sid)) {
            curSelectGuestId = sid;
            return;
        }
}

// Switches between the chosen retainer's portrait with the fight button and, when there is none,
// the empty slot that opens the choice list.
void UIYaohouFight::drawChosen() {
    const Menke* m = curSelectGuestId ? retainer(curSelectGuestId) : nullptr;
    setShown(*this, "nodeWindow/btnPortrait", m != nullptr);
    setShown(*this, "nodeWindow/btnFight", m != nullptr);
    setShown(*this, "nodeWindow/imgInfoBg", m != nullptr);
    setShown(*this, "nodeWindow/txtTip", m != nullptr);
    setShown(*this, "nodeWindow/btnEmpty", m == nullptr);
    setText(*this, "nodeWindow/btnEmpty/txt", lang(15215));
    if (!m) {
        setText(*this, "nodeWindow/txtPower", "");
        return;
    }
    if (engine::GameObject* portrait = getObj(kPortrait)) {
        // A strike moves the portrait, so place and scale are reset before the next retainer is
        // shown on it.
        portrait->setPosition(portraitHome_);
        portrait->setScale(engine::Vec3::one());
    }
    if (auto* img = getCom<engine::Image>(kPortrait)) img->sprite = m->bsxImg;
    refreshMenKeFightNum();
}

void UIYaohouFight::refreshMenKeFightNum() {
    const Menke* m = curSelectGuestId ? retainer(curSelectGuestId) : nullptr;
    if (!m) return;
    setText(*this, "nodeWindow/txtPower",
            lang(30221,
                 yaohou::buffedPower(m->getFightPower(), pannelData.buffcount)));
}

void UIYaohouFight::openChoice() {
    // Opening the list returns to weakest first, whatever order was used last time.
    curSortType = 2;
    setShown(*this, kChoice, true);
    bindChoice();
}

// Sorts again before filling, since a changed sort type or a restored retainer alters the order.
void UIYaohouFight::bindChoice() {
    sortRetainers();
    setText(*this, std::string(kChoice) + "/btnSort/txt", lang(curSortType == 2 ? 13219 : 13220));
    auto* list = getCom<host::UIList>(std::string(kChoice) + "/list");
    if (list) {
        list->clear();
        for (const std::int32_t sid : order_) {
            const Menke* m = retainer(sid);
            host::UIListItem* item = list->addItem(sid);
            if (!m || !item || !item->go.alive()) continue;
            engine::GameObject* cell = item->go.get();
            const bool fought = activityStore->details.isHavaCurGuestInGuestList(sid);
            // The book values are summed as doubles and the fraction is cut for display: 12.7
            // shows as 12.
            double books = 0;
            for (const auto& b : m->books) books += b.value;
            setTextIn(cell, "txtName", m->name);
            setTextIn(cell, "txtLevel", lang(30185, m->level));
            setTextIn(cell, "txtBooks", lang(30229, static_cast<std::int64_t>(books)));
            setTextIn(cell, "txtPower",
                      lang(30221, yaohou::buffedPower(m->getFightPower(), pannelData.buffcount)));
            // The worn skin's head on his title's background and frame.
            for (auto [path, sprite] : {std::pair{"imgHeadBg", &m->headBg}, std::pair{"imgHead", &m->icon},
                                        std::pair{"imgFrame", &m->headBorder}})
                if (auto* img = componentIn<engine::Image>(cell, path)) img->sprite = *sprite;
            // A retainer who has fought offers restoring in place of selecting.
            setShownIn(cell, "btnSelect", !fought);
            setShownIn(cell, "btnRestore", fought);
            setTextIn(cell, "btnSelect/txt", lang(14155));
            setTextIn(cell, "btnRestore/txt", lang(13222));
            // The sid is captured by value for the later click. It is stored before drawChosen,
            // which reads it to draw the portrait and the power.
            addClick(cell->find("btnSelect"), [this, sid](engine::GameObject&) {
                curSelectGuestId = sid;
                setShown(*this, kChoice, false);
                drawChosen();
            });
            addClick(cell->find("btnRestore"), [this, sid](engine::GameObject&) { restore(sid); });
        }
    }
    bindDamage();
}

// Asks for confirmation with the item's name, the number needed and the number held. The recovery
// message is sent from the popup's callback, not from here.
void UIYaohouFight::restore(std::int32_t sid) {
    const config::Row* item = t_item[kBattleOrder];
    const std::string text = lang(13215, item ? lang(item->getInt("nameid")) : std::string(), huntRestore::kOrdersPerRestore);
    const std::int64_t act = activityId_;
    // The callbacks carry plain ids and a weak pointer, so they do not keep the window alive.
    uiPopupUse::show(kBattleOrder, itemData->getCount(kBattleOrder), text, [w = weak_from_this(), sid, act] {
        gameTools::sendMsg(cs_Explore_SetGuestRecovery(36, static_cast<std::int32_t>(act), sid),
                           [w](const MsgData& data) {
                               const auto* reply = msgAs<sc_Explore_SetGuestRecovery>(data);
                               if (!reply) return;
                               // The mark is removed from the store even if the window has closed;
                               // an open window then lists the retainer as selectable again.
                               activityStore->details.removeHaveCurGuestInGuestList(reply->guestid);
                               auto self = std::static_pointer_cast<UIYaohouFight>(w.lock());
                               if (self && self->isOpen()) self->bindChoice();
                           });
    });
}

// Sends the chosen retainer against the target. The reply is handled in two parts: the shared
// records are updated in any case, the window is touched only if still open.
void UIYaohouFight::attack() {
    if (curSelectGuestId == 0) return;
    // Copied so that the retainer marked as fought is the one sent, even if the selection changes
    // before the reply.
    const std::int32_t guest = curSelectGuestId;
    gameTools::sendMsg(
        cs_Explore_StartFight(34, static_cast<std::int32_t>(activityId_), pannelData.objectid, guest),
        [w = weak_from_this(), guest](const MsgData& data) {
            const auto* reply = msgAs<sc_Explore_StartFight>(data);
            if (!reply) return;
            ActivityDetails& d = activityStore->details;
            // Only the record list is replaced. The rest of the stored fight data stays, including
            // the exploresid from which bindDamage names the target.
            if (auto* damage = d.get<sc_Explore_FightInfoGet>(DetailSlot::yaohouActivityDamageRankData))
                damage->rlist = reply->rlist;
            // Must be recorded before afterHit runs, or pickNext could offer the same retainer
            // again.
            d.addGustToYaohouActivituFightedList(guest);
            auto self = std::static_pointer_cast<UIYaohouFight>(w.lock());
            if (!self || !self->isOpen()) return;
            self->bindDamage();
            // The new hp is held back here; the bar and the number change in showResult, once the
            // strike has been seen.
            self->currentHp_ = reply->hp;
            // Hidden so that no second attack starts from the button during the strike. afterHit
            // shows it again.
            setShown(*self, "nodeWindow/btnFight", false);
            self->playStrike(*reply);
        });
}

// Plays the strike and then the result through three callbacks: the hit with sound and effect, the
// shake of the target, and the end, which hides the portrait and calls showResult.
void UIYaohouFight::playStrike(const sc_Explore_StartFight& reply) {
    engine::GameObject* portrait = getObj(kPortrait);
    engine::GameObject* target = getObj(kTarget);
    // The reply is a reference that need not outlive this call, while the last callback runs
    // later, so a shared copy is kept for it.
    auto copy = std::make_shared<sc_Explore_StartFight>(reply);
    // Without both objects there is nothing to animate. The result is shown at once, since its
    // panel is the way back to the hidden fight button.
    if (!portrait || !target) {
        showResult(*copy);
        return;
    }
    // Gives the window while it is alive and open, otherwise nullptr. The callbacks ask again each
    // time because it can close during the animation.
    auto live = [w = weak_from_this()] {
        auto s = std::static_pointer_cast<UIYaohouFight>(w.lock());
        return s && s->isOpen() ? s : nullptr;
    };
    strikeAnimation::fly(
        *portrait, portraitHome_, *target, 0.4,
        [live] {
            auto s = live();
            if (!s) return;
            audioMgr->playSound("fight_effect04");
            s->loadEffect(s->getObj(kTarget), "zhandou_shouji_fx", 0.7);
            if (engine::GameObject* p = s->getObj(kPortrait)) p->setPosition(s->portraitHome_);
        },
        [live] {
            auto s = live();
            if (engine::GameObject* t = s ? s->getObj(kTarget) : nullptr) strikeAnimation::shake(*t);
        },
        [live, copy] {
            auto s = live();
            if (!s) return;
            // The portrait stays hidden behind the result until drawChosen shows the next one.
            setShown(*s, kPortrait, false);
            s->showResult(*copy);
        });
}

// Opens the kill panel or the hit panel, then brings the hp display up to date in both cases.
void UIYaohouFight::showResult(const sc_Explore_StartFight& reply) {
    const config::Row* row = t_exploreActivity[pannelData.exploresid];
    const std::string name = row ? lang(row->getInt("nameid")) : std::string();
    const bool second = pannelData.exploresid == kSecondMain;
    if (reply.iskill) {
        setShown(*this, kKill, true);
        setText(*this, std::string(kKill) + "/txtScore1", lang(15217, reply.score));
        setText(*this, std::string(kKill) + "/txtScore2", lang(15218, reply.score));
        const AwardList items = gameTools::analyzeAward(reply.award);
        if (engine::GameObject* at = getObj(std::string(kKill) + "/nodeItem")) {
            // The box of an earlier kill is unloaded before its pointer is overwritten. The panel
            // has room for one box, so the first award is shown; an empty list loads a box with id
            // and count 0.
            if (killBox_) unloadItemBox(killBox_);
            killBox_ = items.empty() ? loadItemBox(at, 0, 0)
                                     : loadAwardBox(at, items[0].type, items[0].sid.value_or(0),
                                                    items[0].num.value_or(0));
        }
        // Tells listeners to this event about the kill; a mere hit sends nothing.
        eventMgr->broadcastEvent(EventType::Activity_Yaohou);
    } else {
        setShown(*this, kHit, true);
        setText(*this, std::string(kHit) + "/txtDamage", lang(15219, name, reply.damage));
        setText(*this, std::string(kHit) + "/txtScore1", second ? std::string() : lang(15217, reply.score));
        setText(*this, std::string(kHit) + "/txtScore2", second ? std::string() : lang(15218, reply.score));
    }
    const std::int64_t full = row ? row->getInt("hp") : 0;
    // The value changes while the range stays as bindPanel set it.
    if (auto* bar = getCom<engine::Slider>("nodeWindow/sliderHp"))
        bar->setValue(static_cast<float>(currentHp_));
    setText(*this, "nodeWindow/txtHp",
            row && row->getInt("type") == kMainTarget ? yaohou::targetPercent(currentHp_, full, true)
                                                      : std::to_string(currentHp_));
}

void UIYaohouFight::afterHit() {
    setShown(*this, kHit, false);
    setShown(*this, kKill, false);
    // Shown before drawChosen, which hides it again when no unfought retainer is left.
    setShown(*this, "nodeWindow/btnFight", true);
    // The retainer who just fought now sorts to the end. With A at 300 just used, B at 500 and C
    // at 900, weakest first picks B.
    sortRetainers();
    pickNext();
    drawChosen();
}

// Reads the list from activityStore rather than pannelData, so the records that attack has just
// stored appear.
void UIYaohouFight::bindDamage() {
    auto* list = getCom<host::UIList>("nodeWindow/listDamage");
    const auto* damage =
        activityStore->details.get<sc_Explore_FightInfoGet>(DetailSlot::yaohouActivityDamageRankData);
    if (!list) return;
    // Cleared before the null check, so missing data leaves an empty list instead of old rows.
    list->clear();
    if (!damage) return;
    const std::string target = yaohou::targetName(damage->exploresid);
    for (std::size_t i = 0; i < damage->rlist.size(); ++i) {
        const p_activityExplorefightObject_record& r = damage->rlist[i];
        host::UIListItem* item = list->addItem(static_cast<std::int64_t>(i));
        if (!item || !item->go.alive()) continue;
        engine::GameObject* cell = item->go.get();
        if (auto* vip = componentIn<engine::Image>(cell, "imgVip"))
            vip->sprite = "vip" + std::to_string(r.viplevel);
        // Places count from 1, so the record at index 0 is shown as "1." followed by the name.
        setTextIn(cell, "txtName", std::to_string(i + 1) + "." + r.name);
        setTextIn(cell, "txtDamage", lang(15216, target, r.damage));
    }
}

void UIYaohouFight::leave() {
    // Copied before the window closes, so the reply handler needs nothing from this object.
    const std::int64_t id = activityId_;
    uiMgr->closeUIConfig("UIYaohouFight");
    gameTools::sendMsg(cs_Explore_MainInfoGet(31, static_cast<std::int32_t>(id)), [id](const MsgData& data) {
        const auto* reply = msgAs<sc_Explore_MainInfoGet>(data);
        if (!reply) return;
        // Stored even when the main window is not open, and before that window restarts so that
        // the fresh data is already in place.
        yaohou::storeHuntMainInfo(*reply);
        auto main = uiMgr->getUIAs<UIYaohouMain>("UIYaohouMain");
        if (main && main->isOpen()) main->start(makeArgs(id));
    });
}

}  // namespace game
