/*
 * Runs the arena window for a cross-server activity by overriding the hooks through which UIYamen
 * reaches its store, its requests and its panel transitions. beforeStart takes the activity id and
 * database id from the opening arguments, and the requests carry that database id right behind
 * their leading number, so it has to be set before the base class sends the first one. The info
 * and mission replies go to UIYamen's handlers, which write them into kuaFuYamenData through
 * store().
 */
#include "client/ui/yamen/UIKuaFuYaMen.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/ui/popup/uiPopupWarning.h"

#include <any>

namespace game {

GAME_REGISTER_UI(UIKuaFuYaMen, .resName = "uiKuaFuYaMen");

namespace {
// any_cast matches the stored type exactly, so an id passed as a plain int would miss a cast to
// std::int64_t. T itself is tried first, then int and std::int64_t, both converted to T. A missing
// argument gives T{} silently, a value of another type gives T{} with a log entry.
template <class T>
T argAt(const OpenArgs& args, std::size_t i) {
    if (i >= args.size()) return T{};
    if (const T* v = std::any_cast<T>(&args[i])) return *v;
    if (const auto* v = std::any_cast<int>(&args[i])) return static_cast<T>(*v);
    if (const auto* v = std::any_cast<std::int64_t>(&args[i])) return static_cast<T>(*v);
    gameTools::logError("UIKuaFuYaMen 打开参数类型有误");
    return T{};
}
}  // namespace

YamenStore& UIKuaFuYaMen::store() const {
    return *kuaFuYamenData;
}

// Without a configuration row for the activity the title keeps the text it has.
void UIKuaFuYaMen::beforeStart(const OpenArgs& args) {
    activityId = argAt<std::int32_t>(args, 0);
    activityDBId = argAt<std::int64_t>(args, 1);
    show("nodeQingzhan/btnPaihangbang", false);
    if (const config::Row* row = dataConfigMgr::getActivityConfig(activityId))
        setText("nodeQingzhan/txtTitle", dataConfigMgr::getLanguage(row->getInt("name")));
}

void UIKuaFuYaMen::sendInfo() {
    gameTools::sendMsg(cs_kuafu_YaMenGET_INFO, std::tuple{1, activityDBId},
                       onReply(&UIYamen::sendMsgGetYamenInfoSuccess));
}
void UIKuaFuYaMen::sendMission(std::int8_t missionType, std::int32_t server, std::int64_t pid,
                               std::int32_t sid) {
    gameTools::sendMsg(cs_kuafu_YaMenmission, std::tuple{2, activityDBId, missionType, server, pid, sid},
                       onReply(&UIYamen::sendMsgMissonSuccess));
}
void UIKuaFuYaMen::sendFight(std::int32_t sid) {
    gameTools::sendMsg(cs_kuafu_YaMenFIGHT, std::tuple{3, activityDBId, sid},
                       onReply(&UIYamen::sendMsgFightSuccess));
}
void UIKuaFuYaMen::sendBuy(std::int8_t index) {
    gameTools::sendMsg(cs_kuafu_YaMenBUY_FIGHT_ADD, std::tuple{4, activityDBId, index},
                       onReply(&UIYamen::sendMsgBuyFightAddSuccess));
}
void UIKuaFuYaMen::sendServerLog() {
    gameTools::sendMsg(cs_kuafu_YaMenGET_SERVER_LOG, std::tuple{6, activityDBId},
                       onReply(&UIYamen::sendMsgGetLogSuccess));
}
void UIKuaFuYaMen::sendMyLog() {
    gameTools::sendMsg(cs_kuafu_YaMenGET_MY_Player_LOG, std::tuple{7, activityDBId},
                       onReply(&UIYamen::sendMsgGetMyLogSuccess));
}
// The success wrapper and the failure handler are the base class's, so both outcomes set
// IsPlayItemGetEffect here too.
void UIKuaFuYaMen::sendOneKey() {
    gameTools::sendMsg(cs_kuafu_YaMenONE_KEY_FIGHT, std::tuple{9, activityDBId}, oneKeySuccess(),
                       &UIYamen::oneKeyFailure);
}
void UIKuaFuYaMen::sendAddMission() {
    // The callback holds a weak pointer, so it does not keep the window alive, and a reply that
    // finds it destroyed or closed is dropped.
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::sendMsg(
        cs_kuafu_YaMenAddArrestMissionCount, std::tuple{10, activityDBId}, [weak](const MsgData&) {
            if (auto self = std::dynamic_pointer_cast<UIKuaFuYaMen>(weak.lock()); self && self->isOpen())
                self->sendInfo();
        });
}
void UIKuaFuYaMen::sendClearCd() {
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::sendMsg(cs_Server_CLEAR_CD, std::tuple{11, activityDBId}, [weak](const MsgData&) {
        if (auto self = std::dynamic_pointer_cast<UIKuaFuYaMen>(weak.lock()); self && self->isOpen())
            self->sendInfo();
    });
}

// The server war's entry when listed, else the rank rush's, whichever the window serves.
bool UIKuaFuYaMen::isOneKeyRefused() const {
    const auto& list = activityStore->getKuaFuActivityList();
    // The whole list is searched for 1302 before 1202, so an entry 1302 wins even when it stands
    // later. A countdown of 7200 refuses and 7201 allows; with neither sid listed nothing is
    // refused.
    for (int sid : {1302, 1202})
        for (const p_rank_activity& a : list)
            if (a.sid == sid) return a.countdown <= 7200;
    return false;
}

// The id is read first and a failed read ends the method, so one press shows one warning at most.
// A missing input field is read as an empty string.
void UIKuaFuYaMen::checkPlayer() {
    const auto* idField = getCom<engine::InputField>("nodeLaifangxiaoxi/nodeWindow/nodeZhuisha/inputId");
    const auto* serverField =
        getCom<engine::InputField>("nodeLaifangxiaoxi/nodeWindow/nodeZhuisha/inputServer");
    const std::optional<std::int64_t> id = readTypedId(idField ? idField->text() : std::string());
    if (!id) {
        uiPopupWarning::show(lang(30584));
        return;
    }
    const std::optional<std::int64_t> server = readTypedId(serverField ? serverField->text() : std::string());
    // The request carries the server as a 32-bit number, so a larger value is turned away before
    // the cast below could change it.
    if (!server || *server > INT32_MAX) {
        uiPopupWarning::show(lang(30656));
        return;
    }
    sendLookup(static_cast<std::int32_t>(*server), *id);
}

void UIKuaFuYaMen::sendLookup(std::int32_t server, std::int64_t id) {
    gameTools::sendMsg(cs_kuafu_YaMenGET_TARGET_YAMEN, std::tuple{8, activityDBId, server, id},
                       onReply(&UIYamen::sendMsgCheckPlayerSuccess));
}

void UIKuaFuYaMen::onCloseBtnClick(engine::GameObject&) {
    store().setYamenZhuishaTargetData(std::nullopt);
    uiMgr->closeUIConfig(uiName);
}

void UIKuaFuYaMen::popIn(engine::GameObject* panel) {
    if (!panel) return;
    panel->setActive(true);
    // The full scale is set directly, so whatever scale nodeWindow was left with is replaced.
    if (engine::GameObject* w = panel->find("nodeWindow")) w->setScale(engine::Vec3::one());
}

// The continuation runs inside this call, so the test for a stale opening that the animated
// version makes has no place here.
void UIKuaFuYaMen::popOut(engine::GameObject*, std::function<void()> then) {
    if (then) then();
}

// A rank of -1 puts the text 35590 into the pattern; other values, 0 included, are printed as
// numbers.
std::string UIKuaFuYaMen::zhuiShaRankText(std::int32_t rank) const {
    return rank == -1 ? lang(30577, lang(35590)) : lang(30577, rank);
}

}  // namespace game
