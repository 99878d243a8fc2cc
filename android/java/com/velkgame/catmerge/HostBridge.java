package com.velkgame.catmerge;

import java.util.ArrayDeque;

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
 * order the messages arrived. Messages delivered before the game's native
 * library is loaded wait here (at most {@link #MAX_EARLY_MESSAGES}, in
 * order) and go to the game once it is; the game's first outbound call,
 * "init", is the sign that it is listening.
 */
public final class HostBridge {
    /** What the host application implements to receive the game's calls. */
    public interface Host {
        void call(String method, String argsJson);
    }

    /** How many messages may wait for the native library; later ones are dropped. */
    public static final int MAX_EARLY_MESSAGES = 64;

    private static volatile Host host;

    private static final Object lock = new Object();
    // Guarded by lock.
    private static boolean nativeLoaded;
    private static final ArrayDeque<String[]> early = new ArrayDeque<>();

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
        String text = json == null ? "" : json;
        synchronized (lock) {
            if (!nativeLoaded) {
                if (early.size() < MAX_EARLY_MESSAGES) {
                    early.add(new String[] {method, text});
                } else {
                    System.err.println("HostBridge: " + method + " arrived before the game was loaded and "
                        + MAX_EARLY_MESSAGES + " already wait; dropped");
                }
                return;
            }
        }
        nativeDeliver(method, text);
    }

    // Called by the game's native code once its library is loaded: what
    // waited goes first, under the lock, so later messages follow it.
    static void onNativeLoaded() {
        synchronized (lock) {
            nativeLoaded = true;
            for (String[] message : early) {
                nativeDeliver(message[0], message[1]);
            }
            early.clear();
        }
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
