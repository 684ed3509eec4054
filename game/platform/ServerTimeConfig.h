#pragma once
// Where the trusted clock asks for the time: the NTP server, the HTTP time sources and the CA
// bundle their TLS is checked against, with the bounds of every answer. Everything is a setting so
// a test or a player can point the game elsewhere; API keys live here, never in code.
#include <memory>
#include <string>

#include "engine/resources/AssetReader.h"

namespace game {

class ServerTimeConfig : public engine::ScriptableObject {
public:
    std::string NtpServer;
    int NtpPort = 123;
    // Base addresses ("https://host[:port]"); the sources add their fixed paths. An empty one is
    // a source that gives no answer.
    std::string WorldTimeApiUrl;
    std::string TimeApiIoUrl;
    std::string HarluneApiUrl;
    std::string TimezonedbApiUrl;
    std::string TimezonedbApiKey;
    std::string IpgeolocationApiUrl;
    std::string IpgeolocationApiKey;
    // The certificates HTTPS answers are checked against; empty: the system's store.
    std::string CaBundle;
    int MaxResponseBytes = 64 * 1024;
    int MaxRedirects = 3;

    void Read(const engine::AssetReader& r) {
        r.Field("NtpServer", NtpServer);
        r.Field("NtpPort", NtpPort);
        r.Field("WorldTimeApiUrl", WorldTimeApiUrl);
        r.Field("TimeApiIoUrl", TimeApiIoUrl);
        r.Field("HarluneApiUrl", HarluneApiUrl);
        r.Field("TimezonedbApiUrl", TimezonedbApiUrl);
        r.Field("TimezonedbApiKey", TimezonedbApiKey);
        r.Field("IpgeolocationApiUrl", IpgeolocationApiUrl);
        r.Field("IpgeolocationApiKey", IpgeolocationApiKey);
        r.Field("CaBundle", CaBundle);
        r.Field("MaxResponseBytes", MaxResponseBytes);
        r.Field("MaxRedirects", MaxRedirects);
    }
};

}  // namespace game
