/*
 * Copies the fetched servers on opening, sorts them by falling number and draws the last-server
 * line, the zone tabs and the rows of the chosen zone. start() sets the onItemShow handlers before
 * it calls refresh(), because those handlers fill the cells of both lists. refresh() rebuilds the
 * line and the zones but fills the rows just for the first selection, so a zone tap also calls
 * fillServers(). A picked server goes back to the login window by its id.
 */
#include "client/ui/login/UIServerList.h"

#include "client/common/gameTools.h"
#include "client/framework/uiManager.h"
#include "client/ui/login/UILogin.h"
#include "client/ui/login/serverDeco.h"
#include "platform/host/LocalStore.h"
#include "platform/host/UIList.h"

#include <algorithm>

namespace game {

GAME_REGISTER_UI(UIServerList, .resName = "uifuwuqilist", .scale = "nodeJiemian");

namespace {
constexpr const char* kZoneList = "nodeJiemian/listZone";
constexpr const char* kServerList = "nodeJiemian/listServer";

// Writes nothing when the parent, the node or its Text component is absent, so callers may pass an
// unchecked getObj() result.
void setText(engine::GameObject* parent, std::string_view path, const std::string& text) {
    engine::GameObject* node = parent ? parent->find(path) : nullptr;
    if (auto* t = node ? node->getComponent<engine::Text>() : nullptr) t->text = text;
}
}  // namespace

long long UIServerList::zoneOf(long long number) {
    // Division truncates towards zero, which already is the ceiling for zero and negatives: -5
    // gives 0 and -15 gives -1.
    if (number <= 0) return number / 10;
    // 20 gives 2 and 21 gives 3.
    return number / 10 + (number % 10 != 0 ? 1 : 0);  // ceil without the overflow of number + 9
}

void UIServerList::start(const OpenArgs& args) {
    std::string userid;
    if (!args.empty())
        if (const auto* id = std::any_cast<std::string>(&args[0])) userid = *id;

    list_.clear();
    for (const auto& [id, server] : loginGlobals->t_serverList) list_.push_back(server);
    // refresh() and fillServers() rely on this order; the stable sort keeps servers with equal
    // numbers in the order of t_serverList.
    std::stable_sort(list_.begin(), list_.end(), [](const ServerRecord& a, const ServerRecord& b) {
        return serverSortNumber(a) > serverSortNumber(b);
    });
    lastServerId_ = host::localStore->GetString(userid + "_lastLoginServerId", "-1");

    addClickByPath("nodeJiemian/btnClose", [this](engine::GameObject&) { closeSelf(); });
    std::weak_ptr<UIBase> weak = weak_from_this();
    if (auto* zones = getObj(kZoneList) ? getObj(kZoneList)->getComponent<host::UIList>() : nullptr) {
        zones->setProxy(weak, "onItemShow", [this](host::UIListItem& item, const std::any& data) {
            const auto* zone = std::any_cast<Zone>(&data);
            engine::GameObject* cell = item.go.get();
            if (!zone || !cell) return;
            setText(cell, "txtLabel", zone->label);
            // The index counts from 0 and selectedZone_ from 1, hence the added one.
            const bool bright = item.index + 1 == selectedZone_;
            if (auto* b = cell->find("imgBright")) b->setActive(bright);
            if (auto* d = cell->find("imgDark")) d->setActive(!bright);
            const int position = item.index + 1;
            addClick(cell->find("btnZone"), [this, position](engine::GameObject&) { onZoneClick(position); });
        });
    }
    if (auto* servers = getObj(kServerList) ? getObj(kServerList)->getComponent<host::UIList>() : nullptr) {
        servers->setProxy(weak, "onItemShow", [this](host::UIListItem& item, const std::any& data) {
            const auto* server = std::any_cast<ServerRecord>(&data);
            engine::GameObject* cell = item.go.get();
            if (!server || !cell) return;
            const auto deco = getServerDeco(*server);
            setText(cell, "txtName", applyDeco(deco.format, serverLabel(*server)));
            setText(cell, "txtState", applyDeco(deco.format, deco.status));
            // The click handler outlives this call, so it holds its own record instead of the
            // pointer into data.
            const ServerRecord copy = *server;
            addClick(cell->find("btnServer"), [this, copy](engine::GameObject&) { onServerClick(copy); });
        });
    }
    // Zero makes the refresh below select the highest zone and fill its rows, also when the window
    // is started again.
    selectedZone_ = 0;
    refresh();
}

void UIServerList::onAfterStart() {
    // Dragging is a drawing-layer matter; the headless lists take taps from the start.
}

void UIServerList::refresh() {
    // 1. the last-server line
    const ServerRecord* last = nullptr;
    // "-1" means nothing is remembered for this account: the highest-numbered recommended server
    // is offered, or else the last in the list, which has the lowest number. A remembered id that
    // is no longer in t_serverList leaves the line blank.
    if (lastServerId_ == "-1") {
        for (const auto& s : list_)
            if (s.recommend == "1") {
                last = &s;
                break;
            }
        if (!last && !list_.empty()) last = &list_.back();
    } else if (auto it = loginGlobals->t_serverList.find(lastServerId_);
               it != loginGlobals->t_serverList.end()) {
        last = &it->second;
    }
    engine::GameObject* line = getObj("nodeJiemian/nodeLast");
    if (last) {
        const auto deco = getServerDeco(*last);
        setText(line, "txtName", applyDeco(deco.format, serverLabel(*last)));
        setText(line, "txtState", applyDeco(deco.format, deco.status));
    } else {
        setText(line, "txtName", "");
        setText(line, "txtState", "");
    }

    // 2. zones, highest first
    zones_.clear();
    for (const auto& s : list_) {
        const long long z = zoneOf(serverSortNumber(s));
        // Sorting puts the servers of one zone next to each other, so comparing with the newest
        // zone is enough to avoid duplicates. Number 27 has z = 3 and makes the zone 21 to 30.
        if (zones_.empty() || zones_.back().last != z * 10) {
            Zone zone{z * 10 - 9, z * 10, ""};
            zone.label = std::to_string(zone.first) + "-" + std::to_string(zone.last) + lang(30647);
            zones_.push_back(zone);
        }
    }
    // 3. the first refresh selects the highest zone
    if (selectedZone_ == 0 && !zones_.empty()) {
        selectedZone_ = 1;
        fillServers();
    }
    // 4. the zone list
    if (auto* zones = getObj(kZoneList) ? getObj(kZoneList)->getComponent<host::UIList>() : nullptr) {
        zones->clear();
        for (const Zone& z : zones_) zones->addItem(z);
    }
}

void UIServerList::fillServers() {
    auto* servers = getObj(kServerList) ? getObj(kServerList)->getComponent<host::UIList>() : nullptr;
    if (!servers) return;
    servers->clear();
    // With no valid selection, as when there are no servers, the list stays cleared.
    if (selectedZone_ < 1 || selectedZone_ > static_cast<int>(zones_.size())) return;
    const Zone& zone = zones_[selectedZone_ - 1];
    for (const auto& s : list_) {
        const long long n = serverSortNumber(s);
        if (n >= zone.first && n <= zone.last) servers->addItem(s);
    }
}

void UIServerList::onZoneClick(int position) {
    // Set first: fillServers() picks its range by it and refresh() redraws the bright tab from it.
    selectedZone_ = position;
    fillServers();
    refresh();
}

void UIServerList::onServerClick(const ServerRecord& server) {
    if (server.online == "0") {
        alert(lang(30494));
        return;
    }
    // The login window is told only while it is open; this window closes either way.
    if (auto login = uiMgr->getUIAs<UILogin>("UILogin"); login && login->isOpen())
        login->onServerListSelected(server.id);
    closeSelf();
}

}  // namespace game
