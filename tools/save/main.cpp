// hexpulse-save: the save inspector.
//   hexpulse-save dump FILE         prints the decoded save as JSON (see SaveJson.h)
//   hexpulse-save write JSON FILE   encodes a JSON tree of that form into a save file
// A file it cannot read gives a message on stderr and exit code 1.

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <iterator>

#include "engine/core/FileSystem.h"
#include "engine/serialization/FormatError.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "tools/save/SaveJson.h"

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + path);
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Dump(const std::string& file) {
    const std::string bytes = ReadAll(file);
    const engine::nrbf::DecodeResult result = engine::nrbf::TryDecode(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    if (!result.ok()) {
        std::cerr << "hexpulse-save: " << file << ": " << result.error << "\n";
        return 1;
    }
    std::cout << hexpulse::tools::ToJson(result.value)
                     .dump(2, ' ', false, nlohmann::json::error_handler_t::replace)
              << "\n";
    return 0;
}

int Write(const std::string& jsonFile, const std::string& file) {
    const auto json = nlohmann::ordered_json::parse(ReadAll(jsonFile));
    const std::vector<std::uint8_t> bytes = engine::nrbf::Encode(hexpulse::tools::FromJson(json));
    // A failed write (a full disk, a killed process) leaves the old file whole.
    engine::WriteFileAtomically(
        file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Inspect and write Hexpulse save files"};
    app.require_subcommand(1);
    std::string file;
    std::string json;
    CLI::App* dump = app.add_subcommand("dump", "Print a save file as JSON");
    dump->add_option("FILE", file, "save file")->required();
    CLI::App* write = app.add_subcommand("write", "Encode a JSON tree into a save file");
    write->add_option("JSON", json, "JSON file as printed by dump")->required();
    write->add_option("FILE", file, "save file to write")->required();
    CLI11_PARSE(app, argc, argv);
    try {
        return dump->parsed() ? Dump(file) : Write(json, file);
    } catch (const std::exception& e) {
        std::cerr << "hexpulse-save: " << e.what() << "\n";
        return 1;
    }
}
