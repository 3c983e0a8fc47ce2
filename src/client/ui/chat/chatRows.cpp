#include "client/ui/chat/chatRows.h"

#include "client/common/gameTools.h"
#include "client/common/shieldWord.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/gameData/gameDataManager.h"
#include "client/ui/UIBase.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "platform/host/UIList.h"

#include <algorithm>
#include <optional>

namespace game::chatRows {

std::string ageText(const p_chatMessage& m) {
    const double days = (gameDataManager->serverTime - static_cast<double>(m.sendTime) / 1000.0) / 86400.0;
    return days <= 0.0 ? gameTools::transDateFormat(m.sendTime, "%H:%M:%S")
                       : gameTools::translateTime(m.sendTime) + lang(30174);
}

std::string crossServerName(const p_chatMessage& m) {
    return stringFormat(lang(15413) + "  %s   ", m.sendServerSortId, m.sendName);
}

std::string muteText(const ChatSendReply& reply) {
    return reply.reason + lang(30176) +
           gameTools::transDateFormat(std::int64_t{reply.time} * 1000, lang(30531));
}

bool showMutedOrRefused(const MsgData& reply) {
    if (reply.result == 34) {
        if (const auto* muted = msgAs<ChatSendReply>(reply)) gameTools::showSingleConfirm(muteText(*muted));
        return true;
    }
    if (reply.result != 33) return false;
    alert(lang(30177));
    return true;
}

std::string errorText(int code) {
    const std::optional<std::string_view> desc = dataConfigMgr::getErrorCodeDesc(code);
    return desc ? std::string(*desc) : lang(30019) + std::to_string(code);
}

void bindInput(UIBase& window, std::string_view input, std::string_view counter) {
    if (auto* field = window.getCom<engine::InputField>(input)) {
        field->characterLimit = static_cast<int>(kInputChars);
        field->setTextWithoutNotify("");
    }
    const std::string counterPath(counter);
    UIBase* w = &window;  // the binding runs only while the window is open
    window.addInputValueChange(window.getObj(input), [w, counterPath](const std::string& text) {
        mainCityWidgets::setText(*w, counterPath,
                                 stringFormat("%s/%s", gameTools::getStringWordNum(text), kInputChars));
    });
    mainCityWidgets::setText(window, counter, stringFormat("%s/%s", 0, kInputChars));
}

void scrollAfterPage(host::UIList& list, std::size_t before) {
    const std::size_t rows = list.getItemCount();
    if (rows == 0) return;
    if (before == 0 || rows <= 1) {
        list.slideToEnd();
        return;
    }
    const std::ptrdiff_t target = std::max<std::ptrdiff_t>(
        1, static_cast<std::ptrdiff_t>(rows) - static_cast<std::ptrdiff_t>(before) - 1);
    if (host::UIListItem* item = list.getItem(static_cast<std::size_t>(target))) list.moveTo(*item);
}

}  // namespace game::chatRows
