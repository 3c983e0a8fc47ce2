// The academy hall: the running study rooms, ending soonest first, each with its leader, the
// desks taken and the time left, and the seize cooldown's notice.

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/framework/uiManager.h"
#include "client/ui/academy/UIHanlin.h"
#include "client/ui/banquet/banquetWidgets.h"
#include "platform/host/UIList.h"

namespace game {

using banquetWidgets::put;
using banquetWidgets::replyTo;
using banquetWidgets::show;

namespace {

constexpr const char* kList = "list";

// The cast is unchecked, so this may be called only for panels whose parent really is a UIHanlin.
UIHanlin& owner(UIBanquetWindow& p) {
    return static_cast<UIHanlin&>(p.parent);
}

}  // namespace

// The buttons are wired once here, while the rows get their tap handlers in the list's proxy,
// because the room behind an item is known only when that item is shown.
void UIHanlinOutdoor::onCreate(UIBase&, UIBanquetWindow&) {
    addClickByPath("btnClose", [](UIBanquetWindow& p) {
        p.close();
        uiMgr->closeUIConfig("UIHanlin");
    });
    addClickByPath("btnBooks", [](UIBanquetWindow& p) {
        UIHanlin& w = owner(p);
        w.openPanel("Books", makeArgs(w.bookLevel, w.bookExp));
    });
    addClickByPath("btnCreate", [](UIBanquetWindow& p) { owner(p).openPanel("Create"); });
    addClickByPath("btnSearch", [](UIBanquetWindow& p) { owner(p).openPanel("Query"); });
    if (host::UIList* list = getList(kList)) {
        std::weak_ptr<UIBanquetWindow> weak = weak_from_this();
        list->setProxy(weak, "onItemShow", [this](host::UIListItem& item, const std::any& data) {
            // The pointer form of any_cast gives null on a type mismatch instead of throwing, so
            // an item with other data, or without an object, is left undrawn.
            const auto* row = std::any_cast<Row>(&data);
            if (!item.go || !row) return;
            showRow(item.go.get(), *row);
            // The tap comes later than this callback, so the handler takes copies of the id and
            // the end time and does not hold on to the row pointer.
            const std::int64_t id = row->team.teamID;
            const double end = row->endTime;
            // The earlier handler goes first, so that an item shown again answers for its present
            // room and not for a former one.
            removeClick(item.go.get());
            addClick(item.go.get(), [id, end](UIBanquetWindow& p) {
                if (banquetNow() >= end) return;  // an ended room takes no tap
                gameTools::sendMsg(cs_hanlinGetTeam(2, id),
                                   replyTo<UIHanlinOutdoor, sc_hanlinGetTeam>(
                                       static_cast<UIHanlinOutdoor&>(p),
                                       [id](UIHanlinOutdoor& o, const sc_hanlinGetTeam& room) {
                                           owner(o).openPanel("Indoor", makeArgs(room, id));
                                       }));
            });
        });
    }
}

// Both the proxy and the tick in update() draw through here, so a desk or a time looks the same
// whichever of them drew it last.
void UIHanlinOutdoor::showRow(engine::GameObject* go, const Row& row) {
    put(*this, "txtName", row.team.name, go);
    put(*this, "txtOffice", lang(13509, getOfficeName(row.team.level)), go);
    // Desk 0 is skipped and the pictures count from one: desks 1 to 3 drive imgDesk2 to imgDesk4.
    // A desk beyond the end of haveMember counts as free, so a list of two can light imgDesk2 at
    // most.
    for (std::size_t desk = 1; desk < 4; ++desk) {
        const bool taken = desk < row.team.haveMember.size() && row.team.haveMember[desk];
        show(*this, "imgDesk" + std::to_string(desk + 1), taken, go);
    }
    // Zero seconds left already counts as ended, in line with the tap handler's >= test. An ended
    // room keeps its row and shows text 30425 in place of the time.
    const double left = row.endTime - banquetNow();
    put(*this, "txtTime", left > 0 ? gameTools::transHMS(left) : lang(30425), go);
}

// Without a list reply as the first argument the panel falls back to a default-constructed one.
void UIHanlinOutdoor::onOpen(const OpenArgs& args) {
    const auto* data = args.empty() ? nullptr : std::any_cast<sc_hanlinGetList>(&args[0]);
    const sc_hanlinGetList hall = data ? *data : sc_hanlinGetList{};
    // One reading of the clock serves the cooldown and all rows, so their deadlines share the same
    // base.
    const double now = banquetNow();
    cooldownShown = hall.seconds > 0;
    // The field named seconds is divided by 1000, so it counts milliseconds: 90000 puts the end 90
    // seconds after now.
    cooldownEnd = now + static_cast<double>(hall.seconds) / 1000.0;
    show(*this, "txtCooldown", cooldownShown);
    rows.clear();
    for (p_hanlin_team& t : academyRules::hallOrder(hall.teams))
        rows.push_back(Row{t, now + static_cast<double>(t.seconds) / 1000.0});
    if (host::UIList* list = getList(kList)) {
        list->clear();
        for (const Row& r : rows) list->addItem(r);
    }
    // A negative lastTick_ switches off the one-second gate, so the update() below draws the
    // cooldown even if the panel was open a moment ago.
    lastTick_ = -1;
    std::weak_ptr<UIBanquetWindow> weak = weak_from_this();
    // The hook holds a weak pointer, so it does not keep the window alive and does nothing once
    // the window is gone.
    hook_.set([weak] {
        if (auto self = std::static_pointer_cast<UIHanlinOutdoor>(weak.lock())) self->update();
    });
    update();
}

void UIHanlinOutdoor::onClose(const OpenArgs&) {
    hook_.clear();
}

// Redraws at most once a second: after a tick at 100.0 a call at 100.6 returns early and one at
// 101.0 draws.
void UIHanlinOutdoor::update() {
    const double now = banquetNow();
    if (lastTick_ >= 0 && now - lastTick_ < 1) return;
    lastTick_ = now;
    if (cooldownShown) {
        if (now >= cooldownEnd) {
            // Dropping the flag hides the notice once and spares later ticks the check; onOpen()
            // sets it again from the next list.
            cooldownShown = false;
            show(*this, "txtCooldown", false);
        } else {
            put(*this, "txtCooldown", lang(5133, gameTools::transHMS(cooldownEnd - now)));
        }
    }
    if (host::UIList* list = getList(kList))
        list->loopItems([this](host::UIListItem& item, const std::any& data) {
            const auto* row = std::any_cast<Row>(&data);
            if (item.go && row) showRow(item.go.get(), *row);
        });
}

// Fetches the list anew and passes it to open() as the first argument, the place where onOpen()
// looks for it. The old rows stay until the reply comes.
void UIHanlinOutdoor::reload() {
    gameTools::sendMsg(cs_hanlinGetList(1), replyTo<UIHanlinOutdoor, sc_hanlinGetList>(
                                                *this, [](UIHanlinOutdoor& o, const sc_hanlinGetList& r) {
                                                    o.open(makeArgs(r));
                                                }));
}

}  // namespace game
