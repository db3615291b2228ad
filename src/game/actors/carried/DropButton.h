#pragma once

#include "game/core/messages/MessageService.h"

namespace vx::game {

// Shows the local player's action button as "DROP", wired to the pickup's OnDropButtonPressed.
template <class Pickup> void OfferDropButton(Pickup& pickup, Ref<Sprite> icon) {
    const auto drop = [carried = Ref(pickup)] {
        if (carried) carried->OnDropButtonPressed();
    };
    GetService<MessageService>().BroadcastMessage(Messages::PushActionButtonData{{"DROP", std::move(icon), drop}});
}

} // namespace vx::game
