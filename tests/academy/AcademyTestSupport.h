#pragma once
// The academy window's fixture: the banquet fixture's context (shipped tables, a logged-in player
// of a 13-digit id, the popups recorded) on this folder's bundles (links to the shipped academy
// prefab), the client's load steps run (so the main city's academy entry is installed), and the
// hall and room replies written as the server sends them.

#include "banquet/BanquetTestSupport.h"

#include "client/common/UiHooks.h"
#include "client/framework/frameworkLoad.h"
#include "client/gameData/mainCity/mainCityData.h"
#include "client/ui/academy/UIHanlin.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace academytest {

inline constexpr std::int64_t kRoom = 1'000'000'000'401LL;

struct Room {
    std::int64_t id;
    const char* name;
    std::int32_t grade;
    std::int64_t millis;
    std::vector<bool> taken;
};

struct Hall {
    std::int32_t exp = 0, level = 0;
    std::int64_t cooldown = 0, teamID = 0;
    bool lost = false;
    const char* lostBy = "";
    bool finish = false;
    std::int32_t learnTime = 0, learnExp = 0;
    std::vector<Room> rooms;
};

struct Member {
    std::int64_t id = 0;  // 0: a free desk
    const char* name = "";
    std::int32_t grade = 0;
    std::int32_t exp = 0;
    std::int64_t protectMs = 0;
};

struct Log {
    std::int8_t type;
    std::int64_t time;
    const char* name;
    const char* name2;
};

inline void writeRoom(host::ByteBuffer& b, std::int64_t millis, const std::vector<Member>& members,
                      const std::vector<Log>& logs = {}) {
    b.WriteLong(millis);
    b.WriteShort(static_cast<std::int16_t>(members.size()));
    for (const Member& m : members) {
        b.WriteLong(m.id);
        b.WriteUTF(m.name);
        b.WriteUTF(m.id ? "head003" : "");
        b.WriteInt(m.grade);
        b.WriteInt(0);
        b.WriteInt(m.exp);
        b.WriteLong(m.protectMs);
    }
    b.WriteShort(static_cast<std::int16_t>(logs.size()));
    for (const Log& l : logs) {
        b.WriteByte(l.type);
        b.WriteLong(l.time);
        b.WriteUTF(l.name);
        b.WriteUTF(l.name2);
    }
}

class AcademyTest : public banquettest::BanquetTest {
protected:
    AcademyTest() {
        const std::string root = std::string(GAME_SOURCE_DIR) + "/tests/academy/fixtures/bundles/";
        engine::bundles->setBundleRoot(root);
        game::gameDef->setResRootPath(root);
        game::uiHookLog->clear();
        for (game::FrameworkLoadStep step : game::frameworkLoadSteps()) step();  // as the client loads
    }
    // The hall reply's fields.
    static void writeHall(host::ByteBuffer& b, const Hall& h) {
        b.WriteInt(h.exp);
        b.WriteInt(h.level);
        b.WriteLong(h.cooldown);
        b.WriteLong(h.teamID);
        b.WriteBoolean(h.lost);
        b.WriteUTF(h.lostBy);
        b.WriteBoolean(h.finish);
        b.WriteInt(h.learnTime);
        b.WriteInt(h.learnExp);
        b.WriteShort(static_cast<std::int16_t>(h.rooms.size()));
        for (const Room& r : h.rooms) {
            b.WriteLong(r.id);
            b.WriteUTF(r.name);
            b.WriteInt(r.grade);
            b.WriteLong(r.millis);
            b.WriteShort(static_cast<std::int16_t>(r.taken.size()));
            for (bool t : r.taken) b.WriteBoolean(t);
        }
    }
    // The main city's academy entry, answered with the hall.
    std::shared_ptr<game::UIHanlin> enter(const Hall& h) {
        EXPECT_TRUE(game::mainCityHooks->openHanlin);
        game::mainCityHooks->openHanlin();
        reply(2200, 1, [&h](host::ByteBuffer& b) { writeHall(b, h); });
        frame();
        return window();
    }
    std::shared_ptr<game::UIHanlin> window() {
        auto w = std::dynamic_pointer_cast<game::UIHanlin>(game::uiMgr->findWindow("UIHanlin"));
        EXPECT_TRUE(w);
        return w;
    }
    // The texts of the one-button popups, and of the toasts, asked for so far.
    std::vector<std::string> popups() const { return hookTexts(game::uiHookName::kSingleConfirm); }
    std::vector<std::string> alerts() const { return hookTexts(game::uiHookName::kAlert); }
    static std::vector<std::string> hookTexts(std::string_view hook) {
        std::vector<std::string> out;
        for (const game::UiHookCall& c : game::uiHookLog->calls())
            if (c.hook == hook) out.push_back(c.text);
        return out;
    }
};

}  // namespace academytest
