// The native half of com.velkgame.catmerge.HostBridge: binding when the
// library loads (and taking the messages the bridge kept until then), and
// the inbound messages.
#include <jni.h>

#include "JniHost.h"

using Velkgame::Host::JniHost;

// Any thread: the message waits for the game thread's next delivery point.
extern "C" JNIEXPORT void JNICALL Java_com_velkgame_catmerge_HostBridge_nativeDeliver(JNIEnv* env, jclass,
                                                                                      jstring method, jstring json)
{
    JniHost::Instance().Inbound().Push(Velkgame::Host::ToUtf8(env, method), Velkgame::Host::ToUtf8(env, json));
}

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*)
{
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    if (JniHost::Instance().Bind(vm, env)) {
        JniHost::Instance().TakeEarlyMessages(
            env, {const_cast<char*>("nativeDeliver"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;)V"),
                  reinterpret_cast<void*>(&Java_com_velkgame_catmerge_HostBridge_nativeDeliver)});
    }
    return JNI_VERSION_1_6;
}
