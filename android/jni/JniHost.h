// The host application behind JNI. Outbound host calls go to the static
// Java method HostBridge.call(String method, String argsJson); inbound
// messages arrive through HostBridge.nativeDeliver on any thread and wait in
// a queue until the game thread delivers them before its next frame, through
// the same listener every other host uses.
#pragma once

#include <jni.h>

#include <string_view>

#include "HostMessageQueue.h"
#include "IHost.h"

namespace Velkgame::Host {

class JniHost final : public IHost {
public:
    static constexpr std::string_view TAG = "[JniHost]";
    static constexpr const char* BridgeClass = "com/velkgame/catmerge/HostBridge";

    static JniHost& Instance();

    // Finds the Java bridge once the library is loaded (JNI_OnLoad). False,
    // with an error line, when the class or its call method is missing:
    // the game then runs with its host calls dropped.
    bool Bind(JavaVM* vm, JNIEnv* env);
    // Hands the bridge the messages it kept while the library was not
    // loaded (HostBridge.onNativeLoaded), once Bind succeeded.
    void TakeEarlyMessages(JNIEnv* env, JNINativeMethod deliver);

    // Attaches this host to the bridge and turns local mode off, so each
    // operation completes only when the host answers.
    void Attach();
    // Local mode on again, with the local host attached in this one's place.
    void Detach();

    void CallAndroidStaticMethod(std::string_view methodName, const HostArgs& args) override;

    HostMessageQueue& Inbound() { return _inbound; }

private:
    JNIEnv* CurrentEnv() const;

    JavaVM* _vm = nullptr;
    jclass _bridge = nullptr;  // a global reference
    jmethodID _call = nullptr;
    HostMessageQueue _inbound;
};

// Java strings are UTF-16; the game's are UTF-8.
std::string ToUtf8(JNIEnv* env, jstring text);
jstring ToJava(JNIEnv* env, std::string_view utf8);

}  // namespace Velkgame::Host
