// The sandbox's school runs on the t_global rows of its --data directory, the numbers the school
// window shows: a table with other numbers gives other gains and study times, and a table it
// cannot read is logged while the shipped numbers built in stand in.

#include "e2e/SandboxSocketTest.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

class SchoolSession : public test::SandboxSocketTest {
public:
    void TestBody() override {}
    using SandboxSocketTest::ask;
    using SandboxSocketTest::createRole;
    using SandboxSocketTest::push;
    using SandboxSocketTest::reply;
    using SandboxSocketTest::server;
    using SandboxSocketTest::socket;

    // Collects the retainer's study: the pushed book and skill experience, then the reply's gain.
    std::vector<std::int64_t> collect(std::int32_t sid) {
        host::ByteBuffer fields;
        fields.WriteInt(sid);
        ask(1200, 4, fields);
        host::ByteBuffer credited = push(30021);
        EXPECT_EQ(credited.ReadInt(), sid);
        std::vector<std::int64_t> out{credited.ReadLong(), credited.ReadLong()};
        host::ByteBuffer gain = reply(1200, 4);
        out.push_back(gain.ReadLong());
        out.push_back(gain.ReadLong());
        return out;
    }
};

TEST(SchoolTablesSandboxTest, TheStudyFollowsTheGlobalTableOrTheShippedNumbersWhenItCannotBeRead) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "sandbox-school-tables";
    std::filesystem::create_directories(dir / "config");
    const std::string shortStudy =
        R"({"columns": ["n_sid", "|", "value", "|"], "rows": [[14, "", "10,20,30,40,50,60", ""],
            [42, "", "60", ""], [262, "", "7,9", ""], [66, "", "5", ""], [67, "", "600", ""]]})";
    struct Case {
        const char* name;
        std::string content;        // none: no file
        std::int64_t studySeconds;  // what a study then takes
        std::int64_t book, skill;   // and gives
        bool logged;                // the table is reported unreadable
    };
    const Case cases[] = {
        {"another table", shortStudy, 60, 7, 9, false},
        {"missing", "", 3600, 1000, 2000, true},
        {"without the gain's row", R"({"columns": ["n_sid", "value"], "rows": [[14, "1"], [42, "60"]]})",
         3600, 1000, 2000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(dir / "config/t_global.json");
        if (!c.content.empty()) std::ofstream(dir / "config/t_global.json") << c.content;
        SchoolSession s;
        ASSERT_TRUE(s.server.start({"--data", dir.string()})) << s.server.log();
        ASSERT_TRUE(s.socket.connect(s.server.gamePort()));
        s.createRole("scholar", "求学");
        // 1102 (book 650, skill 12) has finished his study; collected, he studies again.
        EXPECT_EQ(s.collect(1102), (std::vector<std::int64_t>{650 + c.book, 12 + c.skill, c.book, c.skill}));
        host::ByteBuffer seat;
        seat.WriteInt(1102);
        seat.WriteShort(1);
        s.ask(1200, 3, seat);
        (void)s.reply(1200, 3);
        const std::string early = "clock " + std::to_string(c.studySeconds - 1);
        ASSERT_EQ(s.server.control(early).value_or(""), "ok " + early);
        host::ByteBuffer again;
        again.WriteInt(1102);
        s.ask(1200, 4, again);
        (void)s.reply(1200, 4, 1203);  // a second short of the study
        ASSERT_EQ(s.server.control("clock 1").value_or(""), "ok clock 1");
        EXPECT_EQ(s.collect(1102),
                  (std::vector<std::int64_t>{650 + 2 * c.book, 12 + 2 * c.skill, c.book, c.skill}));
        // The welfare's make-up prices come from the same file and log their own line.
        EXPECT_EQ(
            s.server.log().find("the school and the cages keep the built-in numbers") != std::string::npos,
            c.logged)
            << s.server.log();
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
