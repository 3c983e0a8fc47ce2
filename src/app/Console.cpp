#include "app/Console.h"

#include "client/common/ReportShown.h"
#include "client/common/UiHooks.h"
#include "client/common/textExcerpt.h"
#include "client/dataConfig/ConfigStore.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/framework/levelManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/gameData/alliance/allianceData.h"
#include "client/gameData/children/childrenData.h"
#include "client/gameData/confidante/confidanteData.h"
#include "client/gameData/ModelJson.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/gameData/menke/menkeData.h"
#include "client/message/login/loginMsgs.h"
#include "client/ui/login/UILogin.h"
#include "client/ui/login/loginUiState.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Components.h"
#include "platform/engine/Context.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TreeDump.h"
#include "platform/host/CGameUtil.h"
#include "platform/host/CUIBase.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <optional>
#include <span>
#include <vector>

namespace app {

namespace {

double clientTime() {
    return engine::frameClock->realtimeSinceStartup();
}

}  // namespace

std::optional<std::tm> parseLocalTime(std::string_view date, std::string_view time) {
    // The numbers between the separators; empty when a part is not a whole number or the count
    // is out of range.
    const auto fields = [](std::string_view text, char sep, std::size_t least, std::size_t most) {
        std::vector<int> out;
        while (true) {
            const std::size_t cut = std::min(text.find(sep), text.size());
            int v = 0;
            const char* last = text.data() + cut;
            const auto [p, ec] = std::from_chars(text.data(), last, v);
            if (cut == 0 || ec != std::errc() || p != last || out.size() == most) return std::vector<int>{};
            out.push_back(v);
            if (cut == text.size()) break;
            text.remove_prefix(cut + 1);
        }
        return out.size() >= least ? out : std::vector<int>{};
    };
    const std::vector<int> d = fields(date, '-', 3, 3);
    const std::vector<int> t = fields(time, ':', 2, 3);
    if (d.size() != 3 || t.size() < 2) return std::nullopt;
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int sec = t.size() == 3 ? t[2] : 0;
    const bool leap = d[0] % 4 == 0 && (d[0] % 100 != 0 || d[0] % 400 == 0);
    if (d[0] < 1970 || d[0] > 9999 || d[1] < 1 || d[1] > 12 || d[2] < 1 || d[2] > kDays[d[1] - 1] ||
        (d[1] == 2 && d[2] == 29 && !leap) || t[0] < 0 || t[0] > 23 || t[1] < 0 || t[1] > 59 || sec < 0 ||
        sec > 59)
        return std::nullopt;
    std::tm local{};
    local.tm_year = d[0] - 1900;
    local.tm_mon = d[1] - 1;
    local.tm_mday = d[2];
    local.tm_hour = t[0];
    local.tm_min = t[1];
    local.tm_sec = sec;
    return local;
}

namespace {

std::string formatLocalTime(const std::tm& local) {
    char out[32];
    std::strftime(out, sizeof out, "%Y-%m-%d %H:%M:%S", &local);
    return out;
}

// Input echoed in an answer: at most 200 bytes of it, escaped.
std::string echo(std::string_view text) {
    return game::textExcerpt(text, 200);
}

std::shared_ptr<game::UIBase> startedWindow(std::string_view key) {
    auto w = game::uiMgr->findWindow(key);
    if (!w || !w->root()) return nullptr;
    if (auto* s = w->scriptCom(); !s || !s->started()) return nullptr;
    return w;
}

// The visible texts of a window, joined with " | ".
std::string visibleTexts(const engine::GameObject& node) {
    std::string out;
    std::function<void(const engine::GameObject&)> walk = [&](const engine::GameObject& n) {
        if (!n.activeSelf()) return;
        std::string text;
        if (const auto* t = n.getComponent<engine::Text>())
            text = t->displayText();
        else if (const auto* f = n.getComponent<engine::InputField>())
            text = f->displayText();
        if (!text.empty()) {
            for (char& c : text)
                if (c == '\n') c = ' ';
            if (!out.empty()) out += " | ";
            out += text;
        }
        for (std::size_t i = 0; i < n.childCount(); ++i) walk(*n.child(i));
    };
    walk(node);
    return out;
}

// The line that tells a window has opened, with what it shows: "window <key>: <texts>".
std::string windowLine(std::string_view key, const engine::GameObject& root) {
    return "window " + std::string(key) + ": " + visibleTexts(root);
}

// The windows whose openings the answers leave out: the request-wait mask and the input blocker
// come and go with every request, and the toasts (the warning, the award toasts, the power tip)
// are printed as their texts.
bool untoldWindow(std::string_view key) {
    return key == "UIConnecting" || key == "UIGlobalMask" || key == "uiPopupWarning" ||
           key == "uiPopupIconAward" || key == "uiPopupTextAward" || key == "UIPopupPowerTips";
}

// The calls of the UI hook log made after `mark` (nullptr: all), oldest first.
std::vector<const game::UiHookCall*> callsSince(const game::UiHookCall* mark) {
    const auto& calls = game::uiHookLog->calls();
    std::vector<const game::UiHookCall*> out;
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
        if (&*it == mark) break;
        out.insert(out.begin(), &*it);
    }
    return out;
}

const game::UiHookCall* lastCall() {
    const auto& calls = game::uiHookLog->calls();
    return calls.empty() ? nullptr : &calls.back();
}

// What the player was shown since the mark: the newest toast or popup text.
std::string shownSince(const game::UiHookCall* mark) {
    std::string text;
    for (const auto* call : callsSince(mark))
        if (call->hook == game::uiHookName::kAlert || call->hook == game::uiHookName::kSingleConfirm ||
            call->hook == game::uiHookName::kSwitchToLoginScene ||
            call->hook == game::uiHookName::kReconectWindow)
            text = call->text;
    return text;
}

// The texts a command caused the player to be shown since the mark, as the console prints them
// before its answer: "toast: <text>" for a warning toast, "award: <text>" for an award toast,
// "popup: <text>" for a one-button popup, the reconnect prompt and a return to the login scene
// with a message.
std::vector<std::string> outcomesSince(const game::UiHookCall* mark) {
    std::vector<std::string> lines;
    for (const auto* call : callsSince(mark)) {
        const char* kind = nullptr;
        if (call->hook == game::uiHookName::kAlert)
            kind = "toast: ";
        else if (call->hook == game::uiHookName::kAward)
            kind = "award: ";
        else if (call->hook == game::uiHookName::kSingleConfirm ||
                 call->hook == game::uiHookName::kReconectWindow ||
                 call->hook == game::uiHookName::kSwitchToLoginScene)
            kind = "popup: ";
        if (!kind || call->text.empty()) continue;
        std::string text = engine::stripRichText(call->text);
        for (char& c : text)
            if (c == '\n' || c == '\r') c = ' ';
        lines.push_back(kind + text);
    }
    return lines;
}

// Whether the node's rect fills the screen: a size of its own, else (a prefab leaves a stretched
// node's size out) its parent's, the layer's for a window's root.
bool fillsScreen(const engine::GameObject& node, const engine::Vec2& screen, bool parentFills) {
    const engine::Vec2& size = node.size();
    if (size.x <= 0.0f && size.y <= 0.0f) return parentFills;
    return size.x >= screen.x && size.y >= screen.y;
}

// Whether the node (a window's root or a child of it) stops a finger from reaching what lies
// below, as the engine's hit test meets it: active, a raycast target (an image that takes rays,
// or a button), and filling the screen. Of the nodes a prefab gives no size, the ones known to be
// stretched are the window's root, its background (`imgBg`, `bg`, `nodeBg`...) and its mask
// (`mask`, `imgMask`); a panel or a button without a size is taken as smaller than the screen.
bool blocksInput(const engine::GameObject& node, const engine::Vec2& screen, bool isRoot, bool parentFills) {
    if (!node.activeInHierarchy()) return false;
    const auto* image = node.getComponent<engine::Image>();
    if (!(image && image->raycastTarget) && !node.getComponent<engine::Button>()) return false;
    if (!fillsScreen(node, screen, parentFills)) return false;
    const std::string& name = node.name();
    const bool sized = node.size().x > 0.0f || node.size().y > 0.0f;
    const bool background = name == "bg" || (name.size() > 2 && name.compare(name.size() - 2, 2, "Bg") == 0);
    return sized || isRoot || background || name == "imgMask" || name == "mask";
}

// The windows the console leaves out of covers: the request-wait mask and the input blocker are
// the input gate's (`input is blocked`); the guide's overlay leaves its step's target open
// through its hole.
bool gateWindow(std::string_view key) {
    return key == "UIConnecting" || key == "UIGlobalMask" || key == "UIGuide";
}

int layerRank(std::string_view layer) {
    static constexpr std::string_view kOrder[] = {"Normal", "Popup", "Guide", "Dialog", "Fixed"};
    for (std::size_t i = 0; i < std::size(kOrder); ++i)
        if (kOrder[i] == layer) return static_cast<int>(i);
    return 0;
}

// The window that covers `target` as a finger meets it, or "" when none does: the top-most
// window drawn above it that holds an input-blocking node (its root or a child of the root), or
// that is full-screen on a higher layer.
// The canvas's reference resolution: the rect a full-screen node fills.
engine::Vec2 screenSize() {
    engine::Vec2 screen{750.0f, 1334.0f};
    if (engine::GameObject* canvas = game::uiMgr->uiCanvas.get())
        if (const auto* scaler = canvas->getComponent<engine::CanvasScaler>())
            screen = scaler->referenceResolution;
    return screen;
}

std::string coveringWindow(const game::UIBase& target) {
    const engine::Vec2 screen = screenSize();
    const auto windows = game::uiMgr->openWindows();
    auto at = std::find_if(windows.begin(), windows.end(),
                           [&](const auto& w) { return w.window.get() == &target; });
    if (at == windows.end()) return {};
    const int targetRank = layerRank(at->layer);
    std::string cover;
    for (auto it = std::next(at); it != windows.end(); ++it) {
        if (gateWindow(it->key)) continue;
        const engine::GameObject* root = it->window->root();
        if (!root || !root->activeInHierarchy()) continue;
        const bool rootFills = fillsScreen(*root, screen, true);
        bool covers = blocksInput(*root, screen, true, true);
        for (std::size_t i = 0; !covers && i < root->childCount(); ++i)
            covers = blocksInput(*root->child(i), screen, false, rootFills);
        if (!covers && layerRank(it->layer) > targetRank) covers = rootFills;
        if (covers) cover = it->key;
    }
    return cover;
}

// The first node of the subtree that takes the finger over the whole screen (a panel's mask, a
// full-screen image); nullptr when none. It looks into a node only where that fills the screen
// by its own size or is a bare holder of a panel (no size, no component but a canvas group): a list's row or
// a widget's parts, though a prefab leaves their sizes out, are smaller than the screen.
const engine::GameObject* screenBlocker(const engine::GameObject& node, const engine::Vec2& screen,
                                        bool parentFills) {
    if (!node.activeSelf()) return nullptr;
    // A canvas group that lets rays through lets them through its whole subtree.
    if (const auto* group = node.getComponent<engine::CanvasGroup>(); group && !group->blocksRaycasts)
        return nullptr;
    const bool sized = node.size().x > 0.0f || node.size().y > 0.0f;
    // Of the nodes without a size only a mask is taken as stretched here: a background by name
    // inside a panel (a label's `imgNpcNameBg`) lies under that label alone.
    if ((sized || node.name() == "mask" || node.name() == "imgMask") &&
        blocksInput(node, screen, false, parentFills))
        return &node;
    // A holder draws nothing itself: no component but, at most, the canvas group of its panel.
    const bool holder =
        !sized && std::all_of(node.components().begin(), node.components().end(), [](const auto& c) {
            return dynamic_cast<const engine::CanvasGroup*>(c.get()) != nullptr;
        });
    const bool fills = fillsScreen(node, screen, parentFills) && (sized || holder);
    for (std::size_t i = 0; fills && i < node.childCount(); ++i)
        if (const auto* b = screenBlocker(*node.child(i), screen, fills)) return b;
    return nullptr;
}

// What covers `node` inside its own window: the top-most node of a later sibling subtree of the
// node or of one of its parents (drawn above it) that takes the finger over the whole screen, as
// a panel's mask lies over the window's buttons; nullptr when none does.
const engine::GameObject* coveringNode(const engine::GameObject& root, const engine::GameObject& node) {
    const engine::Vec2 screen = screenSize();
    std::vector<const engine::GameObject*> chain;  // root first, node last
    for (const engine::GameObject* n = &node; n; n = n == &root ? nullptr : n->parent()) chain.push_back(n);
    std::reverse(chain.begin(), chain.end());
    const engine::GameObject* cover = nullptr;
    bool fills = fillsScreen(root, screen, true);
    for (std::size_t depth = 1; depth < chain.size(); ++depth) {
        const engine::GameObject& parent = *chain[depth - 1];
        bool later = false;
        for (std::size_t i = 0; i < parent.childCount(); ++i) {
            const engine::GameObject* sibling = parent.child(i);
            if (sibling == chain[depth]) {
                later = true;
            } else if (later) {
                if (const auto* b = screenBlocker(*sibling, screen, fills)) cover = b;
            }
        }
        fills = fillsScreen(*chain[depth], screen, fills);
    }
    return cover;
}

// The top-most open window above `target` with a visible root, preferring its own layer: the
// one whose opening hid it (a full-screen window hides the main city and the residence).
std::string windowAbove(const game::UIBase& target) {
    const auto windows = game::uiMgr->openWindows();
    auto at = std::find_if(windows.begin(), windows.end(),
                           [&](const auto& w) { return w.window.get() == &target; });
    if (at == windows.end()) return {};
    std::string sameLayer, any;
    for (auto it = std::next(at); it != windows.end(); ++it) {
        const engine::GameObject* root = it->window->root();
        if (gateWindow(it->key) || !root || !root->activeInHierarchy()) continue;
        any = it->key;
        if (it->layer == at->layer) sameLayer = it->key;
    }
    return sameLayer.empty() ? any : sameLayer;
}

// The node's path under the window's root, as the tree names its steps.
std::string pathUnder(const engine::GameObject& root, const engine::GameObject& node) {
    std::string path;
    for (const engine::GameObject* n = &node; n && n != &root; n = n->parent())
        path = path.empty() ? n->name() : n->name() + "/" + path;
    return path;
}

// The close button a player taps to close what lies under `from` (a window's root, a panel):
// the first visible Button named btnClose, else one whose name ends in "Close", that its path
// reaches; "" when there is none.
std::string closeButtonPath(const engine::GameObject& root, const engine::GameObject& from) {
    for (const bool exact : {true, false}) {
        std::string found;
        std::function<bool(const engine::GameObject&)> walk = [&](const engine::GameObject& n) {
            if (!n.activeSelf()) return false;
            const std::string& name = n.name();
            const bool named = exact ? name == "btnClose"
                                     : name.size() > 5 && name.compare(name.size() - 5, 5, "Close") == 0;
            if (named && n.getComponent<engine::Button>()) {
                const std::string path = pathUnder(root, n);
                if (engine::findIndexed(root, path) == &n) {
                    found = path;
                    return true;
                }
            }
            for (std::size_t i = 0; i < n.childCount(); ++i)
                if (walk(*n.child(i))) return true;
            return false;
        };
        if (walk(from)) return found;
    }
    return {};
}

// ` (tap <window> <path> to close it)` after a cover that has a close button, else "".
std::string closeHint(const game::UIBase& win, const engine::GameObject& from) {
    const std::string path = closeButtonPath(*win.root(), from);
    return path.empty() ? std::string() : " (tap " + win.uiName + " " + echo(path) + " to close it)";
}

// Why the node takes no finger, and what to do: the window hidden under another, a hidden node
// on its way, a disabled widget, a canvas group that takes no input.
// The path as typed up to `n`, one of the nodes on the typed path's way, so that its steps keep
// their indices (`list/nodePrefab[0]/btn`, not the hidden template `list/nodePrefab/btn`).
std::string typedUpTo(const engine::GameObject& root, const engine::GameObject& n, std::string_view typed) {
    std::size_t depth = 0;
    for (const engine::GameObject* p = &n; p && p != &root; p = p->parent()) ++depth;
    std::size_t end = 0;
    for (std::size_t step = 0; step < depth; ++step) {
        if (step > 0) {
            if (end >= typed.size()) return pathUnder(root, n);
            ++end;  // past the slash
        }
        end = std::min(typed.find('/', end), typed.size());
    }
    return std::string(typed.substr(0, end));
}

std::string whyNoInput(const game::UIBase& win, const engine::GameObject& node, std::string_view typed) {
    const engine::GameObject& root = *win.root();
    if (!root.activeInHierarchy()) {
        const std::string above = windowAbove(win);
        if (above.empty()) return win.uiName + " is hidden";
        return win.uiName + " is hidden under " + above + " (close " + above + " first)";
    }
    const engine::GameObject* hidden = nullptr;
    for (const engine::GameObject* n = &node; n && n != &root; n = n->parent())
        if (!n->activeSelf()) hidden = n;
    if (hidden)
        return echo(typedUpTo(root, *hidden, typed)) + " is hidden (tree " + win.uiName + " shows it)";
    const auto disabled = [&](auto* widget, const char* kind) {
        return widget && !widget->interactable ? std::string("its ") + kind + " is disabled" : std::string();
    };
    for (const std::string& why : {disabled(node.getComponent<engine::Button>(), "Button"),
                                   disabled(node.getComponent<engine::Toggle>(), "Toggle"),
                                   disabled(node.getComponent<engine::Slider>(), "Slider"),
                                   disabled(node.getComponent<engine::InputField>(), "InputField")})
        if (!why.empty()) return why;
    bool inside = true;  // not yet past the window's root
    for (const engine::GameObject* n = &node; n; n = n->parent()) {
        if (const auto* group = n->getComponent<engine::CanvasGroup>();
            group && (!group->interactable || !group->blocksRaycasts))
            return (inside && n != &root ? echo(typedUpTo(root, *n, typed)) : win.uiName) +
                   " takes no input now (its CanvasGroup)";
        if (n == &root) inside = false;
    }
    return "it takes none now";
}

// The node's components as the tree lists them.
std::string componentsOf(const engine::GameObject& node) {
    std::string out;
    for (const auto& c : node.components()) out += (out.empty() ? "" : " ") + std::string(c->typeName());
    return out.empty() ? "no component" : "[" + out + "]";
}

// `no node <path>`: the first step that is missing under the last one that exists.
std::string missingStep(const game::UIBase& win, const std::string& path) {
    std::string found;
    std::size_t from = 0;
    while (from <= path.size()) {
        const std::size_t cut = std::min(path.find('/', from), path.size());
        const std::string prefix = path.substr(0, cut);
        if (!engine::findIndexed(*win.root(), prefix)) {
            const std::string step = path.substr(from, cut - from);
            const std::string where = found.empty() ? win.uiName : found;
            return "no node " + echo(path) + ": " + echo(where) + " has no " + echo(step) + " (tree " +
                   win.uiName + (found.empty() ? "" : " " + echo(found)) + " lists its nodes)";
        }
        found = prefix;
        from = cut + 1;
    }
    return "no node " + echo(path);
}

// `state <model>`: the models the windows show, each field as the model declares it.
std::optional<nlohmann::json> modelJson(std::string_view model) {
    nlohmann::json out = nlohmann::json::array();
    if (model == "retainers") {
        for (const game::Menke* m : game::menkeData->getMenkeList()) out.push_back(game::modelToJson(*m));
    } else if (model == "confidantes") {
        out = nlohmann::json::object();
        out["wifes"] = nlohmann::json::array();
        for (const game::p_wife& w : game::gameDataManager->playerInfo.wifeList)
            w.toJson(out["wifes"].emplace_back());
        out["energy"] = game::confidanteData->getEnergyNum();
        out["maxEnergy"] = game::confidanteData->getMaxEnergyNum();
    } else if (model == "children") {
        for (const game::p_children& c : game::childrenData->getAllChildrenListData())
            c.toJson(out.emplace_back());
    } else if (model == "alliance") {
        const game::AllianceData& a = *game::allianceData;
        out = nlohmann::json::object();
        out["status"] = a.status ? nlohmann::json(*a.status) : nlohmann::json();
        out["build"] = a.build;
        a.info.toJson(out["info"]);
    } else if (model == "items") {
        // What the bag holds, by sid: the counts the item pushes leave.
        out = nlohmann::json::object();
        for (const auto& [sid, item] : game::itemData->items)
            if (item.count > 0) out[std::to_string(sid)] = item.count;
    } else if (model == "activities") {
        nlohmann::json lists = nlohmann::json::object();
        game::activityStore->toJson(lists);
        out = lists.value("activityData", nlohmann::json::object());
    } else {
        return std::nullopt;
    }
    return out;
}

// `state`: the store, with the retainers as their model holds them. The player record's list is
// the login's copy, which no later reply updates, so it is left out rather than contradict them.
nlohmann::json storeJson() {
    nlohmann::json store = game::gameDataManager->toJson();
    if (auto player = store.find("playerInfo"); player != store.end() && player->is_object())
        player->erase("guestList");
    store["retainers"] = *modelJson("retainers");
    return store;
}

}  // namespace

// A command that takes frames: step() is called after every frame until it gives an answer.
struct Console::Pending {
    virtual ~Pending() = default;
    // Empty while still running; else the last line ("ok" or "error: ...").
    virtual std::string step(Console& console) = 0;
};

namespace {

// `wait <seconds>`: that much client time, and then, for at most kReplyGrace more, until no
// request holds the input: a request sent in the last frames (a heartbeat, a refresh) has its
// reply in before the next command taps.
struct WaitPending : Console::Pending {
    static constexpr double kReplyGrace = 2.0;
    double until = 0.0;
    std::string step(Console&) override {
        const double now = clientTime();
        if (now < until) return {};
        if (host::inputGate->blocked() && now < until + kReplyGrace) return {};
        return "ok";
    }
};

// `login <account> [<role name>]`: a new user's road on the own-account channel, through the
// real windows, printing each window as it opens.
struct LoginPending : Console::Pending {
    static constexpr double kTimeLimit = 120.0;
    enum class Stage { WaitLogin, Account, WaitList, Entering };

    std::string account;
    std::string role;
    std::ostream* out = nullptr;
    Stage stage = Stage::WaitLogin;
    double deadline = 0.0;
    const game::UiHookCall* mark = nullptr;
    int entriesAtStart = 0;
    bool roleSent = false;
    std::set<const game::UIBase*> seen;

    void printNewWindows() {
        for (const auto& w : game::uiMgr->openWindows()) {
            if (untoldWindow(w.key)) continue;
            if (!seen.insert(w.window.get()).second || !w.window->root()) continue;
            auto* script = w.window->scriptCom();
            if (!script || !script->started()) {
                seen.erase(w.window.get());  // print it once it has drawn its texts
                continue;
            }
            *out << windowLine(w.key, *w.window->root()) << "\n";
            out->flush();
        }
        // Forget closed windows so that a window opened again is printed again.
        for (auto it = seen.begin(); it != seen.end();) {
            bool open = false;
            for (const auto& w : game::uiMgr->openWindows()) open = open || w.window.get() == *it;
            it = open ? std::next(it) : seen.erase(it);
        }
    }

    std::string fail(const std::string& fallback) {
        const std::string shown = shownSince(mark);
        return "error: " + (shown.empty() ? fallback : shown);
    }

    std::string step(Console&) override {
        printNewWindows();
        if (clientTime() > deadline) return fail("timed out");
        if (host::inputGate->blocked()) return {};  // a request is out: its reply comes first
        switch (stage) {
            case Stage::WaitLogin: {
                auto login = startedWindow("UILogin");
                if (!login) return {};
                if (host::toggle(*login->root(), "toggleXieyi", true) != host::InputResult::Done)
                    return "error: the agreement toggle cannot be switched on";
                const auto& held = game::loginGlobals->channelLoginInfo;
                if (host::gameUtil->getStringFromMetaData("channelID") != "tavrin") {
                    stage = held ? Stage::WaitList : Stage::WaitLogin;
                    return {};
                }
                if (held && held->channel_user_id == account &&
                    !game::uiMgr->findWindow("UICPChannelLogin")) {
                    stage = Stage::WaitList;
                    return {};
                }
                if (!game::uiMgr->findWindow("UICPChannelLogin")) host::tap(*login->root(), "btnSwitch");
                stage = Stage::Account;
                return {};
            }
            case Stage::Account: {
                auto form = startedWindow("UICPChannelLogin");
                if (!form) return {};
                mark = lastCall();
                host::input(*form->root(), "nodeJieMian/inputAccount", account);
                const auto r = host::tap(*form->root(), "nodeJieMian/btnLogin");
                if (r != host::InputResult::Done)
                    return "error: login button: " + std::string(host::describe(r));
                if (form->isOpen() && form->uiState == game::EUIState::Open &&
                    !(game::loginGlobals->channelLoginInfo &&
                      game::loginGlobals->channelLoginInfo->channel_user_id == account))
                    return fail("the account was refused");
                // A warning about the accepted name (lang(30455)) is no failure of what follows.
                mark = lastCall();
                stage = Stage::WaitList;
                return {};
            }
            case Stage::WaitList: {
                auto login = game::uiMgr->getUIAs<game::UILogin>("UILogin");
                if (!login || !login->isOpen()) return {};
                // A list still on its way (as after a return from the main city) is waited for:
                // its arrival may open the server-list window, which the player then closes.
                if (login->serverListLoading()) return {};
                if (!login->serverListGot()) {
                    const std::string shown = shownSince(mark);
                    if (!shown.empty()) return "error: " + shown;
                    return {};
                }
                if (auto list = startedWindow("UIServerList")) {
                    const auto r = host::tap(*list->root(), "nodeJiemian/btnClose");
                    if (r != host::InputResult::Done)
                        return "error: server-list close button: " + std::string(host::describe(r));
                    return {};
                }
                if (game::uiMgr->findWindow("UIServerList")) return {};
                mark = lastCall();
                entriesAtStart = game::loginUiState->mainCityEntries;
                const auto r = host::tap(*login->root(), "btnEnter");
                if (r != host::InputResult::Done)
                    return "error: enter button: " + std::string(host::describe(r));
                stage = Stage::Entering;
                return {};
            }
            case Stage::Entering: {
                if (game::loginUiState->mainCityEntries > entriesAtStart) return "ok";
                const std::string shown = shownSince(mark);
                if (!shown.empty()) return "error: " + shown;
                if (auto login = game::uiMgr->findWindow("UILogin")) {
                    if (auto* limit = login->root()->find("nodeLimit"); limit && limit->activeSelf())
                        return "error: " + visibleTexts(*limit);
                }
                if (auto create = startedWindow("UICreateRole"); create && !roleSent) {
                    if (role.empty()) return "error: role creation opened and no role name was given";
                    host::input(*create->root(), "nodeName/inputName", role);
                    const auto r = host::tap(*create->root(), "btnMain");
                    if (r != host::InputResult::Done)
                        return "error: create button: " + std::string(host::describe(r));
                    roleSent = true;
                }
                return {};
            }
        }
        return {};
    }
};

}  // namespace

// One command line as its handler gets it: the words and the line as typed, and the console's
// answers and pending slot.
struct Console::Call {
    Console& console;
    const std::string& line;
    const std::vector<Word>& w;
    std::string typedPath;  // the node's path as the command gave it

    std::size_t words() const { return w.size(); }
    const std::string& word(std::size_t i) const { return w[i].text; }
    bool quoted(std::size_t i) const { return w[i].quoted; }
    void answer(const std::vector<std::string>& lines, const std::string& last) { console.answer(lines, last); }
    void fail(const std::string& reason) { answer({}, "error: " + reason); }
    void wait(std::unique_ptr<Pending> pending) { console.pending_ = std::move(pending); }
    // A `login` on its road: how it ends is the run's exit status.
    void waitLogin(std::unique_ptr<Pending> pending) {
        wait(std::move(pending));
        console.loginRunning_ = true;
    }
    std::ostream& out() { return console.out_; }
    // Ends the console: lines still queued are dropped, the app quits.
    void quit() {
        console.queue_.clear();
        console.quit_ = true;
        console.quitApp_();
    }

    // The line from the start of word `from` to the end of word `upTo - 1`: a quoted word alone
    // as it reads, else the line as typed from the first of them (trailing blanks dropped);
    // nullopt when a quoted word is followed by more.
    std::optional<std::string> rest(std::size_t from, std::size_t upTo) const {
        if (from >= upTo) return std::string();
        if (w[from].quoted) {
            if (upTo - from > 1) return std::nullopt;
            return w[from].text;
        }
        return line.substr(w[from].begin, w[upTo - 1].end - w[from].begin);
    }
    // The window the second word names, or nullptr after answering why not.
    std::shared_ptr<game::UIBase> window() {
        if (w.size() < 2) {
            fail("no window given");
            return nullptr;
        }
        auto found = game::uiMgr->findWindow(w[1].text);
        if (found && found->root()) return found;
        fail("no open window " + echo(w[1].text) + " (windows lists the open ones)");
        return nullptr;
    }
    // The node at the path under the window's root, the steps as the tree names them; nullptr
    // after answering which step is missing.
    engine::GameObject* node(const game::UIBase& win, const std::string& path) {
        typedPath = path;
        engine::GameObject* found = engine::findIndexed(*win.root(), path);
        if (!found) fail(missingStep(win, path));
        return found;
    }
    // A finger on the node is refused while another window covers its window (answered). A
    // hidden node takes no finger whatever lies on top, so that fault is left to the input.
    bool covered(const game::UIBase& win, const engine::GameObject& node) {
        if (!node.activeInHierarchy()) return false;
        if (const std::string cover = coveringWindow(win); !cover.empty()) {
            const auto above = game::uiMgr->findWindow(cover);
            fail("covered by " + cover + (above && above->root() ? closeHint(*above, *above->root()) : ""));
            return true;
        }
        // A panel of the same window drawn over the node (its mask) takes the finger first.
        const engine::GameObject& root = *win.root();
        const engine::GameObject* inside = coveringNode(root, node);
        if (!inside) return false;
        const engine::GameObject* panel = inside;  // the child of the root that holds the cover
        while (panel->parent() && panel->parent() != &root) panel = panel->parent();
        fail("covered by " + echo(pathUnder(root, *inside)) + " of " + win.uiName + closeHint(win, *panel));
        return true;
    }
    // The input's answer; a refusal says why and, for a missing widget, which one it needs.
    void inputAnswer(host::InputResult r, const game::UIBase& win, const engine::GameObject& node,
                     std::string_view needs) {
        std::string why(host::describe(r));
        if (r == host::InputResult::NoWidget)
            why += ": " + word(0) + " needs " + std::string(needs) + ", the node has " + componentsOf(node);
        else if (r == host::InputResult::NotInteractable)
            why += ": " + whyNoInput(win, node, typedPath);
        answer({}, r == host::InputResult::Done ? "ok" : "error: " + why);
    }
    // True when the command came alone; else answers its usage.
    bool alone(const char* usage) {
        if (w.size() == 1) return true;
        fail(std::string("usage: ") + usage);
        return false;
    }
};

namespace {

struct Command {
    std::string_view name;
    std::string_view syntax;
    std::string_view summary;
    std::string_view example;
    void (*run)(Console::Call&);
};

std::span<const Command> commands();

void windowsCommand(Console::Call& c) {
    if (!c.alone("windows")) return;
    std::vector<std::string> lines;
    for (const auto& o : game::uiMgr->openWindows()) lines.push_back(o.key + " " + o.layer);
    c.answer(lines, "ok");
}

// `tree` and `tap`: the rest of the line is the path.
void treeOrTap(Console::Call& c, bool tap) {
    auto win = c.window();
    if (!win) return;
    if (tap && c.words() < 3) return c.fail("usage: tap <window> <path>");
    const auto path = c.rest(2, c.words());
    if (!path) return c.fail("usage: " + c.word(0) + " <window> <path>: words after the quoted path");
    engine::GameObject* node = c.node(*win, *path);
    if (!node) return;
    if (!tap) return c.answer(engine::dumpTree(*node), "ok");
    if (c.covered(*win, *node)) return;
    c.inputAnswer(host::tap(*node, ""), *win, *node, "a Button or a Toggle");
}

void treeCommand(Console::Call& c) {
    treeOrTap(c, false);
}

void tapCommand(Console::Call& c) {
    treeOrTap(c, true);
}

void inputCommand(Console::Call& c) {
    auto win = c.window();
    if (!win) return;
    if (c.words() < 3) return c.fail("usage: input <window> <path> <text>");
    std::string text;
    if (c.words() > 3) {
        if (c.quoted(3) && c.words() > 4)
            return c.fail("usage: input <window> <path> <text>: words after the quoted text");
        // One blank separates the path from the text; the rest is the text as typed.
        text = c.quoted(3) ? c.word(3) : c.line.substr(c.w[2].end + 1);
        while (!c.quoted(3) && !text.empty() && text.back() == '\r') text.pop_back();
    }
    engine::GameObject* node = c.node(*win, c.word(2));
    if (!node || c.covered(*win, *node)) return;
    c.inputAnswer(host::input(*node, "", text), *win, *node, "an InputField");
}

// `toggle` and `slide`: the path is everything between the window and the last word.
void toggleOrSlide(Console::Call& c, bool toggle) {
    auto win = c.window();
    if (!win) return;
    const std::string usage = "usage: " + c.word(0) + " <window> <path> <value>";
    if (c.words() < 4) return c.fail(usage);
    const auto path = c.rest(2, c.words() - 1);
    if (!path) return c.fail(usage + ": words after the quoted path");
    const std::string& value = c.word(c.words() - 1);
    if (toggle && value != "0" && value != "1") return c.fail("toggle takes 0 or 1");
    const bool letGo = !toggle && value == "release";
    float v = 0.0f;
    if (!toggle && !letGo) {
        const auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
        if (ec != std::errc() || p != value.data() + value.size() || !std::isfinite(v))
            return c.fail("not a number: " + echo(value));
    }
    engine::GameObject* node = c.node(*win, *path);
    if (!node || c.covered(*win, *node)) return;
    if (toggle) return c.inputAnswer(host::toggle(*node, "", value == "1"), *win, *node, "a Toggle");
    // On a scroll list a finger holds its content at the value until `release` lets it go.
    if (letGo || (!node->getComponent<engine::Slider>() && node->getComponent<engine::UIList>()))
        return c.inputAnswer(host::pull(*node, "", letGo ? std::nullopt : std::optional(v)), *win, *node,
                             "a UIList");
    c.inputAnswer(host::slide(*node, "", v), *win, *node, "a Slider or a UIList");
}

void toggleCommand(Console::Call& c) {
    toggleOrSlide(c, true);
}

void slideCommand(Console::Call& c) {
    toggleOrSlide(c, false);
}

void waitCommand(Console::Call& c) {
    double seconds = 0.0;
    const std::string value = c.words() > 1 ? c.word(1) : "";
    const auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), seconds);
    if (c.words() != 2 || ec != std::errc() || p != value.data() + value.size() || !(seconds >= 0) ||
        seconds > 86400.0)
        return c.fail("usage: wait <seconds>");
    auto pending = std::make_unique<WaitPending>();
    pending->until = clientTime() + seconds;
    c.wait(std::move(pending));
}

// The device's wall clock, read and set as its local date and time: windows that follow the
// device's hour (the contest arena opens at 9) can be reached at any time.
void clockCommand(Console::Call& c) {
    engine::Clock& clock = *engine::frameClock;
    const std::string usage = "usage: clock [<YYYY-MM-DD> <HH:MM[:SS]>]";
    if (c.words() == 3) {
        const std::optional<std::tm> local = parseLocalTime(c.word(1), c.word(2));
        if (!local) return c.fail(usage);
        if (clock.mode() == engine::Clock::Mode::Real)
            return c.fail("the real clock follows the device; start with --virtual-time");
        clock.setWallClock(static_cast<double>(clock.fromLocalTime(*local)));
    } else if (c.words() != 1) {
        return c.fail(usage);
    }
    c.answer({formatLocalTime(clock.localTime(clock.wallClockSeconds()))}, "ok");
}

// The models keep times as floating-point seconds (a countdown less the time since its reply):
// `state` prints them to the millisecond, and a whole one as an integer, not as 355308.00000001.
void roundSeconds(nlohmann::json& value) {
    if (value.is_number_float()) {
        const double v = std::round(value.get<double>() * 1000.0) / 1000.0;
        if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 9.0e15)
            value = static_cast<std::int64_t>(v);
        else
            value = v;
    } else if (value.is_structured()) {
        for (nlohmann::json& item : value) roundSeconds(item);
    }
}

void stateCommand(Console::Call& c) {
    std::optional<nlohmann::json> out = c.words() == 1 ? std::optional(storeJson()) : std::nullopt;
    if (c.words() == 2) out = modelJson(c.word(1));
    if (!out) return c.fail("usage: state [retainers|confidantes|children|alliance|items|activities]");
    roundSeconds(*out);
    c.answer({out->dump()}, "ok");
}

void rowCommand(Console::Call& c) {
    if (c.words() != 3) return c.fail("usage: row <table> <key>");
    const auto* table = engine::Context::current().get<game::config::ConfigStore>().table(c.word(1));
    if (!table) return c.fail("no table " + echo(c.word(1)));
    std::int64_t key = 0;
    const std::string& k = c.word(2);
    const auto [p, ec] = std::from_chars(k.data(), k.data() + k.size(), key);
    if (ec != std::errc() || p != k.data() + k.size()) return c.fail("no row");
    const auto* row = table->find(key);
    if (!row) return c.fail("no row");
    c.answer({game::config::rowToJson(*row)}, "ok");
}

void helpCommand(Console::Call& c) {
    if (c.words() == 1) {
        std::vector<std::string> lines;
        for (const Command& command : commands()) {
            std::string line(command.name);
            line.resize(std::max<std::size_t>(line.size() + 1, 9), ' ');
            lines.push_back(line + std::string(command.summary));
        }
        lines.push_back("help <command> gives its syntax and an example; docs/console.md has every rule");
        return c.answer(lines, "ok");
    }
    const auto all = commands();
    const auto it = std::find_if(all.begin(), all.end(), [&](const Command& h) { return h.name == c.word(1); });
    if (c.words() != 2 || it == all.end())
        return c.fail("usage: help [<command>]" +
                      (c.words() == 2 ? ": no command " + echo(c.word(1)) : std::string()));
    c.answer({"usage: " + std::string(it->syntax), std::string(it->summary),
              "example: " + std::string(it->example)},
             "ok");
}

void loginCommand(Console::Call& c) {
    if (c.words() < 2 || c.words() > 3 || c.word(1).empty())
        return c.fail("usage: login <account> [<role name>]");
    if (game::levelMgr->getCurSceneName() == game::ESceneName::MainCity)
        return c.fail("already in the main city");
    auto pending = std::make_unique<LoginPending>();
    pending->account = c.word(1);
    pending->role = c.words() > 2 ? c.word(2) : "";
    pending->out = &c.out();
    pending->deadline = clientTime() + LoginPending::kTimeLimit;
    pending->mark = lastCall();
    c.waitLogin(std::move(pending));
}

void quitCommand(Console::Call& c) {
    if (!c.alone("quit")) return;
    c.answer({}, "ok");
    c.quit();
}

// One entry a command, in the order `help` lists them: what `help` says of it and its handler.
constexpr Command kCommands[] = {
    {"login", "login <account> [<role name>]",
     "log in through the login windows; prints each window as it opens", "login tom 新官", loginCommand},
    {"windows", "windows", "the open windows, bottom to top, with their layers", "windows", windowsCommand},
    {"tree", "tree <window> [<path>]", "a window's nodes, widget states and the texts the player reads",
     "tree UIMainCity imgBg/btnLianmeng", treeCommand},
    {"tap", "tap <window> <path>", "tap a button or a toggle as a finger would (refused when covered)",
     "tap UIHouse uiZhuchengdi/btnSwitch", tapCommand},
    {"input", "input <window> <path> <text>", "type the rest of the line into a text field",
     "input UICPChannelLogin nodeJieMian/inputAccount tom", inputCommand},
    {"toggle", "toggle <window> <path> 0|1", "switch a toggle off or on", "toggle UILogin toggleXieyi 1",
     toggleCommand},
    {"slide", "slide <window> <path> <value>|release",
     "move a slider to a value, or hold a scroll list's content at a position (release lets go)",
     "slide UIMenkeDetail nodeAttr/slider 0.5", slideCommand},
    {"wait", "wait <seconds>", "let client time pass (0 to 86400 seconds)", "wait 1", waitCommand},
    {"clock", "clock [<YYYY-MM-DD> <HH:MM[:SS]>]",
     "read or (under --virtual-time) set the device's local time", "clock 2026-12-27 10:00", clockCommand},
    {"state", "state [retainers|confidantes|children|alliance|items|activities]",
     "the store as one JSON object, or one model the windows show", "state retainers", stateCommand},
    {"row", "row <table> <key>", "a configuration table's row as JSON", "row t_global 230", rowCommand},
    {"help", "help [<command>]", "the commands, or one command's syntax and an example", "help tap",
     helpCommand},
    {"quit", "quit", "end the client", "quit", quitCommand},
};

std::span<const Command> commands() {
    return kCommands;
}

}  // namespace

Console::Console(std::ostream& out, std::function<void()> quit) : out_(out), quitApp_(std::move(quit)) {}
Console::~Console() = default;

bool Console::tokenize(std::string_view line, std::vector<Word>& words) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    words.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && blank(line[i])) ++i;
        if (i >= line.size()) break;
        Word word{{}, i, i, false};
        if (line[i] == '"') {
            word.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                }
                if (line[i] == '\\' && i + 1 < line.size()) ++i;
                word.text += line[i++];
            }
            if (!closed) return false;
        } else {
            while (i < line.size() && !blank(line[i])) word.text += line[i++];
        }
        word.end = i;
        words.push_back(std::move(word));
    }
    return true;
}

std::vector<std::string> Console::split(std::string_view line) {
    std::vector<Word> words;
    tokenize(line, words);
    std::vector<std::string> out;
    for (auto& w : words) out.push_back(std::move(w.text));
    return out;
}

void Console::feed(std::string_view bytes) {
    std::size_t at;
    while ((at = bytes.find('\n')) != std::string_view::npos) {
        take(bytes.substr(0, at));
        if (overlongBytes_) {
            queue_.push_back({{}, overlongBytes_});
        } else {
            queue_.push_back({std::move(partial_), 0});
        }
        partial_.clear();
        overlongBytes_ = 0;
        bytes.remove_prefix(at + 1);
    }
    take(bytes);
    if (!pending_) startNext();
}

// Keeps the bytes of an unfinished line; past the limit only their count is kept.
void Console::take(std::string_view bytes) {
    if (overlongBytes_) {
        overlongBytes_ += bytes.size();
    } else if (partial_.size() + bytes.size() > kMaxLineBytes) {
        overlongBytes_ = partial_.size() + bytes.size();
        partial_.clear();
        partial_.shrink_to_fit();
    } else {
        partial_.append(bytes);
    }
}

void Console::endOfInput() {
    if (!partial_.empty() || overlongBytes_) {
        queue_.push_back({std::move(partial_), overlongBytes_});
        partial_.clear();
        overlongBytes_ = 0;
        if (!pending_) startNext();
    }
    inputEnded_ = true;
    if (!busy()) {
        quit_ = true;
        quitApp_();
    }
}

void Console::submit(const std::string& line) {
    if (line.size() > kMaxLineBytes)
        queue_.push_back({{}, line.size()});
    else
        queue_.push_back({line, 0});
    if (!pending_) startNext();
}

bool Console::busy() const {
    return pending_ != nullptr || !queue_.empty();
}

void Console::afterFrame() {
    if (pending_) {
        const std::string last = pending_->step(*this);
        if (!last.empty()) finish(last);
    }
    if (!pending_) startNext();
    if (inputEnded_ && !busy() && !quit_) {
        quit_ = true;
        quitApp_();
    }
}

void Console::finish(const std::string& last) {
    pending_.reset();
    conclude(last);
}

void Console::answer(const std::vector<std::string>& lines, const std::string& last) {
    for (const auto& l : lines) out_ << l << "\n";
    conclude(last);
}

// A window is told open once it has started (drawn its texts), and closed once it is no longer
// open; one that opened and closed within a command is told by its toast, if any.
std::vector<std::string> Console::windowChanges() {
    const auto open = game::uiMgr->openWindows();
    const auto isOpen = [&](const game::UIBase* w) {
        return std::any_of(open.begin(), open.end(), [&](const auto& o) { return o.window.get() == w; });
    };
    std::vector<std::string> lines;
    std::erase_if(shown_, [&](const ShownWindow& s) {
        const auto w = s.window.lock();
        if (w && isOpen(w.get())) return false;
        lines.push_back("closed " + s.key);
        return true;
    });
    for (const auto& o : open) {
        if (untoldWindow(o.key) || !o.window->root()) continue;
        const auto* script = o.window->scriptCom();
        if (!script || !script->started()) continue;
        if (std::any_of(shown_.begin(), shown_.end(),
                        [&](const ShownWindow& s) { return s.window.lock() == o.window; }))
            continue;
        lines.push_back(windowLine(o.key, *o.window->root()));
        shown_.push_back({o.window, o.key});
    }
    return lines;
}

void Console::conclude(const std::string& last) {
    // The login prints the windows of its road itself, as they open.
    const std::vector<std::string> windows = windowChanges();
    if (!loginRunning_)
        for (const std::string& line : windows) out_ << line << "\n";
    for (const std::string& line : outcomesSince(commandMark_)) out_ << line << "\n";
    commandMark_ = lastCall();
    const bool failed = last.rfind("error:", 0) == 0;
    if (failed) ++errors_;
    if (loginRunning_) loginFailed_ = failed;
    loginRunning_ = false;
    out_ << last << "\n";
    out_.flush();
}

void Console::startNext() {
    while (!pending_ && !queue_.empty() && !quit_) {
        const Line line = std::move(queue_.front());
        queue_.pop_front();
        commandMark_ = lastCall();
        // The windows open before the first command were there from the start: not news.
        if (!windowsPrimed_) {
            windowChanges();
            windowsPrimed_ = true;
        }
        if (line.tooLongBytes)
            answer({}, "error: line too long (" + std::to_string(line.tooLongBytes) + " bytes, at most " +
                           std::to_string(kMaxLineBytes) + ")");
        else
            run(line.text);
    }
}

void Console::run(const std::string& line) {
    std::vector<Word> w;
    // The line is not echoed: it may hold what was typed into a password field.
    if (!tokenize(line, w)) return answer({}, "error: unclosed quote");
    if (w.empty()) return;  // blank lines are ignored
    const auto all = commands();
    const auto command =
        std::find_if(all.begin(), all.end(), [&](const Command& c) { return c.name == w[0].text; });
    if (command == all.end())
        return answer({}, "error: unknown command " + echo(w[0].text) + " (help lists the commands)");
    Call call{*this, line, w, {}};
    try {
        command->run(call);
    } catch (const std::exception& e) {
        pending_.reset();
        answer({}, std::string("error: ") + e.what());
    }
}

}  // namespace app
