#include "client/ui/mail/UIMailOnekeyResult.h"

#include "client/common/award/award.h"
#include "client/ui/popup/popupArgs.h"
#include "platform/host/UIList.h"

namespace game {

GAME_REGISTER_UI(UIMailOnekeyResult, .resName = "uiMailOnekeyResult", .uiLayerType = UILayerType::Popup,
                 .singleton = false);

void UIMailOnekeyResult::start(const OpenArgs& args) {
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    auto* list = getCom<host::UIList>("nodeWindow/list");
    const auto* awards = popupArgs::at<AwardList>(args, 0);
    if (!list || !awards) return;
    list->clear();
    for (const AwardItem& a : *awards) {
        host::UIListItem* cell = list->addItem(a);
        if (!cell || !cell->go) continue;
        if (auto* t = getCom<engine::Text>("txtNum", cell->go.get()))
            t->text = std::to_string(a.num.value_or(0));
        if (auto* t = getCom<engine::Text>("txtSid", cell->go.get()))
            t->text = std::to_string(a.sid.value_or(0));
    }
}

}  // namespace game
