/*
 * Plays sounds and music through the audio service and reads the outcome from the player pool, the
 * mixer and the values the sources put out. A sound request takes an idle player from the pool,
 * unless sounds are off or its description has reached its instance limit, and the player goes
 * back when its clip ends. Music has one source of its own, on which the current theme fades out
 * before the next fades in. The tests step the clock themselves, 64 steps to a second. Buttons,
 * toggles and collisions lead to the same pool through their invokers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/core/ConfigsData.h"
#include "game/platform/AudioService.h"
#include "game/platform/AudioSourcesController.h"
#include "game/platform/AudiosConfig.h"
#include "game/platform/ColliderSoundInvoker.h"
#include "game/platform/SoundInvoker.h"
#include "game/platform/SoundObject.h"
#include "tests/game/GameFixture.h"
#include "tests/support/UiTestHelpers.h"

using namespace game;

namespace {

// Builds a clip of a chosen length from equal samples: the length is the sample count over the
// rate, so 0.5 s needs 11025 samples at 22050 a second.
std::shared_ptr<engine::AudioClip> Tone(float seconds) {
    std::vector<int16_t> s(static_cast<size_t>(seconds * 22050.0f), 1000);
    return engine::AudioClip::Create("Tone", std::move(s), 22050);
}

// The maximum counts only with LimitInstances set, so both are set here. A plain SingleAudio has
// no limit.
std::shared_ptr<SingleAudio> Limited(int maxInstances) {
    auto a = std::make_shared<SingleAudio>();
    a->LimitInstances = true;
    a->MaxInstaces = maxInstances;
    return a;
}

class AudioServiceTest : public hexpulse::test::GameFixture {
protected:
    // Fresh settings: a test that turns the mixer down must not leave it down for the next.
    AudioServiceTest() : GameFixture([] { engine::Resources::UnloadAll(); }) {
        // The service has to be there before the save is loaded, because it takes its switches
        // from the save at that moment.
        audio = &Add<AudioService>();
        LoadSave();
        pool = audio->SourcesController();
    }

    // Every player under the host, idle or not.
    std::vector<SoundObject*> Players() const {
        // The true asks for inactive objects too. Idle players are switched off, so without it
        // only the busy ones would be found.
        return pool->gameObject().GetComponentsInChildren<SoundObject>(true);
    }
    // Returns the first busy player in the hierarchy, or null when none is. With several playing
    // it does not say which was started last, so the tests use it when one sound is on.
    SoundObject* Playing() const {
        for (SoundObject* p : Players())
            if (p->IsPlaying()) return p;
        return nullptr;
    }
    // Steps until no player is left on the playing list.
    void StepUntilAllReturned() {
        // A failed ASSERT leaves only this helper, and the calling test runs on. The 2000 steps
        // allow about 31 s, far more than the clips used here.
        ASSERT_TRUE(app.StepUntil([&] { return pool->PlayingCount() == 0; }, 2000));
    }

    AudioService* audio = nullptr;
    AudioSourcesController* pool = nullptr;
};

TEST_F(AudioServiceTest, TheNamedClickPlaysOnAPooledPlayerThatReturnsWhenItEnds) {
    ASSERT_TRUE(pool);
    EXPECT_TRUE(pool->gameObject().IsDontDestroyOnLoad());
    EXPECT_EQ(pool->gameObject().name(), "AudioSourcesController");
    EXPECT_EQ(pool->IdleCount(), 25u);
    EXPECT_EQ(Players().size(), 25u);

    audio->PlaySound("ButtonClick");
    EXPECT_EQ(pool->PlayingCount(), 1u);
    EXPECT_EQ(pool->IdleCount(), 24u);
    SoundObject* player = Playing();
    ASSERT_TRUE(player);
    engine::AudioSource& source = *player->Source();
    EXPECT_EQ(source.clip()->name, "ButtonClick");
    EXPECT_EQ(player->Audio, ConfigsData::Audios()->ButtonClick);
    // The description's volume and its drawn pitch are what the output holds.
    EXPECT_FLOAT_EQ(source.volume(), 0.8f);
    // The pitch is drawn anew from the description's range, so the test can only check its bounds
    // and that the output follows it.
    EXPECT_GE(source.pitch(), 0.95f);
    EXPECT_LE(source.pitch(), 1.05f);
    EXPECT_NEAR(source.outputPitch(), source.pitch(), 1e-5f);
    // With the mixer at full volume nothing else scales the sound, so the gain equals the
    // description's 0.8.
    EXPECT_NEAR(source.outputGain(), 0.8f, 1e-5f);
    EXPECT_EQ(source.outputAudioMixerGroup(), ConfigsData::Audios()->Mixer->FindGroup("Sound"));

    StepUntilAllReturned();
    EXPECT_EQ(pool->IdleCount(), 25u);
    // The player is switched off, not destroyed, which is why the pointer can still be read here.
    // It also lets go of its description, so it no longer stands for that sound.
    EXPECT_FALSE(player->gameObject().activeSelf());
    EXPECT_EQ(player->Audio, nullptr);
}

TEST_F(AudioServiceTest, UnknownNamesAndMissingClipsWarnInTheGamesWords) {
    // One call gives both warnings: the lookup reports the name, then the play request reports the
    // null description it was handed.
    audio->PlaySound("Fanfare");
    EXPECT_TRUE(app.log().Contains(engine::LogType::Warning,
                                   "Audio with name Fanfare not found in dictionary"));
    EXPECT_TRUE(app.log().Contains(engine::LogType::Warning, "Audio is null"));
    EXPECT_EQ(pool->PlayingCount(), 0u);

    // Two overloads: a null description with a good clip, then a null clip with volume and pitch.
    // Neither may take a player.
    audio->PlaySound(nullptr, Tone(0.1f));
    audio->PlaySound(nullptr, 1.0f, 1.0f);
    EXPECT_TRUE(app.log().Contains(engine::LogType::Warning, "Tried to play null clip"));
    EXPECT_EQ(pool->PlayingCount(), 0u);

    // A clip that is not in the folder still takes a player, which plays nothing.
    EXPECT_FALSE(ClipsDictionary().GetClipByName("NoSuchClip"));
    EXPECT_TRUE(app.log().Contains(engine::LogType::Warning,
                                   "Clip with name NoSuchClip not found in dictionary"));
    audio->PlaySound(std::make_shared<SingleAudio>(), nullptr);
    EXPECT_EQ(pool->PlayingCount(), 1u);
    // With no clip to play, the player has to be back in the pool within two steps, or each such
    // request would tie one up for good.
    app.Step(2);
    EXPECT_EQ(pool->PlayingCount(), 0u);
}

TEST_F(AudioServiceTest, InstanceLimitsCapSimultaneousPlaysOfOneDescription) {
    struct Case {
        std::shared_ptr<SingleAudio> audio;
        int plays;
        size_t sounding;
    };
    auto unlimited = std::make_shared<SingleAudio>();
    // A limit of 2 lets two of three plays through. Limits of 0 and -1 let none through, so
    // neither means unlimited; only the unset flag does, and all four plays sound.
    const Case cases[] = {
        {Limited(2), 3, 2}, {Limited(0), 2, 0}, {Limited(-1), 2, 0}, {unlimited, 4, 4}};
    for (const auto& c : cases) {
        for (int i = 0; i < c.plays; ++i) audio->PlaySound(c.audio, Tone(0.1f));
        EXPECT_EQ(pool->PlayingCount(), c.sounding) << "max " << c.audio->MaxInstaces;
        StepUntilAllReturned();
        // The count has to fall back to 0 with the players, or a limited sound would fall silent
        // for good after a few plays.
        EXPECT_EQ(pool->InstancesOf(c.audio), 0);
    }

    // Once one of two ends, a new play sounds again.
    auto twice = Limited(2);
    audio->PlaySound(twice, Tone(0.05f));
    audio->PlaySound(twice, Tone(0.5f));
    // Refused, as two are already sounding. It is dropped rather than queued, which the count of 1
    // after the short clip ends shows.
    audio->PlaySound(twice, Tone(0.5f));
    EXPECT_EQ(pool->InstancesOf(twice), 2);
    // The 0.05 s clip ends after about 4 steps, while the 0.5 s one runs for 32, so there is a
    // stretch with exactly one left.
    ASSERT_TRUE(app.StepUntil([&] { return pool->InstancesOf(twice) == 1; }, 64));
    audio->PlaySound(twice, Tone(0.5f));
    EXPECT_EQ(pool->InstancesOf(twice), 2);
    EXPECT_EQ(pool->PlayingCount(), 2u);
}

TEST_F(AudioServiceTest, SwitchedOffSoundsTakeNoPlayer) {
    audio->SetSoundsEnabled(false);
    // All three ways of asking are tried, by name, by description and by bare clip, since each has
    // to respect the switch.
    audio->PlaySound("ButtonClick");
    audio->PlaySound(Limited(5), Tone(0.1f));
    audio->PlaySound(Tone(0.1f), 1.0f, 1.0f);
    EXPECT_EQ(pool->PlayingCount(), 0u);
    EXPECT_EQ(pool->IdleCount(), 25u);
}

TEST_F(AudioServiceTest, ThePoolGrowsWhenEveryPlayerIsBusyAndKeepsTheNewOne) {
    // One more than the pool's 25. Bare clips have no description and so no limit to hold them
    // back.
    for (int i = 0; i < 26; ++i) audio->PlaySound(Tone(0.1f), 1.0f, 1.0f);
    EXPECT_EQ(pool->PlayingCount(), 26u);
    EXPECT_EQ(pool->IdleCount(), 0u);
    EXPECT_EQ(Players().size(), 26u);
    StepUntilAllReturned();
    EXPECT_EQ(pool->IdleCount(), 26u);
    EXPECT_EQ(Players().size(), 26u);
}

TEST_F(AudioServiceTest, MasterVolumesGoToTheMixerInDecibelsAndReachThePlayers) {
    auto mixer = ConfigsData::Audios()->Mixer;
    audio->SetMasterVolume(0.25f, 1.0f);
    float music = 1, sound = 1;
    ASSERT_TRUE(mixer->GetFloat("music", music));
    ASSERT_TRUE(mixer->GetFloat("sound", sound));
    // The volume maps to decibels in a straight line, 80 for the full range: 0.25 gives 0.25 * 80
    // - 80 = -60, and 1 gives 0.
    EXPECT_FLOAT_EQ(music, -60.0f);
    EXPECT_FLOAT_EQ(sound, 0.0f);

    audio->SetMasterVolume(1.0f, 0.5f);
    audio->PlaySound(Tone(1.0f), 1.0f, 1.0f);
    app.Step();
    ASSERT_TRUE(Playing());
    // Half volume is 0.5 * 80 - 80 = -40 dB, a gain of 10^(-40/20) = 0.01. The tone lasts a
    // second, so it is still sounding for both checks.
    EXPECT_NEAR(Playing()->Source()->outputGain(), 0.01f, 1e-5f);  // -40 dB
    audio->SetMasterVolume(1.0f, 0.0f);
    app.Step();
    // Volume 0 has to be exact silence, hence the comparison without a tolerance. -80 dB taken as
    // a plain gain would still leave 0.0001.
    EXPECT_EQ(Playing()->Source()->outputGain(), 0.0f);
}

TEST_F(AudioServiceTest, MusicCrossFadesOnTheSteppedClock) {
    engine::AudioSource& player = *audio->MusicAudioSource();
    // After the clip name come the volume, the pitch and the fade time in seconds. Menu fades take
    // 64 steps and battle fades 32.
    const Music menu{"MenuTheme", 0.6f, 1.0f, 1.0f};
    const Music battle{"GameplayTheme", 0.5f, 1.1f, 0.5f};
    auto menuClip = engine::AudioClips::Load("AudioClips/MenuTheme");
    auto battleClip = engine::AudioClips::Load("AudioClips/GameplayTheme");

    // Nothing current: the fade out takes no time, then the theme fades in over its own duration.
    audio->PlayMusic(menu, menuClip);
    app.Step();
    ASSERT_TRUE(audio->CurrentMusic());
    EXPECT_EQ(audio->CurrentMusic()->ClipName, "MenuTheme");
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.clip(), menuClip);
    // About half way through the 64-step fade in. The next 33 steps go just past its end, so the
    // volume has settled at 0.6.
    app.Step(32);
    EXPECT_GT(player.volume(), 0.1f);
    EXPECT_LT(player.volume(), 0.6f);
    app.Step(33);
    EXPECT_FLOAT_EQ(player.volume(), 0.6f);

    // The next theme waits for the current one to fade out over the current one's duration.
    audio->PlayMusic(battle, battleClip);
    app.Step(32);
    EXPECT_EQ(audio->CurrentMusic()->ClipName, "MenuTheme");
    EXPECT_LT(player.volume(), 0.6f);
    EXPECT_GT(player.volume(), 0.0f);
    // 65 steps since the request, one past the menu theme's fade out. Only then do the name, clip
    // and pitch change over.
    app.Step(33);
    EXPECT_EQ(audio->CurrentMusic()->ClipName, "GameplayTheme");
    EXPECT_EQ(player.clip(), battleClip);
    EXPECT_NEAR(player.outputPitch(), 1.1f, 1e-5f);
    app.Step(33);
    EXPECT_FLOAT_EQ(player.volume(), 0.5f);

    // A new request during a fade finishes that fade at once, and the fade in it started too:
    // one fade at a time moves the volume.
    audio->PlayMusic(menu, menuClip);
    // Only a few steps into the battle theme's fade out, so the menu theme has not started when
    // the next request comes.
    app.Step(4);
    audio->PlayMusic(battle, battleClip);
    // Checked before any step: the pending change to the menu theme and its fade in were both
    // completed inside PlayMusic. The 32 steps below are then half of that theme's own fade out.
    EXPECT_EQ(audio->CurrentMusic()->ClipName, "MenuTheme");
    EXPECT_EQ(player.clip(), menuClip);
    EXPECT_FLOAT_EQ(player.volume(), 0.6f);
    app.Step(32);
    EXPECT_LT(player.volume(), 0.6f);

    // Stopping finishes the change to the battle theme, then fades that out over its half second.
    audio->StopMusic();
    EXPECT_EQ(audio->CurrentMusic()->ClipName, "GameplayTheme");
    EXPECT_FLOAT_EQ(player.volume(), 0.5f);
    // One step short of the 32-step fade out, so the theme is still current. Three more steps take
    // it past the end.
    app.Step(31);
    EXPECT_TRUE(audio->CurrentMusic());
    app.Step(3);
    EXPECT_FALSE(audio->CurrentMusic());
    EXPECT_FALSE(player.isPlaying());
    // The stopped source gets its full volume back, so the fade does not leave it silent.
    EXPECT_FLOAT_EQ(player.volume(), 1.0f);

    audio->SetMusicEnabled(false);
    EXPECT_FALSE(player.enabled());
    // A request made while music is off is dropped, not kept for later: 70 steps would cover any
    // fade in this test.
    audio->PlayMusic(menu, menuClip);
    app.Step(70);
    EXPECT_FALSE(audio->CurrentMusic());
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(AudioServiceTest, MuteAndUnmuteSetBothSwitches) {
    audio->Mute();
    EXPECT_FALSE(audio->SoundsEnabled());
    EXPECT_FALSE(audio->MusicEnabled());
    EXPECT_FALSE(audio->MusicAudioSource()->enabled());
    audio->Unmute();
    EXPECT_TRUE(audio->SoundsEnabled());
    EXPECT_TRUE(audio->MusicEnabled());
    EXPECT_TRUE(audio->MusicAudioSource()->enabled());
}

TEST_F(AudioServiceTest, TheSwitchesComeBackFromTheSaveFile) {
    EXPECT_TRUE(audio->SoundsEnabled());
    EXPECT_TRUE(audio->MusicEnabled());
    audio->SetSoundsEnabled(false);
    audio->SetMusicEnabled(false);
    WriteSave();

    // A new set of services stands in for a restart of the game. From here on audio is the earlier
    // service, so the checks use again.
    Service::Create();
    Add<SaveService>();
    AudioService& again = Add<AudioService>();
    // Both switches are on by default, so it is the load below, not the construction, that turns
    // them off.
    EXPECT_TRUE(again.SoundsEnabled());
    LoadSave();
    EXPECT_FALSE(again.SoundsEnabled());
    EXPECT_FALSE(again.MusicEnabled());
    EXPECT_FALSE(again.MusicAudioSource()->enabled());
}

// UI wiring as a template does it: a button or toggle with an invoker naming the click.
class SoundInvokerTest : public AudioServiceTest {
protected:
    // The screen size is set first because SyncToScreen lays the canvas out from it. The event
    // system is there to pass the clicks on.
    SoundInvokerTest() {
        engine::Screen::width = 400;
        engine::Screen::height = 800;
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        auto& canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas.AddComponent<engine::Canvas>().SyncToScreen();
        canvasTransform = &canvas.transform();
    }
    engine::GameObject& Control(const std::string& name) {
        auto& go = engine::GameObject::CreateWith<engine::RectTransform>(name, canvasTransform);
        // A reference cast throws if the object was made without a RectTransform, so a wrong setup
        // fails here.
        auto& rt = dynamic_cast<engine::RectTransform&>(go.transform());
        rt.SetSizeDelta({200, 100});
        go.AddComponent<engine::Image>();
        return go;
    }
    engine::Transform* canvasTransform = nullptr;
};

TEST_F(SoundInvokerTest, AClickedButtonPlaysTheClickThroughItsInvoker) {
    auto& go = Control("Play");
    int clicks = 0;
    go.AddComponent<engine::Button>().onClick.AddListener([&] { ++clicks; });
    // The name is set after the component is added, so the invoker has to read it when it plays,
    // not when it is created.
    go.AddComponent<ButtonSoundInvoker>()._sound = "ButtonClick";

    hexpulse::test::UiDriver ui(app.app());
    ASSERT_TRUE(ui.ClickButton("Canvas/Play"));
    EXPECT_EQ(clicks, 1);
    ASSERT_TRUE(Playing());
    EXPECT_EQ(Playing()->Source()->clip()->name, "ButtonClick");
    EXPECT_EQ(pool->InstancesOf(ConfigsData::Audios()->ButtonClick), 1);

    // An invoker taken off the button leaves the button's other listeners alone.
    StepUntilAllReturned();
    // Destroyed at once, so the invoker is gone before the next click. The players were all
    // returned first, which makes the count of 0 below a check on this click alone.
    engine::DestroyImmediate(go.GetComponent<ButtonSoundInvoker>());
    ASSERT_TRUE(ui.ClickButton("Canvas/Play"));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(pool->PlayingCount(), 0u);
}

TEST_F(SoundInvokerTest, AToggleClicksForEitherValue) {
    auto& go = Control("Music");
    auto& toggle = go.AddComponent<engine::Toggle>();
    go.AddComponent<ToggleSoundInvoker>()._sound = "ButtonClick";
    // No step lies between adding the invoker and these calls, so it has to be listening already.
    // Two changes give two plays, one for off and one for on.
    toggle.SetIsOn(false);
    toggle.SetIsOn(true);
    EXPECT_EQ(pool->PlayingCount(), 2u);
}

TEST_F(AudioServiceTest, ACollisionPlaysOnlyForLayersInTheMask) {
    auto& go = engine::GameObject::Create("Crate");
    auto& invoker = go.AddComponent<ColliderSoundInvoker>();
    invoker._soundName = "ButtonClick";
    auto& other = engine::GameObject::Create("Troop");
    other.SetLayer(3);
    const struct {
        int32_t mask;
        size_t plays;
    } cases[] = {{1 << 3, 1}, {(1 << 3) | 1, 1}, {1 << 2, 0}, {0, 0}, {-1, 1}};
    // Layer 3 is bit 8. Masks 8 and 9 contain it, 4 and 0 do not, and -1 has every bit set. The
    // callback is called directly, so no physics is involved.
    for (const auto& c : cases) {
        invoker._collisionLayer = c.mask;
        invoker.OnCollisionEnter2D(other);
        EXPECT_EQ(pool->PlayingCount(), c.plays) << "mask " << c.mask;
        StepUntilAllReturned();
    }
    // Layers beyond 31 wrap, as a shift of the mask's width does.
    EXPECT_TRUE(ColliderSoundInvoker::IsInMask(1 << 3, 35));
}

TEST_F(AudioServiceTest, TwoCollidersThatBeginToTouchPlayTheSoundOnce) {
    auto& crate = engine::GameObject::Create("Crate");
    crate.AddComponent<engine::CircleCollider2D>().SetRadius(0.5f);
    auto& invoker = crate.AddComponent<ColliderSoundInvoker>();
    invoker._soundName = "ButtonClick";
    invoker._collisionLayer = 1 << 3;
    auto& troop = engine::GameObject::Create("Troop");
    troop.SetLayer(3);
    // The radii add up to 1, so the circles are well apart at a distance of 3 and overlap at 0.6.
    troop.transform().SetPosition({3.0f, 0.0f, 0.0f});
    troop.AddComponent<engine::CircleCollider2D>().SetRadius(0.5f);
    app.Step();
    EXPECT_EQ(pool->PlayingCount(), 0u);
    troop.transform().SetPosition({0.6f, 0.0f, 0.0f});  // overlaps the crate
    app.Step();
    EXPECT_EQ(pool->PlayingCount(), 1u);
    app.Step();  // still touching: no new contact
    // The click is still sounding, so a second play would show as 2 here.
    EXPECT_EQ(pool->PlayingCount(), 1u);
}

}  // namespace

namespace {

// A sound's pitch and variation come from a generator of their own: the game's seeded draws are
// the same whether a click sounded or not, so switching sounds off never changes a board.
TEST(SoundDraws, PlayingASoundLeavesTheGameDrawsAlone) {
    game::SingleAudio click;
    click.pitchRange = {0.9f, 1.1f};
    // The first draw after seed 11 is the reference. Seeding again and drawing the pitch in
    // between would give a different number if Pitch used the game's generator.
    engine::Random::InitState(11);
    const int quiet = engine::Random::Range(0, 1000000);
    engine::Random::InitState(11);
    const float pitch = click.Pitch();
    EXPECT_GE(pitch, 0.9f);
    EXPECT_LE(pitch, 1.1f);
    EXPECT_EQ(engine::Random::Range(0, 1000000), quiet);
}

}  // namespace
