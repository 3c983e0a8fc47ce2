#pragma once
// The elimination contest's map: every taking-part server as a city with its name, players still
// in and state; the round's cut rank and countdown, the newest line of the contest arena's server
// log, the fight button into the contest arena and the buttons into the side windows. It reads the
// contest model, reloads it when the player acts or the arena reports a change, writes its
// countdowns at most once a second, asks for the server log every 60 seconds and shows the
// once-a-day notice.

#include "client/ui/Activities/juedi/juediWindows.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class UIJuedi final : public UIBase {
public:
    static constexpr float kTileWidth = 1276;
    static constexpr float kTileHeight = 1280;

    struct MapPoint {
        float x = 0, y = 0;
        int icon = 1;
    };
    // The map points of t_global 148 (";"-separated groups of x, y and icon number); a group that
    // is not three numbers is skipped, logged.
    static std::vector<MapPoint> readMapPoints();
    // "juedi_day", the local date as "%Y_%m_%d_", the player id.
    static std::string noticeKey(std::int64_t epochSeconds, std::int64_t playerId);

    void start(const OpenArgs& args) override;
    void onClear() override;

    // Draws the round line and the cities, then asks for the server log unless askLog is false.
    void drawMap(bool askLog = true);
    // The once-a-second work: red dot, countdown, fight and cooldown buttons, the 60-second log.
    void refresh();

    std::size_t cityNodeCount() const { return cities_.size(); }

private:
    struct CityNode {
        engine::GameObject* node = nullptr;
        float x = 0, y = 0;
    };
    void onUpdate();
    void showNewestLog();
    void onClickCity(std::size_t place);
    void onClickFight();
    void dailyNotice();
    void reload();

    std::vector<MapPoint> points_;
    std::vector<CityNode> cities_;
    double nextLogTime_ = 0;
    juediWindows::OncePerSecond gate_;
};

}  // namespace game
