/*
 * Builds JSON from message records by walking their fields with a visitor, which keeps a stack
 * whose top is the object or list being filled.
 */
#include "client/message/MsgData.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace game {

namespace {

// Builds JSON from visited fields: records become objects, lists arrays.
class JsonBuilder final : public FieldVisitor {
public:
    explicit JsonBuilder(nlohmann::json& root) { stack_.push_back(&root); }

    void integer(std::string_view name, std::int64_t v) override { slot(name) = v; }
    void number(std::string_view name, double v) override { slot(name) = v; }
    void boolean(std::string_view name, bool v) override { slot(name) = v; }
    void text(std::string_view name, std::string_view v) override { slot(name) = std::string(v); }
    void record(std::string_view name, const MsgRecord& r) override {
        nlohmann::json& s = slot(name);
        s = nlohmann::json::object();
        stack_.push_back(&s);
        // A record without visitFields returns false and fills s through its own toJson instead.
        // The pointer to s stays valid meanwhile, as its parent gets no new element until this
        // record is done.
        const bool visited = r.visitFields(*this);
        stack_.pop_back();
        if (!visited) r.toJson(s);
    }
    void beginList(std::string_view name) override {
        nlohmann::json& s = slot(name);
        s = nlohmann::json::array();
        stack_.push_back(&s);
    }
    void endList() override { stack_.pop_back(); }

private:
    // In a list the name is ignored and a new element is appended; in an object the field of that
    // name is created or reused.
    nlohmann::json& slot(std::string_view name) {
        nlohmann::json& top = *stack_.back();
        if (top.is_array()) {
            top.push_back(nullptr);
            return top.back();
        }
        return top[std::string(name)];
    }
    std::vector<nlohmann::json*> stack_;
};

}  // namespace

void MsgRecord::toJson(nlohmann::json& out) const {
    if (!out.is_object()) out = nlohmann::json::object();
    JsonBuilder builder(out);
    visitFields(builder);
}

void MsgData::toJson(nlohmann::json& out) const {
    if (!out.is_object()) out = nlohmann::json::object();
    JsonBuilder builder(out);
    if (visitFields(builder)) return;
    out["result"] = result;
}

// The mask has the same length for every secret, so the output does not show how long the value
// is.
std::string maskedSecret(std::string_view value) {
    return value.empty() ? std::string() : std::string("******");
}

}  // namespace game
