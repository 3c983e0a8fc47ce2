/*
 * Draws the palace map and its popularity ranking, and leads from there to the halls and player
 * cards. On start each visible building is bound to its title's sid; a click requests that title's
 * info, and the reply itself is handed to UIPalace as its open argument. The ranking works the
 * same way: the reply fills the panel, and each row opens a card through UIHuodongPlayerInfo. The
 * window keeps no data of its own between these steps, so everything a click handler needs is
 * captured when it is bound.
 */
#include "client/ui/palace/UIPalaceMain.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/framework/audioManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/palace/palaceData.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/player/UIHuodongPlayerInfo.h"
#include "platform/host/UIList.h"

namespace game {

using mainCityWidgets::setShown;
using mainCityWidgets::setText;

GAME_REGISTER_UI(UIPalaceMain, .resName = "uiPalaceMain");

namespace {
constexpr const char* kRankPanel = "panelRank";
constexpr const char* kRankWindow = "panelRank/nodeWindow";
constexpr const char* kAdditive = "UI/Additive";
}  // namespace

// Asks for the open list first, so the close is only requested when the panel is actually open.
void UIPalaceMain::closeMainLineTasks() {
    if (!uiMgr->isUIConfigExistOpenList("UIZhuxianrenwu").empty()) uiMgr->closeUIConfig("UIZhuxianrenwu");
}

// The first three places have their own colours; every other number gets white.
const char* UIPalaceMain::rowColour(int place) {
    switch (place) {
        case 1:
            return "#FF4B4B";
        case 2:
            return "#F9D568";
        case 3:
            return "#6BD068";
        default:
            return "#FFFFFF";
    }
}

void UIPalaceMain::start(const OpenArgs& /*args*/) {
    closeMainLineTasks();
    setText(*this, "btnRank/txtName", lang(35580));
    setText(*this, "panelRank/nodeWindow/txtTitle", lang(35580));
    setText(*this, "panelRank/nodeWindow/txtPlace", lang(35581));
    setText(*this, "panelRank/nodeWindow/txtName", lang(35582));
    setText(*this, "panelRank/nodeWindow/txtServer", lang(35583));
    setText(*this, "panelRank/nodeWindow/txtPopularity", lang(35584));
    addClickByPath("btnClose", [this](engine::GameObject&) { closeSelf(); });
    addClickByPath("btnRank", [this](engine::GameObject&) { onClickRank(); });
    addClickByPath("panelRank/nodeWindow/btnClose", [this](engine::GameObject&) { onClickCloseRank(); });
    setShown(*this, kRankPanel, false);

    for (const palaceData::Building& b : palaceData::buildings()) {
        // Only rows marked visible get a click and a name. A building whose node is absent from
        // the layout is skipped below without affecting the others.
        if (b.row->getInt("visible") != 1) continue;
        const std::string path = "nodeBuild/build" + std::to_string(b.number);
        if (!getObj(path)) continue;
        const std::int64_t sid = b.row->getInt("sid");
        // Number and sid are captured by value, since the loop variables are gone by the time of
        // the click. Building 4, for example, is bound at nodeBuild/build4.
        addClickByPath(path, [this, n = b.number, sid](engine::GameObject&) { onClick(n, sid); });
        setText(*this, path + "/txtName", dataConfigMgr::getLanguage(b.row->getInt("buildName")));
        if (auto* light = getCom<engine::Image>(path + "/imgLight")) light->material = kAdditive;
    }
    // Replaces the running music until onClear puts the map's music back.
    audioMgr->playMusic("palace", true);
}

void UIPalaceMain::onClear() {
    audioMgr->playMusic("map", true);
}

// The hall opens only once the reply is there, so it never starts without its holders. The
// callback does not use this window and therefore needs no check that it is still open.
void UIPalaceMain::onClick(int /*i*/, std::int64_t palaceSid) {
    gameTools::sendMsg(cs_palaceGET_INFO(1, static_cast<std::int16_t>(palaceSid)),
                       [palaceSid](const MsgData& d) {
                           const auto* r = msgAs<sc_palaceGET_INFO>(d);
                           if (!r) return;
                           // UIPalace::start reads the reply at position 0 and the sid as a 64-bit
                           // integer at position 1, so the order and types here must match it.
                           uiMgr->openUI("UIPalace", true, makeArgs(*r, palaceSid));
                       });
}

// The panel stays hidden until the reply arrives; a reply that comes after the window has closed
// is dropped.
void UIPalaceMain::onClickRank() {
    gameTools::sendMsg(cs_GET_POPULARITY_RANK(4), [weak = weak_from_this()](const MsgData& d) {
        const auto* r = msgAs<sc_GET_POPULARITY_RANK>(d);
        auto self = std::static_pointer_cast<UIPalaceMain>(weak.lock());
        if (r && self && self->isOpen()) self->showRank(*r);
    });
}

// Shows the panel and rebuilds it completely from the reply. The player's own line is filled
// before the list is looked up, so it appears even without a list node.
void UIPalaceMain::showRank(const sc_GET_POPULARITY_RANK& rank) {
    setShown(*this, kRankPanel, true);
    if (engine::GameObject* w = getObj(kRankWindow)) scaleNode(true, *w);
    setText(*this, "panelRank/nodeWindow/txtMyName", lang(35585, rank.mypname));
    // Without a place to show, a fixed text stands in for the number.
    const std::optional<std::int32_t> place = palaceData::shownPlace(rank.mysort);
    setText(*this, "panelRank/nodeWindow/txtMyRank",
            lang(35586, place ? std::to_string(*place) : lang(35590)));
    setText(*this, "panelRank/nodeWindow/txtMyPopularity", lang(35587, std::to_string(rank.mypopularity)));
    auto* list = getCom<host::UIList>("panelRank/nodeWindow/list");
    if (!list) return;
    // The rows of an earlier opening are removed first. Places are then counted from 1 in the
    // order of the reply, which is taken as already sorted.
    list->clear();
    int n = 0;
    for (const p_palace_rank& row : rank.palace_rank) {
        ++n;
        host::UIListItem* cell = list->addItem(n);
        engine::GameObject* button = cell && cell->go ? cell->go->find("btnItem") : nullptr;
        if (button) onItemShow(*button, n, row);
    }
}

// Places 1 to 3 show a medal sprite and later ones a number, so place 2 uses com_paihang002 and
// place 4 the text 4. Both nodes are switched in every row, whichever of them is shown.
void UIPalaceMain::onItemShow(engine::GameObject& item, int place, const p_palace_rank& data) {
    const bool medal = place <= 3;
    if (engine::GameObject* img = item.find("imgRank")) {
        img->setActive(medal);
        if (auto* i = img->getComponent<engine::Image>(); i && medal) {
            i->sprite = "com_paihang00" + std::to_string(place);
            loadSprite("atlas_common", i->sprite);
        }
    }
    if (engine::GameObject* num = item.find("txtRank")) {
        num->setActive(!medal);
        if (auto* t = num->getComponent<engine::Text>()) t->text = std::to_string(place);
    }
    const char* colour = rowColour(place);
    auto coloured = [&](const char* path, const std::string& s) {
        if (auto* t = getCom<engine::Text>(path, &item))
            t->text = stringFormat("<color=%s>%s</color>", colour, s);
    };
    coloured("txtName", data.pname);
    coloured("txtServer", lang(15413, std::to_string(data.areaid)));
    coloured("txtPopularity", std::to_string(data.popularity));
    // The ids are copied into the handler because the row belongs to the reply, which a later
    // click can not count on.
    addClick(&item, [pid = data.pid, server = data.serverid](engine::GameObject&) {
        UIHuodongPlayerInfo::openPlayerCard(pid, server);
    });
}

void UIPalaceMain::onClickCloseRank() {
    engine::GameObject* w = getObj(kRankWindow);
    if (!w) return;
    // The panel is hidden at the end of the shrinking, and only if the window is still open by
    // then.
    scaleNode(false, *w, [weak = weak_from_this()] {
        if (auto self = std::static_pointer_cast<UIPalaceMain>(weak.lock()); self && self->isOpen())
            setShown(*self, kRankPanel, false);
    });
}

}  // namespace game
