/*
 * Fills a popup with the awards it is handed: start binds the close button, takes the award list
 * from the window's first argument and adds a row with icon, count and name for each award.
 */
#include "client/ui/mail/UIMailOnekeyResult.h"

#include "client/common/award/award.h"
#include "client/dataConfig/EAwardString.h"
#include "client/ui/popup/popupArgs.h"
#include "platform/host/UIList.h"

namespace game {

GAME_REGISTER_UI(UIMailOnekeyResult, .resName = "uiMailOnekeyResult", .uiLayerType = UILayerType::Popup,
                 .singleton = false);

namespace {

// What the player reads beside the box: an item's or a retainer's name, else the kind's name.
std::string awardName(const AwardItem& a) {
    std::string name = gameTools::getAwardName(a.type, a.sid);
    return name.empty() ? std::string(EAwardString[a.type]) : name;
}

}  // namespace

void UIMailOnekeyResult::start(const OpenArgs& args) {
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    auto* list = getCom<host::UIList>("nodeWindow/list");
    const auto* awards = popupArgs::at<AwardList>(args, 0);
    // The close tap is bound before this test, so the window can still be closed when the list
    // node or the awards argument is absent.
    if (!list || !awards) return;
    list->clear();
    for (const AwardItem& a : *awards) {
        host::UIListItem* cell = list->addItem(a);
        if (!cell || !cell->go) continue;
        // An award without a number is drawn as 0, in the box and in txtNum alike.
        const std::int64_t num = a.num.value_or(0);
        if (engine::GameObject* icon = cell->go->find("imgIcon"))
            loadAwardBox(icon, a.type, a.sid.value_or(0), num);
        if (auto* t = getCom<engine::Text>("txtNum", cell->go.get())) t->text = std::to_string(num);
        if (auto* t = getCom<engine::Text>("txtSid", cell->go.get())) t->text = awardName(a);
    }
}

}  // namespace game
