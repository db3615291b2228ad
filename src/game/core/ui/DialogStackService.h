#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace vx {
class AudioClip;
class Button;
} // namespace vx

namespace vx::game {

class AudioService;
class UserInterfaceService;

// The base of every dialog and popup. Dialogs are pooled, so one sets itself up when it is enabled or initialised.
class DialogController : public Component {
public:
    static void Describe(TypeBuilder<DialogController>& type);

    // As if the player had pressed the close button. A dialog whose close button is wired to Close overrides it.
    virtual void Close();

private:
    Ref<Button> m_closeButton;
};

// A dialog that shows a player lets go of them when it leaves the stack, whoever pushed it.
class IPlayerView {
public:
    virtual ~IPlayerView() = default;
    virtual void DetachPlayer() = 0;
};

// Marks the object that dialogs are placed under.
class DialogStackRootController : public Component {};

class IDialogStackService {
public:
    using PopAction = std::function<void(DialogController&)>;

    virtual ~IDialogStackService() = default;
    // Opens a dialog of that template on top of the others. Popping it calls `popAction`.
    virtual DialogController& Push(const GameObject& dialog, PopAction popAction) = 0;
    // Throws when no dialog is open.
    virtual void Pop() = 0;
};

// The open dialogs, the newest on top. A change of scene leaves them open: whoever pushes one pops it.
class DialogStackService : public Service, public IDialogStackService {
public:
    static void Describe(TypeBuilder<DialogStackService>& type);

    DialogController& Push(const GameObject& dialog, PopAction popAction = {}) override;
    // The same for a template held by one of its components; returns that component of the new dialog.
    template <std::derived_from<Component> T> T& Push(const T& dialog, PopAction popAction = {}) {
        return *Push(dialog.Object(), std::move(popAction)).template GetComponent<T>();
    }
    void Pop() override;

    bool Empty() const { return m_stack.empty(); }
    // Oldest first.
    std::vector<Ref<DialogController>> Dialogs() const;

private:
    struct DialogActionPair {
        Ref<DialogController> dialog;
        PopAction action;
    };

    ServiceRef<AudioService> m_audioService;
    ServiceRef<UserInterfaceService> m_userInterfaceService;
    Ref<AudioClip> m_dialogOpenAudioClip;
    Ref<AudioClip> m_dialogCloseAudioClip;
    std::vector<DialogActionPair> m_stack;
};

} // namespace vx::game
