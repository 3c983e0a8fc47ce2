/*
 * Fills three small weapon popups once, when each opens, and doesn't update them afterwards. Two
 * of them read an owned record from the item model, while the third works from a config row and
 * the fragment count. The close and go buttons are connected before the weapon is looked up, so a
 * window with an unknown id can still be closed. Both tips leave through goToPavilion, which hands
 * over the stored weapon id.
 */
#include "client/ui/shenbing/UIShengBinTips.h"

#include "client/common/gameTools.h"
#include "client/common/systemOpen.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/itemData.h"
#include "client/ui/popup/popupArgs.h"
#include "client/ui/shenbing/shenbingView.h"

namespace game {

GAME_REGISTER_UI(UIShengBinGet, .resName = "uiShengBinGet", .uiLayerType = UILayerType::Popup,
                 .scale = "nodeWindow");
GAME_REGISTER_UI(UIShengBinGetTips, .resName = "uiShengBinGetTips", .uiLayerType = UILayerType::Popup,
                 .scale = "nodeWindow");
GAME_REGISTER_UI(UIShengBinNoGetTips, .resName = "uiShengBinNoGetTips", .uiLayerType = UILayerType::Popup,
                 .scale = "nodeWindow");

namespace {

// The order follows the arrays of ShenbingValues, which fillColumn reads with the same index.
constexpr const char* kValueNodes[4] = {"txtFight", "txtIntelligence", "txtPolitics", "txtCharm"};

// A path without a text component is skipped, so a prefab may leave out a caption.
void setText(UIBase& w, const std::string& path, const std::string& text) {
    if (auto* t = w.getCom<engine::Text>(path)) t->text = text;
}

// head is printed as given, so the caller decides whether it is a level or a grade. percent only
// selects which of the two value arrays fills the four lines.
void fillColumn(UIBase& w, const std::string& column, const std::string& head, const ShenbingValues& v,
                bool percent) {
    setText(w, column + "/txtLevel", head);
    for (int k = 0; k < 4; ++k)
        setText(w, column + "/" + kValueNodes[k],
                percent ? std::to_string(v.percentage[k]) + "%" : v.display[k]);
}

// Opens the pavilion on the weapon and closes the tip and the retainer windows under it.
void goToPavilion(UIBase& tip, std::int64_t weapon) {
    // While the feature is closed nothing changes and the tip stays open.
    if (!gameTools::checkSystemIsOpen(132)) return;
    // weapon is a copy taken as a parameter, so it doesn't depend on the tip that is closed next.
    uiMgr->openUIWith("UIShengBin", true, weapon);
    tip.closeSelf();
    for (const char* key : {"UIMenkeDetail", "UIMenke"})
        if (auto w = uiMgr->findWindow(key); w && w->isOpen()) uiMgr->closeUIConfig(key);
}

}  // namespace

void UIShengBinGet::start(const OpenArgs& args) {
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    const EquipmentRecord* r = itemData->getEquipmentById(popupArgs::integer(args, 0).value_or(0));
    // Played before the record is tested, so the sound comes even when the id is unknown and the
    // fields stay unfilled.
    audioMgr->playSound("getShengBing");
    if (!r) return;
    setText(*this, "nodeWindow/txtName", shenbingView::weaponName(r->name));
    setText(*this, "nodeWindow/txtGrade", std::to_string(r->grade));
    if (auto* i = getCom<engine::Image>("nodeWindow/imgBsx")) i->sprite = r->equipmentBsx;
    setText(*this, "nodeWindow/txtMenke", lang(17009, shenbingView::menkeName(r->guestid)));
}

void UIShengBinGetTips::start(const OpenArgs& args) {
    // Kept as a member because the go button reads it later, when it is clicked.
    weapon = popupArgs::integer(args, 0).value_or(0);
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    addClickByPath("nodeWindow/btnGo", [this](engine::GameObject&) { goToPavilion(*this, weapon); });
    EquipmentRecord* r = itemData->getEquipmentById(weapon);
    if (!r) return;
    setText(*this, "nodeWindow/txtName", shenbingView::weaponName(r->name));
    if (auto* i = getCom<engine::Image>("nodeWindow/imgIcon")) i->sprite = r->icon;
    if (auto* i = getCom<engine::Image>("nodeWindow/imgFrame"))
        i->sprite = "item_box00" + std::to_string(r->quality);
    // The tip shows the grade less one, here and in the grade columns below, so a record at grade
    // 1 reads 0.
    setText(*this, "nodeWindow/txtGrade", lang(17002, static_cast<std::int64_t>(r->grade - 1)));
    setText(*this, "nodeWindow/txtLevel", lang(17003, static_cast<std::int64_t>(r->level)));
    setText(*this, "nodeWindow/txtMenke", lang(17006, shenbingView::menkeName(r->guestid)));

    const ShenbingValues now = itemData->shenbingshuxing(*r);
    fillColumn(*this, "nodeWindow/nodeLevel/nodeCur", std::to_string(r->level), now, false);
    // At the level cap the next column repeats the current one instead of asking for a level that
    // doesn't exist.
    if (r->level >= r->maxlevel)
        fillColumn(*this, "nodeWindow/nodeLevel/nodeNext", std::to_string(r->level), now, false);
    else
        fillColumn(*this, "nodeWindow/nodeLevel/nodeNext", std::to_string(r->level + 1),
                   itemData->shenbingNextLevelshuxing(*r), false);

    fillColumn(*this, "nodeWindow/nodeGrade/nodeCur", std::to_string(r->grade - 1), now, true);
    // The grade panel follows the same pattern, but its cap is the lower of the row's and the
    // global one.
    if (shenbingView::atGradeCap(*r)) {
        fillColumn(*this, "nodeWindow/nodeGrade/nodeNext", std::to_string(r->grade - 1), now, true);
    } else {
        // Starts from the current values, so only the percentages have to be replaced.
        ShenbingValues next = now;
        const std::vector<std::int64_t>* pct[4] = {&r->fightPercentage, &r->intelligencePercentage,
                                                   &r->politicsPercentage, &r->charmPercentage};
        for (int k = 0; k < 4; ++k) {
            const std::size_t at = static_cast<std::size_t>(r->grade);  // grade + 1, from 1
            // The stored grade counts from 1 and the list from 0, so at grade 2 index 2 holds the
            // third entry, the one for grade 3. A list that is too short leaves the percentage
            // unchanged.
            next.percentage[k] = at < pct[k]->size() ? (*pct[k])[at] : now.percentage[k];
        }
        fillColumn(*this, "nodeWindow/nodeGrade/nodeNext", std::to_string(r->grade), next, true);
    }
}

// Here the id is a t_equipment row id, since a weapon not owned has no record to look up.
void UIShengBinNoGetTips::start(const OpenArgs& args) {
    weapon = popupArgs::integer(args, 0).value_or(0);
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    addClickByPath("nodeWindow/btnGo", [this](engine::GameObject&) { goToPavilion(*this, weapon); });
    const config::Row* row = t_equipment[weapon];
    if (!row) return;
    setText(*this, "nodeWindow/txtName", shenbingView::weaponName(row->getInt("name")));
    if (auto* i = getCom<engine::Image>("nodeWindow/imgIcon")) i->sprite = std::string(row->getText("icon"));
    const config::NumList m = row->getNumList("syntheticMaterial");
    // syntheticMaterial holds the fragment's item id first and the amount needed second. Each is
    // tested separately, so a list with one entry still gives the fragment, with an amount of 0.
    const std::int32_t fragment = m.size() >= 1 ? static_cast<std::int32_t>(m.intAt(0)) : 0;
    const std::int64_t need = m.size() >= 2 ? m.intAt(1) : 0;
    const auto it = itemData->items.find(fragment);
    // An item the model has no entry for leaves the name empty; the text is still written with the
    // amounts.
    const std::string name = it == itemData->items.end() ? std::string() : it->second.name;
    setText(*this, "nodeWindow/txtFragment", lang(17017, name, need, itemData->getCount(fragment)));
    setText(*this, "nodeWindow/txtMenke", lang(17004, shenbingView::menkeName(row->getInt("guestid"))));
}

}  // namespace game
