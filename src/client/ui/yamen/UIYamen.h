#pragma once
// The office arena window: the main screen with the mission state and its cooldown, the retainer
// list for revenge, pursuit and challenge missions, the start-fight dialogue, the arrest panel
// with the temporary attributes and the one-key arrest, the round-by-round replay with its win,
// fail and streak-card panels, the rank list, the server log and the visit panel. The server
// decides every fight; the window only presents it.
//
// The cross-server arena (UIKuaFuYaMen) is this window with a variant: another store instance,
// the block-2600 requests and a handful of differences, chosen through the virtual hooks below.
// The window's code is split over UIYamen.cpp (entry, main screen, missions), yamenFight.cpp
// (replay and result panels), yamenJibu.cpp (arrest, temporary attributes, one-key) and
// yamenLogs.cpp (logs, visits and the reply handlers of those panels).

#include "client/common/Tween.h"
#include "client/common/gameTools.h"  // readTypedId
#include "client/gameData/yamen/yamenData.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Clock.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {
class UIList;
struct UIListItem;
}  // namespace host

namespace game {

class Menke;

struct YamenAward {
    int type = 0;
    std::int64_t sid = 0;
    std::int64_t num = 0;
};

class UIYamen : public UIBase {
public:
    UIYamen() = default;

    void start(const OpenArgs& args) override;
    void onClear() override;

    // ---- main screen ----
    void openMainPanel();
    void bindMainPanel();
    void refreshNewYamenLog(const std::vector<YamenLog>& serverLog);
    int getMaxExtraCount() const;
    void clearCD();
    static std::vector<YamenAward> decodeYamenAward(const std::vector<std::int32_t>& list);
    void onUpdate();

    // ---- rank, retainer list, start-fight dialogue, fight panel ----
    void openYamenRankPanel();
    void openMenkeList(int iType);
    void bindMenKeList();
    void openStartFight(int iType);
    void openFightPanel();

    // ---- replay and results ----
    void sendMsgFightSuccess(const sc_YaMenFIGHT& data);
    void doNextFightRound();
    void openWhichWinPanel();
    static std::string getIconAndNum(int kind, std::int64_t sid, std::int64_t amount);

    // ---- arrest panel, temporary attributes, one-key ----
    void openJibuPanel();
    void openTempAttriPanel(bool isClick = false);
    void openOneKeyResultPanel();

    // ---- logs and visits ----
    void openYamenLogPanel();
    void openVisitPanel();

    // ---- reply handlers ----
    void sendMsgGetYamenInfoSuccess(const sc_YaMenGET_INFO& data);
    void sendMsgMissonSuccess(const sc_YaMenmission& data);
    void sendMsgGetLogSuccess(const sc_YaMenGET_SERVER_LOG& data);
    void sendMsgGetMyLogSuccess(const sc_YaMenGET_MY_Player_LOG& data);
    void sendMsgCheckPlayerSuccess(const sc_YaMenGET_TARGET_YAMEN& data);
    void sendMsgBuyFightAddSuccess(const sc_YaMenBUY_FIGHT_ADD& data);
    void sendMsgOneKeyJibuSuccess(const sc_YaMenONE_KEY_FIGHT& data);
    void sendMsgGetRankSuccess(const sc_YaMenGET_TOP_RANK& data);

    // State read by tests and the console.
    int menkeSortType = 1;
    bool isCheckBattleCd = false;
    bool isBeginFight = false;
    bool isDoingFight = false;
    double fightTimer = 1;
    int curFightRound = 0;
    int laiFangSelectTabIndex = 1;
    bool isOneKeyJibu = false;
    std::vector<YamenAward> virtualAwardConfig;
    bool firstGetYamenLog = true;
    int menkeChuZhanType = 0;
    std::vector<Menke*> menkeSortList;
    std::int32_t curSelectMenkeId = 0;
    std::int64_t curSelectChouRenId = 0;
    std::int64_t curSelectChallengeId = 0;
    std::int32_t curSelectChouRenServerId = 0;
    std::int32_t curSelectChallengeServerId = 0;
    int startFightPanelType = 0;
    YamenGuest curSelectTargetMenke;
    YamenAward fightAward;
    bool isFightEnd = false;
    bool isOpenedCard = false;
    bool isCanCloseLianshengPanel = false;
    std::vector<YamenAward> virtualAwardList;
    int resultPanelsOpened = 0;  // result panels opened since the last fight reply

protected:
    // ---- the variant's hooks (the own server's arena by default) ----
    virtual YamenStore& store() const;
    virtual bool isCrossServer() const { return false; }
    virtual void sendInfo();
    // missionType, target server (cross-server only), target player, retainer.
    virtual void sendMission(std::int8_t missionType, std::int32_t server, std::int64_t pid,
                             std::int32_t sid);
    virtual void sendFight(std::int32_t sid);
    virtual void sendBuy(std::int8_t index);
    virtual void sendRank();
    virtual void sendServerLog();
    virtual void sendMyLog();
    virtual void sendOneKey();
    virtual void sendAddMission();
    virtual void sendClearCd();
    // Whether the one-key arrest must wait (the last two hours of the contest it belongs to).
    virtual bool isOneKeyRefused() const;
    // The arrest panel: whether its drawing shows the one-key switch, the toast that refuses a
    // one-key arrest that must wait, the opponent's score as shown, and its close button.
    virtual bool offersOneKey() const { return true; }
    virtual std::string oneKeyRefusalText() const;
    virtual std::int64_t shownEnemyScore(std::int64_t score) const { return score; }
    virtual void closeJibuPanel();
    // The pursuit lookup from the typed fields; false when refused (toast shown).
    virtual void checkPlayer();
    virtual void onCloseBtnClick(engine::GameObject&);
    // Sub-panels pop in and out here; the variant shows and hides them at once.
    virtual void popIn(engine::GameObject* panel);
    virtual void popOut(engine::GameObject* panel, std::function<void()> then);
    virtual std::string zhuiShaRankText(std::int32_t rank) const;
    // Runs first in start (the variant keeps its open arguments and sets its title).
    virtual void beforeStart(const OpenArgs&) {}
    // Runs in start once the main screen is bound, before the frame hook is registered.
    virtual void afterOpen() {}
    // The main screen's texts: the cooldown, the day's missions spent (extra missions left and
    // their limit), the rules, and the normal mission's question about the opponent.
    virtual std::string cooldownText(std::int32_t seconds) const;
    virtual std::string missionsSpentText(int left, int cap) const;
    virtual std::string rulesText() const;
    virtual std::string normalMissionText(const YamenPlayer* enemy) const;
    // Whether the status box sells extra missions and cooldown clears.
    virtual bool sellsExtraMissions() const { return true; }
    // A retainer row's dispatch for a revenge, pursuit or challenge (sendMissionTo by default).
    virtual void dispatchMission(int type) { sendMissionTo(type); }
    // The mission reply arrived, before it is stored.
    virtual void onMissionReply(int /*missionType*/) {}
    // The start-fight panel's OK at the end of a fight chain (the state request by default).
    virtual void finishChain() { sendInfo(); }
    // A result panel closed on the fight that ended the mission (the start-fight panel's summary
    // by default).
    virtual void chainEnded() { openStartFight(2); }
    // The retainer list's close button.
    virtual void closeMenkeList();
    // The visit panel's close button.
    virtual void closeVisitPanel();
    // Whether the revenge and pursuit buttons are grey and take no touch (never in the arenas of
    // one server or of the server war).
    virtual bool isActionLocked() const { return false; }
    // The pursuit button's refusals of the stored target (none: lang(30585)); true when refused,
    // the warning shown.
    virtual bool pursuitRefused(const sc_YaMenGET_TARGET_YAMEN* target) const;

    // Sends the mission of `type` (2, 3 or 4) for curSelectMenkeId at the target of that type.
    void sendMissionTo(int type);

    // Every reply handler runs only while this opening is on screen: a reply that arrives after
    // the window closed (or reopened) touches nothing.
    template <class Reply>
    MsgCallback onReply(void (UIYamen::*handler)(const Reply&));
    // The one-key arrest's reply handlers. The arrest switched the item-gain effect off, so every
    // outcome switches it on again: a reply after the close, and a refusal (110 included), which
    // still goes to the common failure handler.
    MsgCallback oneKeySuccess();
    static void oneKeyFailure(const MsgData& d);
    int opening_ = 0;  // counts the openings; a callback keeps the one it was made in

    engine::GameObject* node(std::string_view path) const { return getObj(path); }
    void setText(std::string_view path, const std::string& text);
    void show(std::string_view path, bool visible);
    bool isShown(std::string_view path) const;
    void setLife(std::string_view barPath, std::string_view textPath, std::int64_t life,
                 std::int64_t maxLife);

private:
    void initTxt();
    void init();
    void bindControls();
    void onMainPanelCdBtnClick(engine::GameObject&);
    void onRulerBtnClick(engine::GameObject&);
    void onHistoryBtnClick(engine::GameObject&);
    void onRankBtnClick(engine::GameObject&);
    void onCheckMoreBtnClick(engine::GameObject&);
    void onMainPanelMenkeBtnClick(engine::GameObject&);
    void onStartFightOkBtnClick(engine::GameObject&);
    void onStartFightCancelBtnClick(engine::GameObject&);
    void onSortBtnClick(engine::GameObject&);
    void onCloseMenkeLstBtnClick(engine::GameObject&);
    void onMenkeLstBattleBtnClick(int position);
    void onMenkeItemShow(host::UIListItem& item);
    void onCloseRankPanelBtnClick(engine::GameObject&);
    void onRankItemShow(host::UIListItem& item);
    // replay
    void playRound(const YamenRound& round);
    void hit(const YamenRound& round);
    // The struck side's life text at once, its bar run down to `life` over half a second.
    void runLifeDown(bool self, std::int64_t life, std::int64_t maxLife);
    void instAtkEffect(const engine::GameObject* at, bool isCrit);
    void openFightWinPanel();
    void openFightFailPanel();
    void openFightLianshengPanel();
    void onBreakFightBtnClick(engine::GameObject&);
    void onCloseFightWinPanelClick(engine::GameObject&);
    void onCloseFightFailPanelClick(engine::GameObject&);
    void onCloseLianshengPanelClick(engine::GameObject&);
    void onOpenCardBtnClick(int card);
    void afterResultPanel();
    void showBubble(std::string_view path, std::int32_t sid, std::string_view column);
    // arrest
    void onCloseJibuBtnClick(engine::GameObject&);
    void onOneKeyJibuBtnClick(engine::GameObject&);
    void onJibuTempAttributeBtnClick(engine::GameObject&);
    void onJibuMenkeItemClick(int head);
    void onCloseTempBtnClick(engine::GameObject&);
    void onTempToggleValueChanged(bool state);
    void onTempBuyBtnClick(int offer);
    void onCloseOneKeyResultBtnClick(engine::GameObject&);
    void setOneKeyMark(bool on);
    // logs
    void onYamenLogItemShow(host::UIListItem& item);
    void onDefItemShow(host::UIListItem& item);
    void onChouRenItemShow(host::UIListItem& item);
    void showVisitTab(int tab);
    void openVisitZhuiShaPanel();
    void onVisitPanelZsBtnClick(engine::GameObject&);
    void onCloseVisitPanelBtnClick(engine::GameObject&);

    std::shared_ptr<Tween> tweens_;
    // The item box of each streak card, loaded once a start and filled anew at every turn.
    std::array<UIBoxPtr, 6> cardBoxes_;
    int fightSerial_ = 0;                 // the replay a round's tween callbacks belong to
    std::int64_t fightStartDefLife_ = 0;  // the opponent's full life bar
};

template <class Reply>
MsgCallback UIYamen::onReply(void (UIYamen::*handler)(const Reply&)) {
    std::weak_ptr<UIBase> weak = weak_from_this();
    const int opening = opening_;
    return [weak, opening, handler](const MsgData& data) {
        auto self = std::dynamic_pointer_cast<UIYamen>(weak.lock());
        if (!self || !self->isOpen() || self->opening_ != opening) return;
        if (const auto* reply = msgAs<Reply>(data)) (self.get()->*handler)(*reply);
    };
}

}  // namespace game
