/*
 * Lets the player pick one of several rewards offered by an item and choose how many of that item
 * to spend on it. The options are parsed from the item's table row at start, and the option index
 * ties together the list cells, the chosen field and the request. Buttons and slider all feed
 * setCount, which keeps count, slider and caption in step. Confirming goes through a two-button
 * popup, and the reply lowers the owned number held here, then either closes the window or starts
 * the count over.
 */
#include "client/ui/item/UIItemLibao.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/tables.h"
#include "client/gameData/itemData.h"
#include "client/message/item/itemMsgs.h"
#include "client/ui/popup/popupArgs.h"
#include "client/ui/popup/uiPopupTwoButtons.h"
#include "platform/host/UIList.h"

#include <algorithm>

namespace game {

GAME_REGISTER_UI(UIItemLibao, .resName = "uiItemLibao", .uiLayerType = UILayerType::Popup,
                 .scale = "nodeWindow");

namespace {
std::string itemName(std::int32_t sid) {
    const ItemRecord* r = itemData->items.count(sid) ? &itemData->items.at(sid) : nullptr;
    return r ? r->name : std::string();
}
}  // namespace

// Numbers are read in groups of three, of which the second becomes the sid and the third the
// count; the first is not used. So "1,200,5,1,201,3" gives {200, 5} and {201, 3}. A group whose
// second or third number fails to parse is logged and skipped, and an incomplete group at the end
// is dropped by the loop condition.
std::vector<LibaoOption> UIItemLibao::parseOptions(std::string_view value) {
    std::vector<LibaoOption> out;
    const auto numbers = splitToInt(value, ",");
    for (std::size_t i = 0; i + 2 < numbers.size(); i += 3) {
        if (!numbers[i + 1] || !numbers[i + 2]) {
            gameTools::logError("UIItemLibao: option " + std::to_string(i / 3) + " is not numbers");
            continue;
        }
        out.push_back({static_cast<std::int32_t>(*numbers[i + 1]), *numbers[i + 2]});
    }
    return out;
}

void UIItemLibao::start(const OpenArgs& args) {
    sid = static_cast<std::int32_t>(popupArgs::integer(args, 0).value_or(0));
    // The owned number comes from the opener and is afterwards changed only by the reply in
    // onChoose, not read from the item data.
    owned = popupArgs::integer(args, 1).value_or(0);
    const config::Row* row = t_item[sid];
    options = parseOptions(row && row->has("value") ? row->getText("value") : std::string_view{});
    chosen = 0;

    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    addClickByPath("nodeWindow/btnChoose", &UIItemLibao::onChoose);
    addClickByPath("nodeWindow/btnMinus", [this](engine::GameObject&) { setCount(count - 1); });
    addClickByPath("nodeWindow/btnPlus", [this](engine::GameObject&) { setCount(count + 1); });
    addSliderValueChange(getObj("nodeWindow/slider"),
                         [this](float v) { setCount(static_cast<std::int64_t>(v)); });
    if (auto* t = getCom<engine::Text>("nodeWindow/txtTitle")) t->text = lang(35901);
    if (auto* t = getCom<engine::Text>("nodeWindow/btnChoose/txt")) t->text = lang(35804);

    list_ = getCom<host::UIList>("nodeWindow/listOption");
    if (list_) {
        list_->clear();
        boxes_.clear();
        for (std::size_t i = 0; i < options.size(); ++i) {
            host::UIListItem* cell = list_->addItem(static_cast<int>(i));
            engine::GameObject* go = cell ? cell->go.get() : nullptr;
            // A missing cell is skipped, so boxes_ can be shorter than options. The click
            // therefore captures the option index, never a position in boxes_.
            if (!go) continue;
            if (auto* t = getCom<engine::Text>("txtName", go)) t->text = itemName(options[i].sid);
            boxes_.push_back(loadItemBox(go->find("nodeItem"), options[i].sid, options[i].count));
            addClick(go->find("btnSelect"), [this, i](engine::GameObject&) { choose(static_cast<int>(i)); });
        }
    }
    // Both calls come after the list is filled: choose marks the frame in the existing cells, and
    // resetSlider sets the first count and caption.
    choose(0);
    resetSlider();
}

void UIItemLibao::onClear() {
    list_ = nullptr;
    boxes_.clear();
}

void UIItemLibao::choose(int index) {
    // With no options even choose(0) ends here and chosen stays 0, which is why onChoose tests for
    // empty options before it indexes them.
    if (index < 0 || static_cast<std::size_t>(index) >= options.size()) return;
    chosen = index;
    if (list_)
        list_->loopItems([&](host::UIListItem& item, const std::any&) {
            if (engine::GameObject* go = item.go.get())
                if (engine::GameObject* frame = go->find("imgXuanZhong"))
                    frame->setActive(item.index == index);
        });
    const std::int32_t option = options[index].sid;
    const ItemRecord* r = itemData->items.count(option) ? &itemData->items.at(option) : nullptr;
    if (auto* t = getCom<engine::Text>("nodeWindow/txtDetail")) t->text = r ? r->desc : "";
    if (auto* t = getCom<engine::Text>("nodeWindow/txtChosen")) t->text = itemName(option);
}

void UIItemLibao::resetSlider() {
    if (auto* s = getCom<engine::Slider>("nodeWindow/slider")) {
        // The upper end is at least 1, so the range is never inverted when nothing is owned.
        s->setRange(1.0f, static_cast<float>(std::max<std::int64_t>(1, owned)));
        s->setValueWithoutNotify(1.0f);
    }
    setCount(1);
}

void UIItemLibao::setCount(std::int64_t value) {
    // The lower bound is 1, but falls to owned when that is smaller, since std::clamp needs its
    // low bound not to exceed the high one. With 10 owned, minus at 1 asks for 0 and stays at 1;
    // with 0 owned the count becomes 0 and onChoose refuses it.
    count = std::clamp<std::int64_t>(value, std::min<std::int64_t>(1, owned), owned);
    // Set without notifying, because the slider's change handler calls setCount itself.
    if (auto* s = getCom<engine::Slider>("nodeWindow/slider"))
        s->setValueWithoutNotify(static_cast<float>(count));
    if (auto* t = getCom<engine::Text>("nodeWindow/txtCount"))
        t->text = stringFormat("<color=#85CD69>数量：%s / %s</color>", count, owned);
}

void UIItemLibao::onChoose(engine::GameObject& /*object*/) {
    if (count <= 0 || options.empty()) return;
    // Count and option are copied now, so the request and the subtraction use exactly what the
    // popup's text named, whatever the window's fields hold later.
    const std::int64_t n = count;
    const int pos = chosen;
    auto confirm = [weak = weak_from_this(), n, pos](const std::any&, const std::any&) {
        auto w = std::static_pointer_cast<UIItemLibao>(weak.lock());
        // The window is checked again at the confirm and at the reply, since it can close during
        // either wait.
        if (!w || !w->isOpen()) return;
        gameTools::sendMsg(
            cs_USE_ChoosAward_ITEM,
            std::tuple{7, w->sid, static_cast<std::int32_t>(n), static_cast<std::int32_t>(pos)},
            [weak, n](const MsgData&) {
                auto self = std::static_pointer_cast<UIItemLibao>(weak.lock());
                if (!self || !self->isOpen()) return;
                // Spending 3 of 10 leaves 7, and the slider then runs from 1 to 7 with the count
                // back at 1; spending all 10 closes the window.
                self->owned -= n;
                if (self->owned <= 0) {
                    self->closeSelf();
                    return;
                }
                self->resetSlider();
            });
    };
    uiPopupTwoButtons::show(lang(35903, n, itemName(options[pos].sid)), confirm);
}

}  // namespace game
