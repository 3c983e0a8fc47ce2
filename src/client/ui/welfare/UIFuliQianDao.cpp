/*
 * Lets the player claim daily and cumulative sign-in rewards from two lists of cells. start reads
 * the prizes from the configuration and binds the cell handlers; refresh works out the current
 * counts and refills both lists, whose cells draw from those prizes and counts. A click sends a
 * request, and its reply shows the rewards and ends in afterClaim, which redraws the panel and the
 * hub. refresh has to set extraGetDayNum before it fills listExtra, because the cells compare
 * themselves with it.
 */
#include "client/ui/welfare/UIFuliQianDao.h"

#include "client/common/EAwardType.h"
#include "client/common/EventType.h"
#include "client/common/award/award.h"
#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/framework/audioManager.h"
#include "client/common/eventManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/welfare/welfareMsgs.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "client/ui/popup/uiPopupTwoButtons.h"
#include "client/ui/welfare/UIFuli.h"
#include "client/ui/welfare/cellWidgets.h"
#include "platform/host/UIList.h"

#include <string>

namespace game {

using cellWidgets::setTextAt;
using cellWidgets::showAt;

GAME_REGISTER_WELFARE_PANEL(UIFuliQianDao)

namespace R = welfareRules;

namespace {

constexpr std::int64_t kExtraRewardsRow = 97;
constexpr std::int64_t kMakeUpPricesRow = 98;

struct Counts {
    int signs = 0, lastExtra = 0, makeUps = 0, total = 0;
    bool signedToday = false;
};
// A state the store does not hold reads as 0. The initialisers follow the field order of Counts,
// so moving a field there without moving its value here would silently swap two counts of the same
// type. signedToday is the inverse of isSignin(), which is true while today's sign is still open.
Counts readCounts() {
    const GameDataManager& store = *gameDataManager;
    auto state = [&](int key) { return store.getPlayerStatesByKey(key).value_or(0); };
    return {state(R::kMonthSigns), state(R::kLastExtraClaimed), state(R::kMonthMakeUps),
            state(R::kTotalSigns), !store.isSignin()};
}

// The first award item of a prize, or nothing.
std::optional<AwardItem> firstAward(std::int64_t prize) {
    const AwardList list = gameTools::analyzeAwardConfig(prize);
    if (list.empty()) return std::nullopt;
    return list.front();
}

}  // namespace

void UIFuliQianDao::start(const OpenArgs& args) {
    data = rowArg(args);
    if (data) {
        const config::NumList award = data->getNumList("award");
        std::vector<std::int64_t> numbers;
        // The table hands out doubles and signDays takes integers, so a fraction would be cut off
        // here.
        for (double v : award) numbers.push_back(static_cast<std::int64_t>(v));
        days_ = R::signDays(numbers);
    }
    if (auto* list = getCom<host::UIList>("listDay")) {
        list->setProxy(weak_from_this(), "onItemShow", [this](host::UIListItem& item, const std::any& d) {
            const int day = std::any_cast<int>(d);
            engine::GameObject* go = item.go.get();
            if (!go) return;
            const Counts c = readCounts();
            // Days count from 1 and the vector from 0: day 1 reads days_[0]. With 30 prizes, day
            // 31 gets a default SignDay instead of reading past the end.
            const R::SignDay sd = day - 1 < static_cast<int>(days_.size())
                                      ? days_[static_cast<std::size_t>(day - 1)]
                                      : R::SignDay{};
            // The box is kept in boxes_ so that refresh can unload it before it fills the lists
            // again.
            if (auto a = firstAward(sd.prize))
                boxes_.push_back(
                    loadAwardBox(go->find("nodeAward"), a->type, a->sid.value_or(0), a->num.value_or(0)));
            setTextAt(go, "txtDay", lang(36021, day));
            showAt(go, "imgDouble", sd.doubleVip > 0);
            if (sd.doubleVip > 0) setTextAt(go, "imgDouble/txt", lang(36020, sd.doubleVip));
            // One value decides all three images, so at most one of them shows. The date comes
            // from the server's time, not the device's.
            const R::DayMark mark =
                R::dayMark(day, c.signs, c.signedToday, R::monthDayth(gameDataManager->serverTime));
            showAt(go, "imgSigned", mark == R::DayMark::Signed);
            showAt(go, "imgMakeUp", mark == R::DayMark::MakeUp);
            showAt(go, "imgGlow", mark == R::DayMark::Glow);
            if (engine::GameObject* btn = go->find("btnClick"))
                addClick(btn, [this, day](engine::GameObject&) { onItemClicked(day); });
        });
        // Takes off the click bound in onItemShow, so a cell that is shown again does not gather a
        // second handler.
        list->setProxy(weak_from_this(), "onItemHide", [this](host::UIListItem& item, const std::any&) {
            if (engine::GameObject* go = item.go.get())
                if (engine::GameObject* btn = go->find("btnClick")) removeClick(btn);
        });
    }
    if (auto* list = getCom<host::UIList>("listExtra")) {
        list->setProxy(weak_from_this(), "onItemShow", [this](host::UIListItem& item, const std::any& d) {
            const auto& r = std::any_cast<const R::ExtraReward&>(d);
            engine::GameObject* go = item.go.get();
            if (!go) return;
            if (auto a = firstAward(r.prize))
                boxes_.push_back(
                    loadAwardBox(go->find("nodeAward"), a->type, a->sid.value_or(0), a->num.value_or(0)));
            setTextAt(go, "txtDay", lang(36026, r.dayNum));
            showAt(go, "imgDouble", r.vipLv > 0);
            if (r.vipLv > 0) setTextAt(go, "imgDouble/txt", lang(36020, r.vipLv));
            // A single number records the cumulative claims: with a last claim of 5, the rewards
            // for 3 and 5 count as claimed and the one for 10 does not.
            const bool claimed = readCounts().lastExtra >= r.dayNum;
            showAt(go, "imgClaimed", claimed);
            if (claimed) setTextAt(go, "imgClaimed/txt", lang(35008));
            showAt(go, "imgGlow", r.dayNum == extraGetDayNum);
            // Copied out, because r refers to data held by the list and the click comes long after
            // this call.
            const int dayNum = r.dayNum;
            if (engine::GameObject* btn = go->find("btnClick"))
                addClick(btn, [this, dayNum](engine::GameObject&) { onExtraItemClick(dayNum); });
        });
        list->setProxy(weak_from_this(), "onItemHide", [this](host::UIListItem& item, const std::any&) {
            if (engine::GameObject* go = item.go.get())
                if (engine::GameObject* btn = go->find("btnClick")) removeClick(btn);
        });
    }
    // One group an entry ("prize,vip;prize,vip;..."); a flat comma list reads the same.
    std::vector<std::int64_t> numbers;
    for (const std::vector<double>& group : dataConfigMgr::getGlobalGroups(kExtraRewardsRow))
        for (double v : group) numbers.push_back(static_cast<std::int64_t>(v));
    extras_ = R::extraRewards(numbers);
    // Logged, but the panel still opens; refresh tests for an empty list before it asks for the
    // last reward.
    if (extras_.empty()) gameTools::logError("sign-in: t_global row 97 holds no cumulative reward");
    uiState = EUIState::Open;
    registerPanelEvents();
    if (isSelectedTab()) activeRefresh();
}

void UIFuliQianDao::registerPanelEvents() {
    registerPanelEvent(EventType::RefreshDailyState, [this](const EventParams&) { refresh(); });
}

void UIFuliQianDao::activeRefresh() {
    if (uiState == EUIState::Open) refresh();
}

bool UIFuliQianDao::shouldDisplayRed() {
    return gameDataManager->isSignin();
}

void UIFuliQianDao::refresh() {
    // A reply can find the panel object alive and its node gone; then there is nothing to draw on.
    if (!uiObject.alive()) return;
    const Counts c = readCounts();
    const double now = gameDataManager->serverTime;
    setTextAt(root(), "txtCount", lang(36022, c.signs, c.total));
    extraRightSection = R::extraRightSection(extras_, c.signs);
    extraGetDayNum = R::extraGetDayNum(extras_, c.signs, c.lastExtra);
    // Unloaded first and then forgotten, so no box is unloaded twice; the cells filled below add
    // their own new ones.
    for (const UIBoxPtr& b : boxes_) unloadAwardBox(b);
    boxes_.clear();
    if (auto* list = getCom<host::UIList>("listExtra")) {
        list->clear();
        for (const R::ExtraReward& r : extras_) list->addItem(r);
    }
    // Once the signs reach the last reward's day there is no next one to count towards. Before
    // that the hint shows the distance: with extraRightSection 5 and 3 signs it says 2.
    if (!extras_.empty() && c.signs >= extras_.back().dayNum)
        setTextAt(root(), "txtHint", lang(36019, c.makeUps));
    else
        setTextAt(root(), "txtHint", lang(36023, c.makeUps, extraRightSection - c.signs));
    if (auto* list = getCom<host::UIList>("listDay")) {
        list->clear();
        const int days = R::monthLength(now);
        // The day goes in as an int because the cell handler casts to exactly that type; another
        // integer type would make std::any_cast throw.
        for (int d = 1; d <= days; ++d) list->addItem(d);
    }
}

void UIFuliQianDao::onItemClicked(int day) {
    // Read again at the click, since the counts may have changed after the cell was drawn.
    const Counts c = readCounts();
    std::weak_ptr<UIBase> weak = weak_from_this();
    // Shared by the direct sign and the confirmed make-up. It holds the panel weakly, so a popup
    // left open does not keep the panel alive.
    auto onReply = [weak](const MsgData& d) {
        auto self = std::static_pointer_cast<UIFuliQianDao>(weak.lock());
        const auto* reply = msgAs<sc_playerGET_SIGN_AWARD>(d);
        if (reply && self) self->signinCallback(*reply);
    };
    switch (R::dayClick(day, c.signs, c.signedToday, R::monthDayth(gameDataManager->serverTime))) {
        case R::DayClick::SignToday:
            gameTools::sendMsg(cs_playerGET_SIGN_AWARD(3, false), onReply);
            return;
        case R::DayClick::MakeUp: {
            // The price depends on the make-ups already done this month. It is for the question
            // alone: the request that follows carries no price.
            const std::int64_t price =
                R::makeUpPrice(dataConfigMgr::getGlobalInts(kMakeUpPricesRow), c.makeUps);
            uiPopupTwoButtons::show(lang(36024, price), [onReply](const std::any&, const std::any&) {
                gameTools::sendMsg(cs_playerGET_SIGN_AWARD(3, true), onReply);
            });
            return;
        }
        case R::DayClick::Nothing:
            return;
    }
}

void UIFuliQianDao::signinCallback(const sc_playerGET_SIGN_AWARD& data) {
    audioMgr->playSound("get");
    // Items are presented by the item push itself.
    auto toast = [](const AwardList& list) {
        for (const AwardItem& a : list)
            if (a.type != EAwardType::Item)
                uiPopupIconAward::showWithSIDAndNum(a.type, a.sid, a.num.value_or(0));
    };
    toast(gameTools::analyzeAward(data.award));
    // The VIP part may be absent; when there is one, its first entry is shown.
    if (!data.vipAward.empty()) toast(gameTools::analyzeAward(data.vipAward.front()));
    // Set before afterClaim, so that the redraw already counts today as signed. A make-up's reply
    // passes here too and sets the same flag.
    gameDataManager->setPlayerDailyStatesByKey(R::kSignedTodayDaily, 1);
    afterClaim();
}

void UIFuliQianDao::onExtraItemClick(int dayNum) {
    // extraGetDayNum starts at 0, so without the first test a reward with day 0 would match it.
    if (dayNum == 0 || dayNum != extraGetDayNum) return;
    // Switched off until the reply. The flag is shared beyond this panel, so the reply switches it
    // on again even when the panel is gone or the message has another type.
    gameDef->IsPlayItemGetEffect = false;
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::sendMsg(cs_playerGET_SIGN_EXTRA_AWARD(10), [weak](const MsgData& d) {
        auto self = std::static_pointer_cast<UIFuliQianDao>(weak.lock());
        const auto* reply = msgAs<sc_playerGET_SIGN_AWARD>(d);
        if (!self || !reply) {
            gameDef->IsPlayItemGetEffect = true;
            return;
        }
        self->sendMsgExtraCallBack(*reply);
    });
}

void UIFuliQianDao::sendMsgExtraCallBack(const sc_playerGET_SIGN_AWARD& data) {
    audioMgr->playSound("get");
    const engine::Vec3 centre = engine::Vec3::zero();
    // Items are shown here as well, unlike in signinCallback, because their own effect is switched
    // off for this claim.
    for (const AwardItem& a : gameTools::analyzeAward(data.award))
        uiPopupIconAward::showWithSIDAndNum(a.type, a.sid, a.num.value_or(0), centre);
    if (!data.vipAward.empty())
        for (const AwardItem& a : gameTools::analyzeAward(data.vipAward.front()))
            uiPopupIconAward::showWithSIDAndNum(a.type, a.sid, a.num.value_or(0), centre);
    gameDef->IsPlayItemGetEffect = true;
    afterClaim();
}

void UIFuliQianDao::afterClaim() {
    refresh();
    // The hub is redrawn too, as its tab items carry the red dots that a claim can change.
    if (auto h = hub(); h && h->isOpen()) h->refresh();
    eventMgr->broadcastEvent(EventType::Red_Achievement, false);
}

}  // namespace game
