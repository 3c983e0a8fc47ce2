#pragma once
// The guide's driver (gameDataManager.guideData): holds every step of t_guide, knows the current
// one, advances it every frame, follows a finished step to the next of its chain, looks for a step
// to start after every reply, window start and close, turns bound clicks into the end of a step's
// wait, and loads and saves progress through the client states. The framework reaches it through
// hook slots set when the framework loads (guideHooks.cpp).
//
// Every entry point catches the guide's configuration errors and logs them with their message:
// a bad table stops the call it was met in, never the client.

#include "client/gameData/guide/guideCommand.h"
#include "client/message/records/playerStateRecords.h"
#include "client/ui/guide/Guide.h"
#include "platform/engine/Context.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class GuideData {
public:
    // Rebuilds every step of t_guide (all Enable) and drops the current one. A row that does not
    // build is logged and left out; the other rows still make the guide.
    void init();
    // At login: a fresh start (init, no pause, the overlay emptied), then every client state whose
    // key is a step's sid marks that step Complete, whatever its value.
    void loadStatus(const std::vector<p_player_states>& list);
    // Stores the steps as complete on the server: 7600/6 with sid, 1 for each.
    void saveStatus(const std::vector<int>& sids);
    void pause();
    // Clears the pause and advances at once.
    void resume();
    void update();
    // Follows the current step, which has just become complete.
    void next();
    void checkActivable();
    void onClick(engine::GameObject& node);
    // The exit flow: drops the current step and hides the overlay.
    void clear();

    bool isRunning() const { return static_cast<bool>(guide); }

    std::map<int, GuidePtr> guides;
    std::map<std::string, std::map<int, GuidePtr>, std::less<>> windows;
    GuidePtr guide;
    bool paused = false;

private:
    void nextUnchecked();
    bool inited_ = false;
};

inline constexpr engine::Singleton<GuideData> guideData{};

// The registry of the guide's commands, filled with the twenty commands on first use in a context.
CommandData& guideCommands();

// The global one-shot flags the windows set and the guide's conditions consume, and the flag that
// lets the next favor go without its cost confirmation. Unset at start, kept across logins.
struct GuideFlags {
    bool getHongyanWindowClosed = false;
    bool chongxingHongyanWindowClosed = false;
    bool jiesuanWindowClosed = false;
    bool chongxingWithoutQuery = false;
};
inline constexpr engine::Singleton<GuideFlags> guideFlags{};

// Points the framework's guide slots at the driver (click report, running flag, re-check after
// replies, starts and closes, the store's login, reconnect and tick steps, the reconnect prompt's
// pause and the exit's clear). The main city's plate pass, when already installed, stays first in
// the re-check. Idempotent.
void installGuideHooks();

}  // namespace game
