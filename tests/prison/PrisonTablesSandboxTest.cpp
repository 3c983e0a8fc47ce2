// The sandbox's prices of tables other than t_global run on the tables of its --data directory:
// a prisoner table with other numbers gives a punishment another prestige cost and another health
// taken, and a table it cannot read, or one without a row the sandbox prices with, is logged while
// the shipped numbers built in stand in.

#include "e2e/SandboxSocketTest.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

class PrisonSession : public test::SandboxSocketTest {
public:
    void TestBody() override {}
    using SandboxSocketTest::ask;
    using SandboxSocketTest::createRole;
    using SandboxSocketTest::replyAfterPushes;
    using SandboxSocketTest::server;
    using SandboxSocketTest::socket;
};

// A prisoner table of the shipped columns whose official 1 costs `cost` and takes `step`.
std::string prisoners(int cost, int step, bool withLastRow) {
    std::string rows;
    for (int id = 1; id <= (withLastRow ? 10 : 9); ++id) {
        if (!rows.empty()) rows += ",";
        const int c = id == 1 ? cost : id == 10 ? 100 : 10, s = id == 1 ? step : id == 10 ? 100 : 10;
        rows += "[" + std::to_string(id) + ", 0, 0, 0, " + std::to_string(c) + ", " + std::to_string(s) +
                ", 500, \"\", \"\", [], 0]";
    }
    return R"({"columns": ["n_id", "n_name", "n_job_name", "n_catch_chapter", "n_punish_needfame",
        "n_punishdecrhp", "n_hpmax", "bsx", "tx", "nl_dialog", "n_awardtext"], "rows": [)" +
           rows + "]}";
}

// Whether a line of the log says the prisoner table's built-in numbers stay.
bool loggedKept(const std::string& log) {
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        if (line.find("t_prisoner.json: ") != std::string::npos &&
            line.find("; its built-in prices stay") != std::string::npos)
            return true;
    return false;
}

TEST(PrisonTablesSandboxTest, APunishmentFollowsThePrisonerTableOrTheShippedNumbersWhenItCannotBeRead) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "sandbox-prison-tables";
    std::filesystem::create_directories(dir / "config");
    struct Case {
        const char* name;
        std::string content;  // none: no file
        std::int32_t fame;    // prestige after one punishment of official 1 (120 at first)
        std::int32_t hp;      // his health after it (100 at first)
        bool logged;          // the table is reported unreadable
    };
    const Case cases[] = {
        {"another table", prisoners(30, 45, true), 120 - 30, 100 - 45, false},
        {"missing", "", 120 - 10, 100 - 10, true},
        {"without official 10", prisoners(30, 45, false), 120 - 10, 100 - 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(dir / "config/t_prisoner.json");
        if (!c.content.empty()) std::ofstream(dir / "config/t_prisoner.json") << c.content;
        PrisonSession s;
        ASSERT_TRUE(s.server.start({"--data", dir.string()})) << s.server.log();
        ASSERT_TRUE(s.socket.connect(s.server.gamePort()));
        s.createRole("warden", "狱卒");
        host::ByteBuffer punish;
        punish.WriteShort(0);
        punish.WriteInt(1);
        s.ask(1300, 2, punish);
        host::ByteBuffer punished = s.replyAfterPushes(1300, 2);
        EXPECT_EQ(punished.ReadInt(), c.fame);
        EXPECT_EQ(punished.ReadInt(), c.hp);
        EXPECT_EQ(loggedKept(s.server.log()), c.logged) << s.server.log();
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
