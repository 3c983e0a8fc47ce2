#pragma once
// Where the demon-queen hunt is played: the player's standing and the ranking, what is left of
// the hunt, the kill feed, the explore counts with their regeneration and purchase, the target
// an explore found (fought in the fight window, or a chest opened here), and the alliance's
// targets. The fight window runs start again when it closes.

#include "client/ui/UIBase.h"
#include "client/ui/yaohou/yaohouViews.h"
#include "platform/engine/Engine.h"

#include <cstdint>
#include <vector>

namespace game {

class UIYaohouMain final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;
    void onRefreshMainInfo(const EventParams&);
    void bindMain();
    bool sortAscending() const { return ascending_; }
    // The rows of the intelligence list as bound, in order.
    const std::vector<p_activityExploerAllianceObject>& shownTargets() const { return shown_; }

private:
    void bindCounters();
    void explore();
    void spendExplore();
    void buyExplore();
    void showFound(std::int64_t sid, std::int32_t objectid);
    void openFound();
    void openFight(std::int32_t objectid);
    void askAlliance(int kind);
    void bindTargets();
    void refreshRedDot();
    void showKills();
    void tick();
    bool finished() const;

    std::int64_t activityId_ = 0;
    int tab_ = 1;
    bool ascending_ = true;  // kept from one opening to the next
    std::int64_t foundSid_ = 0;
    std::int32_t foundObject_ = 0;
    std::vector<p_activityExplorefight_record> feed_;
    std::size_t feedAt_ = 0;
    double feedClock_ = 0;
    yaohou::ExploreClock clock_;
    // The record the clock works on, held so that a reply storing a newer one (the entrance's,
    // the fight's) leaves the clock no dangling pointer; the window binds the newer one at its
    // next frame.
    std::shared_ptr<sc_Explore_MainInfoGet> mainInfo_;
    void holdMainInfo();
    double writeClock_ = 0;
    std::vector<p_activityExploerAllianceObject> shown_;
    int eventId_ = 0;
};

}  // namespace game
