#pragma once
// Raises one aptitude book of one retainer: with its book scroll (the book's chance; once or a
// batch of 100), with the retainer's book experience (always succeeds) and, for books of two to
// six stars, with the book treasure of that star (always; once or a batch). The server decides
// every level; the window adds the reported levels to the model's book and plays the success or
// failure presentation.

#include "client/message/ProtocolManager.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Tween.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace game {

class Book;
class Menke;

class UIMenkeBookLevelup final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;

    void refresh();
    // The book treasure of a book star: 2 -> 5411 .. 6 -> 5415; none outside 2 to 6.
    static std::optional<std::int32_t> treasureOf(int star);

private:
    void onScroll(bool batch);
    void onExp();
    void onTreasure(bool batch);
    // Refuses with lang(9002) at the book's cap; true when the book can still rise.
    bool belowCap() const;
    // Sends a level-up request; its reply raises the model's book whether or not the window is
    // still open, then plays the window's presentation when it is.
    void sendLevelUp(const BuiltRequest& request, bool scrollBatch);
    static void addLevels(Menke& menke, Book& book, std::int32_t succCount);
    void onSingleReply();
    void onBatchReply(std::int32_t succCount);
    void playSuccessEffects();
    void playFail();

    std::shared_ptr<Menke> m_menke;
    std::shared_ptr<Book> m_book;
    std::optional<std::int32_t> m_treasure;
    engine::TweenHandle m_batchEffects;
    std::vector<UIBoxPtr> m_boxes;
};

}  // namespace game
