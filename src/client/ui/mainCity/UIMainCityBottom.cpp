/*
 * Runs the bottom bar, which serves the city and the residence in two modes chosen by the first
 * argument of start. The mode decides the face and action of the switch button, and whether the
 * shop tip and the cross-server poll run at all. tick feeds the marquee one notice at a time:
 * showZouMaDeng raises scrolling_, and the end of its tween lowers it so that a later tick can
 * take the next notice. Red dots and the chat line are set at start and again whenever one of the
 * registered events fires.
 */
#include "client/ui/mainCity/UIMainCityBottom.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/common/systemOpen.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/framework/audioManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/chat/chatData.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/gameData/mainCity/mainCityData.h"
#include "client/message/mainCity/mainCityMsgs.h"
#include "client/message/preload/preloadMsgs.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/preloadLanguageData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Tween.h"
#include "platform/host/LocalStore.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>

namespace game {

GAME_REGISTER_CHILD_PANEL(UIMainCityBottom, "uiZhuchengdi");

GAME_PRELOAD_TEXTS("uiZhuchengdi", {{"btnMenke/txtName", 36320},
                                    {"btnPack/txtName", 36321},
                                    {"btnTask/txtName", 36322},
                                    {"btnAch/txtName", 36323},
                                    {"btnWelfare/txtName", 36324}});

namespace {

using namespace mainCityWidgets;

constexpr const char* kShopLabel = "<gradient=#f7f5c2,#e2bb7e><outline=2,1,#44150F>VIP</outline></gradient>";
constexpr std::int64_t kGongLueLabel = 35575;
// The row holds language ids, not texts; showShopTips picks one of them and looks up its wording.
constexpr std::int64_t kShopTipsRow = 96;

constexpr std::string_view kSwitch = "btnSwitch";
constexpr std::string_view kRuFuFace = "btnSwitch/imgRuFu";
constexpr std::string_view kChuFuFace = "btnSwitch/imgChuFu";
constexpr std::string_view kRuFuDot = "btnSwitch/imgRuFu/imgRed";
constexpr std::string_view kChuFuDot = "btnSwitch/imgChuFu/imgRed";
constexpr std::string_view kChatText = "btnChat/txtChat";
constexpr std::string_view kStrip = "nodeZouMaDeng";
constexpr std::string_view kStripText = "nodeZouMaDeng/txtZouMaDeng";
constexpr std::string_view kBubble = "btnShopBubble";
constexpr std::string_view kBubbleText = "btnShopBubble/txtShopTips";

// The cast drops the fraction and the factor 1000 turns seconds into milliseconds: 86399.9 becomes
// 86399000. Callers need a finite value of modest size, which stampSeconds checks for a stored
// stamp.
std::string dayOf(double seconds) {
    return gameTools::transDateFormat(static_cast<std::int64_t>(seconds) * 1000, "%Y%m%d");
}

// The seconds a stored stamp holds; none for a text that holds no moment (no number, or one past
// any date), which is logged and counts as no showing yet.
std::optional<double> stampSeconds(const std::string& key, const std::string& text) {
    // end shows how far strtod read: still at the start means no number, as with an empty text,
    // and short of the closing zero means trailing characters, as in "12x". strtod also accepts
    // "inf" and "nan", hence the isfinite test. The limit of 1e11 keeps the later cast and the
    // factor 1000 well inside 64 bits.
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || !std::isfinite(v) || std::fabs(v) > 1e11) {
        gameTools::logError("local store: " + key + " holds no time (\"" + text +
                            "\"); the shop tip shows again");
        return std::nullopt;
    }
    return v;
}

}  // namespace

// ---- lifecycle ---------------------------------------------------------------------------------

void UIMainCityBottom::start(const OpenArgs& args) {
    // 1. marquee hold; mode
    zouMaDengHold_ = engine::frameClock->realtimeSinceStartup() + kMarqueeHold;
    // The pointer form of any_cast gives null for another type instead of throwing. No argument,
    // or one that is not a bool, therefore means city mode.
    const bool* mode = args.empty() ? nullptr : std::any_cast<bool>(&args[0]);
    isHourse_ = mode && *mode;

    // 2. labels
    setText(*this, "btnShop/txtName", kShopLabel);
    setText(*this, "btnGongLue/txtName", lang(kGongLueLabel));

    // 3. taps (a repeated start binds afresh)
    auto bind = [this](std::string_view path, std::function<void()> handler) {
        // The old handler is removed first, because a second start on the same object would
        // otherwise stack another one and a single tap would act twice.
        if (engine::GameObject* button = node(*this, path)) {
            removeClick(button);
            addClick(button, [handler = std::move(handler)](engine::GameObject&) { handler(); });
        }
    };
    bind("btnMenke", [] { onClickMenke(); });
    bind("btnPack", [] { onClickPack(); });
    bind("btnTask", [] { onClickTask(); });
    bind("btnAch", [] { onClickAch(); });
    // The shop handler works on after a server reply, when the bar may already be gone. A weak
    // pointer lets it check that without keeping the bar alive.
    std::weak_ptr<UIMainCityBottom> weak = std::static_pointer_cast<UIMainCityBottom>(shared_from_this());
    bind("btnShop", [weak] { onClickShop(weak); });
    bind("btnWelfare", [] { onClickWelfare(); });
    bind("btnChat", [] { onChatBtnClick(); });
    bind("btnGongLue", [] { onGongLueBtnClick(); });
    if (engine::GameObject* bubble = node(*this, kBubble)) {
        removeClick(bubble);
        addClick(bubble, &UIMainCityBottom::onShopBubbleBtnClick);
    }

    // 4. chat line cleared
    setText(*this, kChatText, "");

    // 5. the switch's face by mode
    setShown(*this, kChuFuFace, isHourse_);
    // The two faces are opposites and both are set on each start, so an object started again in
    // the other mode does not keep the old face.
    setShown(*this, kRuFuFace, !isHourse_);
    if (isHourse_) {
        showShopTips();
        bind(kSwitch, [] { onClickChufu(); });
    } else {
        bind(kSwitch, [] { onClickRufu(); });
    }

    // 6. marquee idle and hidden
    scrolling_ = false;
    setShown(*this, kStrip, false);

    // 7. one per-frame hook
    startTick(&UIMainCityBottom::tick);

    // 8. events (registrations end with the owner)
    if (!eventsRegistered_) {
        // Guards against a second start without a close between, which would register each event
        // twice. onClear lowers the flag, so the next opening registers again.
        eventsRegistered_ = true;
        for (int key : {EventType::RefreshPlayerItems, EventType::Red_Achievement, EventType::Red_DayTask,
                        EventType::Menke_Promote, EventType::Menke_LevelUp, EventType::Menke_LevelUpBook,
                        EventType::Menke_LevelUpSkill, EventType::RefreshShop})
            registerEvent(key, &UIMainCityBottom::onRedEvent);
        registerEvent(EventType::Broad_Chat, &UIMainCityBottom::refreshChat);
    }

    // 9. red dots
    refreshRed();

    // 10, 11. block list, then the chat line
    const MainCityHooks& hooks = mainCityHooks.get();
    // The block list is asked for before the chat line is first drawn.
    if (hooks.getShieldPlayerData) hooks.getShieldPlayerData();
    refreshChat({});

    // 12. poll timer
    pollTimer_ = kPollInterval;
}

// zouMaDengIndex_ is left as it is, so this same bar object does not replay notices it has already
// shown when it is opened again.
void UIMainCityBottom::onClear() {
    eventsRegistered_ = false;
    scrolling_ = false;
}

// ---- per frame -------------------------------------------------------------------------------

void UIMainCityBottom::tick() {
    // 1. marquee
    // The index counts every notice merged since login: one the store dropped unseen is passed
    // over, and the strip goes on with the oldest kept.
    const ChatList& list = chatData->getZouMaDengChatMsgData();
    // The list holds only the notices still kept, so an index counted since login has to be
    // reduced by the number dropped before it can be used on it.
    const std::size_t dropped = chatData->chatMsgData.zoumadengDropped;
    if (engine::frameClock->realtimeSinceStartup() >= zouMaDengHold_ && !scrolling_ &&
        zouMaDengIndex_ < chatData->zouMaDengMerged()) {
        // With index 2 and 5 dropped, at becomes 5, the index moves on to 6 and list[0] is shown.
        // With index 6 and 5 dropped, at stays 6 and list[1] is shown. Without the max the
        // subtraction would wrap around, as both values are unsigned.
        const std::size_t at = std::max(zouMaDengIndex_, dropped);
        zouMaDengIndex_ = at + 1;
        showZouMaDeng(list[at - dropped].text);
    }

    // 2. cross-server flag poll, residence mode only
    if (!isHourse_ || !gameDataManager->isLoggedIn) return;
    // start sets the timer to the full interval and the test is strict, so the first frame only
    // adds its time and the request goes out on the next. The timer is cleared on sending, not on
    // the reply, so a slow answer does not cause a request each frame.
    if (pollTimer_ > kPollInterval) {
        pollTimer_ = 0.0;
        gameTools::sendMsg(cs_Rank_GetCrossRankIsOpen(5), [](const MsgData& data) {
            if (const auto* reply = msgAs<sc_Rank_GetCrossRankIsOpen>(data))
                chatData->chatMsgData.kufuisopen = reply->isopen;
        });
    } else {
        pollTimer_ += engine::frameClock->deltaTime();
    }
}

void UIMainCityBottom::showZouMaDeng(const std::string& text) {
    setShown(*this, kStrip, true);
    // Raised before the tween starts, so that tick does not begin another notice over this one.
    // Without a label no tween would ever lower it, so the branch below does that itself.
    scrolling_ = true;
    auto* label = getCom<engine::Text>(kStripText);
    if (!label) {
        scrolling_ = false;
        return;
    }
    label->text = text;
    engine::GameObject& strip = label->gameObject();
    strip.setPosition({kMarqueeStartX, 0.0f, 0.0f});
    const double width = mainCityRules::preferredWidth(text, label->fontSize);
    // The text travels from kMarqueeStartX to minus its own width, until its end has passed x = 0.
    // Dividing that whole distance by the speed makes long and short notices move equally fast.
    const double duration = (width + kMarqueeStartX) / kMarqueeSpeed;
    engine::tweens->move(
        strip, {static_cast<float>(-width), 0.0f, 0.0f}, duration, engine::Ease::Linear,
        [w = weak_from_this()] {
            // The tween may finish after the bar has closed or been destroyed, so the weak pointer
            // and isOpen are both tested before any field is touched.
            auto self = std::static_pointer_cast<UIMainCityBottom>(w.lock());
            if (!self || !self->isOpen()) return;
            self->scrolling_ = false;
            // The strip stays up while another notice waits, so it does not blink between two of
            // them.
            if (self->zouMaDengIndex_ >= chatData->zouMaDengMerged()) setShown(*self, kStrip, false);
        });
}

void UIMainCityBottom::showShopTips() {
    GameDataManager& store = gameDataManager.get();
    // The nickname is part of the key, so players sharing a device each get their own tip of the
    // day.
    const std::string key = store.getPlayerNickName() + "_shop_tips";
    const std::optional<double> stamp = stampSeconds(key, host::localStore->GetString(key, "0"));
    // Calendar days are compared, not elapsed time: a tip shown at 23:50 can show again at 00:10.
    // The default "0" falls on a day in 1970, so a player without a stamp gets the tip. An
    // unreadable stamp does too, and is then overwritten.
    if (stamp && dayOf(*stamp) == dayOf(store.serverTime)) return;
    host::localStore->SetString(key, toJoinText(store.serverTime));
    const std::vector<std::int64_t> ids = dataConfigMgr::getGlobalInts(kShopTipsRow);
    if (ids.empty()) return;
    // The distribution includes both ends, hence size() - 1: three ids give 0, 1 or 2. On an empty
    // list that would wrap to a huge number, which the return above prevents.
    const auto pick = std::uniform_int_distribution<std::size_t>(0, ids.size() - 1)(store.random);
    setText(*this, kBubbleText, dataConfigMgr::getLanguage(ids[pick]));
    setShown(*this, kBubble, true);
}

// ---- dots, chat, bubble --------------------------------------------------------------------------

void UIMainCityBottom::refreshRed() {
    GameDataManager& store = gameDataManager.get();
    const MainCityHooks& hooks = mainCityHooks.get();
    // The task state may not be there yet, and its data may still be unset before a first reply;
    // both cases show no dot.
    const TaskState* tasks = store.playerInfo.findFeature<TaskState>();
    setShown(*this, "btnMenke/imgRed", hooks.menkeRed && hooks.menkeRed());
    setShown(*this, "btnPack/imgRed", itemData->red);
    setShown(*this, "btnTask/imgRed",
             tasks && tasks->taskData && mainCityRules::isDayTaskRed(*tasks->taskData));
    setShown(*this, "btnAch/imgRed", store.hasFinishAndNotCollectedForAll());
    setShown(*this, "btnShop/imgRed", store.isShopDanPinRedDotTips || store.isShopLiBaoRedDotTips);
    setShown(*this, "btnWelfare/imgRed", store.isSignin() || store.canGetFirstRecharge());
}

void UIMainCityBottom::onRedEvent(const EventParams& /*params*/) {
    refreshRed();
}

void UIMainCityBottom::refreshChat(const EventParams& /*params*/) {
    // An unset hook clears the line instead of leaving the previous message standing.
    const auto& line = mainCityHooks->currentShowMsgData;
    setText(*this, kChatText, line ? line() : std::string());
}

void UIMainCityBottom::setChuFuRedDot(bool shown) {
    setShown(*this, kChuFuDot, shown);
}

void UIMainCityBottom::setRuFuRedDot(bool shown) {
    setShown(*this, kRuFuDot, shown);
}

void UIMainCityBottom::onShopBubbleBtnClick(engine::GameObject& /*object*/) {
    hideShopBubble();
}

void UIMainCityBottom::hideShopBubble() {
    setShown(*this, kBubble, false);
}

// ---- handlers --------------------------------------------------------------------------------

void UIMainCityBottom::onClickMenke() {
    openBehindGate(107, "UIMenke");
}

// The bar's own tap passes no item. Given an id, the window receives it as an argument; both ways
// go through the same gate.
void UIMainCityBottom::onClickPack(std::optional<std::int32_t> itemSid) {
    if (!gameTools::checkSystemIsOpen(108)) return;
    if (itemSid)
        uiMgr->openUIWith("UIItem", true, *itemSid);
    else
        uiMgr->openUI("UIItem", true);
}

void UIMainCityBottom::onClickTask() {
    if (!gameTools::checkSystemIsOpen(112)) return;
    gameTools::sendMsg(cs_DayTask_GET_INFO(1), [](const MsgData& data) {
        const auto* reply = msgAs<sc_DayTask_GET_INFO>(data);
        if (!reply) return;
        // The reply is stored before the window opens, so refreshRed judges the task dot on the
        // same data that the window is given.
        TaskState& tasks = gameDataManager->playerInfo.feature<TaskState>();
        tasks.taskData = *reply;
        uiMgr->openUIWith("UIRenwu", true, *tasks.taskData);
    });
}

void UIMainCityBottom::onClickAch() {
    if (!gameTools::checkSystemIsOpen(109)) return;
    uiMgr->openUIWith("UIChengjiu", false, gameDataManager->playerInfo.achievementData);
}

void UIMainCityBottom::onClickShop(std::weak_ptr<UIMainCityBottom> bar) {
    if (!gameTools::checkSystemIsOpen(110)) return;
    gameTools::sendMsg(cs_GET_INFO(1), [bar](const MsgData& data) {
        const auto* reply = msgAs<sc_GET_INFO>(data);
        if (!reply) return;
        // The bubble is hidden once a valid reply is in, not at the tap, so a failed request
        // leaves it up. The shop opens even if the bar has closed meanwhile.
        if (auto self = bar.lock(); self && self->isOpen()) self->hideShopBubble();
        uiMgr->openUIWith("UIShangcheng", true, *reply);
    });
}

void UIMainCityBottom::onClickWelfare() {
    if (!gameTools::checkSystemIsOpen(111)) return;
    uiMgr->openUIWith("UIFuli", true, 101);
}

void UIMainCityBottom::onChatBtnClick() {
    uiMgr->openUI("UIChat", true);
}

void UIMainCityBottom::onGongLueBtnClick() {
    uiMgr->openUI("UIYouXiGongLue", true);
}

void UIMainCityBottom::onClickRufu() {
    uiMgr->openUI("UIHouse", true);
    // The city is switched off, not closed, so its state is kept and onClickChufu merely has to
    // switch the object on again.
    if (auto city = uiMgr->getUI("UIMainCity"))
        if (engine::GameObject* object = city->uiObject.get()) object->setActive(false);
}

void UIMainCityBottom::onClickChufu() {
    const std::shared_ptr<UIBase> house = uiMgr->getUI("UIHouse");
    // The manager may still know a window that is already closed, so its state is tested too.
    // Returning here keeps a second tap from restarting the music and closing the residence again.
    if (!house || house->uiState == EUIState::Close) return;
    audioMgr->playMusic("map", true);
    uiMgr->closeUIConfig("UIHouse");
    if (auto city = uiMgr->getUI("UIMainCity"))
        if (engine::GameObject* object = city->uiObject.get()) object->setActive(true);
}

}  // namespace game
