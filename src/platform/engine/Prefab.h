#pragma once
// Prefabs as JSON node trees:
//   {"name": "uiX", "active": true, "position": [x, y, z], "scale": [x, y, z], "rotation": [x, y, z],
//    "size": [w, h], "components": [{"type": "Text", "text": "..."}, ...], "children": [ ... ]}
// Only "name" is required. Component fields are in docs/engine.md.
//
// A malformed prefab (bad JSON, a wrong field type, an unknown component type, a node without a
// name) is one logged error naming the file and the node path, and the load gives nullptr; an
// unknown field is a warning and is ignored. Nothing here throws.

#include "platform/engine/Assets.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Parses prefab JSON text. sourceName is what errors name (the file path); name and bundleName
// label the asset (name defaults to the root node's name).
std::shared_ptr<Prefab> parsePrefab(std::string_view json, const std::string& sourceName,
                                    std::string name = {}, std::string bundleName = {});

// Reads and parses a prefab file; counts one file read (Bundles::fileReads). nullptr when the
// file cannot be read or is malformed (logged).
std::shared_ptr<Prefab> loadPrefabFile(const std::string& path, std::string name = {},
                                       std::string bundleName = {});

}  // namespace engine
