#pragma once
// The feature-unlock check (checkSystemIsOpen over t_systemOpen) and the go-to router that takes
// the player from a shop entry to the feature where a task goal kind is worked on.
//
// The counts the conditions compare are read at the moment of the call. Those whose models are
// built elsewhere (grown children, retainers, married children) are slots on SystemOpenCounts
// that the owning feature fills when its code loads; an empty slot counts 0.
//
// The router is a table from task goal kind to a target (a named handler of the main city, its
// bars or the residence), optionally after leaving the residence. The windows register their
// handlers under the target names below; a target without a handler is logged and skipped.

#include "platform/engine/Context.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct SystemOpenCounts {
    std::function<std::int64_t()> grownChildren;    // getKejuChildrenListData() entries
    std::function<std::int64_t()> retainers;        // menkeData.menkes entries
    std::function<std::int64_t()> marriedChildren;  // getMarriageChildNum()
};
inline constexpr engine::Singleton<SystemOpenCounts> systemOpenCounts{};

// The count a condition kind compares with the row's value; none for kind 1 and the kinds that
// count as open.
std::optional<std::int64_t> systemOpenCount(std::int64_t conditionType);

namespace gameTools {
// True when the t_systemOpen row's condition holds (count at least `value`; kind 1 and unknown
// kinds always). A closed feature shows the row's desc text as a toast unless notShowTips; a
// feature id without a row gives false and shows nothing.
bool checkSystemIsOpen(std::int64_t sid, bool notShowTips = false);
// Leads to the feature of a task goal kind (see gotoTargetsOf); kinds without a route do
// nothing.
void clickGotoFunction(std::int64_t kind);
}  // namespace gameTools

// ---- Router targets ----------------------------------------------------------------------------
namespace gotoTarget {
// Leaving the residence: when it is open, music "map" looped, residence hidden, main city shown.
inline constexpr std::string_view onClickChufu = "UIMainCityBottom.onClickChufu";
inline constexpr std::string_view onClickMenke = "UIMainCityBottom.onClickMenke";
inline constexpr std::string_view onClickTouxiang = "UIMainCityTop.onClickTouxiang";
// The retainer detail of the retainer the current main-line task names.
inline constexpr std::string_view mainTaskMenkeDetail = "UIMenkeDetail.mainTask";
inline constexpr std::string_view onClickWelfare = "UIMainCityBottom.onClickWelfare";
inline constexpr std::string_view onClickPack = "UIMainCityBottom.onClickPack";
inline constexpr std::string_view onGuanJiaClicked = "UIHouse.onGuanJiaClicked";
inline constexpr std::string_view onShiYeClicked = "UIHouse.onShiYeClicked";
inline constexpr std::string_view onClickShuyuan = "UIMainCity.onClickShuyuan";
inline constexpr std::string_view onHongYanClicked = "UIHouse.onHongYanClicked";
inline constexpr std::string_view onZiSiClicked = "UIHouse.onZiSiClicked";
inline constexpr std::string_view onClickXunfang = "UIMainCity.onClickXunfang";
inline constexpr std::string_view onClickYamen = "UIMainCity.onClickYamen";
inline constexpr std::string_view onClickLaofang = "UIMainCity.onClickLaofang";
inline constexpr std::string_view onClickShop = "UIMainCityBottom.onClickShop";
inline constexpr std::string_view onMeiPoClicked = "UIHouse.onMeiPoClicked";
inline constexpr std::string_view onClickGuanka = "UIMainCity.onClickGuanka";
inline constexpr std::string_view onClickFuben = "UIMainCity.onClickFuben";
inline constexpr std::string_view onClickAch = "UIMainCityBottom.onClickAch";
inline constexpr std::string_view onClickTask = "UIMainCityBottom.onClickTask";
inline constexpr std::string_view onClickJiulou = "UIMainCity.onClickJiulou";
}  // namespace gotoTarget

// Handlers by target name, one set per context. A handler runs without a window instance and
// tests its own feature with checkSystemIsOpen.
class GotoRouter {
public:
    using Handler = std::function<void()>;
    // A later registration of the same target replaces the earlier one.
    void register_(std::string_view target, Handler handler);
    void unregister(std::string_view target);
    bool has(std::string_view target) const;
    // Runs the target's handler; false (logged) when none is registered.
    bool call(std::string_view target) const;

private:
    std::map<std::string, Handler, std::less<>> handlers_;
};
inline constexpr engine::Singleton<GotoRouter> gotoRouter{};

// The targets a task goal kind runs, in order (leaving the residence first where the route says
// so); empty for a kind without a route.
std::vector<std::string_view> gotoTargetsOf(std::int64_t kind);

}  // namespace game
