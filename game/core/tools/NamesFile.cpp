/*
 * Turns a text resource into a list of names and finds that resource from a settings field.
 * ReadField gives the loaded asset, which a caller passes to ReadNames once it has checked for
 * null.
 */
#include "game/core/tools/NamesFile.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace game {
namespace {

bool IsSpace(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && IsSpace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && IsSpace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

}  // namespace

std::vector<std::string> NamesFile::ReadNames(const engine::TextAsset& file) {
    engine::Debug::Log("ReadNamesFromFile");
    std::vector<std::string> names;
    size_t start = 0;
    // The last line needs no line feed: its end becomes the text size, and the next start, one
    // past that, ends the loop.
    while (start <= file.text.size()) {
        size_t end = file.text.find('\n', start);
        if (end == std::string::npos) end = file.text.size();
        std::string line = file.text.substr(start, end - start);
        // Hyphens go before the trim, so "- Bob" becomes " Bob" and then "Bob".
        std::erase(line, '-');
        line = Trim(line);
        if (!line.empty()) names.push_back(std::move(line));
        start = end + 1;
    }
    return names;
}

std::shared_ptr<engine::TextAsset> NamesFile::ReadField(const engine::AssetReader& r,
                                                        const char* field) {
    std::string path;
    r.Field(field, path);
    if (path.empty()) return nullptr;
    auto file = engine::Resources::LoadText(path);
    if (!file) r.Fail(field, "no text resource at '" + path + "'");
    return file;
}

}  // namespace game
