#pragma once
// The city map, one of the two hubs: a wide background the player drags sideways with nineteen
// buildings, the top and bottom bars as child panels, and the mail, red-packet and settings
// buttons. One instance for the whole run; start sets its fields up again.
//
// Between taps it keeps current, on its own per-frame hook (which runs for the whole scene, also
// while the window is hidden under the residence): the sky parallax and the scroll arrows every
// frame; the reveal check every frame; the plates (grey while their feature is locked, gold once
// it opens, never grey again) once a second of real time; the building red dots, the dungeon's
// fire during the dungeon hours and the red-packet button every 3 s of frame time.
//
// The building handlers are static: the go-to routers of the task windows call them without a
// window, so they touch no field of an instance and work whether or not the city is open.

#include "client/ui/UIBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct MsgData;
class UIMainCityBottom;

class UIMainCity final : public UIBase {
public:
    static constexpr float kSkyRate = 0.5f;
    static constexpr float kArrowLimit = 935.0f;
    static constexpr double kPlateInterval = 1.0;   // real seconds
    static constexpr double kRedDotInterval = 3.0;  // seconds of frame time
    static constexpr std::int64_t kExileMinRetainers = 31;

    // One building: its node under the city background, its handler and its plate gate (0: none).
    struct Building {
        const char* node;
        void (*handler)();
        std::int64_t gate;
    };
    // The nineteen buildings, in the table's order.
    static const std::vector<Building>& buildings();

    // One plate: its gate, label and highlight effect, and whether it turned gold.
    struct Plate {
        std::int64_t sid = 0;
        engine::GameObjectRef text;
        engine::GameObjectRef effect;
        bool isOpen = false;
    };

    void start(const OpenArgs& args) override;
    void onClear() override;

    // ---- building and button handlers (no instance)
    static void onClickFuzhai();
    static void onClickHuanggong();
    static void onClickShuyuan();
    static void onClickGuanka();
    static void onClickFuben();
    static void onClickPaihang();
    static void onClickTaofa();
    static void onClickXunfang();
    static void onClickJiulou();
    static void onClickLianmeng();
    static void onClickHanlin();
    static void onClickTongshang();
    static void onClickLiufangmenke();
    static void onClickYamen();
    static void onClickLaofang();
    static void onClickFetter();
    static void onClickShengBinGe();
    static void onClickDuihuan();
    static void onClickShilianzhidi();
    static void onClickMail();
    static void onClickHongBao();
    static void onClickConfig();
    // The alliance entry: reloads the membership and opens the window its status calls for.
    static void openAlliance();

    // The plate pass; the guide's re-check runs it too. Nothing before start or after close.
    void refreshTitleStatus();
    // The residence asks this when it redraws its people; the city has nothing to redraw.
    void refreshNpc() {}

    // For tests and the console: the bottom bar this window loaded, the plates.
    const std::shared_ptr<UIMainCityBottom>& bottomBar() const { return m_bottom; }
    const std::vector<Plate>& plates() const { return titleList_; }

private:
    void tick();
    void refreshRed();
    void refreshHongBao();
    void refreshMailRed(const EventParams& params);
    void refreshLiufang();
    void setDot(std::string_view node, bool shown);

    std::vector<Plate> titleList_;
    // The city's background and sky, found once at start for the per-frame parallax.
    engine::GameObjectRef bg_;
    engine::GameObjectRef sky_;
    std::optional<double> lastTitleTime_;
    double redDotTime_ = 0.0;
    bool hongBaoEffect_ = false;
    bool leftArrow_ = false;
    bool rightArrow_ = false;
    std::shared_ptr<UIMainCityBottom> m_bottom;
};

// Registers the city's and its bars' handlers with the go-to router of the current context.
void installMainCityRoutes();
// Puts the plate pass in front of the guide's re-check (frameworkHooks->checkActivable), which
// runs after every reply, window start and close; the hook it finds runs after it. A guide that
// later replaces the hook keeps the plate pass as its first step.
void installMainCityPlateCheck();

}  // namespace game
