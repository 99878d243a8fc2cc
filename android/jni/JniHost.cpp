#include "JniHost.h"

#include <nlohmann/json.hpp>

#include "LocalHost.h"
#include "SdkManager.h"
#include "UserManager.h"
#include "log/ZLog.h"
#include "render/Utf8.h"

namespace Velkgame::Host {

JniHost& JniHost::Instance()
{
    static JniHost s_host;
    return s_host;
}

bool JniHost::Bind(JavaVM* vm, JNIEnv* env)
{
    _vm = vm;
    jclass local = env->FindClass(BridgeClass);
    if (!local) {
        env->ExceptionClear();
        Core::ZLog::E(TAG, std::string("no Java class ") + BridgeClass + "; host calls are dropped");
        return false;
    }
    _call = env->GetStaticMethodID(local, "call", "(Ljava/lang/String;Ljava/lang/String;)V");
    if (!_call) {
        env->ExceptionClear();
        env->DeleteLocalRef(local);
        Core::ZLog::E(TAG, std::string(BridgeClass) + " has no static call(String, String); host calls are dropped");
        return false;
    }
    _bridge = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return true;
}

void JniHost::TakeEarlyMessages(JNIEnv* env, JNINativeMethod deliver)
{
    // Registered by hand: while JNI_OnLoad runs, the JVM may not yet look
    // the library up for the bridge's native method.
    if (env->RegisterNatives(_bridge, &deliver, 1) == JNI_OK) {
        if (jmethodID loaded = env->GetStaticMethodID(_bridge, "onNativeLoaded", "()V")) {
            env->CallStaticVoidMethod(_bridge, loaded);
        }
    }
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        env->ExceptionClear();
        Core::ZLog::E(TAG, std::string(BridgeClass) + ".onNativeLoaded failed; early host messages are lost");
    }
}

void JniHost::Attach()
{
    SdkManager::IsLocalDebug = false;
    SdkManager::SetHost(this);
    // Nobody until the host's login names the user.
    UserManager::ClearUserData();
}

void JniHost::Detach()
{
    // Local mode again: the device answers.
    SdkManager::IsLocalDebug = true;
    Flow::LocalHost::Attach();
}

// A JNIEnv belongs to one thread, so it is looked up for each call instead of being kept from
// Bind.
JNIEnv* JniHost::CurrentEnv() const
{
    if (!_vm) return nullptr;
    void* env = nullptr;
    if (_vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK) return static_cast<JNIEnv*>(env);
    // The game thread of an embedding that did not start in Java.
    JNIEnv* attached = nullptr;
    if (_vm->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr) != JNI_OK) return nullptr;
    return attached;
}

void JniHost::CallAndroidStaticMethod(std::string_view methodName, const HostArgs& args)
{
    JNIEnv* env = CurrentEnv();
    if (!env || !_bridge) {
        Core::ZLog::E(TAG, "no Java bridge; host call " + std::string(methodName) + " dropped");
        return;
    }
    nlohmann::json array = nlohmann::json::array();
    for (const HostArg& arg : args) {
        std::visit([&](const auto& value) { array.push_back(value); }, arg);
    }
    // Invalid UTF-8 in an argument becomes U+FFFD instead of failing the call.
    const std::string argsJson = array.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);

    jstring method = ToJava(env, methodName);
    jstring argsText = ToJava(env, argsJson);
    env->CallStaticVoidMethod(_bridge, _call, method, argsText);
    if (env->ExceptionCheck()) {
        // A host whose handler throws must not take the game thread down.
        env->ExceptionDescribe();
        env->ExceptionClear();
        Core::ZLog::E(TAG, "the host threw while handling " + std::string(methodName));
    }
    env->DeleteLocalRef(method);
    env->DeleteLocalRef(argsText);
}

std::string ToUtf8(JNIEnv* env, jstring text)
{
    if (!text) return {};
    // The length counts UTF-16 units, not characters: an emoji outside the basic plane counts as
    // 2.
    const jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return Engine::Utf8::FromUtf16(units);
}

jstring ToJava(JNIEnv* env, std::string_view utf8)
{
    // Goes through UTF-16 because NewStringUTF expects modified UTF-8, which encodes four-byte
    // characters differently.
    const std::u16string units = Engine::Utf8::ToUtf16(utf8);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

}  // namespace Velkgame::Host
