/*
 * Checks the host services that stand between the game and its device: metadata, platform and
 * device id, background bundle reads, local textures, opened addresses and the clipboard. Each
 * test has its own engine context and its own temporary directory, writes the files it needs there
 * and then points the service at them. Results are checked twice, by the value returned and by
 * counting captured log lines, because several calls report failure with just an empty value and
 * one message. Bundle reads complete only as the test runs frames of the engine loop.
 */
#include "platform/engine/Assets.h"
#include "platform/engine/Bundles.h"
#include "platform/engine/Context.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/host/CGameUtil.h"
#include "platform/host/Clipboard.h"
#include "platform/host/LocalStore.h"
#include "platform/host/UrlOpener.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The stream is closed when the function returns, so the bytes are in the file before a caller
// goes on to read it.
void writeCreating(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

class CGameUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        log().setCapture(true);
        log().setQuiet(true);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name together keep tests that run at the same time out of each
        // other's files.
        dir = fs::temp_directory_path() / ("gc-util-" + std::to_string(::getpid()) + "-" + info->name());
        // Process ids are reused, so a run that ended before TearDown may have left a directory of
        // this name.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    engine::Logger& log() { return ctx.get<engine::Logger>(); }
    // Counts lines, not occurrences: the comparison adds 0 or 1 for each line, so a line holding
    // the fragment twice counts once.
    std::size_t loggedCount(const std::string& fragment) {
        std::size_t n = 0;
        for (const auto& line : log().captured()) n += line.find(fragment) != std::string::npos;
        return n;
    }

    engine::Context ctx;
    // Declared after ctx, so the scope is closed before the context it refers to is destroyed.
    engine::ContextScope scope{ctx};
    fs::path dir;
};

TEST_F(CGameUtilTest, MetadataComesFromTheFlatJsonFile) {
    const fs::path meta = dir / "app.json";
    writeCreating(meta, R"({"channelID": "tavrin", "subChannelID": "tavrin_01", "GMCDomainName": "127.0.0.1",
                      "GMCPort": "8701", "version": "1.2.3.4", "productName": "游戏"})");
    host::gameUtil->setMetaDataPath(meta.string());
    EXPECT_EQ(host::gameUtil->getStringFromMetaData("channelID"), "tavrin");
    EXPECT_EQ(host::gameUtil->getStringFromMetaData("GMCPort"), "8701");
    EXPECT_EQ(host::gameUtil->getStringFromMetaData("productName"), "游戏");
    // The fragment is matched anywhere in a line, so this also counts a message that merely
    // contains a capital E followed by a space.
    EXPECT_EQ(loggedCount("E "), 0u);

    // A key the app does not set: the empty text and one warning, however often it is asked.
    EXPECT_EQ(host::gameUtil->getStringFromMetaData("wechat"), "");
    EXPECT_EQ(host::gameUtil->getStringFromMetaData("wechat"), "");
    // The quotes are part of the fragment, so it matches the key as the warning prints it. Two
    // lookups and one line show that the warning is not repeated.
    EXPECT_EQ(loggedCount("\"wechat\""), 1u);
    EXPECT_EQ(host::gameUtil->getStringFromMetaData("ChannelID"), "")
        << "keys match exactly, letter case included";
}

TEST_F(CGameUtilTest, AMalformedOrMissingMetadataFileIsALoggedErrorAndEmptyValues) {
    struct Case {
        const char* name;
        const char* content;  // nullptr: no file at all
        const char* error;
    };
    // The last two rows follow JSON's grammar, but 1e383 and -1e999 lie outside a double, whose
    // limit is near 1.8e308. They have to be rejected like broken text, even when the number is
    // just one member beside a good one.
    const std::vector<Case> cases = {
        {"missing file", nullptr, "cannot read"},
        {"not JSON", R"({"channelID": "tavrin",)", "not valid JSON"},
        {"a list", R"(["channelID", "tavrin"])", "not a JSON object"},
        {"a text", R"("tavrin")", "not a JSON object"},
        {"empty file", "", "not valid JSON"},
        {"a number past a double", "1e383", "not valid JSON"},
        {"a member past a double", R"({"channelID": "tavrin", "GMCPort": -1e999})", "not valid JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Captured lines pile up in the one logger, so without this the counts below would include
        // earlier rows.
        log().clearCaptured();
        const fs::path meta = dir / (std::string(c.name) + ".json");
        if (c.content) writeCreating(meta, c.content);
        // A separate object for each row, so no value or failed load carries over from the row
        // before.
        host::CGameUtil util;
        util.setMetaDataPath(meta.string());
        EXPECT_FALSE(util.loadMetaData());
        EXPECT_EQ(util.getStringFromMetaData("channelID"), "");
        // Counted after the lookup above, so asking for a value following a failed load must not
        // log the file a second time.
        EXPECT_EQ(loggedCount(meta.string()), 1u) << "one error, naming the file";
        EXPECT_EQ(loggedCount(c.error), 1u);
    }

    // A member of the wrong type is left out alone; the rest of the file counts.
    host::CGameUtil util;
    // False here means that something was wrong, not that nothing was loaded: channelID is still
    // available. The number 8701 is not turned into text, so GMCPort reads as empty.
    EXPECT_FALSE(util.parseMetaData(R"({"channelID": "Fenwo", "GMCPort": 8701, "qq": null})", "inline"));
    EXPECT_EQ(util.getStringFromMetaData("channelID"), "Fenwo");
    EXPECT_EQ(util.getStringFromMetaData("GMCPort"), "");
    EXPECT_EQ(loggedCount("\"GMCPort\" is not a text"), 1u);
    EXPECT_EQ(loggedCount("\"qq\" is not a text"), 1u);
}

TEST_F(CGameUtilTest, PlatformAndDeviceAreStableAndTheDeviceIdIsKeptInTheStore) {
    EXPECT_EQ(host::gameUtil->GetPlatform(), host::CGameUtil::kPlatformAndroid);
    host::gameUtil->setPlatform(host::CGameUtil::kPlatformIos);
    // Pins the number behind kPlatformIos, so renumbering the constant shows up here.
    EXPECT_EQ(host::gameUtil->GetPlatform(), 2);
    EXPECT_EQ(host::gameUtil->GetDeviceType(), host::gameUtil->GetDeviceType());
    EXPECT_FALSE(host::gameUtil->GetDeviceType().empty());

    const std::string id = host::gameUtil->DeviceID();
    EXPECT_EQ(id.size(), 32u);
    // Together with the size check: 32 characters, each a lower-case hex digit.
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(host::gameUtil->DeviceID(), id);
    // The id must already be in the store after the first request, as that is where the second
    // object below finds it.
    EXPECT_EQ(host::localStore->GetString(host::CGameUtil::kDeviceIdKey), id);

    host::CGameUtil nextRun;  // a later start on the same device reads the kept id
    EXPECT_EQ(nextRun.DeviceID(), id);
    // An id set by hand takes precedence over the stored one for this object.
    nextRun.setDeviceID("test-device");
    EXPECT_EQ(nextRun.DeviceID(), "test-device");
}

// The reads keep a pointer to this object and call loaded() from a later frame, so it has to stay
// alive until the results are in.
struct Owner {
    std::vector<host::AsyncLoadResult> results;
    void loaded(const host::AsyncLoadResult& r) { results.push_back(r); }
};

TEST_F(CGameUtilTest, BackgroundBundleReadsCallTheOwnerInALaterFrame) {
    writeCreating(dir / "bundles" / "pic_bg" / "bg_login.texture.json", R"({"name": "bg_login"})");
    host::gameUtil->setAbOriginPath((dir / "bundles").string());
    const std::string root = host::gameUtil->AbOriginPath();
    // The path is set without a final slash and comes back with one, which is why the names below
    // can be joined directly to root.
    EXPECT_EQ(root, (dir / "bundles").string() + "/");
    EXPECT_EQ(engine::bundles->bundleRoot(), root) << "one bundle root for engine and host";

    Owner owner;
    host::gameUtil->StartLoadResByAsync(root + "pic_bg", &Owner::loaded, &owner);
    host::gameUtil->StartLoadResByAsync(root + "pic_missing", &Owner::loaded, &owner);
    EXPECT_TRUE(owner.results.empty()) << "never inside the call";
    // The limit of three frames turns a result that never comes into a failure at the next line,
    // not an endless loop.
    for (int i = 0; i < 3 && owner.results.size() < 2; ++i) engine::frameLoop->frame();
    // Asserted, not just expected, because the lines below index both results.
    ASSERT_EQ(owner.results.size(), 2u);
    ASSERT_TRUE(owner.results[0].bundle);
    EXPECT_EQ(owner.results[0].bundle->name(), "pic_bg");
    EXPECT_FALSE(owner.results[1].bundle) << "a failed read hands back an empty bundle";
    // Results arrive in the order of the requests, and the path tells the owner which read failed.
    EXPECT_EQ(owner.results[1].path, root + "pic_missing");

    // The loaded image becomes a sprite of the same name.
    auto sprite = host::gameUtil->TransToSprite(owner.results[0].bundle->asset("bg_login"));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name(), "bg_login");
    EXPECT_EQ(sprite->kind(), engine::AssetKind::Sprite);
    EXPECT_EQ(host::gameUtil->TransToSprite(sprite), sprite) << "a sprite stays itself";
    EXPECT_FALSE(host::gameUtil->TransToSprite(nullptr));
    auto clip = std::make_shared<engine::AudioClip>(engine::AssetKind::AudioClip, "bgm", "music_x");
    EXPECT_FALSE(host::gameUtil->TransToSprite(clip));
    // One line for the null asset and one for the audio clip; the two successful conversions log
    // nothing.
    EXPECT_EQ(loggedCount("TransToSprite"), 2u);
}

TEST_F(CGameUtilTest, LocalTexturesAreFilesBesideTheAppsData) {
    // The content is no real picture, yet a sprite is expected: the load depends on the file being
    // there, not on decoding it.
    writeCreating(dir / "bg.jpg", "jpeg bytes");
    // The path "/../bg.jpg" is joined to the data directory and climbs out of it again. POSIX
    // resolves ".." through a real directory, so data has to exist although it stays empty.
    fs::create_directories(dir / "data");
    host::gameUtil->setLocalDataDir((dir / "data").string());
    auto sprite = host::gameUtil->LoadLocalTexture("/../bg.jpg");
    ASSERT_TRUE(sprite);
    // The sprite's name is the file name without folder and extension.
    EXPECT_EQ(sprite->name(), "bg");
    EXPECT_FALSE(host::gameUtil->LoadLocalTexture("/../nothing.jpg"));
    EXPECT_EQ(loggedCount("nothing.jpg"), 1u);
}

TEST_F(CGameUtilTest, OpenedAddressesAndClipboardTextsAreKeptAndPrinted) {
    host::gameUtil->OpenURL("https://beian.example.org/");
    host::gameUtil->OpenURL("");
    // The empty address is not recorded, so one entry remains after two calls.
    EXPECT_EQ(host::urlOpener->opened(), std::vector<std::string>{"https://beian.example.org/"});
    EXPECT_EQ(loggedCount("open url: https://beian.example.org/"), 1u);

    EXPECT_EQ(host::clipboard->text(), "");
    host::clipboard->setText("1234567");
    host::clipboard->setText("%s %n {}");  // never used as a format
    EXPECT_EQ(host::clipboard->text(), "%s %n {}");
    // text() gives the latest entry, while history() keeps both in the order they were set.
    EXPECT_EQ(host::clipboard->history(), (std::vector<std::string>{"1234567", "%s %n {}"}));
    EXPECT_EQ(loggedCount("clipboard: %s %n {}"), 1u);
}

}  // namespace
