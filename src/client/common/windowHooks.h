#pragma once
// Where the window framework hands over to code built elsewhere: the new-player guide (every
// bound click is reported to it first; a running guide step turns pop animations off), the
// reveal of newly gained retainers and confidantes after a close, the reward rate of an activity
// and the item that stands for an award kind. Each is a slot on a context object; the owners set them
// when their code loads, a test sets what it needs. An empty slot does nothing (or answers the
// default given below). The guide's re-check is frameworkHooks->checkActivable (hooks.h).
// The slots live below the framework because the shared helpers that fill some of them (the
// award rules, the reveal check) do.

#include "platform/engine/Context.h"

#include <cstdint>
#include <functional>

namespace engine {
class GameObject;
}

namespace game {

struct UIHooks {
    // guideData:onClick(object): a click on a bound object, before its handler.
    std::function<void(engine::GameObject& object)> guideOnClick;
    // guideData.guide is set: a guide step runs (no pop animations then). Empty: false.
    std::function<bool()> isGuideRunning;
    // gameTools.checkShowNewGuestOrWife(): after every window close.
    std::function<void()> checkShowNewGuestOrWife;
    // getActivityRatedNum(type, sid, num, activityID): the amount to show. Empty: num unchanged.
    std::function<std::int64_t(int type, std::int64_t sid, std::int64_t num, std::int64_t activityID)>
        getActivityRatedNum;
    // EAwardResourceItemSid: the item that stands for an award kind in boxes, -1 none. Empty:
    // the kinds 1 to 5 (exp, money, gold, food, soldiers) are the items of the same sid.
    std::function<std::int64_t(int awardType)> awardResourceItemSid;

    bool guideRunning() const { return isGuideRunning && isGuideRunning(); }
};

inline constexpr engine::Singleton<UIHooks> uiFrameworkHooks{};

}  // namespace game
