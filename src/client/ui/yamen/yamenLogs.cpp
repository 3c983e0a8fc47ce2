// The arena window's logs: the server log and its challenge buttons, the visit panel with the
// defence log, the enemies to take revenge on and the pursuit lookup, and the rank reply.
#include "client/common/gameTools.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/gameData/gameDataManager.h"
#include "client/common/sendMsg.h"
#include "client/gameData/itemData.h"
#include "client/ui/popup/uiPopupWarning.h"
#include "client/ui/yamen/UIYamen.h"
#include "client/ui/yamen/yamenLogRow.h"
#include "platform/host/UIList.h"

#include <charconv>

namespace game {

namespace {
constexpr const char* kVisit = "nodeLaifangxiaoxi/nodeWindow";

// Gives nullptr for a null cell, a missing path or an object without a Text component, so put can
// be called without checks.
engine::Text* textIn(engine::GameObject* cell, std::string_view path) {
    engine::GameObject* o = cell ? cell->find(path) : nullptr;
    return o ? o->getComponent<engine::Text>() : nullptr;
}
void put(engine::GameObject* cell, std::string_view path, const std::string& text) {
    if (engine::Text* t = textIn(cell, path)) t->text = text;
}
}  // namespace

void UIYamen::sendMsgGetRankSuccess(const sc_YaMenGET_TOP_RANK& data) {
    store().setYamenRankData(data);
    openYamenRankPanel();
}

// While firstGetYamenLog is set, a reply refreshes the new-log display but leaves the log panel
// closed. The flag is cleared after that test, so later replies open the panel as well.
void UIYamen::sendMsgGetLogSuccess(const sc_YaMenGET_SERVER_LOG& data) {
    store().setYamenLogData(data);
    refreshNewYamenLog(store().yamenLogData->serverLog);
    if (!firstGetYamenLog) openYamenLogPanel();
    firstGetYamenLog = false;
}

void UIYamen::openYamenLogPanel() {
    show("nodeChakangengduo", true);
    auto* list = getCom<host::UIList>("nodeChakangengduo/listTiaozhan");
    if (!list || !store().yamenLogData) return;
    // Cleared first so that reopening does not append a second set. The items carry indices, not
    // entries; onYamenLogItemShow looks the entry up in the store.
    list->clear();
    for (std::size_t i = 0; i < store().yamenLogData->serverLog.size(); ++i)
        list->addItem(static_cast<int>(i));
}

void UIYamen::onYamenLogItemShow(host::UIListItem& item) {
    const auto& logs = store().yamenLogData->serverLog;
    // The data must be the int added by openYamenLogPanel, as any_cast throws on another type.
    const auto index = static_cast<std::size_t>(std::any_cast<int>(item.data));
    // The stored log can be replaced by a shorter one after the items were added. A negative index
    // would turn into a huge unsigned value and stop here too.
    if (index >= logs.size()) return;
    const YamenLog& e = logs[index];
    engine::GameObject* button = yamenLogRow::draw(item.go.get(), e);
    if (!button) return;
    // The ids are copied into the handler because the reference e does not outlive a replaced log.
    // They are set before openMenkeList(4) opens the retainer choice for this challenge.
    addClick(button, [this, pid = e.attackPlayerId, server = e.attackServerId](engine::GameObject&) {
        curSelectChallengeId = pid;
        curSelectChallengeServerId = server;
        openMenkeList(4);
    });
}

void UIYamen::sendMsgGetMyLogSuccess(const sc_YaMenGET_MY_Player_LOG& data) {
    store().setYamenMyLogData(data);
    openVisitPanel();
}

// Reopens on the tab remembered by showVisitTab.
void UIYamen::openVisitPanel() {
    popIn(node("nodeLaifangxiaoxi"));
    showVisitTab(laiFangSelectTabIndex);
}

// Tabs count from 1: the defence log, the enemies, the pursuit. The first two fill a list from the
// player's own log; the third draws the looked-up target.
void UIYamen::showVisitTab(int tab) {
    laiFangSelectTabIndex = tab;
    const std::string base = kVisit;
    show(base + "/nodeFangshou", tab == 1);
    show(base + "/nodeChouren", tab == 2);
    show(base + "/nodeZhuisha", tab == 3);
    // The selected tab lit, the others dark.
    const char* const tabs[] = {"btnFangshouxiaoxi", "btnChouren", "btnZhuisha"};
    // The array counts from 0 and the tabs from 1. For tab 2, i = 1 matches: btnChouren shows
    // imgSelected and hides txtLabel, while the other two do the reverse.
    for (int i = 0; i < 3; ++i) {
        const std::string at = base + "/nodeTabs/" + tabs[i];
        show(at + "/imgSelected", tab == i + 1);
        show(at + "/txtLabel", tab != i + 1);
    }
    const auto& mine = store().yamenMyLogData;
    if (tab == 1 || tab == 2) {
        auto* list = getCom<host::UIList>(tab == 1 ? base + "/nodeFangshou/listXinxi"
                                                   : base + "/nodeChouren/listChouren");
        if (!list) return;
        list->clear();
        // With no log stored yet the count is 0, which leaves the list empty.
        const std::size_t n = !mine ? 0 : tab == 1 ? mine->fangshouLog.size() : mine->jingdiLog.size();
        for (std::size_t i = 0; i < n; ++i) list->addItem(static_cast<int>(i));
    } else {
        openVisitZhuiShaPanel();
    }
}

void UIYamen::onDefItemShow(host::UIListItem& item) {
    const auto& logs = store().yamenMyLogData->fangshouLog;
    const auto index = static_cast<std::size_t>(std::any_cast<int>(item.data));
    if (index >= logs.size()) return;
    const YamenLog& e = logs[index];
    engine::GameObject* cell = item.go.get();
    put(cell, "txtName", lang(30578, e.attackPlayerName, e.attackPlayerId));
    put(cell, "txtDesc", lang(30579, yamenLogRow::menkeName(e.attackMenKeSid), e.killCount));
    put(cell, "txtTime", gameTools::transDateFormat(e.time, "%Y-%m-%d  %H:%M:%S"));
    // Zero counts as a gain and the plus sign is added by hand: 5 gives "+5" and 0 gives "+0" in
    // text 30580, while -5 goes to text 30581 with its own sign.
    put(cell, "txtScore",
        e.changeScore >= 0 ? lang(30580, "+" + std::to_string(e.changeScore)) : lang(30581, e.changeScore));
}

void UIYamen::onChouRenItemShow(host::UIListItem& item) {
    const auto& logs = store().yamenMyLogData->jingdiLog;
    const auto index = static_cast<std::size_t>(std::any_cast<int>(item.data));
    if (index >= logs.size()) return;
    const YamenLog& e = logs[index];
    engine::GameObject* cell = item.go.get();
    put(cell, "txtName", lang(30583, e.attackPlayerName, e.attackScore));
    put(cell, "txtGrade", lang(13509, getOfficeName(e.attackLv)));
    put(cell, "txtTime", getYamenPastTimeDesc(e.time));
    put(cell, "txtPower", lang(13802, e.attackPower));
    put(cell, "btnFuchou/txtLabel", lang(30582));
    setButtonGray(cell->find("btnFuchou"), isActionLocked());
    // The revenge target has its own pair of fields, apart from the challenge pair, and goes with
    // openMenkeList(2).
    addClick(cell->find("btnFuchou"),
             [this, pid = e.attackPlayerId, server = e.attackServerId](engine::GameObject&) {
                 curSelectChouRenId = pid;
                 curSelectChouRenServerId = server;
                 openMenkeList(2);
             });
}

std::string UIYamen::zhuiShaRankText(std::int32_t rank) const {
    return lang(30577, rank);
}

void UIYamen::openVisitZhuiShaPanel() {
    const std::string card = std::string(kVisit) + "/nodeZhuisha/nodeCard";
    const sc_YaMenGET_TARGET_YAMEN* t = store().getYamenZhuishaTargetData();
    // Set before the early return, so the button follows the action lock whether or not a target
    // has been looked up.
    setButtonGray(node(std::string(kVisit) + "/nodeZhuisha/btnZhuisha"), isActionLocked());
    show(card, t != nullptr);
    if (!t) return;
    setText(card + "/txtOffice", getOfficeName(t->level));
    // The body picture is worked out from level, palace and fashion ids, while the head sprite
    // comes straight from the reply.
    const auto fashion = itemData->getOtherFashionData(t->level, t->allPalaceSid, t->newFashionSid);
    if (auto* img = getCom<engine::Image>(card + "/imgBody")) img->sprite = fashion.image;
    if (auto* img = getCom<engine::Image>(card + "/imgHead")) img->sprite = t->head;
    setText(card + "/txtName", t->name);
    setText(card + "/txtPower", lang(13802, t->power));
    setText(card + "/txtMenke", lang(30576, t->menkeCount));
    setText(card + "/txtScore", lang(30554, t->yamenScore));
    setText(card + "/txtRank", zhuiShaRankText(t->yamenRank));
}

// Looks up a pursuit target by the typed id. Text that readTypedId rejects is logged and answered
// with a warning, and no message is sent; otherwise the reply goes to sendMsgCheckPlayerSuccess.
void UIYamen::checkPlayer() {
    const auto* input = getCom<engine::InputField>(std::string(kVisit) + "/nodeZhuisha/inputId");
    const std::string typed = input ? input->text() : std::string();
    const std::optional<std::int64_t> id = readTypedId(typed);
    if (!id) {
        gameTools::logError("衙门追杀输入的玩家编号不是数字: " + typed);
        uiPopupWarning::show(lang(30584));
        return;
    }
    gameTools::sendMsg(cs_YaMenGET_TARGET_YAMEN, std::tuple{8, *id},
                       onReply(&UIYamen::sendMsgCheckPlayerSuccess));
}

void UIYamen::sendMsgCheckPlayerSuccess(const sc_YaMenGET_TARGET_YAMEN& data) {
    // Must come before the redraw, which reads the target back from the store.
    store().setYamenZhuishaTargetData(data);
    openVisitZhuiShaPanel();
}

// Shows the warning itself, so a caller just stops when this gives true.
bool UIYamen::pursuitRefused(const sc_YaMenGET_TARGET_YAMEN* target) const {
    if (target) return false;
    uiPopupWarning::show(lang(30585));
    return true;
}

void UIYamen::onVisitPanelZsBtnClick(engine::GameObject&) {
    // The lock is tested first, so a locked action returns without the missing-target warning.
    if (isActionLocked() || pursuitRefused(store().getYamenZhuishaTargetData())) return;
    openMenkeList(3);
}

void UIYamen::onCloseVisitPanelBtnClick(engine::GameObject&) {
    closeVisitPanel();
}

void UIYamen::closeVisitPanel() {
    // The node is hidden in the callback handed to popOut, not right after the call, which leaves
    // the moment of hiding to popOut.
    popOut(node("nodeLaifangxiaoxi"), [this] { show("nodeLaifangxiaoxi", false); });
}

}  // namespace game
