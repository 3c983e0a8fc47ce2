// One study room: the four desks with their occupants and the exp each gathers a whole minute at
// a time, the leader and the rate, the time left, the log, and the buttons that take a desk,
// challenge its occupant or protect the player's own desk. It follows the academy push while its
// tick runs.

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/ui/academy/UIHanlin.h"
#include "client/ui/banquet/banquetWidgets.h"
#include "client/ui/popup/uiPopupUse.h"
#include "platform/host/UIList.h"

#include <algorithm>
#include <cmath>

namespace game {

using banquetWidgets::put;
using banquetWidgets::replyTo;
using banquetWidgets::show;

namespace {

constexpr std::int64_t kProtectItem = 5724;
constexpr const char* kLog = "list";

UIHanlin& owner(UIBanquetWindow& p) {
    return static_cast<UIHanlin&>(p.parent);
}

// deskPath(2, "btnJoin") gives "desk2/btnJoin".
std::string deskPath(int index, const char* node) {
    return "desk" + std::to_string(index) + "/" + node;
}

// The player's academy precedence: his grade and the title he currently holds.
std::int64_t playerPrecedence() {
    const std::int32_t grade = gameDataManager->playerInfo.grade;
    const FashionLook look = itemData->getFashionData(grade);
    return academyRules::precedence(grade, academyRules::titlePriority(look.currentTitleID));
}

// Types 2 and 3 also name a second player. An unknown type gives an empty text, so its row still
// shows the name and time.
std::string logDesc(const p_hanlin_log& entry) {
    switch (entry.type) {
        case 0:
            return lang(5129, lang(7156));
        case 1:
            return lang(5130);
        case 2:
            return lang(5131, entry.name2);
        case 3:
            return lang(5132, entry.name2);
        default:
            return {};
    }
}

}  // namespace

void UIHanlinIndoor::onCreate(UIBase&, UIBanquetWindow&) {
    for (int i = 1; i <= academyRules::kDeskCount; ++i) {
        // Both buttons lead to the same handler; onClickTake tells a free desk from a challenge by
        // the desk's occupant, not by the button.
        for (const char* take : {"btnSeize", "btnJoin"})
            addClickByPath(deskPath(i, take),
                           [i](UIBanquetWindow& p) { static_cast<UIHanlinIndoor&>(p).onClickTake(i); });
        addClickByPath(deskPath(i, "btnProtect"),
                       [](UIBanquetWindow& p) { static_cast<UIHanlinIndoor&>(p).onClickProtect(); });
    }
    put(*this, "btnRule/txtRule", lang(13310));
    addClickByPath("btnRule",
                   [](UIBanquetWindow&) { uiMgr->openUI("UIMenkeTips", true, makeArgs(lang(5964))); });
    addClickByPath("btnClose", [](UIBanquetWindow& p) {
        UIHanlin& w = owner(p);
        p.close();
        // A member leaves the academy at once; a visitor goes back to the hall.
        if (w.teamID > 0) {
            if (UIHanlinOutdoor* hall = w.outdoor()) hall->close();
            uiMgr->closeUIConfig("UIHanlin");
        } else if (UIHanlinOutdoor* hall = w.outdoor()) {
            hall->reload();
        }
    });
    if (host::UIList* list = getList(kLog))
        list->setProxy(weak_from_this(), "onItemShow", [this](host::UIListItem& item, const std::any& data) {
            // Each item is the entry's running number from 1 paired with the entry, as onOpen adds
            // them.
            const auto* row = std::any_cast<std::pair<int, p_hanlin_log>>(&data);
            if (!item.go || !row) return;
            const p_hanlin_log& e = row->second;
            const std::string timeOfDay = gameTools::transDateFormat(e.time, "%H:%M:%S");
            // Type 2 alone gets the red name and the other time text.
            if (e.type == 2) {
                put(*this, "txtName", stringFormat("<color=#FF4B4B>%s.%s</color>", row->first, e.name),
                    item.go.get());
                put(*this, "txtTime", lang(30135, timeOfDay), item.go.get());
            } else {
                put(*this, "txtName", lang(30064, row->first, e.name), item.go.get());
                put(*this, "txtTime", timeOfDay, item.go.get());
            }
            put(*this, "txtDesc", logDesc(e), item.go.get());
        });
    registerEvent(
        static_cast<int>(EventType::Broad_HanlinSeize),
        [](UIBanquetWindow& p, const EventParams& e) { static_cast<UIHanlinIndoor&>(p).onSeized(e); });
    // The handlers stay registered for the panel's life, so ticking() decides whether a push
    // counts: after a close, or once the room's time is up, the hook is cleared and a push asks
    // for nothing.
    registerEvent(static_cast<int>(EventType::Broad_HanlinReload),
                  [](UIBanquetWindow& p, const EventParams&) {
                      auto& room = static_cast<UIHanlinIndoor&>(p);
                      if (room.ticking()) room.reload();
                  });
}

// Runs for the first open and again for each reload, whose reply comes back through open. It
// therefore resets all that depends on the reply: times, desks, rate, log and tick.
void UIHanlinIndoor::onOpen(const OpenArgs& args) {
    const auto* reply = args.empty() ? nullptr : std::any_cast<sc_hanlinGetTeam>(&args[0]);
    const auto* id = args.size() > 1 ? std::any_cast<std::int64_t>(&args[1]) : nullptr;
    if (!reply || !id) gameTools::logError("UIHanlinIndoor opened without its room; it shows an empty room");
    const sc_hanlinGetTeam room = reply ? *reply : sc_hanlinGetTeam{};
    // reload and animate remember this count when they send, and drop a reply that arrives after
    // another open has raised it.
    ++opening_;
    // A flight still running would go on moving a body in the room now being shown.
    anim_.clear();
    protection_.shown();
    roomId = id ? *id : 0;
    const double now = banquetNow();
    // The moment all running values are counted from: exp, protections and the minutes in
    // onSeized. It has to be set before showDesk, which adds the protection time to it.
    shownAt = now;
    // seconds holds milliseconds: 90000 sets the end 90 seconds from now.
    endTime = now + static_cast<double>(room.seconds) / 1000.0;
    put(*this, "txtTime", lang(5127, gameTools::transHMS(endTime - now)));
    // All desks are filled before any is shown, because the rate and each desk's buttons depend on
    // the first desk.
    desks = academyRules::desks(room.menbers);
    rate = academyRules::expRate(desks[0]);
    for (const academyRules::Desk& d : desks) showDesk(d);
    if (host::UIList* list = getList(kLog)) {
        list->clear();
        int n = 0;
        for (const p_hanlin_log& e : room.logs) list->addItem(std::pair<int, p_hanlin_log>{++n, e});
    }
    // A negative value lets the update call below through the once-a-second gate.
    lastTick_ = -1;
    std::weak_ptr<UIBanquetWindow> weak = weak_from_this();
    // Set before the first update, since that update clears the hook again when the time is
    // already up.
    hook_.set([weak] {
        if (auto self = std::static_pointer_cast<UIHanlinIndoor>(weak.lock())) self->update();
    });
    update();
}

void UIHanlinIndoor::showDesk(const academyRules::Desk& desk) {
    const int i = desk.index;
    const std::size_t at = static_cast<std::size_t>(i - 1);
    // huangMaGuaTime is in milliseconds: 30000 leaves 30 seconds, so the protection ends at
    // shownAt + 30.
    const double left = desk.occupant ? static_cast<double>(desk.occupant->huangMaGuaTime) / 1000.0 : 0.0;
    // 0 marks a desk without protection, which update must tell apart from one whose protection
    // has run out.
    protectionEnd[at] = left > 0 ? shownAt + left : 0.0;
    // The window's teamID is part of the choice of buttons, so a change to it shows only once the
    // desks are laid out again.
    const academyRules::Viewer viewer{gameDataManager->getId(), owner(*this).teamID, playerPrecedence()};
    const academyRules::DeskButtons b = academyRules::deskButtons(desk, desks[0], viewer, left);
    show(*this, deskPath(i, "btnSeize"), b.seize);
    show(*this, deskPath(i, "btnJoin"), b.join);
    show(*this, deskPath(i, "btnProtect"), b.protect);
    const bool taken = desk.occupant.has_value();
    for (const char* part : {"nodeBubble", "imgBody", "nodePlate", "imgBook", "txtExp"})
        show(*this, deskPath(i, part), taken);
    // Hidden at first on every desk: update turns the protection text on, and reload the effect
    // after a won duel.
    show(*this, deskPath(i, "txtProtect"), false);
    show(*this, deskPath(i, "effect"), false);
    // A free desk keeps the texts and pictures of its last occupant, hidden by the loop above.
    if (!taken) return;
    const p_hanlin_member& m = *desk.occupant;
    put(*this, deskPath(i, "nodePlate/txtName"), m.name);
    put(*this, deskPath(i, "nodePlate/txtOffice"), getOfficeName(m.level));
    banquetWidgets::sprite(*this, deskPath(i, "nodeBubble/imgHead"), m.head);
    banquetWidgets::sprite(*this, deskPath(i, "imgBody"),
                           itemData->getOtherFashionData(m.level, "", m.newFashionSid).image);
}

void UIHanlinIndoor::update() {
    const double now = banquetNow();
    // The hook calls far more often than the labels need. With lastTick_ at 10, calls before 11
    // return here; -1 always passes.
    if (lastTick_ >= 0 && now - lastTick_ < 1) return;
    lastTick_ = now;
    // The first desk is the leader's; when it is free, the name and office are left empty.
    const std::optional<p_hanlin_member>& leader = desks[0].occupant;
    put(*this, "txtLeader",
        lang(5125, leader ? leader->name : std::string(),
             leader ? getOfficeName(leader->level) : std::string()));
    put(*this, "txtRate", lang(5126, rate));
    if (now >= endTime) {
        // Cleared before the popup, so the message comes up once and later pushes are ignored.
        hook_.clear();
        std::weak_ptr<UIBanquetWindow> weak = weak_from_this();
        gameTools::showSingleConfirm(lang(5128), [weak] {
            auto self = weak.lock();
            // The popup can be confirmed after the window has closed, and then there is nothing
            // left to close or reload.
            if (!self || !self->parent.isOpen()) return;
            self->close();
            if (UIHanlinOutdoor* hall = owner(*self).outdoor()) hall->reload();
        });
        return;
    }
    put(*this, "txtTime", lang(5127, gameTools::transHMS(endTime - now)));
    bool ended = false;
    for (const academyRules::Desk& d : desks) {
        const int i = d.index;
        const double end = protectionEnd[static_cast<std::size_t>(i - 1)];
        // Worked out from the exp in the last reply, the rate and the time since, so the count
        // goes up without a request.
        if (d.occupant)
            put(*this, deskPath(i, "txtExp"),
                lang(5101, academyRules::shownExp(d.occupant->exp, rate, now - shownAt)));
        // With an end at 100, the text shows the time left up to 100 and is hidden from then on.
        const bool guarding = d.occupant && end > 0 && now < end;
        show(*this, deskPath(i, "txtProtect"), guarding);
        if (guarding) put(*this, deskPath(i, "txtProtect"), lang(5149, gameTools::transHMS(end - now)));
        // Counts only a protection that was running when the room was shown; a desk with end 0
        // never asks for a reload.
        ended = ended || (d.occupant && end > 0 && now >= end);
    }
    // An ended protection asks for the room once, not every second until the reply.
    if (protection_.due(ended)) reload();
}

void UIHanlinIndoor::reload(bool seatWon) {
    // After a won duel nothing is requested yet: animate sends the request once the flight is
    // over. Without a valid desk last tapped, the room is simply asked for at once.
    if (seatWon && selected >= 1 && selected <= academyRules::kDeskCount) {
        show(*this, deskPath(selected, "effect"), true);
        animStart_ = banquetNow();
        std::weak_ptr<UIBanquetWindow> weak = weak_from_this();
        anim_.set([weak] {
            if (auto self = std::static_pointer_cast<UIHanlinIndoor>(weak.lock())) self->animate();
        });
        return;
    }
    const int opening = opening_;
    MsgCallback onRoom = replyTo<UIHanlinIndoor, sc_hanlinGetTeam>(
        *this, [id = roomId, opening](UIHanlinIndoor& p, const sc_hanlinGetTeam& r) {
            // A room opened meanwhile (another room, the hall's tap, a joined ask's reply) stands.
            if (opening != p.opening_ || p.roomId != id) return;
            p.open(makeArgs(r, id));
        });
    // The reply of a seat taken and the room push it raises ask for the same room once.
    if (roomQuery_.pending() && roomQueryId_ != roomId) {
        // A shared ask for another room is still waiting, and joining it would bring this callback
        // that room's reply, so the request goes out on its own.
        gameTools::sendMsg(cs_hanlinGetTeam(2, roomId), std::move(onRoom));
        return;
    }
    // Noted before the ask, so that a later reload can tell which room the pending ask is for.
    roomQueryId_ = roomId;
    roomQuery_.ask([id = roomId] { return cs_hanlinGetTeam(2, id); }, std::move(onRoom));
}

void UIHanlinIndoor::animate() {
    // Capped at 1.3 so that a late frame ends the flight exactly at its last position instead of
    // beyond it.
    const double v = std::min(banquetNow() - animStart_, 1.3);
    engine::GameObject* body = getObj(deskPath(selected, "imgBody"));
    if (body && v > 0.8) {
        // The body stands still for 0.8 seconds, then w runs from 0 to 1 in half a second. At v =
        // 1.05, w is 0.5, the scale 0.4 * 0.5 + 0.4 = 0.6 and the position (-350, 200). It ends at
        // scale 0.4 and (-700, 400).
        const float w = static_cast<float>((v - 0.8) * 2);
        const float scale = 0.4f * (1 - w) + 0.4f;
        body->setScale({scale, scale, 1.0f});
        body->setPosition({-700 * w, 400 * w, 0});
    }
    if (v < 1.3) return;
    // Cleared before sending, otherwise each further frame would send the request again.
    anim_.clear();
    const int opening = opening_;
    gameTools::sendMsg(cs_hanlinGetTeam(2, roomId),
                       replyTo<UIHanlinIndoor, sc_hanlinGetTeam>(
                           *this, [id = roomId, opening](UIHanlinIndoor& p, const sc_hanlinGetTeam& r) {
                               if (opening != p.opening_) return;
                               show(p, deskPath(p.selected, "effect"), false);
                               // The flight left this node small and far from its desk. showDesk
                               // sets only its picture and visibility, so scale and position are
                               // put back here before the new occupant is shown.
                               if (engine::GameObject* b = p.getObj(deskPath(p.selected, "imgBody"))) {
                                   b->setScale({0.8f, 0.8f, 1.0f});
                                   b->setPosition({0, 0, 0});
                               }
                               p.open(makeArgs(r, id));
                           }));
}

void UIHanlinIndoor::onClose(const OpenArgs&) {
    stop();
}

// Called by onClose and by the window's onClear, so tick and flight end whichever way the panel
// goes.
void UIHanlinIndoor::stop() {
    hook_.clear();
    anim_.clear();
}

void UIHanlinIndoor::onSeized(const EventParams& params) {
    if (!ticking()) return;
    const auto* names = std::any_cast<std::vector<std::string>>(&params);
    // A push without names still goes on, with an empty taker.
    const std::string taker = names && !names->empty() ? names->front() : std::string();
    const std::int64_t me = gameDataManager->getId();
    // desks still holds the room as last shown, so this tells whether the player had a seat before
    // the push. A mere onlooker gets the new room without a popup.
    const bool seated = std::any_of(desks.begin(), desks.end(), [me](const academyRules::Desk& d) {
        return d.occupant && d.occupant->id == me;
    });
    if (!seated) {
        reload();
        return;
    }
    // Whole minutes since the room was last shown, never below 0: 150 seconds at a rate of 20 give
    // 2 minutes and 40 exp.
    const auto minutes = static_cast<std::int64_t>(std::floor(std::max(0.0, banquetNow() - shownAt) / 60.0));
    std::weak_ptr<UIBanquetWindow> weak = weak_from_this();
    gameTools::showSingleConfirm(lang(5146, taker, minutes, minutes * rate), [weak] {
        auto self = std::static_pointer_cast<UIHanlinIndoor>(weak.lock());
        // The room is asked for again only on confirming; until then the desks stay as they were.
        if (self && self->parent.isOpen()) self->reload();
    });
}

void UIHanlinIndoor::onClickTake(int index) {
    if (index < 1 || index > academyRules::kDeskCount) return;
    // Kept for later: after a won duel, reload and animate use it to find the desk whose occupant
    // flies off.
    selected = index;
    // A copy, because desks may have been refilled by the time the reply comes, and the duel has
    // to show the occupant who was challenged.
    const std::optional<p_hanlin_member> occupant = desks[static_cast<std::size_t>(index - 1)].occupant;
    const UIHanlinOutdoor* hall = owner(*this).outdoor();
    // The cooldown stops a duel only: a free desk can be taken meanwhile.
    if (occupant && hall && banquetNow() < hall->cooldownEnd) {
        alert(lang(30423));
        return;
    }
    const std::int64_t id = roomId;
    // Desks count from 1 here and from 0 in the message: desk 3 is sent as 2.
    gameTools::sendMsg(cs_hanlinSeize(5, id, static_cast<std::int8_t>(index - 1)),
                       replyTo<UIHanlinIndoor, sc_hanlinSeize>(
                           *this, [id, occupant](UIHanlinIndoor& p, const sc_hanlinSeize& r) {
                               UIHanlin& w = owner(p);
                               // Results 1 and 2 both give the player a seat in this room. The
                               // window learns it before the room is shown again, because showDesk
                               // reads teamID for the buttons.
                               if (r.type == 1 || r.type == 2) w.teamID = id;
                               // Result 1 is a seat gained without a duel, so the room is just
                               // asked for again.
                               if (r.type == 1) {
                                   p.reload();
                                   return;
                               }
                               if (r.type != 2 && r.type != 3) {
                                   gameTools::logError("academy seat result " + std::to_string(r.type) +
                                                       " unknown; the room is asked again");
                                   p.reload();
                                   return;
                               }
                               // Result 2 is a won duel and 3 a lost one. The room is not reloaded
                               // here; closing the outcome popup does that.
                               w.openPanel("Fight",
                                           makeArgs(occupant.value_or(p_hanlin_member{}), r.type == 2));
                           }));
}

void UIHanlinIndoor::onClickProtect() {
    std::weak_ptr<UIBanquetWindow> weak = weak_from_this();
    uiPopupUse::show(kProtectItem, itemData->getCount(kProtectItem), lang(30424), [weak] {
        auto self = std::static_pointer_cast<UIHanlinIndoor>(weak.lock());
        // The item popup can be confirmed after the window has closed; no request is sent then.
        if (!self || !self->parent.isOpen()) return;
        // The reply's content is not read: the room is asked for again, and the protection times
        // shown come from that answer.
        gameTools::sendMsg(
            cs_hanlinHMG(7),
            replyTo<UIHanlinIndoor, MsgData>(*self, [](UIHanlinIndoor& p, const MsgData&) { p.reload(); }));
    });
}

}  // namespace game
