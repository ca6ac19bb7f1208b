/*
 * Keeps one session flag on an object that outlives scene loads. Awake picks the surviving copy
 * and starts the session, and quitting ends it. The static calls reach the flag through the shared
 * instance, so callers need no reference.
 */
#include "game/state/InSessionChecker.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

using engine::Debug;

namespace {
// Lets the static calls do nothing but warn when no copy has awoken yet.
InSessionChecker* Surviving() {
    InSessionChecker* checker = InSessionChecker::_instance.get();
    if (!checker)
        Debug::LogWarning(
            "InSessionChecker not initialized. Make sure the object is present in the starting scene.");
    return checker;
}
} // namespace

void InSessionChecker::Awake() {
    if (_instance && _instance.get() != this) {
        engine::Object::Destroy(&gameObject());
        return;
    }
    _instance = engine::Ref<InSessionChecker>(this);
    engine::Object::DontDestroyOnLoad(gameObject());
    // Runs after _instance is set, because StartSession finds its target through it.
    StartSession();
}

void InSessionChecker::OnApplicationQuit() {
    // A duplicate that is still waiting to be destroyed must not end the survivor's session.
    if (_instance.get() == this) EndSession();
}

// Answers false without a warning when there is no instance.
bool InSessionChecker::IsInSession() {
    return _instance && _instance->_isInSession;
}

void InSessionChecker::StartSession() {
    if (InSessionChecker* c = Surviving()) {
        c->_isInSession = true;
        Debug::Log("Session started.");
    }
}

void InSessionChecker::EndSession() {
    if (InSessionChecker* c = Surviving()) {
        c->_isInSession = false;
        Debug::Log("Session ended.");
    }
}

void InSessionChecker::ToggleSession() {
    if (InSessionChecker* c = Surviving()) {
        c->_isInSession = !c->_isInSession;
        Debug::Log(std::string("Session state toggled: ") +
                   (c->_isInSession ? "In session" : "Not in session") + ".");
    }
}
