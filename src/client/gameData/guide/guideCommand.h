#pragma once
// The guide's command registry and the parsing of its table rows. A row of t_guide names what a
// step waits for and what it does at its end with short entries ("getHongyanWindowClosed=1",
// "moveto=Scroll View/Viewport/Content,-491,640,500"); the registry gives each name its callback.
// The registry itself holds no game data: the callbacks that read the screen or open windows are
// filled in by the guide's window side (ui/guide), which owns the one instance.
//
// A guide configuration error (an unknown command name, a duplicate id, an unknown operator) is a
// GuideError carrying its message; the guide's driver catches it at its entry points and logs it,
// so it stops the current call and never the client.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class GuideError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class CommandType { Condition, Operation };

using CommandArgs = std::vector<std::string>;

struct CommandRecord {
    int id = 0;
    CommandType type = CommandType::Condition;
    std::string name;
    // A condition answers true or false; an operation's answer is not used.
    std::function<bool(const CommandArgs& args)> callback;
};

class CommandData {
public:
    // A second record under one id: GuideError lang(30378) + name.
    void registerCommand(int id, CommandType type, std::string name,
                         std::function<bool(const CommandArgs&)> callback);
    // The id of the first command named exactly `name`; unknown: GuideError.
    int nameToID(std::string_view name) const;
    // Runs a condition; an id that is no condition: GuideError lang(30379) + id.
    bool check(int id, const CommandArgs& args) const;
    // Runs an operation; an id that is no operation: GuideError.
    void execute(int id, const CommandArgs& args) const;
    bool empty() const { return commands.empty(); }

    std::map<int, CommandRecord> commands;
};

// Compares a and b as numbers by op ("=", ">", ">=", "<", "<=", "!=", and "&&" / "||", true when
// both / either is above 0). Another operator: GuideError lang(30376) + op; a value that is no
// number: GuideError as well.
bool CommandCompare(std::string_view a, std::string_view b, std::string_view op);

// One parsed entry of a condition or operation column.
struct GuideEntry {
    std::string name;
    int id = 0;
    CommandArgs args;  // operator, then the comma-separated value ("moveto": the window key first)
};

// The ";"-separated entries of a column. An entry without an operator character, or that its
// operator does not cut into exactly a name and a value, is dropped without a message; a name no
// command has is a GuideError. `windowKey` goes in front of the value of "moveto" entries.
std::vector<GuideEntry> parseGuideEntries(std::string_view column, const CommandData& commands,
                                          std::string_view windowKey);

struct GuideHole {
    double x = 0, y = 0, w = 0, h = 0;
    int borderid = 0;  // 1 static border, any other value dynamic
    bool operator==(const GuideHole&) const = default;
};
struct GuideTarget {
    std::string path;
    bool showArrow = false;
    bool operator==(const GuideTarget&) const = default;
};
struct GuideTip {
    double x = 0, y = 0, w = 0, h = 0;
    std::int64_t langid = 0;
    bool operator==(const GuideTip&) const = default;
};

// "x,y,w,h,borderid;..." : pieces that are not exactly five numbers are dropped, and (logged)
// those whose border is beyond a 32-bit number.
std::vector<GuideHole> parseGuideHoles(std::string_view column);
// "path=1;path=0": pieces that do not cut into exactly two parts at "=" are dropped; the arrow
// shows when the second part reads as the number 1.
std::vector<GuideTarget> parseGuideTargets(std::string_view column);
// The tip of nl_tips: none for the single -1 (or fewer than five numbers), and none (logged) when
// its text id is beyond 64 bits.
std::optional<GuideTip> parseGuideTip(const std::vector<double>& numbers);
// A sid list with the single value -1 is empty; a number beyond a 32-bit id is dropped (logged).
std::vector<int> guideSidList(const std::vector<double>& numbers);

}  // namespace game
