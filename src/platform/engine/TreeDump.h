#pragma once
// The node tree as text, for the console's `tree` command and for tests. One line a node, two
// spaces of indent a level:
//     <name>[ (hidden)][ [<Component> ...]][ "<text>"]
// "(hidden)" marks a node whose own active flag is off; the bracket lists the component type
// names in the node's order (omitted when it has none); the text is the node's Text (else
// UIRichText, else InputField) text as written, rich-text tags included, with \, " and line
// breaks escaped as \\, \" and \n (omitted when the node has no such component).

#include <string>
#include <vector>

namespace engine {

class GameObject;

std::vector<std::string> dumpTree(const GameObject& root);
// The lines joined, each ending with '\n'.
std::string dumpTreeText(const GameObject& root);
// One node's line without indent.
std::string describeNode(const GameObject& node);

}  // namespace engine
