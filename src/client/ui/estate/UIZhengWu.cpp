/*
 * Draws the affairs window from the zhengwuData held in the player record, and sends the requests
 * that change it: an answer, a token use and the request made when the countdown runs out. Control
 * runs in a loop: a reply or a finished purchase writes the record first, then calls refresh(),
 * which copies the record into the window and redraws from that copy. The window's cd is the
 * running countdown; refresh() reloads it from the record and update() lowers it. Callbacks hold a
 * weak pointer to the window, so the record is still written after the window object is gone.
 */
#include "client/ui/estate/UIZhengWu.h"

#include "client/common/EAwardType.h"
#include "client/common/award/award.h"
#include "client/common/gameTools.h"
#include "client/common/reveal.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/message/estate/estateMsgs.h"
#include "client/message/item/itemMsgs.h"
#include "client/common/EventType.h"
#include "client/ui/popup/popupArgs.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "client/ui/popup/uiPopupMultipleUse.h"
#include "client/ui/preloadLanguageData.h"

#include <algorithm>
#include <cmath>

namespace game {

GAME_REGISTER_UI(UIZhengWu, .resName = "uiZhengWu", .scale = "nodeWindow");
GAME_PRELOAD_TEXTS("uiZhengWu",
                   {{"nodeWindow/txtTitle", 35428}, {"nodeWindow/nodeRefill/btnUse/txtName", 35427}});

namespace {

constexpr std::int64_t kCountdownStyle = 18;  // t_global: the countdown's colour

// An answer's reply carries the same four state fields under another message type; they are copied
// over because the player record stores the GET_GOVERNMENT_INFO form.
sc_governmentGET_GOVERNMENT_INFO stateOf(const sc_governmentGET_GOVERNMENT_AWARD& r) {
    sc_governmentGET_GOVERNMENT_INFO s;
    s.maxCount = r.maxCount;
    s.count = r.count;
    s.eventSid = r.eventSid;
    s.cd = r.cd;
    return s;
}

// Raises the ready cases in the record ahead of a full state from the server. Without a state
// there is nothing to count on, so the call does nothing.
void addCases(std::int64_t n) {
    auto& z = gameDataManager->playerInfo.zhengwuData;
    // The sum is clamped before it is narrowed to 16 bits: 32767 + 1 stays 32767 instead of
    // wrapping to a negative count, which refresh() would draw as the refill panel.
    if (z) z->count = static_cast<std::int16_t>(std::clamp<std::int64_t>(z->count + n, INT16_MIN, INT16_MAX));
}

}  // namespace

std::int64_t UIZhengWu::estimate(std::int64_t attribute) {
    // floor(a * 4 / 5) without the product overflowing; floor division for a negative a.
    std::int64_t q = attribute / 5;
    std::int64_t r = attribute % 5;
    // C++ division rounds toward zero, so a negative remainder is moved into 0..4 and the quotient
    // lowered by one. For -7, q = -1 and r = -2 become q = -2 and r = 3, giving -8 + 2 + 5000 =
    // 4994.
    if (r < 0) {
        --q;
        r += 5;
    }
    // The quotient and the remainder are scaled apart, so no step exceeds 64 bits. For 123, q = 24
    // and r = 3, giving 96 + 12 / 5 = 98, and 5098 in all.
    return q * 4 + (r * 4) / 5 + 5000;
}

// For money, food, soldiers and experience the table's num is replaced by a figure worked out from
// the player; other types show num as it came. The sid is passed on unchanged in all cases.
std::string UIZhengWu::createOptionStr(int type, std::int64_t sid, std::int64_t num) {
    const GameDataManager& store = gameDataManager.get();
    std::int64_t amount = num;
    switch (type) {
        case EAwardType::Money:
            amount = estimate(store.getPlayerZhili());
            break;
        case EAwardType::Food:
            amount = estimate(store.getPlayerZhengzhi());
            break;
        case EAwardType::Soldier:
            amount = estimate(store.getPlayerMeili());
            break;
        case EAwardType::Exp: {
            const config::Row* level = dataConfigMgr::getSelfLevelData();
            // With no row for the player's level the reward is shown as 0.
            amount = level ? level->getInt("governmentExp") : 0;
            break;
        }
        default:
            break;
    }
    return "<color=#ffffaa>(" + gameTools::transAwardElementToText(type, sid, amount) + ")</color>";
}

void UIZhengWu::start(const OpenArgs& /*args*/) {
    if (!uiMgr->isUIConfigExistOpenList("UIZhuxianrenwu").empty()) uiMgr->closeUIConfig("UIZhuxianrenwu");
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { onClose(); });
    addClickByPath("nodeWindow/btnAnswer1", [this](engine::GameObject&) { onAnswer(0); });
    addClickByPath("nodeWindow/btnAnswer2", [this](engine::GameObject&) { onAnswer(1); });
    addClickByPath("nodeWindow/nodeRefill/btnUse", [this](engine::GameObject&) { onUseItem(); });
    addClickByPath("nodeWindow/nodeTop/btnHead",
                   [](engine::GameObject&) { uiMgr->openUI("UIPlayerInfo", true); });
    // Both events lead to a full redraw, because money, grade, experience and the level-up glow
    // are all drawn by refresh().
    registerEvent(EventType::RefreshPlayerInfo, this, [this](const EventParams&) { refresh(); });
    registerEvent(EventType::RefreshPlayerUpgrade, this, [this](const EventParams&) { refresh(); });
    startTick(&UIZhengWu::update);
    refresh();
}

void UIZhengWu::onClear() {
    // refresh() builds a token box when this pointer is null and updates the existing one
    // otherwise, so it must be dropped with the window's content.
    tokenBox_ = nullptr;
}

void UIZhengWu::refresh() {
    // The reply callbacks check that the window object still exists, but most leave the check that
    // it is open to this line.
    if (!isOpen()) return;
    GameDataManager& store = gameDataManager.get();
    const PlayerInfo& p = store.playerInfo;
    zhengwuData = p.zhengwuData;
    // A record without a state is drawn from default values, so the code below needs no separate
    // branch for it.
    const sc_governmentGET_GOVERNMENT_INFO state = zhengwuData.value_or(sc_governmentGET_GOVERNMENT_INFO{});
    // Zero means that no countdown runs. A negative value let through here would make update()
    // take it for a countdown that has just ended, and add a case on the next tick.
    cd = std::max(0.0, state.cd);
    auto set = [this](std::string_view at, const std::string& text) {
        if (auto* t = getCom<engine::Text>(at)) t->text = text;
    };
    auto show = [this](std::string_view at, bool visible) {
        if (engine::GameObject* o = getObj(at)) o->setActive(visible);
    };
    // Read once, so that the caption and the item box below show the same number.
    const std::int64_t tokens = itemData->getCount(kToken);
    set("nodeWindow/nodeRefill/txtItem", lang(30507) + std::to_string(tokens) + "）");
    set("nodeWindow/nodeTop/txtPower", lang(30541) + gameTools::bigNumberConvert(p.power));
    set("nodeWindow/nodeTop/txtOffice", lang(30542) + getOfficeName(p.grade));
    set("nodeWindow/nodeTop/txtMoney", gameTools::bigNumberConvert(p.money));
    set("nodeWindow/nodeTop/txtFood", gameTools::bigNumberConvert(p.food));
    set("nodeWindow/nodeTop/txtSoldier", gameTools::bigNumberConvert(p.soldier));
    set("nodeWindow/nodeTop/txtGold", gameTools::bigNumberConvert(p.gold));
    const config::Row* level = dataConfigMgr::getSelfLevelData();
    // Without a level row the needed experience is 0, and the slider's range becomes 0 to 0.
    const std::int64_t need = level ? level->getInt("exp") : 0;
    set("nodeWindow/nodeTop/txtExp", std::to_string(p.exp) + "/" + std::to_string(need));
    if (auto* bar = getCom<engine::Slider>("nodeWindow/nodeTop/sliderExp")) {
        bar->setRange(0.0f, static_cast<float>(need));
        // Set without notifying, so that drawing the bar does not fire the slider's change
        // listeners.
        bar->setValueWithoutNotify(static_cast<float>(p.exp));
    }
    if (auto* head = getCom<engine::Image>("nodeWindow/nodeTop/btnHead")) {
        head->sprite = p.head;
        if (!p.head.empty()) loadSprite("atlas_zhujue", p.head);
    }
    // An unset levelUpValid counts as false, and at the top grade the glow stays off whatever the
    // flag says.
    show("nodeWindow/nodeTop/btnHead/imgGlow", store.levelUpValid.value_or(false) && p.grade != kTopGrade);
    set("nodeWindow/nodeCase/txtCount",
        lang(30508) + std::to_string(state.count) + "/" + std::to_string(state.maxCount));

    const config::Row* event =
        state.eventSid > 0 ? dataConfigMgr::getGovernmentEventData(state.eventSid) : nullptr;
    // A sid of 0 or less means that there is no case and is passed over silently; a positive sid
    // without a row is logged and drawn with empty texts.
    if (state.eventSid > 0 && !event)
        gameTools::logError("affairs: case " + std::to_string(state.eventSid) +
                            " has no t_governmentEvent row");
    if (event) {
        set("nodeWindow/nodeCase/txtDesc", lang(event->getInt("desc")));
        set("nodeWindow/btnAnswer1/txtOption", lang(event->getInt("option1")));
        set("nodeWindow/btnAnswer2/txtOption", lang(event->getInt("option2")));
        const config::NumList award = event->getNumList("award");
        for (int answer = 0; answer < 2; ++answer) {
            const std::string at =
                answer == 0 ? "nodeWindow/btnAnswer1/txtAward" : "nodeWindow/btnAnswer2/txtAward";
            // The award list is flat, three numbers per answer in the order type, sid, amount.
            // Answer 0 reads indexes 0 to 2, answer 1 reads 3 to 5.
            const std::size_t first = static_cast<std::size_t>(answer) * 3;
            // Each answer is checked by itself. A list of three numbers fills the first answer,
            // while the second is logged and its text cleared so that no reward of an earlier case
            // stays on screen.
            if (award.size() < first + 3) {
                gameTools::logError("affairs: case " + std::to_string(state.eventSid) +
                                    " lacks the award of answer " + std::to_string(answer + 1));
                set(at, "");
                continue;
            }
            set(at, lang(30509) + createOptionStr(static_cast<int>(award.intAt(first)),
                                                  award.intAt(first + 1), award.intAt(first + 2)));
        }
        if (auto* bg = getCom<engine::Image>("nodeWindow/nodeCase/imgBg")) {
            const std::string name(event->getText("bg"));
            // The name is assigned only when the large image loads; otherwise the sprite is
            // emptied, which removes the previous case's background.
            bg->sprite = loadLargeImg(name) ? name : std::string();
        }
    } else {
        for (const char* at : {"nodeWindow/nodeCase/txtDesc", "nodeWindow/btnAnswer1/txtOption",
                               "nodeWindow/btnAnswer2/txtOption", "nodeWindow/btnAnswer1/txtAward",
                               "nodeWindow/btnAnswer2/txtAward"})
            set(at, "");
    }
    // The refill panel and the case panel exclude each other: with no case left the first is
    // shown, otherwise the second.
    const bool refill = state.count <= 0;
    show("nodeWindow/nodeRefill", refill);
    if (refill) {
        // An existing box is updated in place, so repeated redraws do not stack new boxes in the
        // slot.
        if (tokenBox_) {
            refreshItemBox(tokenBox_, kToken, tokens);
        } else if (engine::GameObject* slot = getObj("nodeWindow/nodeRefill/nodeItem")) {
            tokenBox_ = loadItemBox(slot, kToken, tokens);
        }
    }
    show("nodeWindow/nodeCase", !refill);
    showCountdown();
}

void UIZhengWu::showCountdown() {
    // The style row is a format pattern, and the time text is put into it before the caption goes
    // around both.
    const std::string wrapped =
        stringFormat(dataConfigMgr::getGlobalConfigData(kCountdownStyle), gameTools::transHMS(cd));
    if (auto* t = getCom<engine::Text>("nodeWindow/nodeRefill/txtCd")) t->text = lang(30510) + wrapped + "）";
}

void UIZhengWu::update() {
    // Comparing a double with exactly 0 works because refresh() and the code below both store a
    // literal 0 when time is up. This also keeps the request from being sent again on each later
    // tick.
    if (cd == 0) return;
    cd -= static_cast<double>(gameDataManager->realDeltaTime);
    if (cd <= 0) {
        cd = 0;
        // The finished countdown is worth one case, counted at once in the record; the reply then
        // replaces the whole state, count included.
        addCases(1);
        gameTools::sendMsg(cs_governmentGET_GOVERNMENT_INFO, std::tuple{2},
                           [weak = weak_from_this()](const MsgData& data) {
                               const auto* reply = msgAs<sc_governmentGET_GOVERNMENT_INFO>(data);
                               if (!reply) return;
                               gameDataManager->playerInfo.zhengwuData = *reply;
                               if (auto w = std::static_pointer_cast<UIZhengWu>(weak.lock())) w->refresh();
                           });
    }
    showCountdown();
}

void UIZhengWu::onAnswer(std::int16_t answerIndex) {
    // The index is 0 for the first button and 1 for the second.
    gameTools::sendMsg(cs_governmentGET_GOVERNMENT_AWARD, std::tuple{3, answerIndex},
                       [weak = weak_from_this()](const MsgData& data) {
                           const auto* reply = msgAs<sc_governmentGET_GOVERNMENT_AWARD>(data);
                           if (!reply) return;
                           auto w = std::static_pointer_cast<UIZhengWu>(weak.lock());
                           // Sound and redraw depend on the window being open, while the reward
                           // popup, the record and the level check go ahead without it.
                           const bool open = w && w->isOpen();
                           if (open) audioMgr->playSound("get");
                           AwardList shown = gameTools::analyzeAward(reply->award);
                           // Plain items are taken out of the list before the popup, and a list
                           // left empty opens no popup.
                           std::erase_if(shown,
                                         [](const AwardItem& a) { return a.type == EAwardType::Item; });
                           if (!shown.empty()) uiPopupIconAward::showAsyncAwards(shown);
                           // Must come before refresh(), which reads the next case from the record
                           // and not from the reply.
                           gameDataManager->playerInfo.zhengwuData = stateOf(*reply);
                           if (open) w->refresh();
                           gameTools::CheckLevelUp();
                       });
}

void UIZhengWu::onUseItem() {
    const sc_governmentGET_GOVERNMENT_INFO state =
        gameDataManager->playerInfo.zhengwuData.value_or(sc_governmentGET_GOVERNMENT_INFO{});
    const std::int64_t owned = itemData->getCount(kToken);
    // Shared by both ways of getting cases. The count is added to the record before the redraw,
    // and the addition does not depend on the window still existing.
    auto after = [weak = weak_from_this()](std::int64_t n) {
        addCases(n);
        if (auto w = std::static_pointer_cast<UIZhengWu>(weak.lock())) w->refresh();
    };
    if (owned <= 0) {
        // Converted to the named callback type before it is packed, so that the argument list
        // holds that type and not the lambda's own.
        PopupCountOnlyCallback bought = after;
        uiMgr->openUI("UIPopupGouMaiTiShi", true,
                      makeArgs(std::int64_t{kToken}, kDirectBuyKind, std::int64_t{0}, std::move(bought),
                               std::max<std::int64_t>(0, std::int64_t{state.maxCount} - state.count)));
        return;
    }
    // The choice is capped by the tokens owned and by maxCount: 12 tokens with a maxCount of 5
    // allow 5.
    uiPopupMultipleUse::show(kToken, std::min<std::int64_t>(owned, state.maxCount), "",
                             [weak = weak_from_this(), after](const std::any&, std::int64_t n) {
                                 if (auto w = std::static_pointer_cast<UIZhengWu>(weak.lock()))
                                     w->zhengwuItemUseCount = n;
                                 // The cases are added in the reply callback, so the count does
                                 // not rise while the request is under way.
                                 gameTools::sendMsg(
                                     cs_USE_ITEM,
                                     std::tuple{2, std::int64_t{-1}, kToken, static_cast<std::int32_t>(n)},
                                     [after, n](const MsgData&) { after(n); });
                             });
}

void UIZhengWu::onClose() {
    // The tick is stopped before the window closes, so update() no longer counts down or sends its
    // request from here on.
    stopTick();
    closeSelf();
    uiPopupIconAward::clearCache();
}

}  // namespace game
