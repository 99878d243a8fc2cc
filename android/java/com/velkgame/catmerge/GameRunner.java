package com.velkgame.catmerge;

/**
 * Runs the game without a window inside a JVM, on the calling thread: for
 * host applications' integration tests and tools. On a device the game runs
 * in its own activity instead, and only {@link HostBridge} is used.
 *
 * <p>Every frame is 1/60 s of game time. Host messages delivered through
 * {@link HostBridge#deliver} are handled at the start of the next frame.
 */
public final class GameRunner {
    static {
        System.loadLibrary("catmerge_jni");
    }

    /** Pointer phases for {@link #pointer}. */
    public static final int DOWN = 0;
    public static final int MOVE = 1;
    public static final int UP = 2;

    private GameRunner() {}

    /**
     * Starts the game with its resources folder and a folder for the
     * player's records, in host mode: every operation waits for the host's
     * answer. False when the game is running already or a folder is missing.
     */
    public static native boolean boot(String resourcesDir, String dataDir, long seed);

    /** Runs frames; host messages queued before each frame are handled first. */
    public static native void step(int frames);

    /** Queues one pointer event for the next frame, in design pixels (720x1280). */
    public static native void pointer(int phase, float x, float y);

    /**
     * Clicks the centre of a shown node ("HomeUI/..."): two frames. True only when the node's control
     * received the click; false when it is not shown, has no control, or the click missed it (a control
     * still moving into place): step and try again.
     */
    public static native boolean clickNode(String path);

    /** Whether the screen of that name ("HomeUI", "LoginUI", ...) is open. */
    public static native boolean isScreenOpen(String name);

    /** The user id every record is stored under. */
    public static native String userId();

    /** Writes what must not be lost and stops the game; boot may follow. */
    public static native void shutdown();
}
