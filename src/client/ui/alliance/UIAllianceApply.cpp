/*
 * Shows the join applications and sends the player's answers to them. The reload method asks the
 * server for the list, replaces applies_ and forgets the marks in invalid_; draw then builds the
 * cells from those two members alone. The answers end in another reload or, for an applicant the
 * server could not take, in a new mark and a plain redraw. Replies may come after the window has
 * closed, so their handlers hold it weakly and touch it only while it is open.
 */
#include "client/ui/alliance/UIAllianceApply.h"

#include "client/common/EventType.h"
#include "client/common/UiHooks.h"
#include "client/common/eventManager.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/gameData/alliance/allianceData.h"
#include "client/ui/alliance/allianceWindows.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/preloadLanguageData.h"
#include "platform/host/UIList.h"

namespace game {

using mainCityWidgets::setShown;
using mainCityWidgets::setText;

GAME_REGISTER_UI(UIAllianceApply, .resName = "uiLianMengApply", .uiLayerType = UILayerType::Popup);
GAME_PRELOAD_TEXTS("uiLianMengApply", {{"txtTitle", 14789},
                                       {"txtEmpty", 14794},
                                       {"txtAuto", 14795},
                                       {"btnRejectAll/txtName", 14796},
                                       {"listApply/View/Content/nodePrefab/btnAgree/txtName", 14797},
                                       {"listApply/View/Content/nodePrefab/btnDisagree/txtName", 14798},
                                       {"listApply/View/Content/nodePrefab/txtInvalid", 14799}});

void UIAllianceApply::start(const OpenArgs&) {
    allianceWindows::setListsScrollable(*this, {"listApply"}, false);
    // Set without notifying, so that showing the model's setting does not count as a click and
    // send it back to the server.
    if (auto* t = getCom<engine::Toggle>("toggleAuto")) t->setIsOnWithoutNotify(allianceData->isAuto);
    addToggleValueChange(getObj("toggleAuto"), [this](engine::GameObject&, bool on) { onClickAuto(on); });
    addClickByPath("btnClose", [this](engine::GameObject&) { closeSelf(); });
    addClickByPath("btnRejectAll", [this](engine::GameObject&) { onClickRejectAll(); });
    registerEvent(EventType::ClearAlliance, this, [this](const EventParams&) { closeSelf(); });
    reload();
}

void UIAllianceApply::onAfterStart() {
    allianceWindows::setListsScrollable(*this, {"listApply"}, true);
}

// Asks for the whole list again instead of removing single rows, so the window shows what the
// server holds. The old list stays on screen until the reply arrives.
void UIAllianceApply::reload() {
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    gameTools::sendMsg(cs_AllianceApplyList(22), [weak](const MsgData& data) {
        auto s = std::static_pointer_cast<UIAllianceApply>(weak.lock());
        const auto* reply = msgAs<sc_AllianceApplyList>(data);
        if (!s || !s->isOpen() || !reply) return;
        s->applies_ = reply->applies;
        // The marks belong to the list being replaced. An applicant who is still in the new one
        // gets both buttons back.
        s->invalid_.clear();
        s->draw();
    });
}

// Rebuilds every cell from applies_ and invalid_ without asking the server, so it can run after
// either of them changes. The empty notice and the count are set before the list is looked up and
// stay right without it.
void UIAllianceApply::draw() {
    setShown(*this, "txtEmpty", applies_.empty());
    setText(*this, "txtCount", lang(30389, applies_.size()));
    auto* list = getCom<host::UIList>("listApply");
    if (!list) return;
    list->clear();
    for (const p_alliance_apply& a : applies_) {
        host::UIListItem* item = list->addItem(a);
        engine::GameObject* cell = item ? item->go.get() : nullptr;
        if (!cell) continue;
        // Writes a text of this cell and skips a node or component that is absent. The time
        // written below is widened to 64 bits before it is multiplied: 1700000000 * 1000 does not
        // fit into 32 bits.
        auto set = [cell](std::string_view path, const std::string& text) {
            if (engine::GameObject* n = cell->find(path))
                if (auto* t = n->getComponent<engine::Text>()) t->text = text;
        };
        set("txtName", a.name);
        set("txtPower", lang(14633, a.power));
        set("txtOffice", lang(14634, getOfficeName(a.level)));
        set("txtTime", gameTools::transDateFormat(std::int64_t{a.time} * 1000, lang(14635)));
        if (auto* head = cell->find("imgHead"))
            if (auto* image = head->getComponent<engine::Image>()) image->sprite = a.head;
        // A marked applicant keeps the row but loses both buttons and shows txtInvalid in their
        // place.
        const bool invalid = invalid_.count(a.id) != 0;
        for (const char* path : {"btnAgree", "btnDisagree"})
            if (engine::GameObject* b = cell->find(path)) b->setActive(!invalid);
        if (engine::GameObject* t = cell->find("txtInvalid")) t->setActive(invalid);
        // The handlers hold their own copy of the application, because the next reload replaces
        // applies_ and a reference into it would dangle.
        addClick(cell->find("btnAgree"), [this, a](engine::GameObject&) { onClickAgree(a); });
        addClick(cell->find("btnDisagree"), [this, a](engine::GameObject&) { onClickDisagree(a); });
    }
}

void UIAllianceApply::onClickAgree(const p_alliance_apply& row) {
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    // The id is copied for the reply: row belongs to a button handler, which a redraw may have
    // dropped by then.
    gameTools::sendMsg(cs_AllianceJoinAgree(9, row.id), [weak, id = row.id](const MsgData& data) {
        const auto* reply = msgAs<sc_AllianceJoinAgree>(data);
        if (!reply) return;
        // The request was answered but the applicant could not be taken. With ids 5 and 7 listed
        // and 5 refused here, invalid_ becomes {5}, and the redraw takes the buttons from 5 and
        // leaves them on 7.
        if (!reply->success) {
            alert(lang(14636));
            if (auto s = std::static_pointer_cast<UIAllianceApply>(weak.lock()); s && s->isOpen()) {
                s->invalid_.insert(id);
                s->draw();
            }
            return;
        }
        // The model is reloaded before RefreshAlliance goes out, so its listeners read the
        // alliance with the new member in it. The toast and the event do not depend on this window
        // still being open.
        allianceData->reload([weak](const sc_AllianceInfo&) {
            alert(lang(14717));
            if (auto s = std::static_pointer_cast<UIAllianceApply>(weak.lock()); s && s->isOpen())
                s->reload();
            eventMgr->broadcastEvent(EventType::RefreshAlliance);
        });
    });
}

// A refusal leaves the alliance's members as they were, so only this list is asked for again and
// no RefreshAlliance is sent.
void UIAllianceApply::onClickDisagree(const p_alliance_apply& row) {
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    gameTools::sendMsg(cs_AllianceJoinDisagree(23, row.id), [weak](const MsgData&) {
        alert(lang(14718));
        if (auto s = std::static_pointer_cast<UIAllianceApply>(weak.lock()); s && s->isOpen()) s->reload();
    });
}

void UIAllianceApply::onClickRejectAll() {
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    gameTools::sendMsg(cs_AllianceApplyClear(21), [weak](const MsgData&) {
        alert(lang(14719));
        if (auto s = std::static_pointer_cast<UIAllianceApply>(weak.lock()); s && s->isOpen()) s->reload();
    });
}

void UIAllianceApply::onClickAuto(bool isOn) {
    const bool before = allianceData->isAuto;
    allianceData->isAuto = isOn;
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    // Success needs no handling, hence the empty callback. On a refusal with before false and isOn
    // true, the model goes from true back to false even if the window has closed; the switch
    // follows only while it is open, and silently, or it would send the setting again. The common
    // failure handler then gets the reply.
    gameTools::sendMsg(cs_AllianceAutoJoin(20, isOn), MsgCallback{}, [weak, before](const MsgData& data) {
        allianceData->isAuto = before;
        if (auto s = weak.lock(); s && s->isOpen())
            if (auto* t = s->getCom<engine::Toggle>("toggleAuto")) t->setIsOnWithoutNotify(before);
        ProtocolManager::failedFuncCommon(data);
    });
}

}  // namespace game
