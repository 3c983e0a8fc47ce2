// Hosting (the create panel and the creation-success panel) and joining (the join panel and the
// join animation). The client checks the costs it can see before it asks; the server decides.

#include "client/common/EventType.h"
#include "client/common/award/award.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/framework/audioManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/ui/banquet/UIBanquet.h"
#include "client/ui/banquet/banquetWidgets.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "client/ui/popup/uiPopupTextAward.h"
#include "platform/engine/Components.h"
#include "platform/host/UIList.h"

namespace game {

using banquetWidgets::put;
using banquetWidgets::replyTo;
using banquetWidgets::show;

namespace {

// The cast is unchecked, so this works just for panels whose parent window is a UIBanquet; another
// parent type would be undefined behaviour.
UIBanquet& owner(UIBanquetWindow& p) {
    return static_cast<UIBanquet&>(p.parent);
}

// Type 1 takes text 11100 and every other value falls to 11101, so 2 and an unexpected 0 read the
// same.
std::string typeName(int type) {
    return lang(type == 1 ? 11100 : 11101);
}

const char* nodeOf(int type) {
    return type == 1 ? "nodeSmall" : "nodeBig";
}

// A missing node, or one without a CanvasGroup, is passed over in silence, so callers can fade by
// path without testing first.
void fade(UIBanquetWindow& p, std::string_view path, float alpha) {
    if (engine::GameObject* o = p.getObj(path))
        if (auto* g = o->getComponent<engine::CanvasGroup>()) g->alpha = alpha;
}

}  // namespace

// ---- create panel --------------------------------------------------------------------------

namespace {
// The gold line follows the gold pushes while the panel is open.
void followGold(UIBanquetWindow& panel) {
    panel.registerEvent(EventType::RefreshPlayerInfo, [](UIBanquetWindow& p, const EventParams&) {
        // The handler is registered once in onCreate and can run while the panel is closed; it
        // then skips the write, and onOpen puts in the current amount.
        if (p.isOpen) put(p, "nodeWindow/txtGold", std::to_string(gameDataManager->getGold()));
    });
}
}  // namespace

void UIBanquetCreate::onCreate(UIBase&, UIBanquetWindow&) {
    addClickByPath("nodeWindow/btnClose", [](UIBanquetWindow& p) { p.close(); });
    followGold(*this);
    addClickByPath("nodeWindow/nodeSmall/btnCreate",
                   [](UIBanquetWindow& p) { static_cast<UIBanquetCreate&>(p).onClickCreateSmall(); });
    addClickByPath("nodeWindow/nodeBig/btnCreate",
                   [](UIBanquetWindow& p) { static_cast<UIBanquetCreate&>(p).onClickCreateBig(); });
    for (int t : {1, 2}) {
        const std::string base = std::string("nodeWindow/") + nodeOf(t);
        put(*this, base + "/txtType", lang(t == 1 ? 11104 : 11105));
        if (engine::Toggle* box = getToggle(base + "/togglePublic")) box->setIsOnWithoutNotify(true);
        // The handler runs long after the loop has ended, so t and base are captured by value.
        // Type 1 writes isPublic[0] and type 2 writes isPublic[1], the same index that host()
        // reads.
        addToggleClick(getObj(base + "/togglePublic"), [t, base](UIBanquetWindow& p) {
            if (engine::Toggle* box = p.getToggle(base + "/togglePublic"))
                static_cast<UIBanquetCreate&>(p).isPublic[static_cast<std::size_t>(t - 1)] = box->isOn();
        });
    }
}

void UIBanquetCreate::onOpen(const OpenArgs&) {
    // Boxes from an earlier open are given back first; otherwise they would stay loaded beside the
    // new ones.
    for (const UIBoxPtr& box : boxes_) parent.unloadItemBox(box);
    boxes_.clear();
    put(*this, "nodeWindow/txtGold", std::to_string(gameDataManager->getGold()));
    for (int t : {1, 2}) {
        const std::string base = std::string("nodeWindow/") + nodeOf(t);
        const std::optional<banquetRules::HostingCost> cost = banquetRules::hostingCost(t);
        if (!cost) continue;
        put(*this, base + "/txtGold", std::to_string(cost->gold));
        int slot = 0;
        for (auto [sid, need] :
             {std::pair{cost->item1, cost->count1}, std::pair{cost->item2, cost->count2}}) {
            const std::string item = base + "/item" + std::to_string(++slot);
            if (engine::GameObject* box = getObj(item + "/nodeBox"))
                boxes_.push_back(parent.loadItemBox(box, sid, 0));
            const std::int64_t held = itemData->getCount(sid);
            // Holding exactly the needed count passes: 5 of 5 gives "(5/5)" in the met colour, 3
            // of 5 gives "(3/5)" in the other. host() applies the same limit.
            put(*this, item + "/txtCount",
                getCostTextWithColor(held >= need, stringFormat("(%s/%s)", held, need)));
        }
    }
}

// Stops at the first check that fails, so a player short of both items and gold sees just text
// 10037. Nothing is deducted here; the counts are read and the request is sent.
void UIBanquetCreate::host(int banquetType) {
    const std::optional<banquetRules::HostingCost> cost = banquetRules::hostingCost(banquetType);
    if (!cost) return;
    // Items first, then gold.
    if (itemData->getCount(cost->item1) < cost->count1 || itemData->getCount(cost->item2) < cost->count2) {
        alert(lang(10037));
        return;
    }
    if (gameDataManager->getGold() < cost->gold) {
        alert(lang(11102));
        return;
    }
    // Kept for onCreateSuccess, because the reply handler ignores the message body and so has no
    // other source for the type.
    type = banquetType;
    const bool open = isPublic[static_cast<std::size_t>(banquetType - 1)];
    gameTools::sendMsg(cs_Party_CreateParty(5, static_cast<std::int16_t>(banquetType), open ? 1 : 0),
                       replyTo<UIBanquetCreate, MsgData>(
                           *this, [](UIBanquetCreate& p, const MsgData&) { p.onCreateSuccess(); }));
}

void UIBanquetCreate::onCreateSuccess() {
    owner(*this).openPanel("CreateSuccess", makeArgs(type));
}

// ---- creation-success panel ----------------------------------------------------------------

void UIBanquetCreateSuccess::onCreate(UIBase&, UIBanquetWindow&) {
    // One click on the root leads into the new banquet: both creation panels close, the outdoor
    // view is marked open and its title redrawn at once, and the indoor panel follows when the
    // reply arrives.
    addClick(root.get(), [](UIBanquetWindow& p) {
        UIBanquet& w = owner(p);
        w.closePanel("Create");
        p.close();
        UIBanquetOutdoor& hall = w.outdoor();
        hall.isopen = true;
        hall.refreshTitle();
        gameTools::sendMsg(cs_Party_EnterMain(3), replyTo<UIBanquetOutdoor, sc_Party_EnterMain>(
                                                      hall, [](UIBanquetOutdoor& o, const auto& r) {
                                                          // The leading true goes with an sc_Party_EnterMain
                                                          // reply. Entries through cs_Party_EnterParty pass
                                                          // false and another reply type, so flag and reply
                                                          // must be kept in step.
                                                          owner(o).openPanel("Indoor", makeArgs(true, r));
                                                      }));
    });
}

void UIBanquetCreateSuccess::onOpen(const OpenArgs& args) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so an absent
    // or foreign argument falls back to type 1.
    const auto* t = args.empty() ? nullptr : std::any_cast<int>(&args[0]);
    put(*this, "nodeWindow/txtType", lang(11106, typeName(t ? *t : 1)));
    put(*this, "nodeWindow/txtId", lang(11107, gameDataManager->getId()));
}

// ---- join panel ----------------------------------------------------------------------------

void UIBanquetJoin::onCreate(UIBase&, UIBanquetWindow&) {
    addClickByPath("nodeWindow/btnClose", [](UIBanquetWindow& p) { p.close(); });
    followGold(*this);
    kinds_ = banquetRules::joinKinds();
    host::UIList* list = getList("nodeWindow/list");
    if (!list) return;
    list->setProxy(weak_from_this(), "onItemShow", [this](host::UIListItem& item, const std::any& data) {
        const auto* k = std::any_cast<banquetRules::JoinInfo>(&data);
        engine::GameObject* cell = item.go.get();
        if (!cell || !k) return;
        put(*this, "txtName", k->name, cell);
        put(*this, "txtEffect", k->effect, cell);
        const bool gold = k->itemId == 3;
        show(*this, "imgGold", gold, cell);
        const ItemRecord* cost = gold ? nullptr : itemData->get(k->itemId);
        // A gold price of 200 reads "200"; two pieces of an item named Wine read "Winex2". Without
        // an item record the name is left out and the text is "x2".
        std::string costText = gold ? std::to_string(k->count)
                                    : (cost ? cost->name : std::string()) + "x" + std::to_string(k->count);
        if (!gold && k->score < 0) costText = lang(30407, costText);
        put(*this, "txtCost", costText, cell);
        // The two buttons exclude each other, and a score of exactly 0 falls on the btnBreak side.
        // Both lead to onClickKind.
        show(*this, "btnJoin", k->score > 0, cell);
        show(*this, "btnBreak", k->score <= 0, cell);
        // The click comes after this call has ended, so the handler takes its own copy instead of
        // the pointer into the row's data.
        const banquetRules::JoinInfo kind = *k;
        for (const char* b : {"btnJoin", "btnBreak"})
            if (engine::GameObject* btn = getObj(b, cell)) {
                // If the cell is filled again, the former handler has to go first, or one click
                // would also run onClickKind for the earlier contents.
                removeClick(btn);
                addClick(btn,
                         [kind](UIBanquetWindow& p) { static_cast<UIBanquetJoin&>(p).onClickKind(kind); });
            }
    });
    for (const banquetRules::JoinInfo& k : kinds_) list->addItem(k);
}

void UIBanquetJoin::onOpen(const OpenArgs& args) {
    put(*this, "nodeWindow/txtGold", std::to_string(gameDataManager->getGold()));
    // The arguments are the seat as int and the host id as std::int64_t. The types must match
    // exactly: an id passed as a plain int would count as missing and become 0.
    const auto* seat = args.empty() ? nullptr : std::any_cast<int>(&args[0]);
    const auto* host = args.size() > 1 ? std::any_cast<std::int64_t>(&args[1]) : nullptr;
    selectedIndex = seat ? *seat : 0;
    selectedPlayerID = host ? *host : 0;
}

bool UIBanquetJoin::checkCondition(const banquetRules::JoinInfo& data) {
    if (data.type == 3) {
        if (gameDataManager->getGold() >= data.count) return true;
        alert(lang(11102));
        return false;
    }
    if (itemData->getCount(data.itemId) >= data.count) return true;
    alert(lang(10037));
    return false;
}

void UIBanquetJoin::onClickKind(const banquetRules::JoinInfo& data) {
    UIBanquet& w = owner(*this);
    if (w.outdoor().reverts <= 0) {
        alert(lang(30520));
        return;
    }
    if (!checkCondition(data)) return;
    // Closing before the request takes the buttons away while the reply is pending.
    // selectedPlayerID and selectedIndex are read after this, so closing must leave them as they
    // are.
    close();
    gameTools::sendMsg(
        cs_Party_JoinParty(6, selectedPlayerID, static_cast<std::int16_t>(data.id),
                           static_cast<std::int16_t>(selectedIndex)),
        replyTo<UIBanquetJoin, sc_Party_JoinParty>(*this, [](UIBanquetJoin& p, const sc_Party_JoinParty& r) {
            UIBanquet& window = owner(p);
            UIBanquetOutdoor& hall = window.outdoor();
            // The remaining count is lowered locally, so the title goes from 3 to 2, for example,
            // without another request.
            hall.reverts -= 1;
            hall.refreshTitle();
            UIBanquetIndoor& view = window.indoor();
            // The flag counts for one join: clearing it keeps the next join from raising the
            // stored day count again. With extraJoinsToday() at 1, the state is written as 2.
            if (view.extraByItem) {
                view.extraByItem = false;
                gameDataManager->setPlayerDailyStatesByKey(
                    banquetRules::kExtraJoinState,
                    static_cast<std::int32_t>(banquetRules::extraJoinsToday() + 1));
            }
            window.openPanel("JoinSuccess", makeArgs(r));
            gameDataManager->buildRedDot.jiulou = false;
        }));
}

// ---- join animation ------------------------------------------------------------------------

void UIBanquetJoinSuccess::onCreate(UIBase&, UIBanquetWindow&) {}

void UIBanquetJoinSuccess::onOpen(const OpenArgs& args) {
    const auto* r = args.empty() ? nullptr : std::any_cast<sc_Party_JoinParty>(&args[0]);
    reply_ = r ? *r : sc_Party_JoinParty{};
    banquetWidgets::sprite(*this, "nodeRole/imgHead", reply_.hosthead);
    const OtherFashionLook look =
        itemData->getOtherFashionData(reply_.hostlevel, "", static_cast<std::int32_t>(reply_.clothe));
    banquetWidgets::sprite(*this, "nodeRole/imgBody", look.image);
    put(*this, "nodePlate/txtName", reply_.hostname);
    for (const char* n : {"nodeRole", "nodePlate", "nodeBubble", "nodeChest"}) fade(*this, n, 0);
    show(*this, "nodeChest/imgClose", false);
    show(*this, "nodeChest/imgOpen", false);
    step = 0;
    // tick() works from the time since this moment, not from frame lengths, so step and began_ are
    // set before the hook is.
    began_ = banquetNow();
    std::weak_ptr<UIBanquetWindow> weak = weak_from_this();
    // The callback holds a weak pointer, so the hook does not keep the panel alive, and a call
    // after the panel's destruction does nothing.
    hook_.set([weak] {
        if (auto p = std::static_pointer_cast<UIBanquetJoinSuccess>(weak.lock())) p->tick();
    });
    // The seat shows the player at once, without waiting for the sequence.
    owner(*this).indoor().reload(true);
}

void UIBanquetJoinSuccess::tick() {
    // Step ends: 1 s role and plate, 1 s bubble, the chest shown, 0.5 s chest, 0.5 s pause, the
    // chest opens, 0.5 s then the awards, 0.5 s then the points, 0.5 s then the end.
    static constexpr double kEnds[] = {1.0, 2.0, 2.0, 2.5, 3.0, 3.0, 3.5, 4.0, 4.5};
    const double t = banquetNow() - began_;
    auto clamp01 = [](double v) { return static_cast<float>(std::min(1.0, std::max(0.0, v))); };
    // These branches draw the gradual part between two step ends. At t = 1.4 in step 1 the bubble
    // gets alpha 0.4; at t = 2.25 in step 3 the chest gets 0.5.
    if (step < 1) {
        fade(*this, "nodeRole", clamp01(t));
        fade(*this, "nodePlate", clamp01(t));
    } else if (step < 2) {
        fade(*this, "nodeBubble", clamp01(t - 1.0));
    } else if (step >= 3 && step < 4) {
        fade(*this, "nodeChest", clamp01((t - 2.0) / 0.5));
    }
    // A slow frame can pass several ends, so the loop runs each missed step in order. From step 1
    // at t = 3.2 it goes through steps 2 to 6 in one call and then waits for 3.5. The step < 9
    // test also keeps the index inside kEnds.
    while (step < 9 && t >= kEnds[step]) {
        ++step;
        switch (step) {
            case 1:
                fade(*this, "nodeRole", 1);
                fade(*this, "nodePlate", 1);
                break;
            case 2:
                // Needed when a long frame jumps from step 0 past 2.0: the branch above then drew
                // the role and plate, and the bubble would stay at 0.
                fade(*this, "nodeBubble", 1);
                break;
            case 3:
                fade(*this, "nodeChest", 0);
                show(*this, "nodeChest/imgClose", true);
                show(*this, "nodeChest/imgOpen", false);
                break;
            case 4:
                fade(*this, "nodeChest", 1);
                break;
            case 6:
                show(*this, "nodeChest/imgClose", false);
                show(*this, "nodeChest/imgOpen", true);
                break;
            case 7: {
                audioMgr->playSound("get");
                engine::GameObject* at = getObj("nodeAward");
                uiPopupIconAward::showAsyncAwardsAtPos(gameTools::analyzeAward(reply_.award), {},
                                                       at ? std::optional(at->position()) : std::nullopt);
                break;
            }
            case 8: {
                engine::GameObject* at = getObj("nodeChest/imgClose");
                uiPopupTextAward::showWithStr(lang(30408) + std::to_string(reply_.score),
                                              at ? std::optional(at->position()) : std::nullopt);
                break;
            }
            case 9:
                show(*this, "nodeChest", false);
                hook_.clear();
                close();
                return;
            default:
                break;
        }
    }
}

// Covers a close before step 9; otherwise the hook could go on ticking and the award popups would
// still appear after the panel has closed.
void UIBanquetJoinSuccess::onClose(const OpenArgs&) {
    hook_.clear();
}

}  // namespace game
