#pragma once
// The academy window: one prefab whose nodes carry its panels (the hall of running study rooms,
// a study room, the seat duel and its outcome, the books, the creation and the search panels),
// each a UIBanquetWindow. The window keeps the room the player belongs
// to and his academy level and exp; every per-frame hook of a panel ends when the window closes,
// however it closes (a scene change included).

#include "client/common/sharedQuery.h"
#include "client/gameData/academy/academyRules.h"
#include "client/message/academy/academyMsgs.h"
#include "client/ui/UIBanquetWindow.h"
#include "client/ui/UIBase.h"
#include "client/ui/banquet/UIBanquet.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

namespace game {

class UIHanlinOutdoor;
class UIHanlinIndoor;

class UIHanlin final : public UIBase {
public:
    // args: the hall reply (sc_hanlinGetList) and optionally the room the player sits in
    // (sc_hanlinGetTeam), shown on top of the hall.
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

    UIHanlinOutdoor* outdoor() const;
    UIHanlinIndoor* indoor() const;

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

// One study room: its four desks, the exp gathered at each, the time left, the log, and the
// buttons that take a free desk, challenge an occupant or protect the player's own desk.
class UIHanlinIndoor final : public UIBanquetWindow {
public:
    using UIBanquetWindow::UIBanquetWindow;
    void onCreate(UIBase& parent, UIBanquetWindow& panel) override;
    // args: the room reply (sc_hanlinGetTeam) and the id of the room shown (std::int64_t).
    void onOpen(const OpenArgs& args) override;
    void onClose(const OpenArgs& args) override;
    // Asks for the room shown again; after a won seat duel the former occupant flies off first.
    void reload(bool seatWon = false);
    // Once a second (the first time at once): the header, the time left, the exp and protections.
    void update();
    void stop();
    bool ticking() const { return hook_.active(); }
    // index: 1 to 4.
    void onClickTake(int index);
    void onClickProtect();

    std::int64_t roomId = 0;
    std::array<academyRules::Desk, academyRules::kDeskCount> desks{};
    std::array<double, academyRules::kDeskCount> protectionEnd{};  // 0: no protection at open
    double endTime = 0;
    double shownAt = 0;
    std::int64_t rate = 0;
    int selected = 0;  // the desk last tapped, 1 to 4

private:
    void showDesk(const academyRules::Desk& desk);
    void onSeized(const EventParams& params);
    void animate();
    PanelHook hook_;
    PanelHook anim_;
    double animStart_ = 0;
    double lastTick_ = -1;
    int opening_ = 0;
    academyRules::ProtectionReload protection_;
    SharedQuery roomQuery_;
    std::int64_t roomQueryId_ = 0;
};

// The seat duel: the two officials face each other, five lines slide in one a second, then the
// outcome popup opens.
class UIHanlinFight final : public UIBanquetWindow {
public:
    using UIBanquetWindow::UIBanquetWindow;
    void onCreate(UIBase& parent, UIBanquetWindow& panel) override;
    // args: the challenged occupant (p_hanlin_member) and whether the duel was won (bool).
    void onOpen(const OpenArgs& args) override;
    void onClose(const OpenArgs& args) override;
    void update();
    void stop() { hook_.clear(); }
    bool ticking() const { return hook_.active(); }

    std::array<academyRules::Line, 5> lines{};
    bool won = false;

private:
    PanelHook hook_;
    double began_ = 0;
    std::array<float, 5> from_{};
};

// The outcome popups of the seat duel: closing one closes the duel and shows the room again, a
// won desk with the seat-taking animation.
class UIHanlinResult final : public UIBanquetWindow {
public:
    UIHanlinResult(UIBase& parent, engine::GameObject* root, bool won);
    void onCreate(UIBase& parent, UIBanquetWindow& panel) override;
    const bool won;
};

// Opening a study room led by the player, for one item 5716.
class UIHanlinCreate final : public UIBanquetWindow {
public:
    using UIBanquetWindow::UIBanquetWindow;
    void onCreate(UIBase& parent, UIBanquetWindow& panel) override;
    void onOpen(const OpenArgs& args) override;
};

// Finding the study room a player sits in by his number.
class UIHanlinQuery final : public UIBanquetWindow {
public:
    using UIBanquetWindow::UIBanquetWindow;
    void onCreate(UIBase& parent, UIBanquetWindow& panel) override;
    void onOpen(const OpenArgs& args) override;
    void onClose(const OpenArgs& args) override;
    void onClickQuery();
    void onClickEnter();
    void update();
    void stop() { hook_.clear(); }
    bool ticking() const { return hook_.active(); }

    std::int64_t roomId = 0;
    std::optional<double> endTime;

private:
    void hideLines();
    PanelHook hook_;
};

}  // namespace game
