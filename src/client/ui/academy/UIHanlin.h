#pragma once
// The academy window: one prefab whose nodes carry its panels (the hall of running study rooms
// and the academy books), each a UIBanquetWindow. The window keeps the room the player belongs
// to and his academy level and exp; every per-frame hook of a panel ends when the window closes,
// however it closes (a scene change included).

#include "client/gameData/academy/academyRules.h"
#include "client/message/academy/academyMsgs.h"
#include "client/ui/UIBanquetWindow.h"
#include "client/ui/UIBase.h"
#include "client/ui/banquet/UIBanquet.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

class UIHanlin final : public UIBase {
public:
    // args: the hall reply (sc_hanlinGetList).
    void start(const OpenArgs& args) override;
    void onClear() override;

    // The entry (main city, academy notices): the hall request, then the window, then the popup
    // of a desk lost or a stay ended for a player who belongs to no room.
    static void openHanlin();

    UIBanquetWindow* panel(const std::string& key) const;
    template <class P>
    P* panelAs(const std::string& key) const {
        return dynamic_cast<P*>(panel(key));
    }
    void openPanel(const std::string& key, OpenArgs args = {});

    std::int64_t teamID = 0;
    std::int32_t bookLevel = 0;
    std::int32_t bookExp = 0;
    std::map<std::string, std::shared_ptr<UIBanquetWindow>> windows;
};

// The hall: the running rooms, ending soonest first, and the seize cooldown.
class UIHanlinOutdoor final : public UIBanquetWindow {
public:
    using UIBanquetWindow::UIBanquetWindow;
    void onCreate(UIBase& parent, UIBanquetWindow& panel) override;
    // args: sc_hanlinGetList.
    void onOpen(const OpenArgs& args) override;
    void onClose(const OpenArgs& args) override;
    // Asks for the hall again; the window's room, level and exp stay.
    void reload();
    // Once a second (the first time at once): the cooldown and the rows' times.
    void update();
    void stop() { hook_.clear(); }
    bool ticking() const { return hook_.active(); }

    struct Row {
        p_hanlin_team team;
        double endTime = 0;
    };
    std::vector<Row> rows;
    double cooldownEnd = 0;
    bool cooldownShown = false;

private:
    void showRow(engine::GameObject* go, const Row& row);
    PanelHook hook_;
    double lastTick_ = -1;
};

// The academy levels with the book each raises, and the level-up.
class UIHanlinBooks final : public UIBanquetWindow {
public:
    using UIBanquetWindow::UIBanquetWindow;
    void onCreate(UIBase& parent, UIBanquetWindow& panel) override;
    // args: the academy level and exp (std::int32_t each).
    void onOpen(const OpenArgs& args) override;

    std::vector<academyRules::BookRow> rows;
};

}  // namespace game
