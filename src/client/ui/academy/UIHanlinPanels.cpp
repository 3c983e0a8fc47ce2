// The academy's popups around the rooms: opening a study room led by the player, and finding the
// room a player sits in by his number.

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/tables.h"
#include "client/framework/UILayerType.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/ui/academy/UIHanlin.h"
#include "client/ui/banquet/banquetWidgets.h"
#include "platform/engine/Components.h"

namespace game {

using banquetWidgets::put;
using banquetWidgets::replyTo;
using banquetWidgets::show;

namespace {

// The item whose name and held count the cost line shows; the line asks for one of it.
constexpr std::int64_t kCreateItem = 5716;

UIHanlin& owner(UIBanquetWindow& p) {
    return static_cast<UIHanlin&>(p.parent);
}

// A sid without a table row gives an empty name, so the cost line can still be built.
std::string itemName(std::int64_t sid) {
    const config::Row* row = t_item[sid];
    return row ? lang(row->getInt("nameid")) : std::string();
}

// Null when the component is missing or is no InputField, hence the test at each use.
engine::InputField* field(UIBanquetWindow& p) {
    return dynamic_cast<engine::InputField*>(p.getCom("nodeWindow/input", UICom::InputField));
}

std::string line(int n) {
    return "nodeWindow/txtLine" + std::to_string(n);
}

}  // namespace

// ---- creation ------------------------------------------------------------------------------

void UIHanlinCreate::onCreate(UIBase&, UIBanquetWindow&) {
    for (const char* b : {"nodeWindow/btnClose", "nodeWindow/btnCancel"})
        addClickByPath(b, [](UIBanquetWindow& p) { p.close(); });
    addClickByPath("nodeWindow/btnOk", [](UIBanquetWindow& p) {
        // The server judges the item count; its refusal is the common error text.
        gameTools::sendMsg(cs_hanlinCreate(3), replyTo<UIHanlinCreate, sc_hanlinGetTeam>(
                                                   static_cast<UIHanlinCreate&>(p),
                                                   [](UIHanlinCreate& c, const sc_hanlinGetTeam& room) {
                                                       UIHanlin& w = owner(c);
                                                       const std::int64_t me = gameDataManager->getId();
                                                       // The new room goes by its leader's id, here the
                                                       // player's own. It is set before Indoor opens, so
                                                       // the window already knows its room by then.
                                                       w.teamID = me;
                                                       c.close();
                                                       w.openPanel("Indoor", makeArgs(room, me));
                                                   }));
    });
}

// Grade and item count are read at each opening, so the texts show the state of that moment and do
// not follow later changes while the popup stays open.
void UIHanlinCreate::onOpen(const OpenArgs&) {
    const std::int32_t grade = gameDataManager->playerInfo.grade;
    put(*this, "nodeWindow/txtOffice", lang(5105, getOfficeName(grade)));
    put(*this, "nodeWindow/txtYield", lang(5106, academyRules::gradeRate(grade)));
    // The count decides the colour and also appears in the text: with none held the condition is
    // false and the line gets 0 held against 1 needed. The OK button is not touched.
    const std::int64_t held = itemData->getCount(kCreateItem);
    put(*this, "nodeWindow/txtCost",
        lang(5107, getCostTextWithColor(held >= 1, lang(30522, itemName(kCreateItem), held, 1))));
}

// ---- search --------------------------------------------------------------------------------

void UIHanlinQuery::onCreate(UIBase&, UIBanquetWindow&) {
    addClickByPath("nodeWindow/btnClose", [](UIBanquetWindow& p) { p.close(); });
    addClickByPath("nodeWindow/btnQuery",
                   [](UIBanquetWindow& p) { static_cast<UIHanlinQuery&>(p).onClickQuery(); });
    addClickByPath("nodeWindow/btnEnter",
                   [](UIBanquetWindow& p) { static_cast<UIHanlinQuery&>(p).onClickEnter(); });
    // The limit only bounds the length of what is typed; whether it is a usable number is decided
    // by readSearchId() when the player searches.
    if (engine::InputField* input = field(*this))
        input->characterLimit = static_cast<int>(academyRules::kSearchDigits);
}

void UIHanlinQuery::hideLines() {
    for (int n = 1; n <= 5; ++n) show(*this, line(n), false);
    show(*this, "nodeWindow/btnEnter", false);
    endTime.reset();
}

void UIHanlinQuery::onOpen(const OpenArgs&) {
    // The field is emptied without raising its change event.
    if (engine::InputField* input = field(*this)) input->setTextWithoutNotify("");
    hideLines();
    std::weak_ptr<UIBanquetWindow> weak = weak_from_this();
    hook_.set([weak] {
        if (auto self = std::static_pointer_cast<UIHanlinQuery>(weak.lock())) self->update();
    });
}

// Undoes what onOpen() and a search set up: the hook stops and the countdown has no end time left.
void UIHanlinQuery::onClose(const OpenArgs&) {
    hook_.clear();
    endTime.reset();
}

// Idle until a search has been answered, since only the reply sets endTime.
void UIHanlinQuery::update() {
    if (endTime) put(*this, line(5), lang(5144, gameTools::transHMS(*endTime - banquetNow())));
}

void UIHanlinQuery::onClickQuery() {
    // The old result goes before the new number is even read, so a bad number or a search without
    // an answer cannot leave the previous room on screen with its enter button.
    hideLines();
    engine::InputField* input = field(*this);
    const std::string typed = input ? input->text() : std::string();
    const std::optional<std::int64_t> id = academyRules::readSearchId(typed);
    // Text that is no valid id ends here with a notice, and no request is sent.
    if (!id) {
        alert(lang(5134));
        return;
    }
    // The typed text travels with the request by value, because the player may edit the field
    // before the reply arrives and the reply must be judged against what was asked.
    gameTools::sendMsg(
        cs_hanlinQuery(4, *id),
        replyTo<UIHanlinQuery, sc_hanlinQuery>(*this, [typed](UIHanlinQuery& p, const sc_hanlinQuery& r) {
            const int taken = r.memberSize;
            // The number may belong to the room's leader or to someone else in it. For the leader
            // the name, office, desks and yield are shown; otherwise a notice and the desks are
            // enough.
            const bool leader = academyRules::searchedLeader(typed, r.teamID);
            if (leader) {
                put(p, line(1), lang(5138, r.name));
                put(p, line(2), lang(5139, getOfficeName(r.level)));
                put(p, line(3), lang(5140, taken, 4));
                put(p, line(4), lang(5141, academyRules::gradeRate(r.level)));
            } else {
                put(p, line(1), lang(5142));
                put(p, line(2), lang(5143, taken, 4));
            }
            for (int n = 1; n <= 5; ++n) show(p, line(n), n <= 2 || n == 5 || leader);
            // The room's id from the reply, which differs from the typed number when that is not
            // the leader's; onClickEnter() asks for the room by this one.
            p.roomId = r.teamID;
            // The reply counts in milliseconds: 45000 sets the end 45 seconds from now.
            p.endTime = banquetNow() + static_cast<double>(r.seconds) / 1000.0;
            show(p, "nodeWindow/btnEnter", true);
            p.update();
        }));
}

// The button is hidden until a search has been answered, so roomId is set by then. The id is
// copied, so a later search cannot change which room this reply opens.
void UIHanlinQuery::onClickEnter() {
    const std::int64_t id = roomId;
    gameTools::sendMsg(
        cs_hanlinGetTeam(2, id),
        replyTo<UIHanlinQuery, sc_hanlinGetTeam>(*this, [id](UIHanlinQuery& p, const sc_hanlinGetTeam& room) {
            p.close();
            owner(p).openPanel("Indoor", makeArgs(room, id));
        }));
}

}  // namespace game
