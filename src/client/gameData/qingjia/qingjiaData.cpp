/*
 * Fetches the in-laws, care requests and used children and wives from the server, derives dots and
 * letter senders from them, and replays unread tour outcomes. In-law lists arrive by a reload or
 * by checkTourEnd, and both pass through takeList, which sets deadlines and then calls
 * refreshQingjias. readQingjia splits the outcomes into agrees and disagrees and starts
 * showAnimation, which steps on each time the stage reports its animation hidden. Reply handlers
 * reach the model through the qingjiaData singleton. The hooks at the end tie init, pushes and the
 * state dump to it.
 */
#include "client/gameData/qingjia/qingjiaData.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/common/eventManager.h"
#include "client/gameData/StoreHooks.h"
#include "client/gameData/gameDataManager.h"
#include "platform/engine/Engine.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <memory>

namespace game {

namespace {

// Any other value of isagree is handled as a refusal.
constexpr std::int16_t kAgreed = 1;
constexpr double kToastGap = 0.5;

double now() {
    return engine::frameClock->realtimeSinceStartup();
}

void call(const std::function<void()>& callback) {
    if (callback) callback();
}

}  // namespace

void QingjiaData::broadcast() {
    eventMgr->broadcastEvent(EventType::Qingjia_Refresh);
    eventMgr->broadcastEvent(EventType::Qingjia_Red);
}

// The old data and request marks go before the new requests are sent; clearing reading_ afterwards
// or not at all could leave an in-law barred from being read for the whole session.
void QingjiaData::init() {
    qingjias.clear();
    applies.clear();
    check_.reset();
    reading_.clear();  // a read of the last session is never answered now
    reloadQingjias();
    reloadApplies();
    reloadUsedChildren();
    reloadUsedWife();
}

void QingjiaData::takeList(const sc_QingjiaList& reply) {
    qingjias = reply.qingjias;
    const double t = now();
    // The reply gives the time left, which is turned into a point on the local clock: 30 seconds
    // left at clock time 100 gives 130. This must stay out of refreshQingjias, which may run again
    // later and would push the deadlines back.
    for (p_qingjia& q : qingjias) q.endTime = t + q.time;
    refreshQingjias();
}

void QingjiaData::reloadQingjias(std::function<void()> callback) {
    gameTools::sendMsg(cs_QingjiaList(1), [callback = std::move(callback)](const MsgData& d) {
        const auto* reply = msgAs<sc_QingjiaList>(d);
        if (!reply) return;
        // The list is sorted and its dots set before the events go out, and the caller's callback
        // comes last, so both listeners and caller find finished data.
        qingjiaData->takeList(*reply);
        broadcast();
        call(callback);
    });
}

void QingjiaData::reloadApplies(std::function<void()> callback) {
    gameTools::sendMsg(cs_QingjiaAccess(12), [callback = std::move(callback)](const MsgData& d) {
        const auto* reply = msgAs<sc_QingjiaAccess>(d);
        if (!reply) return;
        qingjiaData->applies = reply->applies;
        broadcast();
        call(callback);
    });
}

// Fills three containers from one reply. Unlike the two reloads above it broadcasts nothing, so a
// window that depends on this data has to use the callback.
void QingjiaData::reloadUsedChildren(std::function<void()> callback) {
    gameTools::sendMsg(cs_QingjiaChildrenStatus(9), [callback = std::move(callback)](const MsgData& d) {
        const auto* reply = msgAs<sc_QingjiaChildrenStatus>(d);
        if (!reply) return;
        QingjiaData& m = qingjiaData.get();
        m.childrenID_studying = {reply->childrenID_studying.begin(), reply->childrenID_studying.end()};
        m.childrenID_studied = {reply->childrenID_studied.begin(), reply->childrenID_studied.end()};
        // Counts are written key by key, so without the clear a child missing from the reply would
        // keep its old count.
        m.childrenID_count.clear();
        for (const p_children_study_count& c : reply->childrenID_studycount)
            m.childrenID_count[c.childid] = c.count;
        call(callback);
    });
}

void QingjiaData::reloadUsedWife(std::function<void()> callback) {
    gameTools::sendMsg(cs_QingjiaCareforStatus(11), [callback = std::move(callback)](const MsgData& d) {
        const auto* reply = msgAs<sc_QingjiaCareforStatus>(d);
        if (!reply) return;
        qingjiaData->usedWives = {reply->wifesID.begin(), reply->wifesID.end()};
        call(callback);
    });
}

void QingjiaData::refreshQingjias() {
    // The stable sort leaves in-laws with equal relativetime in the order the server sent them.
    std::stable_sort(qingjias.begin(), qingjias.end(),
                     [](const p_qingjia& a, const p_qingjia& b) { return a.relativetime < b.relativetime; });
    // Built from the whole list before any letter is looked at, so a sender is found wherever that
    // in-law stands. A sender who is neither the player nor a listed in-law gets an empty name.
    std::map<std::int64_t, std::string> names;
    for (const p_qingjia& q : qingjias) names[q.playerID] = q.playerName;
    const std::int64_t self = gameDataManager->getId();
    for (p_qingjia& q : qingjias) {
        // Both dots start from false, so repeated calls do not keep an old one. red_mail covers
        // letters alone, while red also covers unread history; readQingjia needs the two apart.
        q.red = false;
        q.red_mail = false;
        for (p_qingjia_mail& mail : q.mails) {
            // The player's own unread letters count too.
            if (!mail.read) q.red = q.red_mail = true;
            mail.isSend = mail.senderID == self;
            if (mail.isSend) {
                mail.senderName = gameDataManager->getPlayerNickName();
            } else {
                auto it = names.find(mail.senderID);
                mail.senderName = it == names.end() ? std::string() : it->second;
            }
        }
        if (!q.histores.empty()) q.red = true;
    }
}

// The pointer leads into qingjias, and a new list or a sort can make it dangle or point at another
// in-law. Look the in-law up again after waiting for a reply, as readQingjia does.
p_qingjia* QingjiaData::find(std::int64_t playerID) {
    for (p_qingjia& q : qingjias)
        if (q.playerID == playerID) return &q;
    return nullptr;
}

void QingjiaData::readQingjia(QingjiaReplayStage stage, std::int64_t qingjiaID) {
    const p_qingjia* q = find(qingjiaID);
    if (!q || q->histores.empty()) return;
    // Every list reload refreshes the main panel, which reads again: one read an in-law at a
    // time, or a second answer would find the history gone and empty the replay under way.
    if (!reading_.insert(qingjiaID).second) return;
    const int sent = gameTools::sendMsg(
        cs_QingjiaStudyHistoryRead(14, qingjiaID),
        [stage = std::move(stage), qingjiaID](const MsgData& d) {
            QingjiaData& m = qingjiaData.get();
            // Released ahead of the early returns below, so that any answer, even one of another
            // kind, allows a later read.
            m.reading_.erase(qingjiaID);
            if (!msgAs<sc_QingjiaBare>(d)) return;
            p_qingjia* in = m.find(qingjiaID);
            // A list reply between the read and its answer may have dropped the in-law.
            if (!in) return;
            // The history is emptied below, so the dot falls back to what the letters alone call
            // for.
            in->red = in->red_mail;
            // Outcomes of an earlier replay are discarded, so the two lists hold this in-law's
            // only.
            m.agrees.clear();
            m.disagrees.clear();
            for (p_qingjia_studyhistory& h : in->histores) {
                if (h.isagree == kAgreed) {
                    h.info = lang(15053, h.fathername, h.wifename, h.childname, h.addpower, h.afterpower);
                    m.agrees.push_back(h);
                } else {
                    h.info = lang(15054, h.fathername, h.childname);
                    m.disagrees.push_back(h);
                }
            }
            // Emptied before the broadcast: a listener that calls readQingjia again then stops at
            // the empty-history test and sends no second request.
            in->histores.clear();
            broadcast();
            m.showAnimationPosition = 1;
            m.showAnimation(stage);
        },
        [qingjiaID](const MsgData& d) {
            qingjiaData->reading_.erase(qingjiaID);
            ProtocolManager::failedFuncCommon(d);
        });
    // A result of 0 is taken as nothing sent. No answer would then lift the mark, and this in-law
    // could not be read again until init.
    if (sent == 0) reading_.erase(qingjiaID);
}

// Each call plays one agreed outcome and returns. With two of them, the first call plays agrees[0]
// and sets the position to 2, the hide callback plays agrees[1] and sets it to 3, and the next
// call finds 3 > 2 and goes on to the refusals.
void QingjiaData::showAnimation(const QingjiaReplayStage& stage) {
    if (showAnimationPosition <= agrees.size()) {
        if (!stage.alive || !stage.alive() || !stage.openCare) {
            // The window closed during the replay: the outcomes left are not played on it.
            gameTools::logInfo("in-laws: the window closed; " +
                               std::to_string(agrees.size() - showAnimationPosition + 1) +
                               " agreed outcome(s) not replayed");
            // Moves the position past the end so the skipped outcomes are not taken up again.
            // Control then falls through, and the refusals are still shown, since they do not need
            // the window.
            showAnimationPosition = agrees.size() + 1;
        } else {
            // Copied out, and the position advanced, before openCare: its callback re-enters this
            // method and must find the next outcome, and agrees may be refilled meanwhile.
            const p_qingjia_studyhistory h = agrees[showAnimationPosition - 1];
            ++showAnimationPosition;
            stage.openCare(
                h.info, [stage] { qingjiaData->showAnimation(stage); }, h.addpower);
            return;
        }
    }
    if (disagrees.empty()) return;
    engine::Sequence seq = engine::tweens->sequence();
    for (const p_qingjia_studyhistory& h : disagrees) {
        // The gap comes before every toast, the first included: three refusals are due at 0.5, 1.0
        // and 1.5 seconds.
        seq.delay(kToastGap);
        seq.call([info = h.info] { alert(info); });
    }
    // Each step of the sequence holds its own copy of the text, so the list can be emptied before
    // playing; a further call then does not show the same refusals twice.
    disagrees.clear();
    seq.play();
}

bool QingjiaData::isRed() const {
    if (!applies.empty()) return true;
    return std::any_of(qingjias.begin(), qingjias.end(), [](const p_qingjia& q) { return q.red; });
}

void QingjiaData::checkTourEnd() {
    const double t = now();
    if (!check_.mayAsk(t, "in-laws")) return;
    // The serial travels with the request, so the outcome is reported to check_ for this very
    // check and not for another one.
    const std::uint64_t serial = check_.sent(t);
    gameTools::sendMsg(
        cs_QingjiaList(1),
        [serial](const MsgData& d) {
            QingjiaData& m = qingjiaData.get();
            if (const auto* reply = msgAs<sc_QingjiaList>(d)) {
                m.takeList(*reply);
                broadcast();
            }
            // Reported for any reply that is not a refusal, even one of another kind, so that the
            // check does not stay in flight.
            m.check_.succeeded(serial);
        },
        [serial](const MsgData& d) {
            ProtocolManager::failedFuncCommon(d);
            qingjiaData->check_.refused(serial, now());
        });
}

namespace {

// Connects the model to the store: init through the store's hook, the two reloads through the push
// hooks, and a "qingjia" section for the state dump. The lambdas look the singleton up when they
// run and capture nothing.
void installQingjiaStoreHooks(StoreHooks& h) {
    h.qingjiaInit = [] { qingjiaData->init(); };
    qingjiaPushHooks->reloadQingjias = [] { qingjiaData->reloadQingjias(); };
    qingjiaPushHooks->reloadApplies = [] { qingjiaData->reloadApplies(); };
    h.stateJson.push_back([](nlohmann::json& out) {
        nlohmann::json list = nlohmann::json::array();
        for (const p_qingjia& q : qingjiaData->qingjias) {
            nlohmann::json one;
            q.toJson(one);
            one["red"] = q.red;
            list.push_back(std::move(one));
        }
        nlohmann::json applies = nlohmann::json::array();
        for (const p_qingjia_access& a : qingjiaData->applies) {
            nlohmann::json one;
            a.toJson(one);
            applies.push_back(std::move(one));
        }
        out["qingjia"] = {{"qingjias", std::move(list)},
                          {"applies", std::move(applies)},
                          {"studying", qingjiaData->childrenID_studying},
                          {"studied", qingjiaData->childrenID_studied},
                          {"usedWives", qingjiaData->usedWives},
                          {"isRed", qingjiaData->isRed()}};
    });
}

}  // namespace
GAME_STORE_HOOKS(installQingjiaStoreHooks);

}  // namespace game
