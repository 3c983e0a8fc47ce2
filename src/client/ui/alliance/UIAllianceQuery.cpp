/*
 * Searches for one alliance by a typed id, shows its card and sends an application to it. A query
 * hides the old card, parses the text and sends the request; the reply is kept in shown_ and the
 * card is filled from it. The join button appears only together with the card, and its click takes
 * the id from shown_, not from the input field. ClearAlliance closes the window.
 */
#include "client/ui/alliance/UIAllianceQuery.h"

#include "client/common/EventType.h"
#include "client/common/UiHooks.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/tables.h"
#include "client/gameData/alliance/allianceData.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/preloadLanguageData.h"

namespace game {

using mainCityWidgets::setShown;
using mainCityWidgets::setText;

GAME_REGISTER_UI(UIAllianceQuery, .resName = "uiLianMengQuery", .uiLayerType = UILayerType::Popup);
GAME_PRELOAD_TEXTS("uiLianMengQuery",
                   {{"txtTitle", 14772}, {"btnQuery/txtName", 14781}, {"btnJoin/txtName", 14782}});

namespace {
// Thirteen digits stay far below the 64-bit maximum, so even a full field such as 9999999999999
// cannot overflow the id.
constexpr int kIdLimit = 13;
}

void UIAllianceQuery::start(const OpenArgs&) {
    shown_.reset();
    if (auto* f = getCom<engine::InputField>("inputId")) {
        f->characterLimit = kIdLimit;
        f->setText("");
    }
    showResult(false);
    addClickByPath("btnClose", [this](engine::GameObject&) { closeSelf(); });
    addClickByPath("btnQuery", [this](engine::GameObject&) { onClickQuery(); });
    addClickByPath("btnJoin", [this](engine::GameObject&) { onClickJoin(); });
    registerEvent(EventType::ClearAlliance, this, [this](const EventParams&) { closeSelf(); });
}

void UIAllianceQuery::showResult(bool shown) {
    setShown(*this, "nodeResult", shown);
    setShown(*this, "btnJoin", shown);
}

void UIAllianceQuery::onClickQuery() {
    showResult(false);
    const auto* f = getCom<engine::InputField>("inputId");
    const auto id = allianceRules::parseAllianceId(f ? f->text() : std::string());
    if (!id) {
        alert(lang(14691));
        return;
    }
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    gameTools::sendMsg(cs_AllianceQuery(2, *id), [weak](const MsgData& data) {
        auto self = std::static_pointer_cast<UIAllianceQuery>(weak.lock());
        const auto* reply = msgAs<sc_AllianceQuery>(data);
        // The window may have been closed or destroyed while the request was on its way; a late
        // reply then ends here.
        if (!self || !self->isOpen() || !reply) return;
        const p_alliance& a = reply->allianceInfo;
        self->shown_ = a;
        std::string leader;
        // Position 3 is the leader; with no such member the leader text is empty.
        for (const p_alliance_member& m : a.members)
            if (m.position == 3) leader = m.name;
        // A level without a config row shows a capacity of 0.
        const config::Row* row = t_Alliance[a.level];
        setText(*self, "nodeResult/txtName", a.name);
        setText(*self, "nodeResult/txtLeader", leader);
        setText(*self, "nodeResult/txtLevel", lang(14715, a.level));
        setText(*self, "nodeResult/txtMembers", lang(14593, a.members.size(), row ? row->getInt("size") : 0));
        setText(*self, "nodeResult/txtNotice", a.outnotice);
        self->showResult(true);
    });
}

// Does nothing before a first result. The toast appears even if the window has gone by then; the
// button is hidden only while it is open.
void UIAllianceQuery::onClickJoin() {
    if (!shown_) return;
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    gameTools::sendMsg(cs_AllianceJoin(5, shown_->id), [weak](const MsgData&) {
        alert(lang(14694));
        if (auto self = weak.lock(); self && self->isOpen()) setShown(*self, "btnJoin", false);
    });
}

}  // namespace game
