// The seat duel as the server settled it: the player on the left, the occupant on the right, five
// lines chosen by how the two compare sliding in one a second, then the outcome popup, whose
// close shows the room again.

#include "client/common/gameTools.h"
#include "client/dataConfig/tables.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/ui/academy/UIHanlin.h"
#include "client/ui/banquet/banquetWidgets.h"

#include <algorithm>
#include <vector>

namespace game {

using banquetWidgets::put;
using banquetWidgets::sprite;

namespace {

// Both the gap between two lines' starts and the time one line takes to slide in, so a line starts
// just as the one before it arrives.
constexpr double kLineSeconds = 1.0;

UIHanlin& owner(UIBanquetWindow& p) {
    return static_cast<UIHanlin&>(p.parent);
}

// k counts from 0 and the nodes from 1: k = 0 gives "nodeLines/txtLine1".
std::string linePath(std::size_t k) {
    return "nodeLines/txtLine" + std::to_string(k + 1);
}

std::string fill(const academyRules::Line& line) {
    std::vector<FormatArg> args;
    for (const std::string& a : line.args) args.emplace_back(a);
    return langFormat(line.textId, args);
}

// The nameid text of a t_palace title; "" for none.
std::string titleName(std::int64_t titleId) {
    // Id 0 skips the table; an id the table lacks also gives "", without a log entry.
    const config::Row* row = titleId ? t_palace[titleId] : nullptr;
    return row ? lang(row->getInt("nameid")) : std::string();
}

}  // namespace

void UIHanlinFight::onCreate(UIBase&, UIBanquetWindow&) {}

void UIHanlinFight::onOpen(const OpenArgs& args) {
    const auto* given = args.empty() ? nullptr : std::any_cast<p_hanlin_member>(&args[0]);
    const auto* outcome = args.size() > 1 ? std::any_cast<bool>(&args[1]) : nullptr;
    if (!given || !outcome) gameTools::logError("UIHanlinFight opened without its occupant or outcome");
    const p_hanlin_member him = given ? *given : p_hanlin_member{};
    // A missing outcome counts as a lost duel.
    won = outcome && *outcome;

    const PlayerInfo& me = gameDataManager->playerInfo;
    const FashionLook look = itemData->getFashionData(me.grade);
    sprite(*this, "nodeLeft/imgHead", me.head);
    sprite(*this, "nodeLeft/imgBody", look.image.value_or(std::string()));
    put(*this, "nodeLeft/txtOffice", getOfficeName(me.grade));
    put(*this, "nodeLeft/txtName", me.name);
    sprite(*this, "nodeRight/imgHead", him.head);
    // The occupant's look comes from the fields of his message, while the player's comes from
    // local data.
    sprite(*this, "nodeRight/imgBody", itemData->getOtherFashionData(him.level, "", him.newFashionSid).image);
    put(*this, "nodeRight/txtOffice", getOfficeName(him.level));
    put(*this, "nodeRight/txtName", him.name);

    // Both sides are reduced to an academy precedence, the player's from grade and title, the
    // occupant's from his message; duelLines picks the texts from these and the outcome.
    const academyRules::Duelist player{
        me.name, getOfficeName(me.grade), me.grade,
        academyRules::precedence(me.grade, academyRules::titlePriority(look.currentTitleID))};
    const academyRules::Duelist occupant{him.name, getOfficeName(him.level), him.level,
                                         academyRules::occupantPrecedence(him)};
    lines = academyRules::duelLines(player, occupant, titleName(look.currentTitleID), won);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        put(*this, linePath(k), fill(lines[k]));
        // Lines alternate sides: the first, third and fifth start on the left, the others on the
        // right. Each open puts them back there, as the duel before left them at x 0.
        from_[k] = k % 2 == 0 ? -680.0f : 700.0f;
        if (engine::GameObject* o = getObj(linePath(k))) o->setPosition({from_[k], o->position().y, 0});
    }
    began_ = banquetNow();
    std::weak_ptr<UIBanquetWindow> weak = weak_from_this();
    // The hook holds the panel weakly, so it does not keep it alive once the window has dropped
    // its panels.
    hook_.set([weak] {
        if (auto self = std::static_pointer_cast<UIHanlinFight>(weak.lock())) self->update();
    });
}

void UIHanlinFight::update() {
    const double t = banquetNow() - began_;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // The position follows from the time passed, not from the number of frames. At t = 2.25
        // the first two lines stand at x 0, the third is a quarter of the way in at -680 * 0.75 =
        // -510, and the last two still wait at their starts.
        const double done = std::clamp((t - static_cast<double>(k) * kLineSeconds) / kLineSeconds, 0.0, 1.0);
        if (engine::GameObject* o = getObj(linePath(k)))
            o->setPosition({from_[k] * static_cast<float>(1.0 - done), o->position().y, 0});
    }
    // Tested after the lines are placed, so at 5 seconds all five stand at x 0 when the popup
    // opens. Clearing the hook first makes it open once.
    if (t < static_cast<double>(lines.size()) * kLineSeconds) return;
    hook_.clear();
    owner(*this).openPanel(won ? "Success" : "Fail");
}

void UIHanlinFight::onClose(const OpenArgs&) {
    // A duel closed before its end opens no outcome popup.
    hook_.clear();
}

UIHanlinResult::UIHanlinResult(UIBase& parent, engine::GameObject* root, bool won)
    : UIBanquetWindow(parent, root, true, "nodeWindow"), won(won) {}

void UIHanlinResult::onCreate(UIBase&, UIBanquetWindow&) {
    addClickByPath("nodeWindow/btnClose", [](UIBanquetWindow& p) {
        UIHanlin& w = owner(p);
        const bool seatWon = static_cast<UIHanlinResult&>(p).won;
        p.close();
        if (UIBanquetWindow* fight = w.panel("Fight")) fight->close();
        // Runs after the popup and the duel have closed. A won duel starts the animation in the
        // room, a lost one just asks for the room again.
        if (UIHanlinIndoor* room = w.indoor()) room->reload(seatWon);
    });
}

}  // namespace game
