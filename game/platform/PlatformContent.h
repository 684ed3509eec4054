#pragma once

namespace game {

// The platform services' settings types (sounds, mixer, haptics) and the sound player template.
void RegisterPlatformContent();

}  // namespace game
