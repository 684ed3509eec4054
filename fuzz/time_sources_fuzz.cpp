// Each HTTP time source reads its own member of the body and its own text format; for any body,
// every source answers a time or none, and what it answers can be written out.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/Json.h"
#include "game/platform/TimeApiRequest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace game;
    static const std::vector<std::shared_ptr<TimeApiRequest>> sources{
        std::make_shared<WorldTimeApi>("https://127.0.0.1"),
        std::make_shared<TimeApiIoApi>("https://127.0.0.1"),
        std::make_shared<HarluneApi>("https://127.0.0.1"),
        std::make_shared<TimezonedbApi>("https://127.0.0.1", "key"),
        std::make_shared<IpgeolocationApi>("https://127.0.0.1", "key")};
    const std::string body(reinterpret_cast<const char*>(data), size);
    for (const auto& source : sources) {
        std::optional<std::string> text;
        try {
            text = engine::net::Json::MemberText(body, source->TimeKeyInJson());
        } catch (const engine::net::JsonFormatException&) {
            continue;
        }
        auto time = source->GetTime(text);
        if (!time) continue;
        if (source->NeedCastToUniversal()) time = DateTimeUtils::ToUniversal(*time);
        (void)DateTimeUtils::Format(*time);
    }
    return 0;
}
