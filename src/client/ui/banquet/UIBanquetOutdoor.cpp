// The hall: the open banquets (official ones first), the own banquet's button and join line, the
// buttons to the search, ranking, shop and records, and the decoration that runs while the own
// banquet does (four maids' bubbles and at most five arriving guests).

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/framework/audioManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/ui/banquet/UIBanquet.h"
#include "client/ui/banquet/banquetWidgets.h"
#include "platform/host/UIList.h"

#include <random>

namespace game {

using banquetWidgets::put;
using banquetWidgets::replyTo;
using banquetWidgets::show;

namespace {

constexpr const char* kList = "list";

// Valid because UIBanquet::make passes the window itself as each panel's parent.
UIBanquet& owner(UIBanquetWindow& p) {
    return static_cast<UIBanquet&>(p.parent);
}

// Uses the game's shared generator; the result lies in [0, 1).
double random01() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(gameDataManager->random);
}

// Indices run from 0 and node names from 1, so maid(0) is nodeComer/maid1.
std::string maid(int i) {
    return "nodeComer/maid" + std::to_string(i + 1);
}

}  // namespace

void UIBanquetOutdoor::onCreate(UIBase&, UIBanquetWindow&) {
    addClickByPath("btnClose", [](UIBanquetWindow& p) {
        // Leaving the hall leaves the whole window: the map music replaces the track begun in
        // UIBanquet::start, the panel closes, then the window around it.
        audioMgr->playMusic("map", true);
        p.close();
        uiMgr->closeUIConfig("UIBanquet");
    });
    addClickByPath("btnSearch", [](UIBanquetWindow& p) { owner(p).openPanel("Query"); });
    addClickByPath("btnRank", [](UIBanquetWindow& p) {
        // The ranking, shop and records panels are opened from the reply, because each takes that
        // reply as its argument.
        gameTools::sendMsg(cs_Party_GetRack(10),
                           replyTo<UIBanquetOutdoor, sc_Party_GetRack>(
                               static_cast<UIBanquetOutdoor&>(p), [](UIBanquetOutdoor& o, const auto& r) {
                                   owner(o).openPanel("Rank", makeArgs(r));
                               }));
    });
    addClickByPath("btnCreate",
                   [](UIBanquetWindow& p) { static_cast<UIBanquetOutdoor&>(p).onClickCreate(); });
    addClickByPath("btnShop", [](UIBanquetWindow& p) {
        gameTools::sendMsg(cs_Party_GetShop(8),
                           replyTo<UIBanquetOutdoor, sc_Party_GetShop>(
                               static_cast<UIBanquetOutdoor&>(p), [](UIBanquetOutdoor& o, const auto& r) {
                                   owner(o).openPanel("Exchange", makeArgs(r));
                               }));
    });
    addClickByPath("btnLogs", [](UIBanquetWindow& p) {
        gameTools::sendMsg(cs_Party_GetRecord(7),
                           replyTo<UIBanquetOutdoor, sc_Party_GetRecord>(
                               static_cast<UIBanquetOutdoor&>(p), [](UIBanquetOutdoor& o, const auto& r) {
                                   owner(o).openPanel("Logs", makeArgs(r));
                               }));
    });
    if (host::UIList* list = getList(kList)) {
        std::weak_ptr<UIBanquetWindow> weak = weak_from_this();
        list->setProxy(weak, "onItemShow", [this](host::UIListItem& item, const std::any& data) {
            // fillList adds p_party values, and the cast must name that same type or the item is
            // left undrawn.
            const auto* b = std::any_cast<p_party>(&data);
            if (!item.go || !b) return;
            banquetWidgets::sprite(*this, "imgHouse",
                                   b->type == 1 ? "banquet_house_family" : "banquet_house_official",
                                   item.go.get());
            show(*this, "txtFamilyName", b->type == 1, item.go.get());
            show(*this, "txtOfficialName", b->type != 1, item.go.get());
            put(*this, b->type == 1 ? "txtFamilyName" : "txtOfficialName", b->name, item.go.get());
            // The id is copied for the handler, since b points into data that is only handed in
            // for this draw.
            const std::int64_t id = b->id;
            // Items can be drawn again for another banquet, so the former click is removed before
            // the new one is added.
            removeClick(item.go.get());
            addClick(item.go.get(), [id](UIBanquetWindow& p) {
                auto& hall = static_cast<UIBanquetOutdoor&>(p);
                // The player's own entry takes the host's route, as the create button does,
                // instead of entering as a guest.
                if (std::to_string(id) == std::to_string(gameDataManager->getId()))
                    hall.onClickCreate();
                else
                    hall.enterOther(id);
            });
        });
    }
}

// Serves both the first opening and reload. A reload passes the list alone, so the host step at
// the end is skipped and nobody is sent into a banquet again.
void UIBanquetOutdoor::onOpen(const OpenArgs& args) {
    const auto* data = args.empty() ? nullptr : std::any_cast<sc_Party_GetList>(&args[0]);
    const sc_Party_GetList list = data ? *data : sc_Party_GetList{};
    // State 1 means the own banquet is running; state 2 opens its result below.
    isopen = list.state == 1;
    reverts = list.joincount;
    revertsMax = banquetRules::joinAllowance();
    banquets = banquetRules::hallOrder(list.plist);
    // Needs isopen and both counts set above; it also starts or ends the decoration.
    refreshTitle();
    fillList();
    if (list.state == 2) owner(*this).openPanel("Reward", makeArgs(list));
    // An active hook is kept on a reload, so the walkers go on without a jump.
    if (!hook_.active()) {
        // Set before the first tick; otherwise its dt would cover all the time since the hall last
        // ticked.
        lastTick_ = banquetNow();
        std::weak_ptr<UIBanquetWindow> weak = weak_from_this();
        hook_.set([weak] {
            if (auto self = std::static_pointer_cast<UIBanquetOutdoor>(weak.lock())) self->update();
        });
    }
    visible = true;
    const auto* hostId = args.size() > 1 ? std::any_cast<std::int64_t>(&args[1]) : nullptr;
    if (!hostId) return;
    // The own banquet is tested before the list is searched, so it is handled even if the list
    // lacks it.
    if (std::to_string(*hostId) == std::to_string(gameDataManager->getId())) {
        onClickCreate();
        return;
    }
    // A host the hall does not list leaves the player in the hall.
    for (const p_party& b : banquets)
        if (b.id == *hostId) {
            enterOther(*hostId);
            break;
        }
}

void UIBanquetOutdoor::fillList() {
    host::UIList* list = getList(kList);
    if (!list) return;
    list->clear();
    for (const p_party& b : banquets) list->addItem(b);
}

// Opens Indoor only from the reply; the false in its arguments marks the banquet as another's.
void UIBanquetOutdoor::enterOther(std::int64_t hostId) {
    gameTools::sendMsg(
        cs_Party_EnterParty(4, hostId, false),
        replyTo<UIBanquetOutdoor, sc_Party_EnterParty>(*this, [](UIBanquetOutdoor& o, const auto& r) {
            owner(o).openPanel("Indoor", makeArgs(false, r));
        }));
}

void UIBanquetOutdoor::onClose(const OpenArgs&) {
    stop();
}

// Shared by onClose and the window's onClear. refreshComer(false) destroys the walkers here
// because, with the hook gone, no update would end them.
void UIBanquetOutdoor::stop() {
    hook_.clear();
    visible = false;
    refreshComer(false);
}

// Feeds the reply to onOpen, which also starts the hook again if the hall had been stopped.
void UIBanquetOutdoor::reload() {
    gameTools::sendMsg(cs_Party_GetList(2),
                       replyTo<UIBanquetOutdoor, sc_Party_GetList>(
                           *this, [](UIBanquetOutdoor& o, const auto& r) { o.onOpen(makeArgs(r)); }));
}

// Reads the counts as they stand, so UIBanquetIndoor::extraJoin can change them and call this
// without a new list.
void UIBanquetOutdoor::refreshTitle() {
    put(*this, "btnCreate/txtCaption", lang(isopen ? 11117 : 11118));
    put(*this, "txtJoin", lang(11119, reverts, revertsMax));
    refreshComer(isopen);
}

// With no banquet of one's own running the button leads to hosting; otherwise it asks for the own
// banquet and enters it.
void UIBanquetOutdoor::onClickCreate() {
    if (!isopen) {
        owner(*this).openPanel("Create");
        return;
    }
    gameTools::sendMsg(cs_Party_EnterMain(3), replyTo<UIBanquetOutdoor, sc_Party_EnterMain>(
                                                  *this, [](UIBanquetOutdoor& o, const auto& r) {
                                                      // The banquet may have ended since the list was
                                                      // fetched. The result is then shown instead of the
                                                      // seats, and the reload corrects isopen and the
                                                      // button.
                                                      if (r.state == 2) {
                                                          o.reload();
                                                          owner(o).openPanel("Reward", makeArgs(r));
                                                          return;
                                                      }
                                                      owner(o).openPanel("Indoor", makeArgs(true, r));
                                                  }));
}

// Acts only on a change against comerOn, so a repeated call with the same value leaves the bubble
// times and walkers as they are.
void UIBanquetOutdoor::refreshComer(bool on) {
    if (on && !comerOn) {
        const double now = banquetNow();
        for (int i = 0; i < 4; ++i) {
            show(*this, maid(i), true);
            show(*this, maid(i) + "/imgBubble", false);
            // The first bubble comes two to three seconds from now, drawn separately for each maid
            // so that they do not speak in step.
            maidNext[static_cast<std::size_t>(i)] = now + 2 + random01();
            maidUntil[static_cast<std::size_t>(i)] = 0;
        }
        comerOn = true;
        // Due at once, so the first guest can appear on the next update.
        nextArrival = now;
    } else if (!on && comerOn) {
        comerOn = false;
        // The list holds references to the copies, so the objects are destroyed before clear drops
        // the means to reach them.
        for (Walker& w : walkers)
            if (engine::GameObject* go = w.go.get()) engine::destroy(*go);
        walkers.clear();
        for (int i = 0; i < 4; ++i) show(*this, maid(i), false);
    }
}

void UIBanquetOutdoor::update() {
    const double now = banquetNow();
    const double dt = now - lastTick_;
    // Updated before any return, so time spent hidden or without decoration is dropped and not
    // added to a walk later.
    lastTick_ = now;
    if (!comerOn) return;
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (maidUntil[k] > 0) {
            // While the hall is hidden an open bubble stays past its time; it closes on the first
            // visible update after that.
            if (now < maidUntil[k] || !visible) continue;
            maidUntil[k] = 0;
            show(*this, maid(i) + "/imgBubble", false);
            maidNext[k] = now + 2 + random01();
        } else if (now >= maidNext[k]) {
            show(*this, maid(i) + "/imgBubble", true);
            maidUntil[k] = now + 1;
        }
    }
    if (!visible) return;  // a walk neither moves nor ends while the hall is hidden
    engine::GameObject* end = getObj("nodeComer/nodeEnd");
    for (auto it = walkers.begin(); it != walkers.end();) {
        engine::GameObject* go = it->go.get();
        // Counts visible time only, as the return above skips hidden frames.
        it->walked += dt;
        if (!go || it->walked >= kWalkSeconds) {
            if (go) engine::destroy(*go);
            // erase returns the next walker, so the loop continues without the increment at its
            // end.
            it = walkers.erase(it);
            continue;
        }
        engine::GameObject* from = getObj("nodeComer/start" + std::to_string(it->from + 1));
        if (from && end) {
            // The share of the way from start to end: 9 of 45 seconds gives 0.2, a fifth of the
            // line.
            const float t = static_cast<float>(it->walked / kWalkSeconds);
            const engine::Vec3 a = from->position(), b = end->position();
            go->setPosition({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t});
        }
        ++it;
    }
    // With five walking, nextArrival is left in the past, so the next guest sets out in the same
    // update that removes a finished one.
    if (walkers.size() >= kMaxWalkers || now < nextArrival) return;
    // Five to seven seconds ahead, set before the node checks so that a missing node is tried
    // again only after that wait, not every frame.
    nextArrival = now + 5 + 2 * random01();
    engine::GameObject* tmpl = getObj("nodeComer/nodeWalker");
    engine::GameObject* layer = getObj("nodeComer/nodeWalkers");
    if (!tmpl || !layer) return;
    // Both bounds are included, so 0 to 3 picks start1 to start4.
    const int from = std::uniform_int_distribution<int>(0, 3)(gameDataManager->random);
    std::shared_ptr<engine::GameObject> copy = engine::instantiate(*tmpl, layer);
    copy->setActive(true);
    // Placed at its start now, because this update's moving loop has already run.
    if (engine::GameObject* start = getObj("nodeComer/start" + std::to_string(from + 1)))
        copy->setPosition(start->position());
    walkers.push_back({copy->ref(), from, 0});
}

}  // namespace game
