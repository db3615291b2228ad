/*
 * Sets up one run of the game from its options, then advances it step by step until it is closed.
 * The constructor goes from what the rest relies on to what uses it: device settings and the
 * folder lock, random seed and network, then window, sound and content, and the first scene at the
 * end. Step and Close both make this application's world current before they do anything else.
 */
#include "game/Application.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/content/Scenes.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/replication/Network.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "game/Types.h"

#include <random>

namespace vx::game {
namespace {

// Bounds the wait in Close, so that a hold which is never released cannot keep the program from
// ending.
constexpr int MOST_CLOSING_FRAMES = 120;

void ConfigureNetwork(const Options& options) {
    NetworkSettings& settings = Network::Settings();
    settings.port = options.port;
    settings.loopbackOnly = options.loopbackOnly;
    settings.lossPercent = options.lossPercent;
    settings.delayMilliseconds = options.delayMilliseconds;
    for (const std::string& text : options.findHosts) {
        const std::optional<Endpoint> host = Endpoint::Parse(text);
        // The dereference below relies on Fail not returning.
        if (!host) Fail("--find-hosts: \"{}\" is not an address with a port", text);
        settings.findHosts.push_back(*host);
    }
}

// Two copies of the game on one folder would write over each other's saves.
std::unique_ptr<FileLock> LockDataFolder(const std::filesystem::path& folder) {
    std::unique_ptr<FileLock> lock;
    try {
        create_directories(folder);
        lock = std::make_unique<FileLock>(folder / "vexhollow.lock");
    } catch (const std::exception& failure) {
        LogWarning("{}", failure.what());
        return nullptr;
    }
    // This check stays outside the try block, whose handler could turn the refusal into a mere
    // warning and let the second copy run on.
    if (!lock->Held()) Fail("{} is in use by another copy of the game", folder.string());
    return lock;
}

} // namespace

const char* Application::Version() { return VEXHOLLOW_VERSION; }

std::filesystem::path Application::ContentFolder() {
    // Linux's link to the running executable, so the result does not depend on the working
    // directory.
    const auto programFolder = std::filesystem::canonical("/proc/self/exe").parent_path();
    const auto beside = programFolder / "content";
    // For a program in /opt/game/bin this gives /opt/game/bin/content if that exists, otherwise
    // /opt/game/share/vexhollow/content.
    return exists(beside) ? beside : programFolder.parent_path() / "share/vexhollow/content";
}

Application::Application(const Options& options) {
    Device& device = Device::Current();
    device.dataFolder = options.dataFolder.empty() ? Device::DefaultDataFolder("vexhollow") : options.dataFolder;
    m_dataFolderLock = LockDataFolder(device.dataFolder);
    device.screenSize = options.screenSize;
    device.applicationVersion = Version();
    device.isDevelopmentBuild = VEXHOLLOW_DEVELOPMENT;
    // The optional is tested, not its value, so a seed of 0 counts as given and makes the random
    // sequence repeatable.
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    ConfigureNetwork(options);

    if (options.display != Display::None) {
        const auto kind = options.display == Display::Desktop ? Window::Kind::OnDesktop : Window::Kind::Offscreen;
        m_window = std::make_unique<Window>(TITLE, options.screenSize, kind);
    }
    if (options.display == Display::Desktop) World::Get<AudioOutput>().Open(AudioOutput::Kind::Speakers);
    Content::Open(ContentFolder(), AllTypes());
    AudioClip::SynthesiseAhead(); // the first dungeon's load took 60 % longer for its sounds
    if (m_window) Renderer::Open().SetDrawingEveryFrame(options.display == Display::Desktop);
    if (!options.firstScene.empty()) Scenes::LoadNow(options.firstScene);
}

// Defined here because the header only declares FileLock and Window, and unique_ptr needs the full
// types to delete them. Members go in reverse order: the world, the window, then the lock, so the
// folder stays locked until the world is gone.
Application::~Application() = default;

void Application::Step(double seconds) {
    MakeCurrent();
    if (m_window) m_window->PollEvents();
    m_world.Step(seconds);
    if (m_window) m_window->Present();
}

void Application::Close() {
    MakeCurrent();
    Device& device = Device::Current();
    device.quitRequested = true;
    Guarded("quitting", [&] { device.Quitting(); });
    // Holds are let go by the world's own work, so it has to keep stepping. With no holds this
    // runs no step at all.
    for (int frame = 0; device.quitHolds > 0 && frame < MOST_CLOSING_FRAMES; ++frame) Step(Time::FIXED_STEP);
}

} // namespace vx::game
