// The twenty commands of the guide's table entries: conditions read the store and the screen,
// operations open and close windows, slide a node, or run one of the named actions. Windows that
// other features build are reached by registry key only; the marriage window's own tests and
// actions are slots (guideWindowHooks) that window fills when it exists.
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/common/systemOpen.h"
#include "client/dataConfig/tables.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/guide/guideMsgs.h"
#include "client/ui/guide/GuideData.h"
#include "client/ui/guide/guideCommands.h"
#include "client/ui/popup/UIPopupEntry.h"
#include "platform/engine/Tween.h"

#include <cstdint>
#include <functional>

namespace game {

namespace {

// Element 0 holds the operator of a comparing condition and element 1 its first operand. A missing
// element reads as empty text, so short entries need no length test; the static string keeps the
// returned reference valid.
const std::string& arg(const CommandArgs& args, std::size_t index) {
    static const std::string empty;
    return index < args.size() ? args[index] : empty;
}

// A comparing condition: the store's number against element 2 by the entry's operator.
std::function<bool(const CommandArgs&)> compare(std::function<std::int64_t()> count) {
    // count runs at each test, not at registration, so the condition follows the current number.
    // With a count of 7 and the arguments op and "5", the call is CommandCompare("7", "5", op).
    return [count = std::move(count)](const CommandArgs& args) {
        return CommandCompare(std::to_string(count()), arg(args, 1), arg(args, 0));
    };
}

// Calling an empty std::function would throw, so a slot that nobody has filled counts as 0.
std::int64_t slotCount(const std::function<std::int64_t()>& slot) {
    return slot ? slot() : 0;
}

// A window that is open beneath another one, or that is on top but has not started, does not pass.
bool topIs(std::string_view key) {
    std::shared_ptr<UIBase> top = uiMgr->getTopUI();
    return top && top->uiName == key && top->_started;
}

// A one-shot flag: consumed when found set.
std::function<bool(const CommandArgs&)> oneShot(bool GuideFlags::*flag) {
    // The flag object is fetched at each test, so the member pointer can be captured at
    // registration. A second test right after a successful one fails until a window sets the flag
    // again.
    return [flag](const CommandArgs&) {
        bool& value = guideFlags.get().*flag;
        if (!value) return false;
        value = false;
        return true;
    };
}

void setHouseTaskShown(bool shown) {
    std::shared_ptr<UIBase> house = uiMgr->getUI("UIHouse");
    // A residence that is missing or hidden is left as it is; the action is not remembered for its
    // next opening.
    if (!house || !house->isOpen()) return;
    if (engine::GameObject* node = house->getObj("nodeTask")) node->setActive(shown);
}

// A name that matches no branch does nothing, and the operation still counts as done.
void msgAction(const std::string& name) {
    GuideWindowHooks& hooks = guideWindowHooks.get();
    if (name == "hideLianYinNodeChooseZhaoqin" || name == "hideLianYinNodeTiqin" ||
        name == "hideLianYinNodeChoose") {
        // The slot receives the name itself, because one slot serves all three panels.
        if (hooks.hideLianYinNode) hooks.hideLianYinNode(name);
    } else if (name == "getHongYan") {
        gameTools::sendMsg(cs_GuideGetWife(7), [](const MsgData&) {});
    } else if (name == "showTaskWindow") {
        setHouseTaskShown(true);
    } else if (name == "hideTaskWindow") {
        setHouseTaskShown(false);
    } else if (name == "getcorvilane") {
        uiMgr->openUI("UIHuoDeHongYan", true, makeArgs(t_confidante[1219]));
    } else if (name == "chongxingWithoutQuery") {
        guideFlags->chongxingWithoutQuery = true;
        // Clears a close that happened earlier, so that command 13 passes only on a close that
        // follows this action.
        guideFlags->chongxingHongyanWindowClosed = false;
    }
}

// Arguments: 1 is the window key, 2 the node, 3 and 4 the target x and y, 5 the duration in
// milliseconds. The call returns once the slide is started, so the step can complete while the
// node is still moving.
void moveTo(const CommandArgs& args) {
    const std::string& key = arg(args, 1);
    std::shared_ptr<UIBase> window = uiMgr->getUI(key);
    // The error leaves the step's operation loop and is logged by the driver's guarded call.
    if (!window) throw GuideError(lang(30375, key));
    engine::GameObject* node = window->getObj(arg(args, 2));
    if (!node) throw GuideError("guide moveto: no node " + arg(args, 2) + " in " + key);
    const engine::Vec3 from = node->position();
    // Text that does not split into exactly one valid integer gives 0, so a missing coordinate
    // means position 0 and a missing duration means 0 seconds.
    const auto to = [&](std::size_t i) {
        const auto n = splitToInt(arg(args, i));
        return n.size() == 1 && n[0] ? static_cast<float>(*n[0]) : 0.0f;
    };
    const float x2 = to(3), y2 = to(4);
    const double seconds = to(5) / 1000.0;
    // The window may be destroyed during the slide. The callback therefore asks the reference for
    // the node on every call and does nothing once it is gone.
    engine::GameObjectRef ref = node->ref();
    engine::tweens->value(
        0.0f, 1.0f, seconds,
        [ref, from, x2, y2](float v) {
            // Interpolates from the starting point, not from the current one: from x 100 to 300, v
            // = 0.25 gives 150. z keeps its starting value.
            if (engine::GameObject* n = ref.get())
                n->setPosition({from.x + (x2 - from.x) * v, from.y + (y2 - from.y) * v, from.z});
        },
        engine::Ease::OutQuad);
}

void fill(CommandData& c) {
    using CT = CommandType;
    // The condition lambdas below keep a reference to this store, so the registry must not be used
    // after the store is gone.
    GameDataManager& store = gameDataManager.get();
    c.registerCommand(1, CT::Condition, "level", compare([&store] { return store.playerInfo.grade; }));
    // The slot is read inside the lambda, so one that is filled after registration still counts.
    c.registerCommand(2, CT::Condition, "guests",
                      compare([] { return slotCount(systemOpenCounts->retainers); }));
    c.registerCommand(3, CT::Condition, "wifes",
                      compare([&store] { return static_cast<std::int64_t>(store.getWifeInfo().size()); }));
    c.registerCommand(4, CT::Condition, "babys", compare([&store] {
                          return static_cast<std::int64_t>(store.getAllChildrenListData().size());
                      }));
    c.registerCommand(5, CT::Condition, "adults",
                      compare([] { return slotCount(systemOpenCounts->grownChildren); }));
    c.registerCommand(6, CT::Condition, "married",
                      compare([] { return slotCount(systemOpenCounts->marriedChildren); }));
    c.registerCommand(7, CT::Condition, "prisoners", compare([&store] {
                          return store.hooks.prisonerCount ? store.hooks.prisonerCount() : 0;
                      }));
    // Here element 1 is the window key and element 0 is not read.
    c.registerCommand(8, CT::Condition, "window",
                      [](const CommandArgs& args) { return topIs(arg(args, 1)); });
    // An unset levelUpValid counts as no, so the step keeps waiting.
    c.registerCommand(9, CT::Condition, "canLevelUp",
                      [&store](const CommandArgs&) { return store.levelUpValid.value_or(false); });
    c.registerCommand(10, CT::Condition, "canGuideEntry",
                      [](const CommandArgs&) { return UIPopupEntry::canGuideEntry(); });
    c.registerCommand(11, CT::Condition, "quanqia",
                      compare([&store] { return store.getGuanqiaData().guanQiaSid; }));
    c.registerCommand(12, CT::Condition, "getHongyanWindowClosed",
                      oneShot(&GuideFlags::getHongyanWindowClosed));
    c.registerCommand(13, CT::Condition, "chongxingHongyanWindowClosed",
                      oneShot(&GuideFlags::chongxingHongyanWindowClosed));
    c.registerCommand(14, CT::Condition, "newlevel", compare([&store] { return store.playerInfo.level; }));
    c.registerCommand(15, CT::Condition, "jiesuanWindowClosed", oneShot(&GuideFlags::jiesuanWindowClosed));
    // The test is chosen by name in element 1. An unknown name is false, which keeps the step
    // waiting instead of letting it pass.
    c.registerCommand(99, CT::Condition, "if", [](const CommandArgs& args) {
        const std::string& test = arg(args, 1);
        if (test == "isCityClear") return topIs("UIMainCity");
        if (test == "isLianyinClear") {
            // Needs both the window on top and a filled slot that answers true.
            const auto& isClear = guideWindowHooks->lianYinIsClear;
            return topIs("UILianYin") && isClear && isClear();
        }
        return false;
    });
    // Operations return true to fit the shared command signature; Guide::check does not look at
    // the result.
    c.registerCommand(101, CT::Operation, "open", [](const CommandArgs& args) {
        uiMgr->openUI(arg(args, 1), true);
        return true;
    });
    c.registerCommand(102, CT::Operation, "close", [](const CommandArgs& args) {
        uiMgr->closeUIConfig(arg(args, 1));
        return true;
    });
    c.registerCommand(103, CT::Operation, "moveto", [](const CommandArgs& args) {
        moveTo(args);
        return true;
    });
    c.registerCommand(199, CT::Operation, "msg", [](const CommandArgs& args) {
        msgAction(arg(args, 1));
        return true;
    });
}

struct GuideCommandRegistry {
    CommandData data;
    bool filled = false;
};

}  // namespace

CommandData& guideCommands() {
    // The registry belongs to the current context, so each context fills its own.
    GuideCommandRegistry& registry = engine::Context::current().get<GuideCommandRegistry>();
    if (!registry.filled) {
        // Set before the filling, so a registration that throws is not repeated on later calls.
        // The commands registered before the error stay usable.
        registry.filled = true;
        try {
            fill(registry.data);
        } catch (const GuideError& e) {
            gameTools::logError(std::string("guide commands: ") + e.what());
        }
    }
    return registry.data;
}

}  // namespace game
