/*
 * Shows the members of one enemy server in a list and turns a row's buttons into a challenge or a
 * pursuit. Start copies the server id and members, registers the show and hide callbacks and only
 * then adds the rows; onAfterStart finally lets the list take input. A tap passes the shared
 * checks in mayAct first. A challenge then goes straight to the model's openYamen, while a pursuit
 * starts with a lookup whose answer counts only while this window is open.
 */
#include "client/ui/Activities/juedi/UIJuediTargets.h"
#include "client/ui/Activities/juedi/juediWindows.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/framework/uiManager.h"
#include "client/gameData/juedi/juediData.h"
#include "client/message/juedi/juediYamenMsgs.h"
#include "client/message/yamen/yamenMsgs.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/Components.h"
#include "platform/host/UIList.h"

namespace game {

GAME_REGISTER_UI(UIJuediTargets, .resName = "uiJuediTargets", .scale = "nodeWindow");

using namespace rechargeWidgets;

namespace {
constexpr const char* kKey = "UIJuediTargets";
constexpr const char* kList = "nodeWindow/list";
constexpr const char* kRowButtons[] = {"btnFight", "btnTrace"};
}  // namespace

void UIJuediTargets::start(const OpenArgs& args) {
    const auto* server = args.size() > 0 ? std::any_cast<std::int32_t>(&args[0]) : nullptr;
    const auto* enemies = args.size() > 1 ? std::any_cast<std::vector<p_juedi_player>>(&args[1]) : nullptr;
    // A missing or mistyped argument is logged but does not stop the opening: the id falls back to
    // 0 and the list stays empty.
    if (!server || !enemies) gameTools::logError("UIJuediTargets opened without a server id and its members");
    serverID_ = server ? *server : 0;
    enemies_ = enemies ? *enemies : std::vector<p_juedi_player>{};

    setText(*this, "nodeWindow/txtTitle", lang(17937));
    setText(*this, "nodeWindow/txtTip", "");
    addClickByPath("nodeWindow/btnClose", [](engine::GameObject&) { uiMgr->closeUIConfig(kKey); });
    // The rows take no input until onAfterStart switches this back on, so a tap during the opening
    // starts nothing.
    if (auto* scroll = getCom<engine::CanvasGroup>(kList)) scroll->interactable = false;
    auto* list = getCom<host::UIList>(kList);
    if (!list) return;
    // The list callbacks hold the window weakly: they do not prolong its life, and a callback that
    // comes after its end locks to null and returns.
    std::weak_ptr<UIBase> weak = weak_from_this();
    auto self = [weak] { return std::static_pointer_cast<UIJuediTargets>(weak.lock()); };
    list->setProxy(weak, "onItemShow", [self](host::UIListItem& item, const std::any& row) {
        auto s = self();
        const auto* p = std::any_cast<p_juedi_player>(&row);
        if (!s || !s->isOpen() || !p || !item.go) return;
        engine::GameObject* cell = item.go.get();
        setTextIn(cell, "txtName", p->name);
        setTextIn(cell, "txtRank", lang(17945, p->rank));
        setTextIn(cell, "txtScore", lang(17946, p->score));
        setTextIn(cell, "btnFight/txt", lang(30308));
        setTextIn(cell, "btnTrace/txt", lang(17938));
        // The handlers copy the name and id because p points into the list's row data, which need
        // not outlive this call. The window goes in as a raw pointer, so a handler does not keep
        // it alive.
        if (engine::GameObject* b = cell->find("btnFight"))
            s->addClick(b, [s = s.get(), name = p->name, id = p->playerID](engine::GameObject&) {
                s->onClickFight(name, id);
            });
        if (engine::GameObject* b = cell->find("btnTrace"))
            s->addClick(b, [s = s.get(), name = p->name, id = p->playerID](engine::GameObject&) {
                s->onClickTrace(name, id);
            });
    });
    // Takes off what onItemShow added, so a row object used again for another member does not keep
    // the earlier member's handler.
    list->setProxy(weak, "onItemHide", [self](host::UIListItem& item, const std::any&) {
        auto s = self();
        if (!s || !s->isOpen() || !item.go) return;
        for (const char* button : kRowButtons)
            if (engine::GameObject* b = item.go->find(button)) s->removeClick(b);
    });
    // The callbacks are already registered here, so a row shown during addItem is drawn and wired
    // at once.
    list->clear();
    for (const p_juedi_player& p : enemies_) list->addItem(p);
}

void UIJuediTargets::onAfterStart() {
    if (auto* scroll = getCom<engine::CanvasGroup>(kList)) scroll->interactable = true;
}

// The round check comes first, so its refusal wins when a mission is also under way; a false
// isFightOver stands for such a mission.
bool UIJuediTargets::mayAct() {
    if (checkJuediRoundEnd()) return false;
    if (!juediData->isFightOver) {
        alert("已有门客战斗中");
        return false;
    }
    return true;
}

void UIJuediTargets::onClickFight(const std::string&, std::int64_t playerID) {
    if (!mayAct()) return;
    JuediYamenParam param;
    // The arena reads these in its afterOpen: hideMain leaves its main panel unseen, fromFight
    // picks the challenge panel, and the two ids become the selected target.
    param.hideMain = true;
    param.fromFight = true;
    param.serverID = serverID_;
    param.playerID = playerID;
    juediData->openYamen(param);
}

void UIJuediTargets::onClickTrace(const std::string&, std::int64_t playerID) {
    if (!mayAct()) return;
    // A lookup answered after the window closed stores nothing and opens nothing.
    traceJuediTarget(serverID_, playerID, [w = weak_from_this()] {
        auto self = w.lock();
        return self && self->isOpen();
    });
}

}  // namespace game
