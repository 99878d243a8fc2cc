// The native half of com.velkgame.catmerge.HostBridge: binding when the
// library loads, and the inbound messages.
#include <jni.h>

#include "JniHost.h"

using Velkgame::Host::JniHost;

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*)
{
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    JniHost::Instance().Bind(vm, env);
    return JNI_VERSION_1_6;
}

// Any thread: the message waits for the game thread's next delivery point.
extern "C" JNIEXPORT void JNICALL Java_com_velkgame_catmerge_HostBridge_nativeDeliver(JNIEnv* env, jclass,
                                                                                      jstring method, jstring json)
{
    JniHost::Instance().Inbound().Push(Velkgame::Host::ToUtf8(env, method), Velkgame::Host::ToUtf8(env, json));
}
