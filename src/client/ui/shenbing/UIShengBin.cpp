/*
 * Lists the divine weapons and draws each cell from the owned record or the table row.
 * refreshPanel rebuilds entries and gives the list only their indices; the onItemShow proxy turns
 * an index back into an entry for fillEntry, so the list must be refilled whenever entries
 * changes. A click passes the entry's id to the detail window.
 */
#include "client/ui/shenbing/UIShengBin.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/tables.h"
#include "client/framework/uiManager.h"
#include "client/ui/popup/popupArgs.h"
#include "client/ui/shenbing/shenbingView.h"
#include "platform/host/UIList.h"

namespace game {

GAME_REGISTER_UI(UIShengBin, .resName = "uiShengBin", .scale = "nodeWindow");

// An owned weapon whose record id is 10005 gives 10005; one not owned from row 12 gives 12.
std::int64_t shenbingEntryId(const ShenbingEntry& e) {
    return e.owned ? e.owned->id : e.rowId;
}

void UIShengBin::start(const OpenArgs& args) {
    addClickByPath("nodeWindow/btnClose", [](engine::GameObject&) { uiMgr->closeUIConfig("UIShengBin"); });
    addClickByPath("nodeWindow/btnRule",
                   [](engine::GameObject&) { uiMgr->openUIWith("UIMenkeTips", true, lang(17000)); });
    list_ = getCom<host::UIList>("nodeWindow/listShengBin");
    if (list_) {
        list_->setProxy(weak_from_this(), "onItemShow", [this](host::UIListItem& item, const std::any& data) {
            // The cast accepts only std::size_t, the type refreshPanel passes to addItem; another
            // integer type would leave the cell unfilled. The range check matters because
            // refreshPanel replaces entries before it clears the list.
            const auto* index = std::any_cast<std::size_t>(&data);
            if (engine::GameObject* go = item.go.get(); go && index && *index < entries.size())
                fillEntry(*go, entries[*index]);
        });
        // A hidden cell gives up its click, since fillEntry binds a new one with the id of the
        // entry shown next.
        list_->setProxy(weak_from_this(), "onItemHide", [this](host::UIListItem& item, const std::any&) {
            if (engine::GameObject* go = item.go.get()) removeClick(go->find("btnEntry"));
        });
    }
    // Comes after the proxies are set, so the first cells already find them.
    refreshPanel();
    if (const auto id = popupArgs::integer(args, 0)) uiMgr->openUIWith("UIShengBinInfo", true, *id);
}

void UIShengBin::refreshOpenPanel() {
    // The cast gives null both when no window is found and when the window is of another class.
    auto w = std::dynamic_pointer_cast<UIShengBin>(uiMgr->findWindow("UIShengBin"));
    if (w && w->isOpen()) w->refreshPanel();
}

void UIShengBin::refreshPanel() {
    entries = shenbingList(*itemData, ShenbingOrderKey::Quality);
    if (list_) {
        list_->clear();
        for (std::size_t i = 0; i < entries.size(); ++i) list_->addItem(i);
    }
    // Counts the owned records, not the listed entries: with 3 owned among 20 listed, the title
    // gets 3.
    if (auto* t = getCom<engine::Text>("nodeWindow/txtTitle"))
        t->text = lang(17001, static_cast<std::int64_t>(itemData->playershenbing.size()));
    if (list_) list_->refresh();
}

void UIShengBin::fillEntry(engine::GameObject& go, const ShenbingEntry& e) {
    const config::Row* row = t_equipment[e.rowId];
    if (!row) return;  // shenbingList only lists rows that exist
    const bool owned = e.owned != nullptr;
    // Exactly one of three states applies: owned, activatable or locked. Ownership wins, whatever
    // the activatable flag says.
    const bool locked = !owned && !e.activatable;
    const std::int64_t quality = row->getInt("quality");
    const std::string name = shenbingView::weaponName(row->getInt("name"));
    const std::string menke = shenbingView::menkeName(row->getInt("guestid"));
    auto text = [&](const char* path, const std::string& value) {
        if (auto* t = getCom<engine::Text>(path, &go)) t->text = value;
    };
    auto show = [&](const char* path, bool on) {
        if (engine::GameObject* o = go.find(path))
            o->setActive(on);
        else
            getCom(path, UICom::Text, &go);
    };
    for (const char* path : {"imgIcon", "imgQuality"}) {
        // Colour and material are written in both cases, so a cell that showed a silhouette before
        // turns normal again for an owned weapon.
        if (auto* img = getCom<engine::Image>(path, &go)) {
            if (std::string_view(path) == "imgIcon") img->sprite = std::string(row->getText("icon"));
            // Weapons not owned show as a dark silhouette.
            img->color = owned ? engine::Color::white() : engine::Color::black();
            img->material = owned ? "" : "SpriteDefaultGray";
        }
    }
    // A locked weapon gets item_box001 whatever its quality; otherwise quality 4 gives
    // item_box004.
    if (auto* img = getCom<engine::Image>("imgFrame", &go))
        img->sprite = locked ? "item_box001" : "item_box00" + std::to_string(quality);
    text("txtName", locked ? stringFormat("<color=#ADACAB>%s</color>", name) : name);
    show("txtGrade", owned);
    show("imgCanActive", !owned && e.activatable);
    show("imgBg", !locked);
    show("imgBgLock", locked);
    if (owned) {
        // The grade is shown one below the stored value: a stored 1 shows as 0, a stored 4 as 3.
        text("txtGrade", lang(17002, static_cast<std::int64_t>(e.owned->grade - 1)));
        text("txtLevel", lang(17003, static_cast<std::int64_t>(e.owned->level)));
        text("txtMenke", lang(17004, menke));
        // An owned weapon's red dot depends on this check, while an activatable one has it on and
        // a locked one off.
        show("imgRed", itemData->shenbingcancaozuo(e.owned->id));
    } else if (e.activatable) {
        text("txtLevel", lang(17005, e.num, e.need));
        text("txtMenke", lang(17006, menke));
        show("imgRed", true);
    } else {
        text("txtLevel", lang(17007, e.num, e.need));
        text("txtMenke", lang(17008, menke));
        show("imgRed", false);
    }
    // The handler takes the id by value because e refers into entries, which the next refreshPanel
    // replaces.
    const std::int64_t id = shenbingEntryId(e);
    addClick(go.find("btnEntry"),
             [id](engine::GameObject&) { uiMgr->openUIWith("UIShengBinInfo", true, id); });
}

}  // namespace game
