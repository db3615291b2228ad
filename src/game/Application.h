#pragma once

#include "engine/scene/World.h"
#include "game/Options.h"

namespace vx {
class FileLock;
class Window;
} // namespace vx

namespace vx::game {

// The whole game: a world with our content in it, and its window if it has one. Whoever owns it feeds it frames.
class Application {
public:
    static constexpr const char* TITLE = "Vexhollow";
    static const char* Version();
    static std::filesystem::path ContentFolder();

    // Throws when there is no usable display, the content is broken or another copy of the game uses the data folder.
    explicit Application(const Options& options);
    ~Application();

    void MakeCurrent() { m_world.MakeCurrent(); }
    void Step(double seconds);
    // Ends the game in order, so that a run in progress is saved and the peers are told.
    void Close();

private:
    std::unique_ptr<FileLock>
        m_dataFolderLock;             // null when the folder cannot hold one: then it cannot hold a save either
    std::unique_ptr<Window> m_window; // first, as the world needs the GL context to the last
    World m_world;
};

} // namespace vx::game
