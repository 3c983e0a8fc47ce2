/*
 * Drives the arena window: it draws the state held in the store, sends the player's choices as
 * requests and lets the replies lead to the next panel. Requests, store and panel transitions go
 * through virtual hooks, so a variant can replace them and keep the flow. start binds the
 * controls, asks for the server log and draws the main panel from the store, which therefore has
 * to be filled beforehand. From there a mission is sent, and its reply stores the fight and calls
 * openJibuPanel. opening_ changes at each start and clear, so that delayed work of an earlier
 * opening can be recognised.
 */
#include "client/ui/yamen/UIYamen.h"

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/framework/audioManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/gameData/menke/menkeData.h"
#include "client/message/ProtocolManager.h"
#include "client/ui/popup/uiPopupUse.h"
#include "client/ui/popup/uiPopupWarning.h"
#include "client/ui/preloadLanguageData.h"
#include "platform/host/UIList.h"

#include <algorithm>
#include <cmath>

namespace game {

GAME_REGISTER_UI(UIYamen, .resName = "uiYamen");
// Fixed captions and titles of the prefab the code does not write.
GAME_PRELOAD_TEXTS("uiYamen", {{"nodeLinshishuxing/nodeWindow/nodeSkill1/btnGoumai/txtLabel", 15258},
                               {"nodeLinshishuxing/nodeWindow/nodeSkill2/btnGoumai/txtLabel", 15258},
                               {"nodeLinshishuxing/nodeWindow/nodeSkill3/btnGoumai/txtLabel", 15258},
                               {"nodeQingzhan/btnChakangengduo/txtLabel", 94134},
                               {"nodeQingzhan/btnLaifangxiaoxi/txtLabel", 30310}});

namespace {
constexpr int kMinArenaLevel = 60;  // the same threshold as minLevel of t_yaMen
constexpr int kExtraMissionItem = 5715;
constexpr int kPursuitToken = 5714;
constexpr int kRevengeToken = 5722;
constexpr int kCardPlaceholderItem = 40;

std::string itemName(int sid) {
    const auto* item = itemData->get(sid);
    return item ? item->name : std::string();
}
std::int64_t itemCount(int sid) {
    return itemData->getCount(sid);
}
}  // namespace

// ---- the variant's hooks: the own server's arena ----
YamenStore& UIYamen::store() const {
    return *yamenData;
}
void UIYamen::sendInfo() {
    // The tuple opens with the request's number, 1 here and 11 in sendClearCd. The cross-server
    // overrides keep these numbers under their own message ids.
    gameTools::sendMsg(cs_YaMenGET_INFO, std::tuple{1}, onReply(&UIYamen::sendMsgGetYamenInfoSuccess));
}
// The unnamed server parameter is dropped, because this request stays on the player's own server;
// the cross-server override sends it.
void UIYamen::sendMission(std::int8_t missionType, std::int32_t, std::int64_t pid, std::int32_t sid) {
    gameTools::sendMsg(cs_YaMenmission, std::tuple{2, missionType, pid, sid},
                       onReply(&UIYamen::sendMsgMissonSuccess));
}
void UIYamen::sendFight(std::int32_t sid) {
    gameTools::sendMsg(cs_YaMenFIGHT, std::tuple{3, sid}, onReply(&UIYamen::sendMsgFightSuccess));
}
void UIYamen::sendBuy(std::int8_t index) {
    gameTools::sendMsg(cs_YaMenBUY_FIGHT_ADD, std::tuple{4, index},
                       onReply(&UIYamen::sendMsgBuyFightAddSuccess));
}
void UIYamen::sendRank() {
    gameTools::sendMsg(cs_YaMenGET_TOP_RANK, std::tuple{5}, onReply(&UIYamen::sendMsgGetRankSuccess));
}
void UIYamen::sendServerLog() {
    gameTools::sendMsg(cs_YaMenGET_SERVER_LOG, std::tuple{6}, onReply(&UIYamen::sendMsgGetLogSuccess));
}
void UIYamen::sendMyLog() {
    gameTools::sendMsg(cs_YaMenGET_MY_Player_LOG, std::tuple{7}, onReply(&UIYamen::sendMsgGetMyLogSuccess));
}
void UIYamen::sendOneKey() {
    gameTools::sendMsg(cs_YaMenONE_KEY_FIGHT, std::tuple{9}, oneKeySuccess(), &UIYamen::oneKeyFailure);
}
// The flag belongs to gameDef and not to the window, so it is set outside the wrapped handler and
// before it runs, whatever that handler then does with the reply.
MsgCallback UIYamen::oneKeySuccess() {
    return [handler = onReply(&UIYamen::sendMsgOneKeyJibuSuccess)](const MsgData& d) {
        gameDef->IsPlayItemGetEffect = true;
        handler(d);
    };
}
// Sets the same flag as the success path, so a refused one-key request does not leave it off, then
// hands over to the common failure handling. It is passed without an object and uses no window
// member.
void UIYamen::oneKeyFailure(const MsgData& d) {
    gameDef->IsPlayItemGetEffect = true;
    ProtocolManager::failedFuncCommon(d);
}
void UIYamen::sendAddMission() {
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::sendMsg(cs_YaMenAddArrestMissionCount, std::tuple{10}, [weak](const MsgData&) {
        // The lock fails once the window is destroyed, and isOpen covers one that still exists but
        // is closed. The new mission count is not worked out here: the info is requested again and
        // its reply redraws the main panel.
        if (auto self = std::dynamic_pointer_cast<UIYamen>(weak.lock()); self && self->isOpen())
            self->sendInfo();
    });
}
void UIYamen::sendClearCd() {
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::sendMsg(cs_CLEAR_CD, std::tuple{11}, [weak](const MsgData&) {
        if (auto self = std::dynamic_pointer_cast<UIYamen>(weak.lock()); self && self->isOpen())
            self->sendInfo();
    });
}

// The panel is made active first and then its nodeWindow child is animated; a panel without that
// child simply appears, and a null panel is ignored.
void UIYamen::popIn(engine::GameObject* panel) {
    if (!panel) return;
    panel->setActive(true);
    if (engine::GameObject* w = panel->find("nodeWindow")) scaleNode(true, *w);
}
// Animates the panel's window away and runs then afterwards. The panel itself stays active, so
// hiding it is the job of then, as the callers here do with show(..., false). With no window to
// animate, then runs at once, so a caller must cope with both timings.
void UIYamen::popOut(engine::GameObject* panel, std::function<void()> then) {
    engine::GameObject* w = panel ? panel->find("nodeWindow") : nullptr;
    if (!w) {
        if (then) then();
        return;
    }
    std::weak_ptr<UIBase> weak = weak_from_this();
    // The number is copied now and compared when the animation ends. If the window was closed and
    // opened again in between, opening_ has been raised by onClear and by start, so then is
    // skipped although isOpen is true; otherwise it would hide a panel of the new opening.
    const int opening = opening_;
    scaleNode(false, *w, [weak, opening, then = std::move(then)] {
        auto self = std::dynamic_pointer_cast<UIYamen>(weak.lock());
        if (self && self->isOpen() && self->opening_ == opening && then) then();
    });
}

std::string UIYamen::cooldownText(std::int32_t seconds) const {
    return lang(30317, gameTools::transHMS(seconds));
}
std::string UIYamen::missionsSpentText(int left, int cap) const {
    return lang(30320, left, cap);
}
std::string UIYamen::rulesText() const {
    return lang(14250);
}
std::string UIYamen::normalMissionText(const YamenPlayer* enemy) const {
    return lang(30328, enemy ? enemy->name : std::string());
}

// ---- small widget helpers ----
void UIYamen::setText(std::string_view path, const std::string& text) {
    if (auto* t = getCom<engine::Text>(path)) t->text = text;
}
void UIYamen::show(std::string_view path, bool visible) {
    if (engine::GameObject* o = getObj(path)) o->setActive(visible);
}
bool UIYamen::isShown(std::string_view path) const {
    engine::GameObject* o = getObj(path);
    return o && o->activeSelf();
}
void UIYamen::setLife(std::string_view barPath, std::string_view textPath, std::int64_t life,
                      std::int64_t maxLife) {
    if (auto* s = getCom<engine::Slider>(barPath)) {
        // The range ends at 1 or more, so a maximum of 0 does not give the bar an empty range; the
        // text below still shows the real numbers, such as "0/0". The value is set without
        // notification, as it comes from the code and not from a drag.
        s->setRange(0, static_cast<float>(std::max<std::int64_t>(maxLife, 1)));
        s->setValueWithoutNotify(static_cast<float>(life));
    }
    setText(textPath, std::to_string(life) + "/" + std::to_string(maxLife));
}

// ---- start ----
void UIYamen::start(const OpenArgs& args) {
    ++opening_;
    fightSerial_ = 0;
    isBeginFight = false;
    isCheckBattleCd = false;
    beforeStart(args);
    if (!uiMgr->isUIConfigExistOpenList("UIZhuxianrenwu").empty()) uiMgr->closeUIConfig("UIZhuxianrenwu");
    audioMgr->playMusic("yamen", true);
    bindControls();
    // Each streak card holds one item box, face down with the placeholder item until it turns.
    for (int i = 1; i <= 6; ++i)
        cardBoxes_[static_cast<std::size_t>(i - 1)] = loadItemBox(
            node("nodeDuizhan/nodeLianshengjiangli/nodeWindow/imgIcon" + std::to_string(i) + "/nodeBox"),
            kCardPlaceholderItem, 0);
    // The critical strike's backgrounds draw their particles with the window's additive shader.
    for (const char* side : {"nodeDuizhan/nodeEnemy/imgCritBg", "nodeDuizhan/nodeSelf/imgCritBg"})
        refreshShader(node(side));
    setText("nodeJibu/txtTip", lang(14251));
    initTxt();
    init();
    afterOpen();
    // One frame hook whatever the number of openings.
    tweens_ = Tween::create();
    startTick(&UIYamen::onUpdate);
    laiFangSelectTabIndex = 1;
    isOneKeyJibu = false;
}

// Ends what runs by the frame: the hook is stopped, the tweens are dropped and both flags that
// onUpdate tests are lowered, so neither a cooldown nor a fight carries over into the next
// opening.
void UIYamen::onClear() {
    stopTick();
    tweens_.reset();
    isBeginFight = false;
    isCheckBattleCd = false;
    ++opening_;  // callbacks of the closed opening are stale from now on
}

// Connects buttons, the toggle and the lists to their handlers. Where widgets are numbered, the
// lambda copies i, so each handler keeps the number of its own widget after the loop has moved on;
// capturing i by reference would leave it dangling.
void UIYamen::bindControls() {
    addClickByPath("nodeQingzhan/imgBgXiuxi", &UIYamen::onMainPanelCdBtnClick);
    addClickByPath("nodeQingzhan/btnGuize", &UIYamen::onRulerBtnClick);
    addClickByPath("nodeQingzhan/btn_closed", [this](engine::GameObject& o) { onCloseBtnClick(o); });
    addClickByPath("nodeQingzhan/btnLaifangxiaoxi", &UIYamen::onHistoryBtnClick);
    addClickByPath("nodeQingzhan/btnPaihangbang", &UIYamen::onRankBtnClick);
    addClickByPath("nodeQingzhan/btnChakangengduo", &UIYamen::onCheckMoreBtnClick);
    addClickByPath("nodeQingzhan/imgBody", &UIYamen::onMainPanelMenkeBtnClick);
    addClickByPath("nodeChooseMenke/nodeWindow/btnClosed", &UIYamen::onCloseMenkeLstBtnClick);
    addClickByPath("nodeChooseMenke/nodeWindow/btnPaixu", &UIYamen::onSortBtnClick);
    addClickByPath("nodeStartFight/nodeWindow/btnYes", &UIYamen::onStartFightOkBtnClick);
    addClickByPath("nodeStartFight/nodeWindow/btnNo", &UIYamen::onStartFightCancelBtnClick);
    addClickByPath("nodeJibu/btnClosed", &UIYamen::onCloseJibuBtnClick);
    addClickByPath("nodeJibu/togYijianjibu", &UIYamen::onOneKeyJibuBtnClick);
    addClickByPath("nodeJibu/btnLinshishuxing", &UIYamen::onJibuTempAttributeBtnClick);
    for (int i = 1; i <= 3; ++i)
        addClickByPath("nodeJibu/nodeHead" + std::to_string(i),
                       [this, i](engine::GameObject&) { onJibuMenkeItemClick(i); });
    for (int i = 1; i <= 3; ++i)
        addClickByPath("nodeLinshishuxing/nodeWindow/nodeSkill" + std::to_string(i) + "/btnGoumai",
                       [this, i](engine::GameObject&) { onTempBuyBtnClick(i); });
    addClickByPath("nodeLinshishuxing/nodeWindow/btnClosed", &UIYamen::onCloseTempBtnClick);
    addToggleValueChange(getObj("nodeLinshishuxing/nodeWindow/togShuxingjiacheng"),
                         [this](engine::GameObject&, bool on) { onTempToggleValueChanged(on); });
    addClickByPath("nodeDuizhan/btnTiaoguo", &UIYamen::onBreakFightBtnClick);
    addClickByPath("nodeDuizhan/nodeShengli/imgMask", &UIYamen::onCloseFightWinPanelClick);
    addClickByPath("nodeDuizhan/nodeLianshengjiangli/imgMask", &UIYamen::onCloseLianshengPanelClick);
    addClickByPath("nodeDuizhan/nodeShibai/imgMask", &UIYamen::onCloseFightFailPanelClick);
    for (int i = 1; i <= 6; ++i)
        addClickByPath("nodeDuizhan/nodeLianshengjiangli/nodeWindow/imgIcon" + std::to_string(i),
                       [this, i](engine::GameObject&) { onOpenCardBtnClick(i); });
    addClickByPath("nodePaihangbang/nodeWindow/btnClosed", &UIYamen::onCloseRankPanelBtnClick);
    addClickByPath("nodeChakangengduo/btnChakangengduo",
                   [this](engine::GameObject&) { show("nodeChakangengduo", false); });
    addClickByPath("nodeLaifangxiaoxi/nodeWindow/nodeTabs/btnFangshouxiaoxi",
                   [this](engine::GameObject&) { showVisitTab(1); });
    addClickByPath("nodeLaifangxiaoxi/nodeWindow/nodeTabs/btnChouren",
                   [this](engine::GameObject&) { showVisitTab(2); });
    addClickByPath("nodeLaifangxiaoxi/nodeWindow/nodeTabs/btnZhuisha",
                   [this](engine::GameObject&) { showVisitTab(3); });
    addClickByPath("nodeLaifangxiaoxi/nodeWindow/btnClosed", &UIYamen::onCloseVisitPanelBtnClick);
    addClickByPath("nodeLaifangxiaoxi/nodeWindow/nodeZhuisha/btnChaxun",
                   [this](engine::GameObject&) { checkPlayer(); });
    addClickByPath("nodeLaifangxiaoxi/nodeWindow/nodeZhuisha/btnZhuisha", &UIYamen::onVisitPanelZsBtnClick);
    addClickByPath("nodeOneKeyWin/imgMask", &UIYamen::onCloseOneKeyResultBtnClick);

    // The row callbacks capture a bare this, which is valid just as long as the window lives.
    // owner hands that lifetime to the lists as a weak reference, without keeping the window
    // alive.
    const std::weak_ptr<const void> owner = weak_from_this();
    if (auto* list = getCom<host::UIList>("nodeChooseMenke/nodeWindow/listMenke"))
        list->setProxy(owner, "onItemShow",
                       [this](host::UIListItem& item, const std::any&) { onMenkeItemShow(item); });
    if (auto* list = getCom<host::UIList>("nodePaihangbang/nodeWindow/listPaihang"))
        list->setProxy(owner, "onItemShow",
                       [this](host::UIListItem& item, const std::any&) { onRankItemShow(item); });
    if (auto* list = getCom<host::UIList>("nodeChakangengduo/listTiaozhan"))
        list->setProxy(owner, "onItemShow",
                       [this](host::UIListItem& item, const std::any&) { onYamenLogItemShow(item); });
    if (auto* list = getCom<host::UIList>("nodeLaifangxiaoxi/nodeWindow/nodeFangshou/listXinxi"))
        list->setProxy(owner, "onItemShow",
                       [this](host::UIListItem& item, const std::any&) { onDefItemShow(item); });
    if (auto* list = getCom<host::UIList>("nodeLaifangxiaoxi/nodeWindow/nodeChouren/listChouren"))
        list->setProxy(owner, "onItemShow",
                       [this](host::UIListItem& item, const std::any&) { onChouRenItemShow(item); });
}

void UIYamen::initTxt() {
    setText("nodeQingzhan/btnGuize/txtLabel", lang(13310));
    // The cross-server window has already written the activity's name in beforeStart, which runs
    // earlier, so the fixed title must not replace it.
    if (!isCrossServer()) setText("nodeQingzhan/txtTitle", lang(30299));
    setText("nodeQingzhan/txtTiaojian", lang(30300));
    setText("nodeQingzhan/btnPaihangbang/txtLabel", lang(13204));
    setText("nodeChooseMenke/nodeWindow/txtTitle", lang(30264));
    setText("nodeChooseMenke/nodeWindow/txtTiaojian", lang(30302));
    setText("nodeJibu/txtTitle", lang(30308));
    setText("nodeJibu/togYijianjibu/txtLabel", lang(30303));
    setText("nodeJibu/btnLinshishuxing/txtLabel", lang(30304));
    setText("nodeLinshishuxing/nodeWindow/txtTip", lang(30305));
    setText("nodeDuizhan/btnTiaoguo/txtLabel", lang(30306));
    setText("nodePaihangbang/nodeWindow/txtTitle", lang(13204));
    const int heads[] = {13228, 13229, 13512, 30307};
    for (int i = 0; i < 4; ++i)
        setText("nodePaihangbang/nodeWindow/txtHead" + std::to_string(i + 1), lang(heads[i]));
    setText("nodeChakangengduo/btnChakangengduo/txtLabel", lang(30309));
    setText("nodeLaifangxiaoxi/nodeWindow/txtTitle", lang(30310));
    // Each tab's label in its dark look and in its lit one.
    for (const char* look : {"/txtLabel", "/imgSelected/txtLabel"}) {
        setText(std::string("nodeLaifangxiaoxi/nodeWindow/nodeTabs/btnFangshouxiaoxi") + look, lang(30311));
        setText(std::string("nodeLaifangxiaoxi/nodeWindow/nodeTabs/btnChouren") + look, lang(30312));
        setText(std::string("nodeLaifangxiaoxi/nodeWindow/nodeTabs/btnZhuisha") + look, lang(30313));
    }
    setText("nodeLaifangxiaoxi/nodeWindow/nodeZhuisha/btnChaxun/txtLabel", lang(30314));
    setText("nodeLaifangxiaoxi/nodeWindow/nodeZhuisha/txtTitle", lang(30315));
    setText("nodeLaifangxiaoxi/nodeWindow/nodeZhuisha/btnZhuisha/txtLabel", lang(30313));
    setText("nodeLaifangxiaoxi/nodeWindow/nodeZhuisha/txtTip", "");
}

void UIYamen::init() {
    // The decoy pool, rebuilt (not added to) at every start.
    virtualAwardConfig.clear();
    // Entries are parted by semicolons and their three numbers by commas: "1,20,3;2,5,1" gives the
    // awards {1, 20, 3} and {2, 5, 1}. An entry with another count of parts or an unreadable
    // number is logged and skipped, and the rest still load.
    for (const std::string& entry : splitToString(dataConfigMgr::getGlobalConfigData(20), ";")) {
        const auto parts = splitToInt(entry, ",");
        if (parts.size() != 3 || !parts[0] || !parts[1] || !parts[2]) {
            gameTools::logError("衙门奖励配置有误: " + entry);
            continue;
        }
        virtualAwardConfig.push_back(YamenAward{static_cast<int>(*parts[0]), *parts[1], *parts[2]});
    }
    if (virtualAwardConfig.empty()) gameTools::logError("衙门奖励配置为空: 连胜翻牌只翻开所得的一张");
    // Marks the log request below as the start's own, and must be set before it goes out.
    // onCheckMoreBtnClick sends the same request without touching the flag.
    firstGetYamenLog = true;
    sendServerLog();
    openMainPanel();
}

// ---- main screen ----
void UIYamen::openMainPanel() {
    show("nodeQingzhan", true);
    bindMainPanel();
}

// Redraws the main screen from the store. The changeable parts are hidden and the cooldown flag is
// lowered first, then the branch for the mission type shows what it needs, so nothing of an
// earlier state stays visible. It can be called again after each change of the stored info.
void UIYamen::bindMainPanel() {
    show("nodeQingzhan/imgBgXiuxi", false);
    show("nodeQingzhan/nodeDuihua", false);
    show("nodeQingzhan/imgBody", false);
    isCheckBattleCd = false;
    const sc_YaMenGET_INFO& info = store().getYamenData();
    const p_yamen_fightInfo& fight = info.myFightInfo;
    const auto status = [this](const std::string& text) {
        show("nodeQingzhan/imgBgXiuxi", true);
        setText("nodeQingzhan/imgBgXiuxi/txtXiuxi", text);
    };
    const auto bubble = [this, &fight](const std::string& text) {
        show("nodeQingzhan/nodeDuihua", true);
        setText("nodeQingzhan/nodeDuihua/txtDuihua", text);
        show("nodeQingzhan/imgBody", true);
        // The player's own retainer on duty, in his worn skin.
        if (auto* img = getCom<engine::Image>("nodeQingzhan/imgBody"))
            img->sprite = menkeData->lookOf(fight.menKeSid).bsxImg;
    };
    const auto menkeName = [&fight] {
        const config::Row* row = dataConfigMgr::getMenkeConfig(fight.menKeSid);
        return row ? lang(row->getInt("nameid")) : std::string();
    };
    // Type 0 stands for no mission under way, and there the order of the tests counts: a running
    // cooldown hides the missions that are left, and with missions left a menKeSid of 0 gives a
    // status line instead of the retainer and his bubble. A type outside 0 to 4 leaves the parts
    // hidden above out of sight.
    switch (fight.missionType) {
        case 0:
            if (info.cd > 0) {
                status(cooldownText(info.cd));
                // From the next frame on, onUpdate counts the cooldown down and rewrites this
                // line.
                isCheckBattleCd = true;
            } else if (info.surplusArrestMissionCount > 0) {
                if (fight.menKeSid == 0) {
                    status(lang(30318));
                } else {
                    bubble(lang(30319, menkeName()));
                    audioMgr->playSound("weiwu");
                }
            } else {
                // With a cap of 4 and an arrestMissionItemCount of 1 the text is given 3 and 4.
                const int cap = getMaxExtraCount();
                status(missionsSpentText(cap - info.arrestMissionItemCount, cap));
            }
            break;
        case 1:
        case 4:
            bubble(lang(30321));
            break;
        case 2:
            bubble(lang(30322));
            break;
        case 3:
            bubble(lang(30323));
            break;
        default:
            break;
    }
}

// Shows the first entry as it comes, without sorting, so the order of serverLog decides which one
// appears. An empty log blanks both texts, which would otherwise keep the previous entry.
void UIYamen::refreshNewYamenLog(const std::vector<YamenLog>& serverLog) {
    if (serverLog.empty()) {
        setText("nodeQingzhan/nodeNewLog/txtLogTitle", "");
        setText("nodeQingzhan/nodeNewLog/txtLogContent", "");
        return;
    }
    const YamenLog& e = serverLog.front();
    const config::Row* row = dataConfigMgr::getMenkeConfig(e.attackMenKeSid);
    const std::string menke = row ? lang(row->getInt("nameid")) : std::string();
    setText("nodeQingzhan/nodeNewLog/txtLogTitle", e.attackPlayerName);
    setText("nodeQingzhan/nodeNewLog/txtLogContent",
            lang(e.killAll ? 30324 : 30325, menke, e.defPlayerName, e.killCount));
}

// Whole fives of eligible retainers count: 14 of them give 14 / 5 = 2 and 4 give 0. The test for
// eligible is the one bindMenKeList uses to fill its list, so the two should change together.
int UIYamen::getMaxExtraCount() const {
    int eligible = 0;
    for (const auto& [sid, m] : menkeData->menkes)
        if (m && m->level >= kMinArenaLevel && !m->isLiufang) ++eligible;
    return eligible / 5;
}

// The list is flat, three numbers to an award. A group that starts with 0 is left out and an
// incomplete group at the end is ignored: {1, 20, 3, 0, 0, 0, 7} gives the single award {1, 20,
// 3}.
std::vector<YamenAward> UIYamen::decodeYamenAward(const std::vector<std::int32_t>& list) {
    std::vector<YamenAward> out;
    for (std::size_t i = 0; i + 2 < list.size(); i += 3)
        if (list[i] != 0) out.push_back({list[i], list[i + 1], list[i + 2]});
    return out;
}

void UIYamen::onUpdate() {
    if (isCheckBattleCd) {
        // The reference is deliberate: the countdown is written back into the store, so clearCD
        // and onMainPanelCdBtnClick work with the time that is left now.
        sc_YaMenGET_INFO& info = store().getYamenData();
        info.cd -= static_cast<std::int32_t>(gameDataManager->realDeltaTime);
        setText("nodeQingzhan/imgBgXiuxi/txtXiuxi", cooldownText(info.cd));
        if (info.cd <= 0) {
            // Lowered before the request, so the server is asked once and not on each frame until
            // it answers. The reply redraws the main panel, which raises the flag again if a
            // cooldown is still left.
            isCheckBattleCd = false;
            sendInfo();
        }
    }
    // The timer runs down just while a fight is on and isDoingFight is false, so a round in
    // progress is not overtaken by the next. When it falls below 0, the round number is raised
    // before doNextFightRound is called.
    if (isBeginFight && !isDoingFight) {
        fightTimer -= engine::Context::current().get<engine::Clock>().deltaTime();
        if (fightTimer < 0) {
            ++curFightRound;
            doNextFightRound();
        }
    }
    if (tweens_) tweens_->update();
}

// One click serves two purchases. With no cooldown, no mission under way and none left, it offers
// an extra mission for the item. With a cooldown running it leads to clearCD; but if no missions
// are left either, the cap must not be reached and the item must be in stock, since without a
// further mission the end of the cooldown would leave nothing to start.
void UIYamen::onMainPanelCdBtnClick(engine::GameObject&) {
    if (!sellsExtraMissions()) return;
    const sc_YaMenGET_INFO& info = store().getYamenData();
    if (info.cd <= 0 && info.myFightInfo.missionType == 0 && info.surplusArrestMissionCount == 0) {
        std::weak_ptr<UIBase> weak = weak_from_this();
        uiPopupUse::show(kExtraMissionItem, itemCount(kExtraMissionItem),
                         lang(30326, itemName(kExtraMissionItem)), [weak] {
                             if (auto self = std::dynamic_pointer_cast<UIYamen>(weak.lock());
                                 self && self->isOpen())
                                 self->sendAddMission();
                         });
    } else if (info.cd > 0 && info.surplusArrestMissionCount == 0) {
        if (info.arrestMissionItemCount >= getMaxExtraCount())
            uiPopupWarning::show(lang(36056));
        else if (itemCount(kExtraMissionItem) <= 0)
            uiPopupWarning::show(lang(36057, itemName(kExtraMissionItem)));
        else
            clearCD();
    } else if (info.cd > 0) {
        clearCD();
    }
}

void UIYamen::clearCD() {
    const auto rate = splitToInt(dataConfigMgr::getGlobalConfigData(92));
    const std::int64_t perMinute = !rate.empty() && rate[0] ? *rate[0] : 0;
    const std::int64_t cd = store().getYamenData().cd;
    // A started minute counts in full: with 61 seconds left and a rate of 2, (61 + 59) / 60 = 2
    // minutes cost 4. The amount goes into the question's text; the request sent on consent
    // carries no price.
    const std::int64_t cost = (cd + 59) / 60 * perMinute;
    std::weak_ptr<UIBase> weak = weak_from_this();
    uiPopupUse::show(3, gameDataManager->getGold(), lang(30650, cost), [weak] {
        if (auto self = std::dynamic_pointer_cast<UIYamen>(weak.lock()); self && self->isOpen())
            self->sendClearCd();
    });
}

void UIYamen::onRulerBtnClick(engine::GameObject&) {
    uiMgr->openUI("UIMenkeTips", true, makeArgs(rulesText()));
}
// This click, like those for the rank and for more log entries, sends a request and opens nothing
// itself. A variant whose sendRank is empty therefore has a rank button without effect.
void UIYamen::onHistoryBtnClick(engine::GameObject&) {
    sendMyLog();
}
void UIYamen::onRankBtnClick(engine::GameObject&) {
    sendRank();
}
void UIYamen::onCheckMoreBtnClick(engine::GameObject&) {
    sendServerLog();
}

// With no mission under way the click leads to the start dialogue, provided the store holds an
// enemy player; otherwise a warning appears. With one under way it goes straight back to the
// fight, for which nothing is requested here.
void UIYamen::onMainPanelMenkeBtnClick(engine::GameObject&) {
    if (store().getYamenSelfFightInfo().missionType == 0) {
        if (!store().getYamenEnemyPlayerInfo()) {
            uiPopupWarning::show(lang(30655));
            return;
        }
        openStartFight(1);
        return;
    }
    audioMgr->playMusic("yamenFight", true);
    openJibuPanel();
}

// start switched the music to "yamen", so the map's music is put back before the window closes.
void UIYamen::onCloseBtnClick(engine::GameObject&) {
    audioMgr->playMusic("map", true);
    uiMgr->closeUIConfig(uiName);
}

// ---- rank panel ----
void UIYamen::openYamenRankPanel() {
    // The panel is opened ahead of the test, so without ranking data it still appears, with the
    // texts and rows it had.
    popIn(node("nodePaihangbang"));
    const auto& rank = store().rankData;
    if (!rank) return;
    setText("nodePaihangbang/nodeWindow/txtMyName", lang(30035, rank->myInfo.name));
    setText("nodePaihangbang/nodeWindow/txtMyScore", lang(30554, rank->myInfo.score));
    setText("nodePaihangbang/nodeWindow/txtMyRank", lang(30036, rank->mySort));
    if (auto* list = getCom<host::UIList>("nodePaihangbang/nodeWindow/listPaihang")) {
        list->clear();
        // A row carries its index, not a copy of the entry; onRankItemShow reads the entry from
        // the store when the row is shown. A new ranking therefore needs the list rebuilt, as
        // happens here.
        for (std::size_t i = 0; i < rank->list.size(); ++i) list->addItem(static_cast<int>(i));
    }
}

void UIYamen::onRankItemShow(host::UIListItem& item) {
    const auto& rank = store().rankData;
    const int index = std::any_cast<int>(item.data);
    // A row whose index no longer fits the stored ranking is left as it stands instead of reading
    // past the end.
    if (!rank || index >= static_cast<int>(rank->list.size())) return;
    const YamenPlayer& p = rank->list[static_cast<std::size_t>(index)];
    const int position = index + 1;
    engine::GameObject* cell = item.go.get();
    auto text = [cell](std::string_view path) { return cell->find(path)->getComponent<engine::Text>(); };
    // Places 1 to 3 pass their texts through a format of their own, place 2 through
    // kRankFormats[1]; later places keep the plain text. The place is the index plus 1, so the
    // stored list has to be in rank order already.
    const auto wrap = [position](const std::string& t) {
        constexpr int kRankFormats[] = {30135, 30136, 30137};
        return position <= 3 ? lang(kRankFormats[position - 1], t) : t;
    };
    engine::GameObject* medal = cell->find("imgMedal");
    // Set in both directions, so a cell that showed a medal before loses it when it now holds
    // place 4 or later.
    medal->setActive(position <= 3);
    if (position <= 3) {
        loadSprite("atlas_common", "com_paihang00" + std::to_string(position));
        medal->getComponent<engine::Image>()->sprite = "com_paihang00" + std::to_string(position);
    }
    text("txtRank")->text = position <= 3 ? "" : std::to_string(position);
    text("txtName")->text = wrap(p.name);
    text("txtOffice")->text = wrap(getOfficeName(p.level));
    text("txtScore")->text = wrap(std::to_string(p.score));
}

void UIYamen::onCloseRankPanelBtnClick(engine::GameObject&) {
    popOut(node("nodePaihangbang"), [this] { show("nodePaihangbang", false); });
}

// ---- retainer list ----
void UIYamen::openMenkeList(int iType) {
    menkeChuZhanType = iType;
    popIn(node("nodeChooseMenke"));
    const int token = iType == 3 ? kPursuitToken : kRevengeToken;
    setText("nodeChooseMenke/nodeWindow/txtToken", itemName(token) + ": " + std::to_string(itemCount(token)));
    bindMenKeList();
}

void UIYamen::bindMenKeList() {
    setText("nodeChooseMenke/nodeWindow/btnPaixu/txtLabel", lang(menkeSortType == 1 ? 13219 : 13220));
    const std::set<std::int32_t>& sent = store().getYamenFightMenkeList();
    const int mode = menkeSortType;
    menkeSortList =
        menkeData->getMenkeList([](const Menke& m) { return m.level >= kMinArenaLevel && !m.isLiufang; },
                                [&sent, mode](const Menke& a, const Menke& b) {
                                    const bool aSent = sent.count(a.sid) != 0;
                                    const bool bSent = sent.count(b.sid) != 0;
                                    // Retainers already sent go behind those still free in either
                                    // mode: when the two differ, a comes first exactly if b is the
                                    // sent one. Within a group, mode 1 puts the lowest ALL first
                                    // and the other mode the highest. The comparisons are strict,
                                    // as a sort requires; with <= two equal retainers would each
                                    // claim to come before the other.
                                    if (aSent != bSent) return bSent;
                                    return mode == 1 ? a.ALL < b.ALL : a.ALL > b.ALL;
                                });
    if (auto* list = getCom<host::UIList>("nodeChooseMenke/nodeWindow/listMenke")) {
        list->clear();
        // Rows carry positions in menkeSortList, which onMenkeItemShow and the row's button both
        // use, so the vector and the rows have to be rebuilt together.
        for (std::size_t i = 0; i < menkeSortList.size(); ++i) list->addItem(static_cast<int>(i));
    }
}

void UIYamen::onMenkeItemShow(host::UIListItem& item) {
    const int index = std::any_cast<int>(item.data);
    if (index >= static_cast<int>(menkeSortList.size())) return;
    const Menke& m = *menkeSortList[static_cast<std::size_t>(index)];
    engine::GameObject* cell = item.go.get();
    auto text = [cell](std::string_view path) { return cell->find(path)->getComponent<engine::Text>(); };
    const bool sent = store().getYamenFightMenkeList().count(m.sid) != 0;
    text("txtTag")->text = lang(30327);
    text("btnFuchou/txtLabel")->text = lang(13221);
    text("txtName")->text = m.name;
    text("txtLevel")->text = lang(30185, m.level);
    double zz = 0;
    // The four values are added as doubles and the fraction is cut once at the end: 1.5 + 1.5 + 1
    // + 1 shows 5, where cutting each value first would show 4.
    for (int t = 1; t <= 4; ++t) zz += m.getZZ(t);
    text("txtZizhi")->text = lang(30229, static_cast<std::int64_t>(zz));
    text("txtShili")->text = lang(30186, static_cast<std::int64_t>(m.ALL));
    // The worn skin's head (the retainer object's) on his title's frame and background.
    for (auto [path, sprite] : {std::pair{"imgHead", &m.icon}, std::pair{"imgFrame", &m.headBorder},
                                std::pair{"imgHeadBg", &m.headBg}})
        if (auto* img = getCom<engine::Image>(path, cell)) img->sprite = *sprite;
    // A retainer already sent shows the tag in place of the button, so he cannot be picked from
    // this list again.
    cell->find("btnFuchou")->setActive(!sent);
    cell->find("txtTag")->setActive(sent);
    addClick(cell->find("btnFuchou"),
             [this, index](engine::GameObject&) { onMenkeLstBattleBtnClick(index); });
}

// The order is fixed when the list is built, so a change of mode takes effect through the rebuild,
// which also rewrites the button's label.
void UIYamen::onSortBtnClick(engine::GameObject&) {
    menkeSortType = menkeSortType == 1 ? 2 : 1;
    bindMenKeList();
}

void UIYamen::onCloseMenkeLstBtnClick(engine::GameObject&) {
    closeMenkeList();
}

void UIYamen::closeMenkeList() {
    popOut(node("nodeChooseMenke"), [this] { show("nodeChooseMenke", false); });
}

void UIYamen::onMenkeLstBattleBtnClick(int position) {
    if (position < 0 || position >= static_cast<int>(menkeSortList.size())) return;
    // The retainer is kept by his sid, because his position changes with the next sort.
    // sendMissionTo reads the field, so it is set before the mission is dispatched.
    curSelectMenkeId = menkeSortList[static_cast<std::size_t>(position)]->sid;
    if (menkeChuZhanType >= 2 && menkeChuZhanType <= 4) dispatchMission(menkeChuZhanType);
}

// Takes the target from where the type keeps it: types 2 and 4 from the window's curSelect fields,
// type 3 from the pursuit target in the store. Without a stored target type 3 sends nothing. Type
// 1 falls to the default, as the start dialogue sends that mission itself.
void UIYamen::sendMissionTo(int type) {
    switch (type) {
        case 2:
            sendMission(2, curSelectChouRenServerId, curSelectChouRenId, curSelectMenkeId);
            break;
        case 3:
            if (const auto* target = store().getYamenZhuishaTargetData())
                sendMission(3, target->serverId, target->id, curSelectMenkeId);
            break;
        case 4:
            sendMission(4, curSelectChallengeServerId, curSelectChallengeId, curSelectMenkeId);
            break;
        default:
            break;
    }
}

// ---- start-fight dialogue ----
void UIYamen::openStartFight(int iType) {
    startFightPanelType = iType;
    const p_yamen_fightInfo& fight = store().getYamenSelfFightInfo();
    if (auto* img = getCom<engine::Image>("nodeStartFight/nodeWindow/imgBody"))
        img->sprite = menkeData->lookOf(fight.menKeSid).bsxImg;
    popIn(node("nodeStartFight"));
    const YamenPlayer* enemy = store().getYamenEnemyPlayerInfo();
    const std::string name = enemy ? enemy->name : std::string();
    const auto form = [this](const std::string& dialog, int confirm) {
        setText("nodeStartFight/nodeWindow/txtDialog", dialog);
        setText("nodeStartFight/nodeWindow/btnYes/txtLabel", lang(confirm));
    };
    show("nodeStartFight/nodeWindow/btnNo", iType == 1);
    if (iType == 1) {
        form(normalMissionText(enemy), 30330);
        setText("nodeStartFight/nodeWindow/btnNo/txtLabel", lang(30331));
    } else if (iType == 2) {
        // defFightMenKeCount is what is left of the total: 3 left of 10 means 7 defeated and picks
        // 30333. None left picks 30329, and 10 left of 10 picks 30335, which takes no count.
        const int defeated = fight.defFightMenKeTotalCount - fight.defFightMenKeCount;
        if (fight.defFightMenKeCount == 0)
            form(lang(30329, name, defeated), 30332);
        else if (fight.defFightMenKeCount < fight.defFightMenKeTotalCount)
            form(lang(30333, name, defeated), 30334);
        else
            form(lang(30335, name), 30336);
    } else {
        const sc_YaMenONE_KEY_FIGHT* r = store().getYamenOneKeyResultData();
        // Without a stored result win is false and count is 0, which leads to the same form as a
        // one-key fight without a win.
        const bool win = r && r->win;
        const int count = r ? r->winCount : 0;
        if (win)
            form(lang(30329, name, count), 30332);
        else if (count > 0)
            form(lang(30333, name, count), 30334);
        else
            form(lang(30335, name), 30336);
    }
}

void UIYamen::onStartFightOkBtnClick(engine::GameObject&) {
    if (startFightPanelType == 1) {
        const YamenPlayer* enemy = store().getYamenEnemyPlayerInfo();
        // A normal mission names no player and no retainer, so both go as 0. The enemy's server is
        // passed for the cross-server variant; this class's own sendMission ignores it.
        sendMission(1, enemy ? enemy->serverId : 0, 0, 0);
    } else {
        finishChain();
    }
}

// Hides the dialogue and changes nothing else, so a click on the retainer in the main panel asks
// again.
void UIYamen::onStartFightCancelBtnClick(engine::GameObject&) {
    popOut(node("nodeStartFight"), [this] { show("nodeStartFight", false); });
}

// ---- reply handlers of the main screen and the missions ----
void UIYamen::sendMsgGetYamenInfoSuccess(const sc_YaMenGET_INFO& data) {
    // The reply is copied because popOut may run apply after its animation, when the reference is
    // no longer sure to be valid. The store is written inside apply as well, so if the window
    // closes meanwhile, the data is dropped along with the redraw. Within apply the store comes
    // first, since bindMainPanel reads from it.
    const sc_YaMenGET_INFO copy = data;
    const auto apply = [this, copy] {
        store().setYamenData(copy);
        show("nodeStartFight", false);
        bindMainPanel();
    };
    if (isCrossServer())
        apply();
    else
        popOut(node("nodeStartFight"), apply);
}

void UIYamen::sendMsgMissonSuccess(const sc_YaMenmission& data) {
    onMissionReply(data.myFightInfo.missionType);
    audioMgr->playMusic("yamenFight", true);
    const sc_YaMenmission copy = data;
    // Runs once the dialogue's animation has ended, or at once in the cross-server window. The
    // reply goes into the store before openJibuPanel is called, so that the panel finds the new
    // fight there. Types 2 and 3 also hide the visit panel and type 4 hides nodeChakangengduo,
    // which would otherwise stay open. nodeStartFight is hidden here because popOut leaves it
    // active.
    const auto apply = [this, copy] {
        store().takeMissionReply(copy);
        show("nodeChooseMenke", false);
        const int type = copy.myFightInfo.missionType;
        if (type == 2 || type == 3) show("nodeLaifangxiaoxi", false);
        if (type == 4) show("nodeChakangengduo", false);
        openJibuPanel();
        show("nodeStartFight", false);
    };
    if (isCrossServer())
        apply();
    else
        popOut(node("nodeStartFight"), apply);
}

}  // namespace game
