#pragma once

#include "game/combat/buffs/IBuff.h"
#include "game/core/ui/DialogStackService.h"
#include "support/MatchTest.h"

namespace vx::game {

// A match, and the few questions that tests ask of its shops and skill screens.
class ShopTest : public MatchTest {
protected:
    static bool IsDialogOpen() { return !GetService<DialogStackService>().Empty(); }
    static int Level(std::string_view buff) { return Hero().Buff()->GetBuffCount(buff) - 1; }

    template <class T> static T& Push(std::string_view dialog) {
        return *Match().PushDialog(*Content::FindTemplate(dialog)).GetComponent<T>();
    }

    bool Shows(std::string_view text) { return driver->Execute("state").Dump().find(text) != std::string::npos; }
};

} // namespace vx::game
