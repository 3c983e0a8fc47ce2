// The resource manager: reference counts along dependency routes, release to the next frame's
// unload pass, revival without a read, the one-at-a-time background queue and its failures.

#include "framework/ResourceTestSupport.h"

#include "client/framework/resourceManager.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Bundles.h"
#include "platform/host/CGameUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using game::DownloadInfo;
using game::resMgr;

// Holds one run of a request's loadCompleted callback, so a test can check the order and the
// arguments after the call. The shared pointer keeps the delivered bundle object alive for
// comparison, and otherInfo is the request's int tag, which tells two requests for one bundle
// apart.
struct Delivery {
    std::string assetName;
    std::shared_ptr<engine::AssetBundle> bundle;
    int assetType;
    int otherInfo;
};

class ResourceManagerTest : public test::ResourceTest {
protected:
    // The base constructor has run by now, so the fresh context is current and the bundle roots
    // point at the fixtures before init looks for the manifest.
    ResourceManagerTest() { resMgr->init(); }

    // A request the way the window manager makes one; deliveries land in `delivered`.
    DownloadInfo request(const std::string& bundle, const std::string& resName, int tag = 0,
                         int type = game::EAssetType::UI) {
        DownloadInfo info;
        info.assetBundleName = bundle;
        info.resName = resName;
        info.resPath = game::gameDef->ResRootPath + bundle;
        info.assetType = type;
        // The tag travels as a std::any holding an int. The callback casts it back with
        // any_cast<int>, which throws if a request carries any other type, even a long.
        info.otherInfo = tag;
        // The callback captures the fixture, so it may run only while the test object is alive.
        info.loadCompleted = [this](const std::string& name, const std::shared_ptr<engine::AssetBundle>& b,
                                    int assetType, const std::any& other) {
            delivered.push_back({name, b, assetType, std::any_cast<int>(other)});
        };
        return info;
    }

    std::vector<Delivery> delivered;
};

TEST_F(ResourceManagerTest, InitReadsTheManifestOnce) {
    ASSERT_NE(resMgr->manifest, nullptr);
    EXPECT_EQ(resMgr->manifest->dependencies("res_a"), (std::vector<std::string>{"res_b", "res_c"}));
    // The fixture's constructor has already made the first init, so the counter is taken here and
    // must not move across the second.
    const auto fileReads = engine::bundles->fileReads();
    resMgr->init();
    EXPECT_EQ(engine::bundles->fileReads(), fileReads) << "a second init must not read the manifest again";
}

TEST_F(ResourceManagerTest, MissingManifestLogsAndLoadsWithoutDependencies) {
    // A second init does not read the manifest again, so the fixture's manager would keep the one
    // it has. This test therefore runs in a context of its own, declared before its scope so that
    // the scope ends first. The fixture's log() still returns the outer context's logger, hence
    // the direct ctx.get calls.
    engine::Context ctx;
    engine::ContextScope scope(ctx);
    ctx.get<engine::Logger>().setCapture(true);
    ctx.get<engine::Logger>().setQuiet(true);
    engine::bundles->setBundleRoot(test::resFixtureDir());
    game::gameDef->setResRootPath(test::resFixtureDir());
    game::gameDef->ManifestPath = test::resFixtureDir() + "no_such_manifest.json";
    resMgr->init();
    EXPECT_EQ(resMgr->manifest, nullptr);
    EXPECT_TRUE(ctx.get<engine::Logger>().contains("no dependency manifest"));
    resMgr->loadAb("res_a");
    EXPECT_EQ(resMgr->refCountOf("res_a"), 1);
    // With no manifest, nothing names res_b as a dependency of res_a, so res_a is counted alone.
    EXPECT_FALSE(resMgr->isLoaded("res_b"));
}

// A needs B and C, B needs C: C is reached along two routes and counted on each.
TEST_F(ResourceManagerTest, DependencyRoutesAreCountedAndGivenBackTogether) {
    resMgr->loadResObj(request("res_a", "Panel"), true);
    EXPECT_EQ(refs("res_a"), 1);
    EXPECT_EQ(refs("res_b"), 1);
    EXPECT_EQ(refs("res_c"), 2);
    EXPECT_EQ(reads("res_c"), 1u) << "the second route must count, not read";
    ASSERT_EQ(delivered.size(), 1u) << "dependencies have no callback";
    EXPECT_EQ(delivered[0].assetName, "Panel");
    EXPECT_EQ(delivered[0].assetType, game::EAssetType::UI);
    ASSERT_NE(delivered[0].bundle, nullptr);
    EXPECT_EQ(delivered[0].bundle->name(), "res_a");

    // One release walks the same routes as the load: res_a goes 1 to 0, res_b 1 to 0 and res_c 2
    // to 0. All three leave the map in use, but their bundles stay in memory until the next pass.
    resMgr->unloadAssetBundle("res_a");
    for (const char* name : {"res_a", "res_b", "res_c"}) {
        EXPECT_FALSE(resMgr->isLoaded(name)) << name;
        EXPECT_TRUE(resMgr->isWaitingForUnload(name)) << name;
    }
    // Taken before the frame, because the pass drops the record from delMapGameAssets and at()
    // would then throw. The handle kept here can still be asked afterwards whether its object was
    // unloaded.
    const auto sprite = resMgr->delMapGameAssets.at("res_c")->bundle->asset("c");
    frame();
    EXPECT_TRUE(resMgr->delMapGameAssets.empty());
    EXPECT_FALSE(resMgr->isWaitingForUnload("res_c"));
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->unloaded()) << "the pass unloads the bundle with its objects";
    EXPECT_TRUE(log().contains("unload Ab : res_c"));
}

TEST_F(ResourceManagerTest, SharedDependencyOutlivesOneOfItsUsers) {
    resMgr->loadAb("res_a");
    resMgr->loadAb("res_b");  // res_c: 2 from res_a, 1 from res_b
    EXPECT_EQ(refs("res_c"), 3);
    // Gives back one count of res_b (2 to 1) and two of res_c (3 to 1), which leaves what the
    // direct load of res_b holds.
    resMgr->unloadAssetBundle("res_a");
    frame();
    EXPECT_FALSE(resMgr->isLoaded("res_a"));
    EXPECT_EQ(refs("res_b"), 1);
    EXPECT_EQ(refs("res_c"), 1);
    EXPECT_TRUE(resMgr->mapGameAssets.at("res_c")->bundle->loaded());
}

TEST_F(ResourceManagerTest, LoadedTwiceReleasedOnceStaysLoaded) {
    resMgr->loadAb("res_solo");
    resMgr->loadAb("res_solo");
    // The count goes from 2 to 1, so the record does not move to the waiting map and the frame
    // below has nothing to unload.
    resMgr->unloadAssetBundle("res_solo");
    frame();
    EXPECT_EQ(refs("res_solo"), 1);
    EXPECT_TRUE(resMgr->mapGameAssets.at("res_solo")->bundle->loaded());
    EXPECT_EQ(reads("res_solo"), 1u);
}

// A window closed and reopened within one frame: the record comes back, nothing is read again.
TEST_F(ResourceManagerTest, ReleasedBundleLoadedAgainBeforeThePassIsRevivedWithoutARead) {
    resMgr->loadResObj(request("res_a", "Panel", 1), true);
    // Holding the record itself lets the test tell a revived record from a new one with the same
    // contents.
    const auto first = resMgr->mapGameAssets.at("res_a");
    const auto bundleReads = engine::bundles->bundleReads();
    resMgr->unloadAssetBundle("res_a");
    // The name, tag and type all differ from the first request, so the checks below can tell which
    // load the record and the delivery belong to.
    resMgr->loadResObj(request("res_a", "Other", 2, game::EAssetType::None), true);

    EXPECT_EQ(engine::bundles->bundleReads(), bundleReads) << "revival must not read any bundle";
    EXPECT_EQ(reads("res_a"), 1u);
    ASSERT_TRUE(resMgr->isLoaded("res_a"));
    EXPECT_EQ(resMgr->mapGameAssets.at("res_a"), first) << "the record is kept";
    EXPECT_EQ(first->assetName, "Other") << "the record takes the reviving load's asset name";
    EXPECT_EQ(first->assetType, game::EAssetType::None);
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[1].assetName, "Other");
    EXPECT_EQ(delivered[1].otherInfo, 2);
    // The release took res_c from 2 to 0, and the revival counts it along both routes again.
    EXPECT_EQ(refs("res_c"), 2);

    // The pass still has to run once: a revived record left in the waiting map would lose its
    // bundle here, not at the reload.
    frame();
    EXPECT_TRUE(first->bundle->loaded()) << "the unload pass must leave a revived bundle alone";
    EXPECT_TRUE(resMgr->delMapGameAssets.empty());
}

TEST_F(ResourceManagerTest, NamesAreLowerCasedByTheNameTakingCalls) {
    auto asset = resMgr->loadObject("RES_A", "Panel");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->kind(), engine::AssetKind::Prefab);
    EXPECT_EQ(refs("res_a"), 1);
    resMgr->unloadAssetBundle("Res_A");
    EXPECT_TRUE(resMgr->isWaitingForUnload("res_a"));
    // A release that looked up the name as typed would miss the record under "res_a" and log this
    // warning.
    EXPECT_FALSE(log().contains("不存在"));
}

TEST_F(ResourceManagerTest, ReleasingWhatIsNotLoadedOnlyWarns) {
    resMgr->loadAb("res_b");
    resMgr->unloadAssetBundle("res_solo");
    EXPECT_TRUE(log().contains("资源 : res_solo 不存在"));
    EXPECT_EQ(refs("res_b"), 1);
    EXPECT_EQ(refs("res_c"), 1);
    // Once more than it was loaded: the extra release finds it waiting, not in use.
    resMgr->unloadAssetBundle("res_b");
    resMgr->unloadAssetBundle("res_b");
    EXPECT_TRUE(log().contains("资源 : res_b 不存在"));
    // The first release of res_b gave back the single count on res_c. No frame has run since, so
    // res_c still waits.
    EXPECT_TRUE(resMgr->isWaitingForUnload("res_c"));
}

TEST_F(ResourceManagerTest, UnreadableBundleKeepsAnEmptyCountedRecord) {
    // The load returns null but leaves a record with a count of 1, so the caller owes a release
    // just as after a successful load.
    EXPECT_EQ(resMgr->loadObject("res_missing", "x"), nullptr);
    ASSERT_TRUE(resMgr->isLoaded("res_missing"));
    EXPECT_EQ(resMgr->mapGameAssets.at("res_missing")->bundle, nullptr);
    EXPECT_EQ(refs("res_missing"), 1);
    resMgr->unloadAssetBundle("res_missing");
    frame();  // the pass copes with a record without a bundle
    EXPECT_FALSE(resMgr->isWaitingForUnload("res_missing"));

    EXPECT_EQ(resMgr->loadObject("res_a", "NoSuchAsset"), nullptr);
    EXPECT_TRUE(log().contains("bundle res_a has no asset \"NoSuchAsset\""));
    EXPECT_EQ(refs("res_a"), 1) << "the reference is counted even without the asset";
}

// ---- background loads

TEST_F(ResourceManagerTest, BackgroundLoadsRunOneAtATimeInOrder) {
    resMgr->loadResObj(request("res_solo", "solo", 1), false);
    resMgr->loadResObj(request("res_b", "b", 2), false);  // queues res_c first, then res_b
    EXPECT_TRUE(delivered.empty()) << "never within the call";
    // The three entries are res_solo, res_c and res_b. A dependency goes in ahead of the bundle
    // that needs it, so it is loaded by the time that bundle's turn comes.
    ASSERT_EQ(resMgr->downloadList.size(), 3u);
    EXPECT_EQ(resMgr->downloadList[1].assetBundleName, "res_c");

    std::vector<std::string> started;
    // The limit of 10 frames makes a stalled queue fail the checks below instead of hanging the
    // test.
    for (int i = 0; i < 10 && (resMgr->curDownloadTask || !resMgr->downloadList.empty()); ++i) {
        frame();
        EXPECT_LE(engine::bundles->pendingAsync(), 1u) << "at most one background read at a time";
        // Notes a bundle when it becomes the current task. One that stays current over several
        // frames is noted once.
        if (resMgr->curDownloadTask &&
            (started.empty() || started.back() != resMgr->curDownloadTask->assetBundleName))
            started.push_back(resMgr->curDownloadTask->assetBundleName);
    }
    EXPECT_EQ(started, (std::vector<std::string>{"res_solo", "res_c", "res_b"}));
    // Three bundles were read but two requests were made: res_c came in as a dependency and has no
    // callback.
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0].otherInfo, 1);
    EXPECT_EQ(delivered[1].otherInfo, 2);
    EXPECT_EQ(delivered[1].assetName, "b");
    EXPECT_EQ(refs("res_c"), 1);
    EXPECT_EQ(refs("res_b"), 1);
}

TEST_F(ResourceManagerTest, SecondBackgroundRequestForOneBundleFindsItLoaded) {
    resMgr->loadResObj(request("res_solo", "solo", 1), false);
    resMgr->loadResObj(request("res_solo", "solo", 2), false);
    EXPECT_EQ(resMgr->downloadList.size(), 2u) << "a bundle already queued is queued again";
    for (int i = 0; i < 6; ++i) frame();
    EXPECT_EQ(reads("res_solo"), 1u);
    // Each request adds its own count, so two releases are needed although the file was read once.
    EXPECT_EQ(refs("res_solo"), 2);
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0].otherInfo, 1);
    EXPECT_EQ(delivered[1].otherInfo, 2);
    EXPECT_EQ(delivered[1].bundle, delivered[0].bundle);
}

TEST_F(ResourceManagerTest, BackgroundRequestForALoadedOrWaitingBundleCallsBackAtOnce) {
    resMgr->loadAb("res_solo");
    resMgr->loadResObj(request("res_solo", "solo", 1), false);
    ASSERT_EQ(delivered.size(), 1u);
    // One count from loadAb and one from the request, whose callback ran inside the call with no
    // frame in between.
    EXPECT_EQ(refs("res_solo"), 2);

    resMgr->unloadAssetBundle("res_solo");
    resMgr->unloadAssetBundle("res_solo");
    // Two releases took the count from 2 to 0, so the bundle is waiting here. The background
    // request revives it with a count of 1 and queues nothing.
    resMgr->loadResObj(request("res_solo", "solo", 2), false);
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(refs("res_solo"), 1);
    EXPECT_EQ(reads("res_solo"), 1u);
    EXPECT_TRUE(resMgr->downloadList.empty());
}

TEST_F(ResourceManagerTest, FailedBackgroundLoadCallsNothingAndTheQueueGoesOn) {
    resMgr->loadResObj(request("res_missing", "x", 1), false);
    resMgr->loadResObj(request("res_solo", "solo", 2), false);
    for (int i = 0; i < 6; ++i) frame();
    EXPECT_TRUE(log().contains("异步加载 res_missing 失败"));
    // Unlike a failed synchronous load, a failed background load leaves no record, so there is
    // nothing to release.
    EXPECT_FALSE(resMgr->isLoaded("res_missing"));
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].otherInfo, 2);
    // The failed task must be cleared as well, or res_solo behind it would not have started.
    EXPECT_FALSE(resMgr->curDownloadTask.has_value());
}

// A window opened synchronously while its bundle is being read in the background: the background
// completion must add to the record in use, not replace it and lose its reference.
TEST_F(ResourceManagerTest, BackgroundCompletionAfterASynchronousLoadKeepsTheCounts) {
    resMgr->loadResObj(request("res_solo", "solo", 1), false);
    frame();  // the read starts
    // Makes sure the read is under way. Without that, the synchronous load would not overlap a
    // background one and the test would prove nothing.
    ASSERT_TRUE(resMgr->curDownloadTask.has_value());
    resMgr->loadResObj(request("res_solo", "solo", 2), true);
    const auto record = resMgr->mapGameAssets.at("res_solo");
    frame();  // the read completes
    EXPECT_EQ(resMgr->mapGameAssets.at("res_solo"), record);
    // One count from the synchronous load and one from the completion, both on the same record.
    EXPECT_EQ(refs("res_solo"), 2);
    EXPECT_EQ(delivered.size(), 2u);
    resMgr->unloadAssetBundle("res_solo");
    resMgr->unloadAssetBundle("res_solo");
    EXPECT_TRUE(resMgr->isWaitingForUnload("res_solo"));
}

TEST_F(ResourceManagerTest, StrayCompletionIsIgnored) {
    host::AsyncLoadResult stray;
    stray.path = "elsewhere/res_solo";
    // Called directly with nothing queued, so there is no current task the result could belong to.
    resMgr->asyncLoadCompeleted(stray);
    EXPECT_TRUE(log().contains("completed while none runs"));
    EXPECT_TRUE(resMgr->mapGameAssets.empty());
}

}  // namespace
