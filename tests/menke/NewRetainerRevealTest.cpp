// The new-retainer reveal as the client wires it: a retainer announced by push 30024 is revealed
// with the retainer model's object, so the popup shows his books and their total.

#include "menke/MenkeWindowSupport.h"

#include "client/common/reveal.h"
#include "client/ui/reveal/UIHuoDeMenKe.h"

#include <functional>

namespace test {
namespace {

// The story player's stand-in: keeps the end callback the reveal hands it.
class RevealStoryStandIn : public game::UIBase {
public:
    // The pointer is borrowed, and resourceLoaded writes through it, so the fixture's storyEnd
    // must still exist when the story window loads. The any_cast there needs exactly a
    // std::function<void()> as the second open argument and throws on any other type.
    explicit RevealStoryStandIn(std::function<void()>* onClose) : onClose_(onClose) {}
    void resourceLoaded(const game::OpenArgs& args) override {
        *onClose_ = std::any_cast<std::function<void()>>(args.at(1));
    }

private:
    std::function<void()>* onClose_;
};

class NewRetainerRevealTest : public MenkeWindowTest {
protected:
    void SetUp() override {
        MenkeWindowTest::SetUp();
        game::UIConfigDef story;
        story.resName = "uiMenkeTips";
        story.uiLayerType = game::UILayerType::Popup;
        // UIJuqing is registered after the base SetUp, which has already run the load steps and
        // the manager's init.
        story.singleton = false;
        game::UIConfig->add("UIJuqing", story,
                            [this] { return std::make_shared<RevealStoryStandIn>(&storyEnd); });
        game::gameDataManager->isLoggedIn = true;
        // Retainer 1101 is already in the model, so 1102 in the push is a new one.
        retainers({guest(1101, 100, 2200, {{3106, 10}})});
    }
    std::function<void()> storyEnd;
};

TEST_F(NewRetainerRevealTest, TheRevealShowsTheModelsRetainerWithHisBooks) {
    host::ByteBuffer push = FakeNetwork::pushHead(30024);
    writeGuest(push, guest(1102, 1, 2200, {{3106, 2}, {3121, 3}}));
    net->deliverNow(push);
    ASSERT_TRUE(game::menkeData->exist(1102));
    ASSERT_EQ(game::revealQueues->newGuestList.size(), 1u);

    // The push only queued the retainer; this call starts the reveal by hand. The popup needs the
    // story's end callback and then another frame before it can be found.
    game::gameTools::ShowGetGuest(1102);
    frame();
    ASSERT_TRUE(storyEnd) << "the story plays first";
    storyEnd();
    frame();
    auto w = top<game::UIHuoDeMenKe>("UIHuoDeMenKe");
    ASSERT_TRUE(w);
    EXPECT_EQ(probeText(*w, "nodeJiemian/txtName"), "赵子谦");
    EXPECT_EQ(probeText(*w, "nodeJiemian/txtTitle"), "总资质：16") << "2 stars x 2 + 4 stars x 3";
    const auto books = cells(*w, "nodeJiemian/listBook");
    ASSERT_EQ(books.size(), 2u);
    struct Row {
        const char* name;
        const char* value;
        int stars;
    } rows[] = {{"《孙子兵法》等级2", "4", 2}, {"《尉缭子》等级3", "12", 4}};
    // Each value is book level times stars: level 2 with 2 stars gives 4, level 3 with 4 stars
    // gives 12.
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(probeText(*w, "txtName", books[i]), rows[i].name);
        EXPECT_EQ(probeText(*w, "txtType", books[i]), "武力书");
        EXPECT_EQ(probeText(*w, "txtValue", books[i]), rows[i].value);
        // Walks all the star slots, so a slot past the book's count must be switched off as well.
        for (int s = 1; s <= game::UIHuoDeMenKe::kStarSlots; ++s)
            EXPECT_EQ(books[i]->find("nodeStar/imgStar" + std::to_string(s))->activeSelf(),
                      s <= rows[i].stars)
                << "star " << s;
    }
}

}  // namespace
}  // namespace test
