package com.velkgame.catmerge;

/**
 * The one class through which a host application and the game talk.
 *
 * <p>Outbound: the game calls {@link Host#call} for every host operation, by
 * method name ("init", "login", "showAdReward", "applyCashOut", ...) with
 * its arguments as a JSON array text of ints and strings, on the game
 * thread. The host must not block there; it answers later.
 *
 * <p>Inbound: the host answers with {@link #deliver}, by message name
 * ("OnInit", "OnLogin", "OnShowAdReward", "OnApplyCashOut", "LogOut", ...)
 * with the message's JSON text. Any thread may deliver; the game queues the
 * message and handles it on its own thread before its next frame, in the
 * order the messages arrived.
 */
public final class HostBridge {
    /** What the host application implements to receive the game's calls. */
    public interface Host {
        void call(String method, String argsJson);
    }

    private static volatile Host host;

    private HostBridge() {}

    /** Attaches the host that receives the game's calls; null detaches it. */
    public static void setHost(Host newHost) {
        host = newHost;
    }

    /** Whether a host is attached: the activity then starts the game in host mode. */
    public static boolean hasHost() {
        return host != null;
    }

    /** Sends one message to the game. Thread-safe; never blocks on the game. */
    public static void deliver(String method, String json) {
        nativeDeliver(method, json == null ? "" : json);
    }

    // Called by the game's native code for every outbound host call.
    static void call(String method, String argsJson) {
        Host current = host;
        if (current != null) {
            current.call(method, argsJson);
        }
    }

    private static native void nativeDeliver(String method, String json);
}
