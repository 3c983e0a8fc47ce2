/*
 * Presents a newly won retainer with his portrait and aptitude books, then passes on to the next
 * in the queue. revealOf turns either accepted argument into one MenkeReveal, from which start
 * draws the name and portrait and fillBooks the total and the list. The mask tap goes through
 * RevealDelay, and sid_ decides whether the queue's head is dropped.
 */
#include "client/ui/reveal/UIHuoDeMenKe.h"

#include "client/common/gameTools.h"
#include "client/common/reveal.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/tables.h"
#include "platform/host/UIList.h"

namespace game {

GAME_REGISTER_UI(UIHuoDeMenKe, .resName = "uiHuoDeMenKe", .uiLayerType = UILayerType::Popup);

namespace {
// A MenkeReveal is copied as it is, while a p_guest is looked up by its sid in t_menke. Without a
// table row the result still carries the sid, so the popup has no name or picture but can still
// take its entry off the queue. No argument or another type gives nullopt.
std::optional<MenkeReveal> revealOf(const OpenArgs& args) {
    if (args.empty()) return std::nullopt;
    if (const auto* m = std::any_cast<MenkeReveal>(&args.front())) return *m;
    if (const auto* g = std::any_cast<p_guest>(&args.front())) {
        MenkeReveal m;
        m.sid = g->sid;
        if (const config::Row* row = t_menke[g->sid]) {
            m.bsxImg = std::string(row->getText("bsxImg"));
            m.name = lang(row->getInt("nameid"));
        }
        return m;
    }
    return std::nullopt;
}
}  // namespace

void UIHuoDeMenKe::start(const OpenArgs& args) {
    // Wired before the record is checked, so that a popup without a record can still be tapped
    // away.
    addClickByPath("imgMask", &UIHuoDeMenKe::onMaskClicked);
    delay.start(getObj("nodeJiemian/imgBgGuang"));
    const std::optional<MenkeReveal> menke = revealOf(args);
    sid_ = menke ? menke->sid : 0;
    if (!menke) {
        gameTools::logError("UIHuoDeMenKe: opened without a retainer record");
        return;
    }
    if (auto* t = getCom<engine::Text>("nodeJiemian/txtName")) t->text = menke->name;
    if (auto* img = getCom<engine::Image>("nodeJiemian/imgBsx"); img && !menke->bsxImg.empty())
        if (loadLargeImg(menke->bsxImg)) img->sprite = menke->bsxImg;
    fillBooks(*menke);
}

// The title shows the sum of the book values: books of 12 and 30 give 42, and no books give 0 with
// an emptied list.
void UIHuoDeMenKe::fillBooks(const MenkeReveal& menke) {
    std::int64_t total = 0;
    for (const MenkeRevealBook& b : menke.books) total += b.value;
    if (auto* t = getCom<engine::Text>("nodeJiemian/txtTitle")) t->text = lang(13904, total);
    auto* list = getCom<host::UIList>("nodeJiemian/listBook");
    if (!list) return;
    list->clear();
    int index = 0;
    for (const MenkeRevealBook& b : menke.books) {
        host::UIListItem* cell = list->addItem(index++);
        engine::GameObject* go = cell ? cell->go.get() : nullptr;
        // index has already moved on, so a cell that could not be made does not shift the later
        // ones.
        if (!go) continue;
        if (auto* t = getCom<engine::Text>("txtName", go)) t->text = b.text;
        if (auto* t = getCom<engine::Text>("txtType", go)) t->text = b.typeName;
        if (auto* t = getCom<engine::Text>("txtValue", go)) t->text = std::to_string(b.value);
        if (auto* img = getCom<engine::Image>("imgIcon", go))
            if (loadSprite(b.icon_atlas, b.icon)) img->sprite = b.icon;
        // Star nodes count from 1: with star 3, imgStar1 to imgStar3 are switched on and imgStar4
        // to imgStar9 off.
        for (int s = 1; s <= kStarSlots; ++s)
            if (engine::GameObject* star = getObj("nodeStar/imgStar" + std::to_string(s), go))
                star->setActive(s <= b.star);
    }
}

void UIHuoDeMenKe::onMaskClicked(engine::GameObject& /*object*/) {
    const auto& queue = revealQueues->newGuestList;
    if (delay.dismiss(!queue.empty() && queue.front().sid == sid_, [] {
            gameTools::removeShowedGuestItem();
            gameTools::checkShowNewGuest();
        }))
        closeSelf();
}

void UIHuoDeMenKe::onClear() {
    delay.stop();
}

}  // namespace game
