/*
 * Shows the alliance log as a bar with one entry and a list that unfolds on request. All requests
 * go through reloadLogs(), whose count decides both what is asked and whether draw() fills the
 * list as well. The refresh events ask for one entry, so they update the bar and leave an unfolded
 * list as it was until the record button asks again.
 */
#include "client/ui/alliance/UIAllianceLog.h"

#include "client/common/EventType.h"
#include "client/common/sendMsg.h"
#include "client/framework/UIConfig.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "platform/host/UIList.h"

namespace game {

using mainCityWidgets::setShown;
using mainCityWidgets::setText;

GAME_REGISTER_CHILD_PANEL(UIAllianceLog, "uiLianMengLog");

void UIAllianceLog::start(const OpenArgs&) {
    // Starts folded. The bar is blanked first because its text arrives with the reply to the
    // request at the end of start().
    setShown(*this, "btnOpen", true);
    setShown(*this, "btnClose", false);
    setShown(*this, "listLog", false);
    setText(*this, "txtName", "");
    setText(*this, "txtText", "");
    addClickByPath("btnOpen", [this](engine::GameObject&) { onClickRecord(); });
    addClickByPath("btnClose", [this](engine::GameObject&) { onClickRecordClose(); });
    for (int key : {EventType::RefreshAlliance, EventType::AllianceBuildRefresh})
        registerEvent(key, this, [this](const EventParams&) { reloadLogs(1); });
    registerEvent(EventType::ClearAlliance, this, [this](const EventParams&) { closeSelf(); });
    reloadLogs(1);
}

// A count of 1 goes through the shared query, where requests close together can share a reply;
// other counts are sent directly. The callback runs after draw(), so it can rely on the list being
// filled.
void UIAllianceLog::reloadLogs(std::int32_t count, std::function<void()> callback) {
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    MsgCallback onReply = [weak, count, callback = std::move(callback)](const MsgData& data) {
        auto self = std::static_pointer_cast<UIAllianceLog>(weak.lock());
        const auto* reply = msgAs<sc_AllianceLog>(data);
        // A closed panel or a reply of another type drops the whole reply, and the callback with
        // it.
        if (!self || !self->isOpen() || !reply) return;
        self->draw(allianceRules::logRows(reply->logs), count == -1);
        if (callback) callback();
    };
    if (count == 1)
        newest_.ask([] { return cs_AllianceLog(4, 1); }, std::move(onReply));
    else
        gameTools::sendMsg(cs_AllianceLog(4, count), std::move(onReply));
}

// The first row supplies the bar for both kinds of request; no rows clear it. The list is touched
// when the whole log was asked for.
void UIAllianceLog::draw(const std::vector<allianceRules::LogRow>& rows, bool list) {
    setText(*this, "txtName", rows.empty() ? std::string() : rows.front().name);
    setText(*this, "txtText", rows.empty() ? std::string() : rows.front().text);
    if (!list) return;
    auto* l = getCom<host::UIList>("listLog");
    if (!l) return;
    l->clear();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        host::UIListItem* item = l->addItem(i);
        engine::GameObject* cell = item ? item->go.get() : nullptr;
        if (!cell) continue;
        auto set = [cell](std::string_view path, const std::string& text) {
            if (engine::GameObject* n = cell->find(path))
                if (auto* t = n->getComponent<engine::Text>()) t->text = text;
        };
        set("txtName", std::to_string(i + 1) + "  " + rows[i].name);
        set("txtText", rows[i].text);
        set("txtTime", rows[i].timeText);
    }
}

// The buttons swap at once, but the list is shown from the callback, so old rows are not unfolded
// while the request is under way.
void UIAllianceLog::onClickRecord() {
    setShown(*this, "btnOpen", false);
    setShown(*this, "btnClose", true);
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    reloadLogs(-1, [weak] {
        if (auto self = weak.lock()) setShown(*self, "listLog", true);
    });
}

// Hides the list without clearing it; its rows are replaced by the reply to the next unfolding.
void UIAllianceLog::onClickRecordClose() {
    setShown(*this, "listLog", false);
    setShown(*this, "btnClose", false);
    setShown(*this, "btnOpen", true);
}

}  // namespace game
