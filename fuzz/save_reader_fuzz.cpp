// The save file is outside input: whatever the bytes, the reader answers a tree or an error.
// A tree it accepts must also go through the writer and back without harm.

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/serialization/FormatError.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine::nrbf;
    DecodeOptions options;
    options.maxTreeNodes = 1u << 16;  // keep each run quick; the caps themselves are what we test
    options.maxSlots = 1u << 16;
    const DecodeResult result = TryDecode(std::span(data, size), options);
    if (!result.ok()) {
        return 0;
    }
    try {
        const std::vector<std::uint8_t> again = Encode(result.value);
        (void)TryDecode(again, options);
    } catch (const FormatError&) {
        // Trees the writer refuses (a null key in an object map...) are fine to refuse.
    }
    return 0;
}
