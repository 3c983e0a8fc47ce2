#pragma once
// The stunts of one retainer: ten slots, opened one after another for blessing tokens; a stunt
// learnt from a stunt book into the first empty open slot; a learnt stunt's level and stars
// raised. The window keeps its own copy of the slot list and changes it after each successful
// reply; it tells nothing else in the client. Opened by the detail window with the list reply
// (JuejiArgs, menkeWindowArgs.h).

#include "client/message/menke/stuntMsgs.h"
#include "client/ui/UIBase.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace game {

class UIJueji final : public UIBase {
public:
    static constexpr int kSlots = 10;
    static constexpr std::int32_t kToken = 5181;
    static constexpr std::int32_t kFirstBook = 5290;
    static constexpr std::int32_t kLastBook = 5299;

    void start(const OpenArgs& args) override;
    void onClear() override;

    // The detail window's stunt button, once feature 135 is open: asks for the retainer's stunts
    // and opens the window with them; a refusal goes to the common failure handler.
    static void openFor(std::int32_t sid);

    std::vector<p_stunt> data;
    std::int32_t menkeid = 0;
    int jiesuoNumber = 0;
    int kongCaoweiId = 0;
    int caoweiSelectId = 0;
    std::int32_t selectJuejiId = 0;
    std::optional<std::int64_t> isclick;  // kept across openings

    // The four bonus lines' sums (force, intelligence, charm, politics) in hundredths of a percent.
    static std::vector<double> bonusSums(const std::vector<p_stunt>& slots);

private:
    void InitCaowei();
    void bindNextSuoFun();
    void bindMenkeShuxing();
    void refreshZhufulinNum();
    void drawSlot(const p_stunt& record);
    void onClickAdd(engine::GameObject&);
    void InitCangku();
    void onClickXuexi(engine::GameObject&);
    void learnSuccess(bool ratioSucc);
    void onClickShengJi(engine::GameObject&);
    void onClickShengXing(engine::GameObject&);
    void openLevelPanel();
    void openStarPanel();
    void drawLevelPanel();
    void drawStarPanel();
    p_stunt* selected();
    std::string slotPath(int seat, const char* child = nullptr) const;
};

}  // namespace game
