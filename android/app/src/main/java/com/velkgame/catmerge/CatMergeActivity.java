package com.velkgame.catmerge;

import org.libsdl.app.SDLActivity;

/**
 * The game's activity: SDL's activity, which loads libmain.so and runs its
 * SDL_main on the game thread.
 *
 * <p>A host application that answers the game's calls attaches itself with
 * {@link HostBridge#setHost} before it starts this activity; the game then
 * sends its host calls there and waits for the host's answers. Without one,
 * the game runs in local mode and completes everything on the device.
 */
public class CatMergeActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        // In dependency order: Android 5 does not load a library's
        // dependencies by itself.
        return new String[] {"c++_shared", "SDL2", "SDL2_image", "SDL2_ttf", "SDL2_mixer", "main"};
    }

    @Override
    protected String[] getArguments() {
        return HostBridge.hasHost() ? new String[] {"--jni-host"} : new String[0];
    }
}
