#pragma once
// The shell on a headless stage (the shell tests' fixture: the game's own
// art, a software renderer, a store in a fresh folder, sounds stood in for
// by short tones), with chapter 1 linked in as the game links it and the
// application object built: what chapter 1's screens need to run as they
// do in the game.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/ChapterLinks.h"
#include "engine/display/TextField.h"
#include "shell/ShellFixture.h"

namespace screens_test {

class Screens : public shelltest::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        for (const char* id : {"Boss", "FinalAnimation", "MouseOver"})
            ASSERT_TRUE(pxtest::writeToneWav(dir / ("sounds/" + std::string(id) + ".mp3"), 2));
        app::linkChapters(art->classes());
        startProgram();
    }

    static nlohmann::json& record() { return app::Program::Data()["chapter1"]; }

    template <class Screen>
    std::shared_ptr<Screen> show() {
        app::Program::showScreen<Screen>();
        return current<Screen>();
    }
    template <class Screen>
    static std::shared_ptr<Screen> current() {
        return std::dynamic_pointer_cast<Screen>(app::Program::currentScreen());
    }

    // The middle of what the object shows, on the stage.
    px::Point centreOf(const px::DisplayObject& object) const {
        const px::Rect b = object.getBounds(stage.get());
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    // The pointer moved there; hover is brought up to date in the tick.
    void moveTo(px::Point p) {
        stage->pointer({px::PointerEvent::Type::Move, p.x, p.y});
        tick();
    }
};

} // namespace screens_test
