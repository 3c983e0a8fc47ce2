/*
 * Writes a node tree as indented text lines and finds nodes again by the names those lines show.
 * dumpTree walks depth first, and describeNode builds each line from the node's name, flag,
 * components and widget state. The writing side (entryIndex) and the reading side (findIndexed)
 * both use countsAsEntry to decide which nodes are numbered, so a change to the counting on one
 * side must be matched on the other. No state is kept between calls: an index holds only while the
 * siblings and their active flags stay as they were.
 */
#include "platform/engine/TreeDump.h"

#include "platform/engine/Components.h"
#include "platform/engine/GameObject.h"

#include <charconv>
#include <optional>

namespace engine {

namespace {
// The backslash is escaped too, or a text with a backslash followed by an n would look the same as
// a line break. Other control characters, such as tabs, pass through unchanged.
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

std::string number(float v) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

// The cell template of a list the node sits in: never a list entry of its own.
bool isListTemplate(const GameObject& node) {
    // Every ancestor is tried, since templatePath may lead several levels down. Comparing
    // addresses rather than names keeps rows that share the template's name from being taken for
    // it.
    for (const GameObject* up = node.parent(); up; up = up->parent())
        if (const auto* list = up->getComponent<UIList>(); list && up->find(list->templatePath) == &node)
            return true;
    return false;
}

bool countsAsEntry(const GameObject& node) {
    return node.activeSelf() && !isListTemplate(node);
}

// The node's index among its parent's visible children of its name; nullopt when it has no
// index (hidden, a template, or no sibling shares its name).
std::optional<std::size_t> entryIndex(const GameObject& node) {
    const GameObject* parent = node.parent();
    if (!parent || !countsAsEntry(node)) return std::nullopt;
    // index counts the visible entries ahead of the node; sameName counts all children of its
    // name, hidden ones and templates included. With a hidden template "row" followed by two
    // visible "row" nodes, sameName is 3 and the visible ones get 0 and 1.
    std::size_t index = 0, sameName = 0;
    bool before = true;
    for (const auto& sibling : parent->children()) {
        if (sibling->name() != node.name()) continue;
        ++sameName;
        if (sibling.get() == &node) {
            before = false;
        } else if (before && countsAsEntry(*sibling)) {
            ++index;
        }
    }
    // A visible node whose only namesake is hidden still gets [0], because the plain name could
    // lead to the hidden one.
    if (sameName < 2) return std::nullopt;
    return index;
}

void dumpInto(const GameObject& node, int depth, std::vector<std::string>& lines) {
    lines.push_back(std::string(static_cast<std::size_t>(depth) * 2, ' ') + describeNode(node));
    for (const auto& child : node.children()) dumpInto(*child, depth + 1, lines);
}

// "name[3]" -> ("name", 3); anything else -> nullopt.
std::optional<std::pair<std::string_view, std::size_t>> indexedStep(std::string_view step) {
    // The shortest valid form has four characters, as in "a[0]".
    if (step.size() < 4 || step.back() != ']') return std::nullopt;
    const auto open = step.rfind('[');
    // There must be a name before the bracket and at least one character inside: "ab[]" has open 2
    // and size 4, so 4 > 3 refuses it.
    if (open == std::string_view::npos || open == 0 || open + 2 > step.size() - 1) return std::nullopt;
    std::size_t index = 0;
    const char* first = step.data() + open + 1;
    const char* last = step.data() + step.size() - 1;
    const auto [end, ec] = std::from_chars(first, last, index);
    // The digits must fill the brackets: "a[3x]" stops before last, and a number too large for
    // size_t sets ec.
    if (ec != std::errc() || end != last) return std::nullopt;
    return std::pair{step.substr(0, open), index};
}
}  // namespace

std::string describeNode(const GameObject& node) {
    std::string line = node.name();
    if (const auto index = entryIndex(node)) line += "[" + std::to_string(*index) + "]";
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
    // Shared by the four input widgets, so "disabled" appears once even when a node holds several
    // of them.
    bool takesNoInput = false;
    if (const auto* s = node.getComponent<Slider>()) {
        line += " value=" + number(s->value()) + " min=" + number(s->minValue()) +
                " max=" + number(s->maxValue());
        takesNoInput = takesNoInput || !s->interactable;
    }
    if (const auto* l = node.getComponent<UIList>(); l && l->viewRow() >= 0)
        line += " row=" + std::to_string(l->viewRow());
    if (const auto* i = node.getComponent<Image>(); i && i->fillAmount < 1.0f)
        line += " fill=" + number(i->fillAmount);
    if (const auto* t = node.getComponent<Toggle>()) {
        line += t->isOn() ? " on" : " off";
        takesNoInput = takesNoInput || !t->interactable;
    }
    if (const auto* b = node.getComponent<Button>()) takesNoInput = takesNoInput || !b->interactable;
    const auto* in = node.getComponent<InputField>();
    if (in) takesNoInput = takesNoInput || !in->interactable;
    if (takesNoInput) line += " disabled";

    // The optional tells "no text component" from an empty text, which still prints as a pair of
    // quotes. Text wins over RichText, and both win over the input field.
    std::optional<std::string> text;
    if (const auto* t = node.getComponent<Text>()) {
        text = t->displayText();
    } else if (const auto* rt = node.getComponent<RichText>()) {
        text = rt->displayText();
    } else if (in) {
        text = in->displayText();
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

GameObject* findIndexed(const GameObject& root, std::string_view path) {
    const GameObject* node = &root;
    while (node && !path.empty()) {
        const auto slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // The plain name is tried first, so a child really named "row[1]" is found before the step
        // is read as an index.
        const GameObject* next = node->findChild(step);
        if (!next) {
            if (const auto indexed = indexedStep(step)) {
                std::size_t seen = 0;
                for (const auto& child : node->children()) {
                    if (child->name() != indexed->first || !countsAsEntry(*child)) continue;
                    // seen rises only for children that count as entries, so "row[1]" gives the
                    // second visible row.
                    if (seen++ == indexed->second) {
                        next = child.get();
                        break;
                    }
                }
            }
        }
        node = next;
    }
    return const_cast<GameObject*>(node);
}

}  // namespace engine
