#pragma once

#include "drive/Driver.h"
#include "support/WorldTest.h"

namespace vx::game {

// For tests of the game (link `driver`): the real game with all its content, headless, on a fresh profile.
class GameTest : public testing::Test {
protected:
    // Starts the game, or starts it again on the same profile, as after a crash. With no scene only the services run.
    void Launch(std::string scene = "") {
        driver.reset();
        options.dataFolder = dataFolder;
        options.firstScene = std::move(scene);
        driver = std::make_unique<Driver>(options);
    }

    // A driver command that has to succeed.
    Node Do(std::string_view command) {
        const Node answer = Node::Parse(driver->Execute(command).Dump(), "answer");
        if (!answer["ok"].Bool()) Fail("{}: {}", command, answer["error"].Text());
        return answer;
    }

    // An instance of the template that the text describes.
    static GameObject& Spawn(std::string_view json, GameObject* parent = nullptr) {
        return Instantiate(Content::ParseTemplate(json), parent);
    }

    void StepFrames(int count = 1) { driver->Step(count * Time::FIXED_STEP); }
    void StepSeconds(double seconds) { driver->Step(seconds); }
    bool StepUntil(double seconds, const std::function<bool()>& condition) {
        return driver->StepUntil(seconds, condition);
    }

    ErrorCheck errors;
    TemporaryFolder data;
    std::filesystem::path dataFolder = data.Path(); // one game at a time may use a folder
    Options options = Driver::DefaultOptions();
    std::unique_ptr<Driver> driver;
};

} // namespace vx::game
