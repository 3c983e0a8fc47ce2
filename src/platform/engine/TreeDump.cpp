#include "platform/engine/TreeDump.h"

#include "platform/engine/Components.h"
#include "platform/engine/GameObject.h"

namespace engine {

namespace {
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

void dumpInto(const GameObject& node, int depth, std::vector<std::string>& lines) {
    lines.push_back(std::string(static_cast<std::size_t>(depth) * 2, ' ') + describeNode(node));
    for (const auto& child : node.children()) dumpInto(*child, depth + 1, lines);
}
}  // namespace

std::string describeNode(const GameObject& node) {
    std::string line = node.name();
    if (!node.activeSelf()) line += " (hidden)";
    if (!node.components().empty()) {
        line += " [";
        bool first = true;
        for (const auto& c : node.components()) {
            if (!first) line += ' ';
            line += c->typeName();
            first = false;
        }
        line += ']';
    }
    const std::string* text = nullptr;
    if (auto* t = node.getComponent<Text>()) {
        text = &t->text;
    } else if (auto* rt = node.getComponent<RichText>()) {
        text = &rt->text;
    } else if (auto* in = node.getComponent<InputField>()) {
        text = &in->text();
    }
    if (text) line += " \"" + escaped(*text) + "\"";
    return line;
}

std::vector<std::string> dumpTree(const GameObject& root) {
    std::vector<std::string> lines;
    dumpInto(root, 0, lines);
    return lines;
}

std::string dumpTreeText(const GameObject& root) {
    std::string out;
    for (const auto& line : dumpTree(root)) out += line + '\n';
    return out;
}

}  // namespace engine
