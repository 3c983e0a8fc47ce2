/*
 * Replays a compiled alliance duel on a window: it lays out one timeline of timed items per side,
 * then plays both as engine tween sequences. play() stops the old run, takes in the new steps,
 * finds the stage nodes, resets log and sides, and hands the built items to the tween engine.
 * Which items a pair gets is settled while building, from the compiled steps; the hp and bonus
 * figures are worked out later, inside callbacks that read and change the shared steps. The two
 * sequences run side by side without waiting for one another, so a side with nothing to show gets
 * pauses of the same length. Texts, headers and counts come from the DuelScript, while BattleLog
 * keeps the scrolling list of lines.
 */
#include "client/ui/duel/duelPlayback.h"

#include "client/common/TextFormat.h"
#include "client/common/gameTools.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/tables.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/menke/menkeData.h"
#include "platform/engine/Components.h"
#include "platform/engine/GameObject.h"
#include "platform/host/UIList.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game::duel {

namespace {

// box() withholds the effect of this item; its slot is lit by taunt() instead.
constexpr std::int32_t kTauntBox = 5805;
// Lit for any boxed fighter during the first second of the box phase, before the item's own effect
// takes over.
constexpr int kCommonSlot = 6;
constexpr int kTauntSlot = 4;

// This and the three setters below do nothing when the node is gone or was not found, so callers
// pass refs from bind() without checking them.
void setText(const engine::GameObjectRef& node, const std::string& text) {
    if (engine::GameObject* n = node.get())
        if (auto* t = n->getComponent<engine::Text>()) t->text = text;
}
void setShown(const engine::GameObjectRef& node, bool shown) {
    if (engine::GameObject* n = node.get()) n->setActive(shown);
}
void setAlpha(const engine::GameObjectRef& node, float alpha) {
    if (engine::GameObject* n = node.get())
        if (auto* g = n->getComponent<engine::CanvasGroup>()) g->alpha = alpha;
}
// Changes x only; y and z keep their present values.
void setX(const engine::GameObjectRef& node, float x) {
    if (engine::GameObject* n = node.get()) {
        engine::Vec3 p = n->position();
        p.x = x;
        n->setPosition(p);
    }
}
std::string coloured(const char* colour, const std::string& text) {
    return std::string("<color=") + colour + ">" + text + "</color>";
}
engine::GameObjectRef refOf(engine::GameObject* n) {
    return n ? n->ref() : engine::GameObjectRef();
}
// Worked in double, because hp values can be larger than a float holds exactly. v is not clamped;
// 0 gives a and 1 gives b.
double lerp(double a, double b, float v) {
    return a + (b - a) * v;
}
// floor(value x tenThousandths / 10000), in 128 bits, kept inside 64 bits.
std::int64_t scaled(std::int64_t value, std::int64_t tenThousandths) {
    // The product of two 64-bit numbers can pass 64 bits, so it is formed in 128 before the
    // division brings it down.
    const __int128 p = static_cast<__int128>(value) * tenThousandths;
    __int128 q = p / 10000;
    // Division in C++ cuts towards zero, so a negative result with a remainder goes one lower to
    // make it a floor: -5 x 1000 is -5000, which divides to 0 and becomes -1.
    if (p % 10000 != 0 && p < 0) --q;
    return static_cast<std::int64_t>(std::clamp<__int128>(q, INT64_MIN, INT64_MAX));
}

// Appends to one timeline.
struct Append {
    // Held by reference: the timeline must outlive the Append, and its items are added in the
    // order of the calls.
    Timeline& t;
    Phase phase;
    int pair;
    // An item without duration. It runs when the sequence reaches it, so it sees whatever the
    // items before it left in the steps.
    void call(std::function<void()> fn) const {
        t.items.push_back({phase, pair, 0, 0, 0, {}, std::move(fn)});
    }
    // Neither callback is set, which is how play() tells a pause from the other two kinds.
    void pause(double d) const { t.items.push_back({phase, pair, d, 0, 1, {}, {}}); }
    void tween(float from, float to, double d, std::function<void(float)> fn) const {
        t.items.push_back({phase, pair, d, from, to, std::move(fn), {}});
    }
};

}  // namespace

// Calls have duration 0, so only pauses and tweens count. The two sides of one build should come
// out equal here, or they drift apart on screen.
double Timeline::length() const {
    double sum = 0;
    for (const Item& i : items) sum += i.duration;
    return sum;
}

// The share of one phase in one pair. Items outside the pairs, such as the opening, carry pair -1.
double Timeline::length(Phase phase, int pair) const {
    double sum = 0;
    for (const Item& i : items)
        if (i.phase == phase && i.pair == pair) sum += i.duration;
    return sum;
}

// Slots count from 1, and 0 means the item has no effect of its own: 5803 gives 3, 5805 gives 4,
// while 5804 has no case and gives 0.
int boxEffectSlot(std::int32_t item) {
    switch (item) {
        case 5801:
            return 1;
        case 5802:
            return 2;
        case 5803:
            return 3;
        case 5805:
            return 4;
        case 5806:
            return 5;
        default:
            return 0;
    }
}

// An unknown sid is logged and gives an empty name, so playback goes on.
std::string retainerName(std::int32_t sid) {
    const config::Row* row = t_menke[sid];
    if (!row) {
        gameTools::logError("duel playback: retainer " + std::to_string(sid) + " has no t_menke row");
        return std::string();
    }
    return lang(row->getInt("nameid"));
}

// A retainer owned by the player shows the look held in menkeData, anyone else's the picture of
// the table row. Ownership is decided by comparing names. A missing row gives an empty text, which
// showPicture() ignores.
std::string retainerImage(std::int32_t sid, std::string_view owner) {
    if (owner == gameDataManager->playerInfo.name) return menkeData->lookOf(sid).bsxImg;
    const config::Row* row = t_menke[sid];
    return row ? std::string(row->getText("bsxImg")) : std::string();
}

// The sprite changes only once the image has loaded; with an empty name or a failed load the node
// keeps the picture it had.
void showPicture(UIBase& window, engine::GameObject* node, const std::string& image) {
    auto* img = node ? node->getComponent<engine::Image>() : nullptr;
    if (!img || image.empty()) return;
    if (window.loadLargeImg(image)) img->sprite = image;
}

std::string percentText(double percent) {
    return numberToText(percent);
}

// The bonus is clamped before the cast, since a 64-bit value outside the 32-bit range would
// otherwise wrap to an unrelated number.
std::int64_t withBonus(std::int64_t hp, std::int64_t tenThousandths) {
    return duelHpMax(
        hp, static_cast<std::int32_t>(std::clamp<std::int64_t>(tenThousandths, INT32_MIN, INT32_MAX)), 0);
}

// ---- battle log ---------------------------------------------------------------------------------

void BattleLog::bind(engine::GameObject* view) {
    // Without a view or content the refs end up empty, and add() then does nothing.
    engine::GameObject* content = view ? view->find("View/Content") : nullptr;
    if (content && content == content_.get()) return;  // the same log: its rows stay its own
    stop();
    // The rows are only forgotten here, not destroyed: they belong to the earlier content. clear()
    // is what removes rows from the stage.
    rows_.clear();
    content_ = refOf(content);
    template_ = refOf(view ? view->find("View/Content/nodeRow") : nullptr);
    // The template row lives inside the content it is copied into, so it is hidden and add()
    // switches each copy on.
    setShown(template_, false);
}

void BattleLog::add(const std::string& text, int side) {
    engine::GameObject* content = content_.get();
    engine::GameObject* row = template_.get();
    if (!content || !row) return;
    const char* colour = kLogColour[side == 0 ? 0 : 1];
    // Taken before the content grows, as the point the scroll starts from.
    const float y1 = content->position().y;
    std::shared_ptr<engine::GameObject> copy = engine::instantiate(*row, content);
    if (!copy) return;
    copy->setActive(true);
    rows_.push_back(copy->ref());
    // The row is already in rows_, so the size is its number and the first line reads 1.
    setText(refOf(copy->find("txtIndex")), coloured(colour, std::to_string(rows_.size())));
    setText(refOf(copy->find("txtLine")), coloured(colour, text));
    // Headless there is no layout pass: the content grows by the row's height here.
    const float rowHeight = row->size().y > 0 ? row->size().y : 30.0f;
    content->setSize({content->size().x, content->size().y + rowHeight});
    // On the heap because two callbacks share it: the call writes the end point, the tween reads
    // it, both long after add() has returned.
    auto target = std::make_shared<float>(y1);
    engine::GameObjectRef c = content_;
    // Finished scrolls are dropped here, so the list holds little more than the running ones
    // however many lines a duel logs.
    std::erase_if(scrolls_, [](engine::TweenHandle h) { return !engine::tweens->isPlaying(h); });
    // The end point is measured 0.1 seconds later, so lines added in the meantime are counted too.
    // Content shorter than the view gives 0 and stays at the top. The callbacks hold the content's
    // ref and not the log, so they do nothing once it is gone.
    scrolls_.push_back(engine::tweens->sequence()
                           .delay(0.1)
                           .call([c, target] {
                               if (engine::GameObject* n = c.get())
                                   *target = std::max(0.0f, n->size().y - static_cast<float>(kLogViewHeight));
                           })
                           .value(
                               0, 1, 0.5,
                               [c, y1, target](float v) {
                                   if (engine::GameObject* n = c.get())
                                       n->setPosition({n->position().x,
                                                       static_cast<float>(lerp(y1, *target, v)),
                                                       n->position().z});
                               },
                               engine::Ease::Linear)
                           .target(*content)
                           .play());
}

void BattleLog::clear() {
    // Scrolls go first; one still running would move the content again after it is put back to 0.
    stop();
    for (const engine::GameObjectRef& r : rows_)
        if (engine::GameObject* n = r.get()) {
            n->setActive(false);
            engine::destroy(*n);
        }
    rows_.clear();
    if (engine::GameObject* c = content_.get()) {
        c->setPosition({c->position().x, 0, c->position().z});
        // add() grows the height row by row from what it finds, so it has to start from 0 again.
        c->setSize({c->size().x, 0});
    }
}

// Ends the scrolling where it is; the lines stay on show.
void BattleLog::stop() {
    for (engine::TweenHandle h : scrolls_) engine::tweens->kill(h);
    scrolls_.clear();
}

// Read back from the rows themselves, so the colour tags put on by add() are part of the text, and
// rows that no longer exist are skipped.
std::vector<std::string> BattleLog::lines() const {
    std::vector<std::string> out;
    for (const engine::GameObjectRef& r : rows_)
        if (engine::GameObject* n = r.get())
            if (engine::GameObject* line = n->find("txtLine"))
                if (auto* t = line->getComponent<engine::Text>()) out.push_back(t->text);
    return out;
}

// ---- playback -----------------------------------------------------------------------------------

DuelPlayback::DuelPlayback(UIBase* window, DuelScript& script, const DuelRules& rules, StagePaths paths)
    : window_(window), script_(script), rules_(rules), paths_(paths) {}

// The sequences' callbacks hold alive_ weakly, so they do nothing once the playback is gone; the
// engine is not called from here (the context may be going away).
DuelPlayback::~DuelPlayback() = default;

// pair must be a valid index into steps_, as there is no range check. The reference is into the
// live steps, so writing through it changes what later items of the pair read.
DuelStep& DuelPlayback::step(int pair, int side) {
    DuelPair& p = steps_[static_cast<std::size_t>(pair)];
    return side == 0 ? p.left : p.right;
}

DuelStep& DuelPlayback::enemyOf(int pair, int side) {
    return step(pair, 1 - side);
}

const std::vector<p_alliancefight_review_member>& DuelPlayback::members(int side) const {
    return sides_[static_cast<std::size_t>(side)].members;
}

void DuelPlayback::prepare(const p_alliancefight_review_alliance& left,
                           const p_alliancefight_review_alliance& right, CompiledDuels duels) {
    // The sides are copied and the steps taken over. Playing changes the steps, and enter() adds
    // to buff2, so each run needs freshly compiled ones.
    sides_ = {left, right};
    steps_ = std::move(duels.steps);
    // Positions count from 1: position 1 is the member at index 0.
    listPositions_ = {1, 1};
}

void DuelPlayback::play(const p_alliancefight_review_alliance& left,
                        const p_alliancefight_review_alliance& right, CompiledDuels duels) {
    // Comes before prepare(), because callbacks of a running sequence index into the steps that
    // are about to be replaced.
    stop();
    prepare(left, right, std::move(duels));
    // Needed before the log is cleared and the sides are filled, as both work on the nodes found
    // here. A log bound again to the same content still has the last run's rows, hence the clear.
    bind();
    log_.clear();
    for (int s = 0; s < 2; ++s) fillSide(s);
    std::array<Timeline, 2> timelines = build();
    engine::GameObject* target = window_ ? window_->root() : nullptr;
    // Callbacks capture this raw; the weak pointer tells them whether the playback still exists.
    const std::weak_ptr<int> alive = alive_;
    for (std::size_t s = 0; s < 2; ++s) {
        // Each side becomes a sequence of its own, with the callbacks moved out of the items. They
        // stay in step only because build() gives both the same length.
        engine::Sequence seq = engine::tweens->sequence();
        for (Item& item : timelines[s].items) {
            if (item.call)
                seq.call([alive, fn = std::move(item.call)] {
                    if (!alive.expired()) fn();
                });
            else if (item.update)
                seq.value(
                    item.from, item.to, item.duration,
                    [alive, fn = std::move(item.update)](float v) {
                        if (!alive.expired()) fn(v);
                    },
                    engine::Ease::Linear);
            else
                seq.delay(item.duration);
        }
        if (target) seq.target(*target);
        seq_[s] = seq.play();
    }
}

// Leaves the stage as it stands, including a figure halfway through a move; bind() and fillSide()
// put it in order for the next run.
void DuelPlayback::stop() {
    for (engine::TweenHandle& h : seq_) {
        if (h) engine::tweens->kill(h);
        h = {};
    }
    log_.stop();
}

bool DuelPlayback::playing() const {
    return engine::tweens->isPlaying(seq_[0]) || engine::tweens->isPlaying(seq_[1]);
}

void DuelPlayback::bind() {
    engine::GameObject* root = window_ ? window_->root() : nullptr;
    for (int s = 0; s < 2; ++s) {
        SideNodes& n = nodes_[static_cast<std::size_t>(s)];
        // A box a stopped playback left on the figure goes with it.
        if (n.box && window_ && window_->isOpen()) window_->unloadItemBox(n.box);
        // Reset only after the unload above, since the box handle is stored in this struct. A side
        // that is not found keeps empty refs, and the setters pass over it.
        n = SideNodes{};
        engine::GameObject* side = root ? root->find(paths_.side[static_cast<std::size_t>(s)]) : nullptr;
        if (!side) {
            if (root)
                gameTools::logError(std::string("duel playback: no stage side ") +
                                    paths_.side[static_cast<std::size_t>(s)]);
            continue;
        }
        // A path that is not there gives an empty ref and not an error, so a stage may lack some
        // of these nodes.
        auto at = [side](const char* path) { return refOf(side->find(path)); };
        n.root = refOf(side);
        n.header = at("nodeInfo");
        n.figure = at("imgFigure");
        n.itemSlot = at("imgFigure/nodeItem");
        for (std::size_t e = 0; e < kEffectNodes.size(); ++e)
            n.effects[e] = at((std::string("imgFigure/") + kEffectNodes[e]).c_str());
        n.name = at("nodeName");
        n.nameText = at("nodeName/txtName");
        n.hp = at("nodeHp");
        n.bar = at("nodeHp/sliderHp");
        n.hpText = at("nodeHp/txtHp");
        n.up = at("nodeHp/imgUp");
        n.upText = at("nodeHp/imgUp/txtUp");
        n.down = at("nodeHp/imgDown");
        n.downText = at("nodeHp/imgDown/txtDown");
        n.streak = at("imgStreak");
        n.streakText = at("imgStreak/txtStreak");
        n.list = at("listMember");
        // The content's path comes from the list component itself, so the scroll in strike() moves
        // the node the list really uses.
        if (engine::GameObject* l = n.list.get())
            if (auto* ul = l->getComponent<host::UIList>()) n.listContent = refOf(l->find(ul->contentPath));
    }
    center_ = refOf(root ? root->find(paths_.center) : nullptr);
    log_.bind(root ? root->find(paths_.log) : nullptr);
}

void DuelPlayback::fillSide(int s) {
    SideNodes& n = nodes_[static_cast<std::size_t>(s)];
    script_.fillHeader(s);
    hideEffects(s);
    setArrow(s, true, false, 0);
    setArrow(s, false, false, 0);
    if (engine::GameObject* b = n.bar.get())
        if (auto* slider = b->getComponent<engine::Slider>()) {
            // The bar only displays hp; it must not react to touch.
            slider->interactable = false;
            slider->setValue(0);
        }
    setText(n.hpText, "");
    setShown(n.streak, false);
    placeFighter(s, kGeometry[static_cast<std::size_t>(s)].x_out, true);
    engine::GameObject* l = n.list.get();
    auto* list = l ? l->getComponent<host::UIList>() : nullptr;
    if (!list) return;
    // Draws one member row, on first show and on refresh alike. The item's data is the member's
    // index, or -1 for the blank rows at the end.
    auto draw = [this, s](host::UIListItem& item, const std::any& data) {
        const int index = std::any_cast<int>(data);
        engine::GameObject* cell = item.go.get();
        engine::GameObject* label = cell ? cell->find("txtName") : nullptr;
        auto* t = label ? label->getComponent<engine::Text>() : nullptr;
        if (!t) return;
        const auto& ms = members(s);
        if (index < 0 || static_cast<std::size_t>(index) >= ms.size()) {
            t->text.clear();
            return;
        }
        const std::string row = script_.memberRow(s, ms[static_cast<std::size_t>(index)]);
        // The index counts from 0 and the position from 1, so at position 3 the row with index 2
        // is highlighted.
        t->text = index + 1 == listPosition(s)
                      ? stringFormat(kListHighlight[static_cast<std::size_t>(s)], row)
                      : row;
    };
    list->setProxy(std::weak_ptr<const void>(alive_), "onItemShow", draw);
    list->setProxy(std::weak_ptr<const void>(alive_), "onItemRefresh", draw);
    list->clear();
    // The cast matters: draw() asks the std::any for an int, and a size_t in it would make
    // any_cast throw.
    for (std::size_t i = 0; i < members(s).size(); ++i) list->addItem(static_cast<int>(i));
    // Three empty rows, so that the last members can still scroll to the top.
    for (int i = 0; i < 3; ++i) list->addItem(-1);
    if (engine::GameObject* c = n.listContent.get()) c->setPosition({c->position().x, 0, c->position().z});
    if (host::UIListItem* first = list->getItem(0)) list->moveTo(*first);
}

// The streak badge is hidden even when the sides are shown; strike() brings it up for a fighter
// who stays.
void DuelPlayback::showSides(bool shown, bool emptyMembers) {
    for (int s = 0; s < 2; ++s) {
        SideNodes& n = nodes_[static_cast<std::size_t>(s)];
        for (const engine::GameObjectRef* r : {&n.header, &n.figure, &n.name, &n.hp}) setShown(*r, shown);
        setShown(n.streak, false);
        if (engine::GameObject* c = n.listContent.get())
            c->setPosition({c->position().x, 0, c->position().z});
        auto* list = n.list.get() ? n.list->getComponent<host::UIList>() : nullptr;
        if (list && emptyMembers) list->clear();
        // Back to the top: the first member in view.
        if (host::UIListItem* first = list ? list->getItem(0) : nullptr) list->moveTo(*first);
    }
}

void DuelPlayback::showBackdrop(bool shown) {
    engine::GameObject* root = window_ ? window_->root() : nullptr;
    if (!root) return;
    for (const char* path : {paths_.infoBackground, paths_.versus})
        if (engine::GameObject* n = root->find(path)) n->setActive(shown);
}

// Switches the children one by one and leaves their parent as it is.
void DuelPlayback::showStageBackgrounds(bool shown) {
    engine::GameObject* root = window_ ? window_->root() : nullptr;
    engine::GameObject* bgs = root ? root->find(paths_.backgrounds) : nullptr;
    if (!bgs) return;
    for (const auto& child : bgs->children()) child->setActive(shown);
}

void DuelPlayback::redrawMembers(int side) {
    if (engine::GameObject* l = nodes_[static_cast<std::size_t>(side)].list.get())
        if (auto* list = l->getComponent<host::UIList>()) list->refresh();
}

// ---- stage operations ---------------------------------------------------------------------------

void DuelPlayback::showHpNumber(int side, double value) {
    // Tweens pass fractions, so the value is rounded down before it is shortened to text: 1049.9
    // counts as 1049.
    setText(nodes_[static_cast<std::size_t>(side)].hpText, gameTools::bigNumberConvert(std::floor(value)));
}

// The bar takes a share from 0 to 1, so 250 of 1000 sets 0.25. A maximum of 0 gives an empty bar
// and avoids the division.
void DuelPlayback::showHp(int side, double value, std::int64_t hpMax) {
    showHpNumber(side, value);
    if (engine::GameObject* b = nodes_[static_cast<std::size_t>(side)].bar.get())
        if (auto* slider = b->getComponent<engine::Slider>())
            slider->setValue(hpMax > 0 ? static_cast<float>(value / static_cast<double>(hpMax)) : 0.0f);
}

// percent is in whole percent, not a fraction, so callers multiply their buffs by 100. Hiding an
// arrow leaves its old text in place.
void DuelPlayback::setArrow(int side, bool up, bool shown, double percent) {
    SideNodes& n = nodes_[static_cast<std::size_t>(side)];
    setShown(up ? n.up : n.down, shown);
    if (shown) setText(up ? n.upText : n.downText, percentText(percent) + "%");
}

void DuelPlayback::showEffect(int side, int slot, bool shown) {
    // Slot 0, which boxEffectSlot() returns for an item without an effect, ends here; slot 1 is
    // the first entry of effects.
    if (slot < 1 || slot > 6) return;
    const engine::GameObjectRef& node =
        nodes_[static_cast<std::size_t>(side)].effects[static_cast<std::size_t>(slot - 1)];
    setShown(node, shown);
    if (shown && window_) window_->refreshShader(node.get());
}

void DuelPlayback::hideEffects(int side) {
    for (const engine::GameObjectRef& e : nodes_[static_cast<std::size_t>(side)].effects) setShown(e, false);
}

void DuelPlayback::placeFighter(int side, float x, bool withName) {
    SideNodes& n = nodes_[static_cast<std::size_t>(side)];
    setX(n.figure, x);
    setX(n.hp, x);
    if (withName) setX(n.name, x);
}

// ---- the timelines ------------------------------------------------------------------------------

std::array<Timeline, 2> DuelPlayback::build() {
    std::array<Timeline, 2> t;
    for (Timeline& side : t) side.items.reserve(24 + steps_.size() * 40);
    opening(t);
    const int count = static_cast<int>(steps_.size());
    for (int n = 0; n < count; ++n) {
        enter(t, n);
        bonus(t, n);
        box(t, n);
        taunt(t, n);
        strike(t, n, n + 1 == count);
        leave(t, n);
    }
    // On side 0 only, so that the script is told once. Without any pairs it comes right after the
    // opening.
    Append{t[0], Phase::End, -1}.call([this] { script_.finished(); });
    return t;
}

void DuelPlayback::opening(std::array<Timeline, 2>& t) {
    // One callback writes both lines, which fixes their order; a call on each side would leave it
    // to whichever sequence runs first.
    Append{t[0], Phase::Opening, -1}.call([this] {
        const std::array<std::string, 2> lines = script_.openingLines();
        log_.add(lines[0], 0);
        log_.add(lines[1], 1);
    });
    for (Timeline& side : t) Append{side, Phase::Opening, -1}.pause(0.1);
}

void DuelPlayback::enter(std::array<Timeline, 2>& t, int n) {
    // typein 1 marks a fighter who comes on in this pair. When neither does, the phase takes no
    // time at all.
    if (step(n, 0).typein != 1 && step(n, 1).typein != 1) return;
    for (int s = 0; s < 2; ++s) {
        const Append a{t[static_cast<std::size_t>(s)], Phase::Enter, n};
        // A fighter who stayed on gets nothing set here, so the hp in its new step has to come
        // with the compiled duels.
        if (step(n, s).typein != 1) {
            a.pause(0.5);
            continue;
        }
        a.call([this, n, s] {
            DuelStep& st = step(n, s);
            SideNodes& nodes = nodes_[static_cast<std::size_t>(s)];
            showHpNumber(s, static_cast<double>(st.info->baseHp));
            // Full, unless the fighter has no hp at all: a bar of 0 / 0 stays empty.
            if (engine::GameObject* b = nodes.bar.get())
                if (auto* slider = b->getComponent<engine::Slider>())
                    slider->setValue(st.hp_max > 0 ? 1.0f : 0.0f);
            script_.showFighter(s, st);
            placeFighter(s, kGeometry[static_cast<std::size_t>(s)].x_out, true);
            setArrow(s, true, false, 0);
            setArrow(s, false, false, 0);
            // leave() fades name and hp out for a knocked-out fighter, so the next one needs them
            // opaque again.
            setAlpha(nodes.name, 1);
            setAlpha(nodes.hp, 1);
            st.hp = st.info->baseHp;
            // The additions are in ten-thousandths: 1500 becomes 0.15.
            st.buff0 = st.info->m.addition_office / 10000.0;
            st.buff1 = st.info->m.addition_inc / 10000.0;
            log_.add(script_.dispatchLine(s, st), s);
            // The reduction goes to the opponent's step. The opponent's own entry does not set
            // buff2, so it makes no difference which side's call runs first.
            if (st.info->m.addition_dec != 0) enemyOf(n, s).buff2 += st.info->m.addition_dec / 10000.0;
        });
        // v runs from 1 to 0, bringing the fighter from x_out to 0.
        a.tween(1, 0, 0.5, [this, s](float v) {
            placeFighter(s, kGeometry[static_cast<std::size_t>(s)].x_out * v, true);
        });
    }
}

void DuelPlayback::bonus(std::array<Timeline, 2>& t, int n) {
    const DuelStep &l = step(n, 0), &r = step(n, 1);
    if (l.typein != 1 && r.typein != 1) return;
    if (l.info->m.addition_office <= 0 && r.info->m.addition_office <= 0) return;
    for (int s = 0; s < 2; ++s) {
        const Append a{t[static_cast<std::size_t>(s)], Phase::Bonus, n};
        if (step(n, s).typein != 1 || step(n, s).info->m.addition_office <= 0) {
            // As long as the other side's tween, so the next phase starts together.
            a.pause(1.0);
            continue;
        }
        a.tween(0, 1, 1.0, [this, n, s](float v) {
            const DuelStep& st = step(n, s);
            // hp + hp x office x v, so that the end shows the whole bonus exactly.
            const double hp = static_cast<double>(st.hp);
            // With hp 1000 and an addition of 2000 this shows 1100 halfway and 1200 at the end.
            showHpNumber(s, hp + hp * st.info->m.addition_office / 10000.0 * v);
            // The text swells and returns: scale 1 at the start, 1.5 at the middle, 1 at the end,
            // so nothing needs resetting.
            if (engine::GameObject* txt = nodes_[static_cast<std::size_t>(s)].hpText.get())
                txt->setScale(engine::Vec3::uniform(1.5f - std::fabs(v - 0.5f)));
        });
        // hp is raised only after the tween, which uses it as its base; raising it sooner would
        // count the bonus twice on screen.
        a.call([this, n, s] {
            DuelStep& st = step(n, s);
            st.hp = withBonus(st.hp, st.info->m.addition_office);
        });
    }
}

void DuelPlayback::box(std::array<Timeline, 2>& t, int n) {
    // Only a fighter entering in this pair opens a box; one who stays has already had its turn.
    auto shows = [this, n](int s) { return step(n, s).typein == 1 && step(n, s).info->item > 0; };
    if (!shows(0) && !shows(1)) return;
    for (int s = 0; s < 2; ++s) {
        const Append a{t[static_cast<std::size_t>(s)], Phase::Box, n};
        const bool boxed = shows(s);
        if (boxed)
            a.call([this, n, s] {
                showEffect(s, kCommonSlot, true);
                SideNodes& nodes = nodes_[static_cast<std::size_t>(s)];
                if (window_ && nodes.itemSlot.alive())
                    nodes.box = window_->loadItemBox(nodes.itemSlot.get(), step(n, s).info->item, 0,
                                                     [](engine::GameObject&) {});
            });
        a.pause(1.0);
        a.call([this, n, s, boxed] {
            const DuelStep& st = step(n, s);
            if (boxed) {
                showEffect(s, kCommonSlot, false);
                SideNodes& nodes = nodes_[static_cast<std::size_t>(s)];
                if (nodes.box && window_) window_->unloadItemBox(nodes.box);
                // Emptied after the unload, so that bind() does not unload the same box a second
                // time.
                nodes.box.reset();
                const int slot = boxEffectSlot(st.info->item);
                // The item's own effect stays lit until hideEffects() runs, which strike() does
                // when the fighter is knocked out or leaves.
                if (slot > 0 && st.info->item != kTauntBox) showEffect(s, slot, true);
            }
            setArrow(s, true, st.buff1 > 0, st.buff1 * 100);
        });
        if (!boxed) {
            a.pause(1.0);
            continue;
        }
        a.tween(0, 1, 1.0, [this, n, s](float v) {
            const DuelStep& st = step(n, s);
            showHpNumber(s, lerp(static_cast<double>(st.hp), static_cast<double>(st.hp_max), v));
        });
        // Makes the number just reached the starting point for taunt() and strike().
        a.call([this, n, s] { step(n, s).hp = step(n, s).hp_max; });
    }
}

void DuelPlayback::taunt(std::array<Timeline, 2>& t, int n) {
    // Judged by addition_dec, not by the box item. Both fighters may taunt in one pair; each is
    // then taunter and target at once.
    auto taunter = [this, n](int s) {
        return step(n, s).typein == 1 && step(n, s).info->m.addition_dec != 0;
    };
    if (!taunter(0) && !taunter(1)) return;
    for (int s = 0; s < 2; ++s) {
        const Append a{t[static_cast<std::size_t>(s)], Phase::Taunt, n};
        const bool mine = taunter(s), target = taunter(1 - s);
        a.pause(0.1);
        if (mine) a.call([this, s] { showEffect(s, kTauntSlot, true); });
        a.pause(1.0);
        // The hp this side's fighter is to fall to; kept between the items of this side only.
        auto to = std::make_shared<std::int64_t>(0);
        a.call([this, n, s, mine, target, to] {
            if (mine) showEffect(s, kTauntSlot, false);
            DuelStep& st = step(n, s);
            *to = st.hp;
            if (!target) return;
            const double net = (st.buff1 - st.buff2) * 100;
            // net is what remains of the fighter's own bonus after the opponent's reduction: 0.10
            // against 0.25 gives -15, which brings up the down arrow.
            setArrow(s, true, st.buff1 > 0, net);
            setArrow(s, false, net < 0, net);
            // The loss is a share of base hp, not of current hp: base 1000 and 1500
            // ten-thousandths lose 150, so 1200 falls to 1050. The result is held at 1 or more, so
            // a taunt alone does not bring a fighter to 0.
            const std::int64_t loss = scaled(st.info->baseHp, enemyOf(n, s).info->m.addition_dec);
            *to = std::max<std::int64_t>(1, st.hp - loss);
        });
        if (!target) {
            a.pause(1.0);
            continue;
        }
        a.tween(0, 1, 1.0, [this, n, s, to](float v) {
            const DuelStep& st = step(n, s);
            if (*to != st.hp)
                showHp(s, lerp(static_cast<double>(st.hp), static_cast<double>(*to), v), st.hp_max);
        });
        // Runs after the tween, which needs the old hp as its starting value.
        a.call([this, n, s, to] { step(n, s).hp = *to; });
    }
}

void DuelPlayback::strike(std::array<Timeline, 2>& t, int n, bool last) {
    for (int s = 0; s < 2; ++s) {
        const Append a{t[static_cast<std::size_t>(s)], Phase::Strike, n};
        const SideGeometry g = kGeometry[static_cast<std::size_t>(s)];
        const int out = step(n, s).typeout;
        a.call([this, s] { setShown(nodes_[static_cast<std::size_t>(s)].streak, false); });
        // Wind-up: the figure grows to 1.2, the size at which the charge below takes over.
        a.tween(1, 1.2f, 0.5, [this, s](float v) {
            if (engine::GameObject* f = nodes_[static_cast<std::size_t>(s)].figure.get())
                f->setScale(engine::Vec3::uniform(v));
        });
        a.pause(0.3);
        // Charge to the centre in 0.15 seconds, shrinking from 0.5 + 0.7 = 1.2 down to 0.5. The
        // recoil starts from that same position and size, so there is no jump between the tweens.
        a.tween(0, 1, 0.15, [this, s, g](float v) {
            if (engine::GameObject* f = nodes_[static_cast<std::size_t>(s)].figure.get()) {
                f->setPosition({g.x_center * v, g.y_center * v, 0});
                f->setScale(engine::Vec3::uniform(0.5f + (1 - v) * 0.7f));
            }
        });
        // The blow belongs to both fighters, so one side alone carries it; otherwise effect and
        // onHit() would come twice.
        if (s == 1)
            a.call([this] {
                if (engine::GameObject* c = center_.get()) {
                    if (window_) window_->loadEffect(c, "zhandou_shouji_fx", 0.7);
                    c->setPosition({0, 154, 0});
                }
                script_.onHit();
            });
        // A knocked-out figure turns once around on its way to the died position; any other
        // returns to its place. Both grow back to full size.
        a.tween(0, 1, 0.2, [this, s, g, out](float v) {
            engine::GameObject* f = nodes_[static_cast<std::size_t>(s)].figure.get();
            if (out == duelOut::kKnockedOut || out == duelOut::kLeaves) hideEffects(s);
            if (!f) return;
            f->setScale(engine::Vec3::uniform(0.5f + 0.5f * v));
            if (out == duelOut::kKnockedOut) {
                f->setPosition({static_cast<float>(lerp(g.x_center, g.x_died, v)),
                                static_cast<float>(lerp(g.y_center, g.y_died, v)), 0});
                f->setRotation({0, 0, v * 360});
            } else {
                f->setPosition({g.x_center * (1 - v), g.y_center * (1 - v), 0});
            }
        });
        a.call([this, n, s, g, out] {
            SideNodes& nodes = nodes_[static_cast<std::size_t>(s)];
            if (out == duelOut::kStays) {
                setShown(nodes.streak, true);
                // wins does not include this duel yet, so 2 is shown as 3.
                setText(nodes.streakText, lang(30793, step(n, s).wins + 1));
            } else if (out == duelOut::kKnockedOut) {
                // Parks the beaten figure off its place with scale and rotation reset, ready for
                // the next fighter to use the same node.
                if (engine::GameObject* f = nodes.figure.get()) {
                    f->setPosition({g.x_out, 0, 0});
                    f->setScale(engine::Vec3::one());
                    f->setRotation({0, 0, 0});
                }
            }
        });
        for (int which = 1; which <= 2; ++which) {
            // The pause stands even when the script has no line to give, which keeps both sides
            // level.
            a.pause(0.5);
            a.call([this, n, s, which] {
                const std::string line = script_.strikeLine(s, step(n, s), enemyOf(n, s), which);
                if (!line.empty()) log_.add(line, s);
            });
        }
        if (last) {
            a.pause(0.1);
            a.call([this, n, s, out] {
                if (out == duelOut::kKnockedOut) return;
                // Only the winner the result names claims the win, while its fighter stands; a
                // result whose winner fell in the last pair does not fit this replay, and every
                // side still standing logs its end line.
                const std::optional<int> winner = script_.winner();
                const bool winnerStands = winner && step(n, *winner).typeout != duelOut::kKnockedOut;
                if (!winnerStands || *winner == s) log_.add(script_.endLine(s), s);
            });
        }
        // Shows the damage without storing hp_next in hp; the next pair reads its own step.
        a.tween(0, 1, 0.5, [this, n, s](float v) {
            const DuelStep& st = step(n, s);
            showHp(s, lerp(static_cast<double>(st.hp), static_cast<double>(st.hp_next), v), st.hp_max);
        });
        // The member list's scroll, from and to; kept between the items of this side only.
        auto scroll = std::make_shared<std::pair<double, double>>(0, 0);
        a.call([this, n, s, out, scroll] {
            int& p = listPositions_[static_cast<std::size_t>(s)];
            // A fighter who stays gives equal start and end points, so the scroll tween below
            // holds the list where it is.
            if (out == duelOut::kStays) {
                engine::GameObject* c = nodes_[static_cast<std::size_t>(s)].listContent.get();
                const double at = c ? c->position().y : 0;
                *scroll = {at, at};
                return;
            }
            scroll->first = kMemberRowHeight * (p - 1);
            // The position moves on only when lastOfMember() holds for this step; until then start
            // and end are equal. Going from position 3 to 4 scrolls from two row heights to three.
            if (lastOfMember(step(n, s), rules_)) ++p;
            scroll->second = kMemberRowHeight * (p - 1);
            // The list's row in view is the member now at its top.
            if (engine::GameObject* l = nodes_[static_cast<std::size_t>(s)].list.get())
                if (auto* list = l->getComponent<host::UIList>())
                    if (host::UIListItem* top = list->getItem(static_cast<std::size_t>(std::max(0, p - 1))))
                        list->moveTo(*top);
            const int total = static_cast<int>(members(s).size());
            // Members left, counting the one at the top: 10 members at position 4 give 7. Past the
            // last member it reaches 0.
            script_.showCount(s, total - (p - 1), total);
        });
        a.tween(0, 1, 0.5, [this, s, scroll](float v) {
            if (engine::GameObject* c = nodes_[static_cast<std::size_t>(s)].listContent.get())
                c->setPosition({c->position().x, static_cast<float>(lerp(scroll->first, scroll->second, v)),
                                c->position().z});
            // Redrawn along with the scroll, so the highlight follows the position just changed.
            redrawMembers(s);
        });
    }
}

// Leaving and being knocked out are separate half-second blocks, added to both timelines. If one
// fighter leaves while the other is knocked out, each side therefore takes a full second.
void DuelPlayback::leave(std::array<Timeline, 2>& t, int n) {
    const int l = step(n, 0).typeout, r = step(n, 1).typeout;
    if (l == duelOut::kLeaves || r == duelOut::kLeaves)
        for (int s = 0; s < 2; ++s) {
            const bool leaving = step(n, s).typeout == duelOut::kLeaves;
            Append{t[static_cast<std::size_t>(s)], Phase::Leave, n}.tween(
                0, 1, 0.5, [this, s, leaving](float v) {
                    if (leaving) placeFighter(s, kGeometry[static_cast<std::size_t>(s)].x_out * v, true);
                });
        }
    if (l == duelOut::kKnockedOut || r == duelOut::kKnockedOut)
        for (int s = 0; s < 2; ++s) {
            const bool out = step(n, s).typeout == duelOut::kKnockedOut;
            // Only name and hp need fading, as strike() has already moved the beaten figure to
            // x_out.
            Append{t[static_cast<std::size_t>(s)], Phase::Leave, n}.tween(1, 0, 0.5, [this, s, out](float v) {
                if (!out) return;
                setAlpha(nodes_[static_cast<std::size_t>(s)].name, v);
                setAlpha(nodes_[static_cast<std::size_t>(s)].hp, v);
            });
        }
}

}  // namespace game::duel
