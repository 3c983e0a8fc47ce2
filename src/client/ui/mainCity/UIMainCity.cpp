/*
 * Runs the city map from one table of buildings: start walks it once to make the grey name plates
 * and once to bind the taps, then loads the bars and starts the per-frame hook. From then on tick
 * drives everything that changes by itself, with its own clock for the plates and another for the
 * dots, and the remembered flags let it switch a node only when its state changes. The tap
 * handlers stand apart from that state: they test a feature gate where they have one, then open a
 * window, run a hook, or send a request and open the window from the reply.
 */
#include "client/ui/mainCity/UIMainCity.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/reveal.h"
#include "client/common/sendMsg.h"
#include "client/common/systemOpen.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/gameData/mail/mailData.h"
#include "client/gameData/mainCity/mainCityData.h"
#include "client/message/mainCity/mainCityMsgs.h"
#include "client/message/preload/preloadMsgs.h"
#include "client/ui/mainCity/UIMainCityBottom.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/preloadLanguageData.h"
#include "platform/engine/Engine.h"

namespace game {

GAME_REGISTER_UI(UIMainCity, .resName = "uiZhucheng");

// Keyed by node path under the window. btnGuanka has no row here, which fits its gate of 0 in
// buildings(): it gets no plate either.
GAME_PRELOAD_TEXTS("uiZhucheng", {{"imgBg/btnFuzhai/imgTitle/txtName", 36301},
                                  {"imgBg/btnHuanggong/imgTitle/txtName", 36302},
                                  {"imgBg/btnShuyuan/imgTitle/txtName", 36303},
                                  {"imgBg/btnFuben/imgTitle/txtName", 36305},
                                  {"imgBg/btnPaihang/imgTitle/txtName", 36306},
                                  {"imgBg/btnTaofa/imgTitle/txtName", 36307},
                                  {"imgBg/btnXunfang/imgTitle/txtName", 36308},
                                  {"imgBg/btnJiulou/imgTitle/txtName", 36309},
                                  {"imgBg/btnLianmeng/imgTitle/txtName", 36310},
                                  {"imgBg/btnHanlin/imgTitle/txtName", 36311},
                                  {"imgBg/btnTongshang/imgTitle/txtName", 36312},
                                  {"imgBg/btnLiufangmenke/imgTitle/txtName", 36313},
                                  {"imgBg/btnYamen/imgTitle/txtName", 36314},
                                  {"imgBg/btnLaofang/imgTitle/txtName", 36315},
                                  {"imgBg/btnFetter/imgTitle/txtName", 36316},
                                  {"imgBg/btnShengBinGe/imgTitle/txtName", 36317},
                                  {"imgBg/btnDuihuan/imgTitle/txtName", 36318},
                                  {"imgBg/btnShilianzhidi/imgTitle/txtName", 36319}});

namespace {

using namespace mainCityWidgets;

constexpr std::string_view kBg = "imgBg";
constexpr std::string_view kSky = "imgSky";
constexpr std::string_view kArrowLeft = "imgArrowLeft";
constexpr std::string_view kArrowRight = "imgArrowRight";
constexpr std::string_view kMailDot = "btnMail/imgRed";
constexpr std::string_view kHongBao = "btnHongBao";
constexpr std::string_view kHongBaoEffect = "btnHongBao/fxHongBao";
constexpr std::string_view kFire = "imgBg/btnFuben/fxFire";
constexpr std::string_view kLiufang = "imgBg/btnLiufangmenke";

// Channels run from 0 to 1, so 170 of 255 is written as a division and comes to about 0.67. The
// alpha stays 1 in both colours, so a plate changes colour without fading.
constexpr engine::Color kLockedColor{170.0f / 255.0f, 170.0f / 255.0f, 170.0f / 255.0f, 1.0f};
constexpr engine::Color kOpenColor{1.0f, 221.0f / 255.0f, 86.0f / 255.0f, 1.0f};

std::string buildingPath(const char* node) {
    return std::string(kBg) + "/" + node;
}

// A stored reply handed to the window it opens: copied, so the window reads its own record.
template <class T>
void openWithReply(const MsgData& data, std::string_view window, std::string_view what) {
    const T* reply = msgAs<T>(data);
    if (!reply) {
        gameTools::logError(std::string(what) + ": a reply of another kind; nothing opened");
        return;
    }
    uiMgr->openUIWith(window, true, *reply);
}

}  // namespace

// The gate in a row decides the plate's colour and nothing else; a tap goes straight to the
// handler, which does its own test. The two can differ: btnGuanka has gate 0 and so no plate, yet
// its handler tests 104, while btnFuzhai has a plate for 101 and its handler tests nothing. A new
// building needs its row here, and a setDot call in refreshRed if it is to have a dot.
const std::vector<UIMainCity::Building>& UIMainCity::buildings() {
    static const std::vector<Building> list = {
        {"btnFuzhai", &UIMainCity::onClickFuzhai, 101},
        {"btnHuanggong", &UIMainCity::onClickHuanggong, 102},
        {"btnShuyuan", &UIMainCity::onClickShuyuan, 103},
        {"btnGuanka", &UIMainCity::onClickGuanka, 0},
        {"btnFuben", &UIMainCity::onClickFuben, 105},
        {"btnPaihang", &UIMainCity::onClickPaihang, 106},
        {"btnTaofa", &UIMainCity::onClickTaofa, 119},
        {"btnXunfang", &UIMainCity::onClickXunfang, 120},
        {"btnJiulou", &UIMainCity::onClickJiulou, 121},
        {"btnLianmeng", &UIMainCity::onClickLianmeng, 122},
        {"btnHanlin", &UIMainCity::onClickHanlin, 123},
        {"btnTongshang", &UIMainCity::onClickTongshang, 124},
        {"btnLiufangmenke", &UIMainCity::onClickLiufangmenke, 125},
        {"btnYamen", &UIMainCity::onClickYamen, 126},
        {"btnLaofang", &UIMainCity::onClickLaofang, 127},
        {"btnFetter", &UIMainCity::onClickFetter, 131},
        {"btnShengBinGe", &UIMainCity::onClickShengBinGe, 132},
        {"btnDuihuan", &UIMainCity::onClickDuihuan, 133},
        {"btnShilianzhidi", &UIMainCity::onClickShilianzhidi, 136},
    };
    return list;
}

// ---- lifecycle ---------------------------------------------------------------------------------

void UIMainCity::start(const OpenArgs& /*args*/) {
    // Hooks may be unset, and calling an empty std::function throws, so each one is tested before
    // it is called.
    MainCityHooks& hooks = mainCityHooks.get();
    // 1. the red-packet states
    if (hooks.getHongBaoData) hooks.getHongBaoData();

    // 2. red-packet effect off, arrows hidden
    bg_ = {};
    sky_ = {};
    if (engine::GameObject* bg = getObj(kBg)) bg_ = bg->ref();
    if (engine::GameObject* sky = getObj(kSky)) sky_ = sky->ref();
    // The three flags mirror what is on screen, and later passes touch the nodes only when a flag
    // changes. Flag and node therefore have to be reset together: a flag set to false beside a
    // node still shown would leave that node up until the state had gone to true and back.
    hongBaoEffect_ = false;
    setShown(*this, kHongBaoEffect, false);
    leftArrow_ = false;
    rightArrow_ = false;
    setShown(*this, kArrowLeft, false);
    setShown(*this, kArrowRight, false);

    // 3. the plates, all grey, then one pass
    titleList_.clear();
    for (const Building& b : buildings()) {
        // Gate 0 means the building has no plate, so there is nothing to colour or to watch.
        if (b.gate == 0) continue;
        Plate plate;
        plate.sid = b.gate;
        const std::string base = buildingPath(b.node) + "/imgTitle/";
        // A plate is kept even if its label or effect is not found. The ref then stays empty and
        // refreshTitleStatus passes over that part, but still follows the gate.
        if (auto* label = getCom<engine::Text>(base + "txtName")) {
            label->color = kLockedColor;
            plate.text = label->gameObject().ref();
        }
        if (engine::GameObject* effect = node(*this, base + "fxTitle")) {
            effect->setActive(false);
            plate.effect = effect->ref();
        }
        titleList_.push_back(std::move(plate));
    }
    // With no last time the first tick runs the plate pass at once instead of a second later. That
    // matters for the exile building, whose visibility start does not set itself: refreshLiufang
    // is called from that pass.
    lastTitleTime_.reset();
    refreshTitleStatus();

    // 4. taps
    for (const Building& b : buildings()) {
        // The lambda copies the plain function pointer and holds neither the window nor the table
        // row, which is possible because the handlers are static.
        void (*handler)() = b.handler;
        addClickByPath(buildingPath(b.node), [handler](engine::GameObject&) { handler(); });
    }
    addClickByPath("btnMail", [](engine::GameObject&) { onClickMail(); });
    addClickByPath(kHongBao, [](engine::GameObject&) { onClickHongBao(); });
    addClickByPath("btnConfig", [](engine::GameObject&) { onClickConfig(); });

    // 5. the bars, in main-city mode
    loadChildPanel("UIMainCityTop");
    // The cast gives null if the panel did not load or is of another class, so refreshRed tests
    // m_bottom before passing the residence dot on.
    m_bottom = std::dynamic_pointer_cast<UIMainCityBottom>(loadChildPanel("UIMainCityBottom"));

    // 6. per-frame hook and events
    startTick(&UIMainCity::tick);
    registerEvent(EventType::Red_Mail, &UIMainCity::refreshMailRed);

    // 7. the first red-dot pass on the first frame; the mail dot now
    redDotTime_ = kRedDotInterval;
    // Red_Mail reports later changes only, so the dot is set once by hand here. The empty params
    // do no harm, as refreshMailRed does not read them.
    refreshMailRed({});

    // 8. the red-packet button
    refreshHongBao();
}

// With the plates gone, refreshTitleStatus returns at once, which lets the guide's re-check call
// it on a closed city. Dropping m_bottom gives up this window's share in the bar.
void UIMainCity::onClear() {
    titleList_.clear();
    m_bottom.reset();
}

// ---- per frame ---------------------------------------------------------------------------------

void UIMainCity::tick() {
    // If the background object is gone, the sky and the arrows are left alone, while the reveals,
    // plates and dots below still run.
    engine::GameObject* bg = bg_.get();
    if (bg) {
        // 1. sky parallax
        if (engine::GameObject* sky = sky_.get()) {
            engine::Vec3 p = sky->position();
            // The sky follows at half the background's distance: with the background at x = -400
            // the sky stands at -200. Only x is changed; y and z are written back as read.
            p.x = bg->position().x * kSkyRate;
            sky->setPosition(p);
        }
        // 2. arrows, switched only on change
        const float x = bg->position().x;
        // Both arrows show while x lies between -935 and 935, the limits included. At x = 1000 the
        // left arrow goes and the right one stays; at x = -1000 it is the other way round.
        if (const bool left = x <= kArrowLimit; left != leftArrow_) {
            leftArrow_ = left;
            setShown(*this, kArrowLeft, left);
        }
        if (const bool right = x >= -kArrowLimit; right != rightArrow_) {
            rightArrow_ = right;
            setShown(*this, kArrowRight, right);
        }
    }

    // 3. reveals, for both hubs
    gameTools::checkShowNewGuestOrWife();
    if (!isOpen()) return;  // a reveal may have led to a scene change

    // 4. plates once a second of real time
    const double now = engine::frameClock->realtimeSinceStartup();
    // The new time is the moment of this pass, not the old one plus a second, so a long stall is
    // followed by one pass and not by a burst. After a pass at 10.0, frames at 10.98 and 11.02
    // give one pass at 11.02, and the next comes no earlier than 12.02.
    if (!lastTitleTime_ || now - *lastTitleTime_ >= kPlateInterval) {
        lastTitleTime_ = now;
        refreshTitleStatus();
        refreshLiufang();
    }

    // 5. red dots, fire and red packet every 3 s of frame time
    redDotTime_ += engine::frameClock->deltaTime();
    // The test is strict and start presets the timer to exactly 3.0, so the first frame with any
    // elapsed time passes it. Resetting to 0 drops the excess, so the interval is a little over 3
    // s, not an exact beat.
    if (redDotTime_ > kRedDotInterval) {
        redDotTime_ = 0.0;
        refreshRed();
        setShown(*this, kFire, mainCityRules::isFubenTime(gameDataManager->serverTime));
        refreshHongBao();
    }
}

void UIMainCity::refreshTitleStatus() {
    if (titleList_.empty()) return;
    for (Plate& plate : titleList_) {
        // A plate already gold is skipped before its gate is asked, which makes the change
        // one-way: a gate that closed again would not turn it back. The checks that run unprompted
        // in this window pass true as the second argument, while the tap handlers leave it out.
        if (plate.isOpen || !gameTools::checkSystemIsOpen(plate.sid, true)) continue;
        plate.isOpen = true;
        if (engine::GameObject* label = plate.text.get())
            if (auto* text = label->getComponent<engine::Text>()) text->color = kOpenColor;
        if (engine::GameObject* effect = plate.effect.get()) effect->setActive(true);
        // Runs once for each plate that turns gold in this pass, so a start with five features
        // already open calls it five times.
        if (revealHooks->refreshHouseNpc) revealHooks->refreshHouseNpc();
    }
}

void UIMainCity::refreshLiufang() {
    // An unset counter counts as 0 retainers and hides the building. With 30 it stays hidden, with
    // 31 it shows.
    const auto& count = systemOpenCounts->retainers;
    setShown(*this, kLiufang, (count ? count() : 0) >= kExileMinRetainers);
}

// Takes the bare node name: "btnYamen" becomes "imgBg/btnYamen/imgRed".
void UIMainCity::setDot(std::string_view building, bool shown) {
    setShown(*this, std::string(kBg) + "/" + std::string(building) + "/imgRed", shown);
}

void UIMainCity::refreshRed() {
    GameDataManager& store = gameDataManager.get();
    const PlayerInfo& p = store.playerInfo;
    const MainCityHooks& hooks = mainCityHooks.get();
    const BuildRedDot& flags = store.buildRedDot;
    // An unset hook counts as a plain no, so a feature that is not hooked up lights no dot.
    auto fact = [](const std::function<bool()>& f) { return f && f(); };

    // Any one of these is enough. The energy test carries its own gate, so energy held while 116
    // is locked does not light the dot.
    const bool residence = p.business > 0 || p.agriculture > 0 || p.recruit > 0 ||
                           (p.zhengwuData && p.zhengwuData->count > 0) ||
                           (gameTools::checkSystemIsOpen(116, true) && p.energy > 0) ||
                           fact(hooks.isHaveChildrenCanOperate) || fact(hooks.hasMarriageRequest);
    setDot("btnFuzhai", residence);
    // The same value goes to the bar's switch, since that button leads into the residence too;
    // computing it once keeps both dots in step.
    if (m_bottom) m_bottom->setRuFuRedDot(residence);
    setDot("btnHuanggong", flags.huanggong);
    // The flag may be set while the feature is still locked, so the gate is tested as well and a
    // grey building shows no dot. btnXunfang and btnJiulou are treated alike.
    setDot("btnShuyuan", gameTools::checkSystemIsOpen(103, true) && flags.shuyuan);
    setDot("btnPaihang", flags.paihangbang);
    setDot("btnXunfang", gameTools::checkSystemIsOpen(120, true) && flags.xuanfang);
    setDot("btnJiulou", gameTools::checkSystemIsOpen(121, true) && flags.jiulou);
    setDot("btnYamen", flags.yamen);
    setDot("btnLaofang", flags.laofang);
    setDot("btnShengBinGe", itemData->shenbinred());
}

void UIMainCity::refreshHongBao() {
    const std::optional<double> startTime = mainCityRules::getHongBaoStartTime();
    const std::optional<double> endTime = mainCityRules::getHongBaoEndTime();
    const double now = gameDataManager->serverTime;
    // The start belongs to the span and the end does not: with 1000 and 2000 the button shows at
    // 1000 and is gone at 2000. If either time is unknown the button is hidden.
    setShown(*this, kHongBao, startTime && endTime && *startTime <= now && now < *endTime);

    const auto& canGet = mainCityHooks->getCanGetHongBao;
    // The effect depends on whether a packet can be taken, not on the time span above, and is
    // switched on and off only when that answer changes.
    if (canGet && canGet()) {
        if (!hongBaoEffect_) setShown(*this, kHongBaoEffect, true);
        hongBaoEffect_ = true;
    } else if (hongBaoEffect_) {
        setShown(*this, kHongBaoEffect, false);
        hongBaoEffect_ = false;
    }
}

void UIMainCity::refreshMailRed(const EventParams& /*params*/) {
    const auto& mailRed = mainCityHooks->getMailRed;
    setShown(*this, kMailDot, mailRed && mailRed());
}

// ---- building handlers ---------------------------------------------------------------------------

void UIMainCity::onClickFuzhai() {
    uiMgr->openUI("UIHouse", true);
}

void UIMainCity::onClickHuanggong() {
    openBehindGate(102, "UIPalaceMain");
}

void UIMainCity::onClickShuyuan() {
    // The hook is handed to runEntry even when it is unset; openAlliance counts on the same thing
    // when it passes an empty one. The text names the entry.
    if (gameTools::checkSystemIsOpen(103)) runEntry(mainCityHooks->openShuyuan, "the school");
}

void UIMainCity::onClickGuanka() {
    if (!gameTools::checkSystemIsOpen(104)) return;
    // The callback captures nothing, so the reply can be handled whether or not the city is still
    // open. It stores the data before opening UIGuanqia, because that window is given no
    // arguments.
    gameTools::sendMsg(cs_guanqiaGET_INFO(1), [](const MsgData& data) {
        const GuanqiaInfo* reply = msgAs<GuanqiaInfo>(data);
        if (!reply) {
            gameTools::logError("stages: a reply of another kind; nothing opened");
            return;
        }
        gameDataManager->setGuanqiaData(*reply);
        uiMgr->openUI("UIGuanqia", true);
    });
}

void UIMainCity::onClickFuben() {
    if (gameTools::checkSystemIsOpen(105)) runEntry(mainCityHooks->openFuben, "the dungeon");
}

void UIMainCity::onClickPaihang() {
    if (!gameTools::checkSystemIsOpen(106)) return;
    gameTools::sendMsg(cs_Rank_GetCrossRankIsOpen(5), [](const MsgData& data) {
        // Only the isopen flag is passed on to the window. A reply of another kind opens nothing.
        if (const auto* reply = msgAs<sc_Rank_GetCrossRankIsOpen>(data))
            uiMgr->openUIWith("UIPaihangbangfenlei", true, reply->isopen);
    });
}

void UIMainCity::onClickTaofa() {
    if (gameTools::checkSystemIsOpen(119)) runEntry(mainCityHooks->openTaofa, "the punitive expedition");
}

void UIMainCity::onClickXunfang() {
    if (gameTools::checkSystemIsOpen(120)) runEntry(mainCityHooks->openXunfang, "visits");
}

void UIMainCity::onClickJiulou() {
    if (gameTools::checkSystemIsOpen(121)) runEntry(mainCityHooks->openJiulou, "banquets");
}

void UIMainCity::onClickLianmeng() {
    if (gameTools::checkSystemIsOpen(122)) openAlliance();
}

void UIMainCity::onClickHanlin() {
    if (gameTools::checkSystemIsOpen(123)) runEntry(mainCityHooks->openHanlin, "the Hanlin academy");
}

void UIMainCity::onClickTongshang() {
    if (gameTools::checkSystemIsOpen(124)) runEntry(mainCityHooks->openTongshang, "trade");
}

void UIMainCity::onClickLiufangmenke() {
    // No gate is tested here; the city hides the building instead while there are fewer than 31
    // retainers.
    runEntry(mainCityHooks->openLiufang, "the exile cages");
}

void UIMainCity::onClickYamen() {
    if (gameTools::checkSystemIsOpen(126)) runEntry(mainCityHooks->openYamen, "the government office");
}

void UIMainCity::onClickLaofang() {
    // The gate counts prisoners, so it is tested on the fresh list.
    gameTools::sendMsg(cs_Prison_GetList(1), [](const MsgData& data) {
        // Storing must come before the gate test, or the test would count the previous list. When
        // the gate turns out closed, the fresh list stays stored and no window opens. A reply of
        // another kind leaves the old list in place, and if the gate is open openWithReply logs
        // it.
        if (const auto* list = msgAs<sc_Prison_GetList>(data))
            gameDataManager->playerInfo.laofangData = *list;
        if (!gameTools::checkSystemIsOpen(127)) return;
        openWithReply<sc_Prison_GetList>(data, "UILaoFang", "prison");
    });
}

void UIMainCity::onClickFetter() {
    if (gameTools::checkSystemIsOpen(131)) runEntry(mainCityHooks->openFetter, "the hero hall");
}

void UIMainCity::onClickShengBinGe() {
    openBehindGate(132, "UIShengBin");
}

void UIMainCity::onClickDuihuan() {
    openBehindGate(133, "UIDuihuan");
}

void UIMainCity::onClickShilianzhidi() {
    if (gameTools::checkSystemIsOpen(136)) runEntry(mainCityHooks->openShilianzhidi, "the trial ground");
}

void UIMainCity::onClickMail() {
    gameTools::sendMsg(cs_mailGET_ALL_MAILS(1), [](const MsgData& data) {
        // The list is replaced before the window opens. With a reply of another kind the window
        // still opens, on the mails already stored.
        if (const auto* reply = msgAs<sc_mailGET_ALL_MAILS>(data)) mailData->setMailListData(reply->mail);
        uiMgr->openUI("UIMailList", true);
    });
}

void UIMainCity::onClickHongBao() {
    uiMgr->openUI("UIHongBao", true);
}

void UIMainCity::onClickConfig() {
    uiMgr->openUI("UISettings", true);
}

void UIMainCity::openAlliance() {
    const MainCityHooks& hooks = mainCityHooks.get();
    // Without the reload there is no status to choose a window by, so the tap ends in runEntry
    // with an empty hook.
    if (!hooks.allianceReload) {
        runEntry({}, "the alliance");
        return;
    }
    hooks.allianceReload([](int status) {
        // The callback runs when the status arrives, so it fetches the hooks again instead of
        // keeping the reference from the tap.
        const MainCityHooks& h = mainCityHooks.get();
        // Statuses 0, 2 and 3 lead to the outside window, the last two with an alert raised after
        // it opens. 1, 4 and 5 lead to the main window, and for 4 and 5 the message hook runs
        // first so that its effect is in place when the window opens. Any other status opens
        // nothing and shows its number: 7 gives the text of 14713 followed by "7".
        switch (status) {
            case 0:
                uiMgr->openUI("UIAllianceOutside", true);
                break;
            case 1:
                uiMgr->openUI("UIAllianceMain", true);
                break;
            case 2:
                uiMgr->openUI("UIAllianceOutside", true);
                alert(lang(14712));
                break;
            case 3:
                uiMgr->openUI("UIAllianceOutside", true);
                alert(lang(14709));
                break;
            case 4:
                if (h.setAllianceMsgPassword) h.setAllianceMsgPassword();
                uiMgr->openUI("UIAllianceMain", true);
                break;
            case 5:
                if (h.setAllianceMsgLeader) h.setAllianceMsgLeader();
                uiMgr->openUI("UIAllianceMain", true);
                break;
            default:
                alert(lang(14713) + std::to_string(status));
                break;
        }
    });
}

}  // namespace game
