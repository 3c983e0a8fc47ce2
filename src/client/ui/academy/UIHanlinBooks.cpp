// The academy books: every level from 1 with the book it raises, the cost of the levels reached
// and of the next one, and the level-up on the next level's row alone.

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/tables.h"
#include "client/gameData/gameDataManager.h"
#include "client/ui/academy/UIHanlin.h"
#include "client/ui/banquet/banquetWidgets.h"
#include "platform/host/UIList.h"

namespace game {

using banquetWidgets::put;
using banquetWidgets::replyTo;
using banquetWidgets::show;

namespace {

constexpr const char* kList = "nodeWindow/list";

// A book the table lacks is logged and gives an empty name; its row is still shown with level and
// cost.
std::string bookName(std::int64_t sid) {
    const config::Row* row = t_book[sid];
    if (!row) {
        gameTools::logError("t_book has no book " + std::to_string(sid));
        return {};
    }
    return lang(row->getInt("nameid"));
}

}  // namespace

void UIHanlinBooks::onCreate(UIBase&, UIBanquetWindow&) {
    addClickByPath("nodeWindow/btnClose", [](UIBanquetWindow& p) { p.close(); });
    // The row renderer is set once here. onOpen only fills the list with BookRow values, and the
    // any_cast below has to name that same type.
    if (host::UIList* list = getList(kList)) {
        std::weak_ptr<UIBanquetWindow> weak = weak_from_this();
        list->setProxy(weak, "onItemShow", [this](host::UIListItem& item, const std::any& data) {
            const auto* r = std::any_cast<academyRules::BookRow>(&data);
            engine::GameObject* go = item.go.get();
            if (!go || !r) return;
            const std::string name = bookName(r->bookSid);
            put(*this, "txtName", name, go);
            put(*this, "txtLevel", lang(5102, r->level), go);
            put(*this, "txtDesc", lang(5103, name), go);
            // Cost and lock text are switched for each row, not just turned on, so a node that
            // showed another row before does not keep its old state.
            show(*this, "txtCost", r->showCost(), go);
            if (r->showCost()) put(*this, "txtCost", lang(5104, r->cost), go);
            show(*this, "txtLocked", r->masked(), go);
            if (r->masked()) put(*this, "txtLocked", lang(5148), go);
            show(*this, "imgMask", r->masked(), go);
            show(*this, "btnLevelUp", r->next, go);
            // The old click goes first: showing a row again on the same node does not stack a
            // second handler, and a row that is not the next level ends up with none.
            removeClick(getObj("btnLevelUp", go));
            if (r->next)
                addClickByPath(
                    "btnLevelUp",
                    [](UIBanquetWindow& p) {
                        // The request names no level; the level and exp shown afterwards are those
                        // of the reply.
                        gameTools::sendMsg(cs_hanlinLevelUp(6),
                                           replyTo<UIHanlinBooks, sc_hanlinLevelUp>(
                                               static_cast<UIHanlinBooks&>(p),
                                               [](UIHanlinBooks& b, const sc_hanlinLevelUp& up) {
                                                   auto& w = static_cast<UIHanlin&>(b.parent);
                                                   // The level is kept in the window and in playerInfo,
                                                   // the same two places start fills, so both have to
                                                   // be updated together.
                                                   w.bookLevel = up.lv;
                                                   w.bookExp = up.exp;
                                                   gameDataManager->playerInfo.hanlinlevel = up.lv;
                                                   // Opening the panel again with the new numbers
                                                   // rebuilds the rows, which moves the button on to
                                                   // the new next level.
                                                   b.open(makeArgs(up.lv, up.exp));
                                               }));
                    },
                    go);
        });
    }
}

void UIHanlinBooks::onOpen(const OpenArgs& args) {
    // any_cast matches the exact type: a level passed as another integer type, such as
    // std::int64_t, counts as missing, and the panel falls back to level 0 and exp 0.
    const auto* level = args.size() > 0 ? std::any_cast<std::int32_t>(&args[0]) : nullptr;
    const auto* exp = args.size() > 1 ? std::any_cast<std::int32_t>(&args[1]) : nullptr;
    put(*this, "nodeWindow/txtExp", lang(5101, exp ? *exp : 0));
    rows = academyRules::bookRows(level ? *level : 0);
    if (host::UIList* list = getList(kList)) {
        // A level-up opens the panel again over a filled list, so without the clear the rows would
        // appear twice.
        list->clear();
        for (const academyRules::BookRow& r : rows) list->addItem(r);
    }
}

}  // namespace game
