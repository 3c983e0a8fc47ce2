#pragma once
// The node tree as text, for the console's `tree` command and for tests. One line a node, two
// spaces of indent a level:
//     <name>[[<i>]][ (hidden)][ [<Component> ...]][ <state> ...][ "<text>"]
// "[i]" follows the name of a visible node that shares its name with a sibling: its index among
// the visible siblings of that name, from 0, list templates left out (the index findIndexed
// takes). "(hidden)" marks a node whose own active flag is off; the bracket lists the component
// type names in the node's order (omitted when it has none). The state words are those of its
// widgets: "value=<v> min=<a> max=<b>" for a slider, "row=<i>" for a list scrolled to its row i
// (from 0), "fill=<f>" for an image filled below 1, "on"
// or "off" for a toggle, "disabled" for a button, toggle, slider or field that takes no input.
// The text is what the player reads: the node's Text (else UIRichText) without its rich-text
// tags, or its InputField's text (masking characters for a password field), with \, " and line
// breaks escaped as \\, \" and \n (omitted when the node has no such component).

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

std::vector<std::string> dumpTree(const GameObject& root);
// The lines joined, each ending with '\n'.
std::string dumpTreeText(const GameObject& root);
// One node's line without indent.
std::string describeNode(const GameObject& node);

// The node at a slash-separated path below root, as the dump names them: a step "name" is the
// first child of that name (hidden ones too, as GameObject::find), a step "name[i]" the i-th
// visible child of that name from 0, hidden nodes and list templates left out. "" is root.
// nullptr when a step is missing.
GameObject* findIndexed(const GameObject& root, std::string_view path);

}  // namespace engine
