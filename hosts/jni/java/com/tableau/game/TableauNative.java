package com.tableau.game;

/**
 * The native library as its Java host sees it. The host loads the library
 * (System.loadLibrary("tableau")), names its folders, and then calls every native on its GL
 * renderer thread: init each time the GL surface is created, frame for each picture, the
 * touches, the back key, and pause and resume when the activity leaves and comes back.
 *
 * The library calls back on the same thread: log for its log lines and the sound operations
 * below, which go to the log and the player that the host sets here. The banner and store
 * calls go to the host activity's own static methods (see hosts/jni/README.md).
 */
public final class TableauNative {
    private TableauNative() {}

    /** Where the library's log lines go; the standard error stream until the host sets one. */
    public interface LogListener {
        /** level: 0 debug, 1 info, 2 warning, 3 error. */
        void line(int level, String message);
    }

    /** What the host plays the game's sound with. Every operation may be left out. */
    public interface Player {
        default void preloadMusic(String path) {}
        default void playMusic(String path, boolean loop) {}
        default void pauseMusic() {}
        default void resumeMusic() {}
        default void stopMusic(boolean release) {}
        default boolean isMusicPlaying() { return false; }
        default void setMusicVolume(float volume) {}
        default void preloadEffect(String path) {}
        default void playEffect(String path) {}
        default void setEffectsVolume(float volume) {}
    }

    private static volatile LogListener logListener =
        (level, message) -> System.err.println("tableau: " + level + ": " + message);
    private static volatile Player player = new Player() {};

    public static void setLogListener(LogListener listener) { logListener = listener; }
    public static void setPlayer(Player newPlayer) { player = newPlayer; }

    /** Before the first init: the folder of the game's resources and a folder it may write. */
    public static native void setDirectories(String resources, String data);
    /** The GL surface exists (again) and is current, width x height pixels. */
    public static native void init(int width, int height);
    /** One frame; false once the game has ended and the activity should finish. */
    public static native boolean frame();
    /** One touch event: the ids and positions (pixels from the top left) of its touches. */
    public static native void touchesBegan(int[] ids, float[] xs, float[] ys);
    public static native void touchesMoved(int[] ids, float[] xs, float[] ys);
    public static native void touchesEnded(int[] ids, float[] xs, float[] ys);
    public static native void touchesCancelled(int[] ids, float[] xs, float[] ys);
    public static native void backKey();
    public static native void pause();
    public static native void resume();

    // Called by the library.
    static void log(int level, String message) { logListener.line(level, message); }
    static void preloadMusic(String path) { player.preloadMusic(path); }
    static void playMusic(String path, boolean loop) { player.playMusic(path, loop); }
    static void pauseMusic() { player.pauseMusic(); }
    static void resumeMusic() { player.resumeMusic(); }
    static void stopMusic(boolean release) { player.stopMusic(release); }
    static boolean isMusicPlaying() { return player.isMusicPlaying(); }
    static void setMusicVolume(float volume) { player.setMusicVolume(volume); }
    static void preloadEffect(String path) { player.preloadEffect(path); }
    static void playEffect(String path) { player.playEffect(path); }
    static void setEffectsVolume(float volume) { player.setEffectsVolume(volume); }
}
