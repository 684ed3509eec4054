#pragma once
// Settings assets: plain C++ objects with the game's field names and defaults, read from JSON files
// under assets/Resources/. Every asset file names its type in "$type"; the other keys are fields.
// A field missing from the file keeps its default; a field of the wrong kind is an error that
// names the file and the field.
#include <memory>
#include <string>

namespace engine {

class ScriptableObject {
public:
    virtual ~ScriptableObject() = default;
    // The asset's name: its file name without the extension (or "" for an asset written inline).
    std::string name;
};

// A text resource (.txt or .json read as text).
class TextAsset : public ScriptableObject {
public:
    std::string text;
};

}  // namespace engine
