/*
 * Lists the members who may take over the leadership and carries a transfer through its steps. The
 * set button leads from onClickSet, which asks for confirmation, to onSet, which opens the
 * password dialog; the dialog's OK sends the request. On success this window and the alliance menu
 * close, and the model is reloaded before the other screens are told to refresh. Each callback
 * holds the window weakly, since it may close at any step.
 */
#include "client/ui/alliance/UIAllianceSetLeader.h"

#include "client/common/EventType.h"
#include "client/common/UiHooks.h"
#include "client/common/eventManager.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/framework/uiManager.h"
#include "client/gameData/alliance/allianceData.h"
#include "client/ui/alliance/allianceDialogs.h"
#include "client/ui/alliance/allianceWindows.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/popup/uiPopupTwoButtons.h"
#include "client/ui/preloadLanguageData.h"
#include "platform/host/UIList.h"

namespace game {

using mainCityWidgets::setShown;

GAME_REGISTER_UI(UIAllianceSetLeader, .resName = "uiLianMengSetLeader", .uiLayerType = UILayerType::Popup);
GAME_PRELOAD_TEXTS("uiLianMengSetLeader", {{"txtTitle", 14790},
                                           {"txtEmpty", 14793},
                                           {"listLeader/View/Content/nodePrefab/btnSet/txtName", 14792}});

void UIAllianceSetLeader::start(const OpenArgs&) {
    allianceWindows::setListsScrollable(*this, {"listLeader"}, false);
    addClickByPath("btnClose", [this](engine::GameObject&) { closeSelf(); });
    registerEvent(EventType::ClearAlliance, this, [this](const EventParams&) { closeSelf(); });
    reload();
}

void UIAllianceSetLeader::onAfterStart() {
    allianceWindows::setListsScrollable(*this, {"listLeader"}, true);
}

// Builds the list from the members the model holds now and sends no request. The empty text is
// switched before the list lookup, so it does not depend on the list being there.
void UIAllianceSetLeader::reload() {
    const auto candidates = allianceRules::transferCandidates(allianceData->info.members);
    setShown(*this, "txtEmpty", candidates.empty());
    auto* list = getCom<host::UIList>("listLeader");
    if (!list) return;
    list->clear();
    for (const p_alliance_member& m : candidates) {
        host::UIListItem* item = list->addItem(m);
        engine::GameObject* cell = item ? item->go.get() : nullptr;
        if (!cell) continue;
        // Fills one text of the row; a node or text component missing from the layout is skipped.
        auto set = [cell](std::string_view path, const std::string& text) {
            if (engine::GameObject* n = cell->find(path))
                if (auto* t = n->getComponent<engine::Text>()) t->text = text;
        };
        set("txtName", m.name);
        set("txtPower", lang(14700, m.power));
        set("txtOffice", lang(14701, getOfficeName(m.level)));
        set("txtScore", lang(14702, m.score, m.scoreMax));
        set("txtLogin", lang(14703, getPastTimeDesc(m.loginTime)));
        if (auto* head = cell->find("imgHead"))
            if (auto* image = head->getComponent<engine::Image>()) image->sprite = m.head;
        // The member is captured by value: candidates is local and is gone by the time of a click.
        addClick(cell->find("btnSet"), [this, m](engine::GameObject&) { onClickSet(m); });
    }
}

// The row is copied into the callback, so the confirmed member is the one whose name the question
// showed, even if the model has been reloaded in between.
void UIAllianceSetLeader::onClickSet(const p_alliance_member& row) {
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    uiPopupTwoButtons::show(lang(14705, row.name), [weak, row](const std::any&, const std::any&) {
        if (auto s = std::static_pointer_cast<UIAllianceSetLeader>(weak.lock()); s && s->isOpen())
            s->onSet(row);
    });
}

// Max is left at the dialog's default of 15; only the lower limit is set here.
void UIAllianceSetLeader::onSet(const p_alliance_member& row) {
    AlliancePasswordOptions o;
    o.CANCEL = true;
    o.Title = lang(14706);
    o.Notice = lang(14707);
    o.Min = allianceRules::kPasswordMinBytes;
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    o.OnOk = [weak, id = row.id](const std::string& password) {
        // The 3 is the leader's position, the one the alliance search looks for among the members.
        gameTools::sendMsg(cs_AllianceReposition(8, id, 3, password), [weak](const MsgData&) {
            if (auto s = weak.lock(); s && s->isOpen()) s->closeSelf();
            // The menu is closed only if it is in the open list, and whether or not this window
            // still exists.
            if (!uiMgr->isUIConfigExistOpenList("UIAllianceMenu").empty())
                uiMgr->closeUIConfig("UIAllianceMenu");
            // The broadcast waits for the reload; sent earlier, it would have the listeners redraw
            // from the old leader and positions.
            allianceData->reload([](const sc_AllianceInfo&) {
                eventMgr->broadcastEvent(EventType::RefreshAlliance);
                alert(lang(14708));
            });
        });
    };
    uiMgr->openUI("UIAlliancePassword", true, makeArgs(o));
}

}  // namespace game
