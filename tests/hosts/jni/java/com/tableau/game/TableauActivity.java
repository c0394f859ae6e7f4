package com.tableau.game;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;

/**
 * The host activity of the tests, at the class path the library is built with: its five static
 * methods record the library's calls. Its main loads the library as a phone's host does, asks
 * the test natives for an offscreen GL context and a clock that moves only when told, and
 * drives the game through TableauNative: init, frames, a second init (the surface made again),
 * pause, resume and touches, checking what a phone would see.
 *
 * Arguments: the library file and the resource folder; the data folder is a fresh temporary
 * one. Exit status 0 when every check holds, 1 when one fails, 77 when this machine has no
 * GL ES 2 context to give.
 */
public final class TableauActivity {
    private TableauActivity() {}

    private static final List<String> calls = new ArrayList<>();

    public static void setAdmobBottom() { calls.add("setAdmobBottom"); }
    public static void setAdmobTop() { calls.add("setAdmobTop"); }
    public static void setAdmobGone() { calls.add("setAdmobGone"); }
    public static void moreGame() { calls.add("moreGame"); }
    public static void rate() { calls.add("rate"); }
    /** Not a host method: shows that an exception a host method throws stays in the library. */
    public static void fail() { throw new IllegalStateException("thrown on purpose"); }

    private static native String makeOffscreenContext(int width, int height);
    private static native int pixel(int x, int y);
    private static native void useVirtualClock();
    private static native void advanceClock(double seconds);
    private static native long applicationId();
    private static native String sceneChildren();
    private static native boolean textureUploaded(String name);
    private static native int activeTouches();
    private static native boolean callHost(String classPath, String method);
    private static native void startDeal(int deal);
    private static native String storedString(String key);

    private static final int WIDTH = 480;
    private static final int HEIGHT = 320;
    private static final List<String> log = new ArrayList<>();
    private static final List<String> sounds = new ArrayList<>();
    private static int failures = 0;

    private static void check(boolean holds, String what) {
        if (!holds) {
            ++failures;
            System.err.println("FAILED: " + what);
        }
    }

    private static List<String> takeCalls() {
        List<String> taken = new ArrayList<>(calls);
        calls.clear();
        return taken;
    }

    private static boolean logHas(String text) {
        return log.stream().anyMatch(line -> line.contains(text));
    }

    private static void frames(int count) {
        for (int i = 0; i < count; ++i) {
            advanceClock(1.0 / 60);
            check(TableauNative.frame() != TableauNative.FRAME_ENDED,
                  "a frame of a running game says it runs");
        }
    }

    private static void installListeners() {
        TableauNative.setLogListener((level, message) -> log.add(level + " " + message));
        TableauNative.setPlayer(new TableauNative.Player() {
            @Override
            public void playMusic(String path, boolean loop) {
                sounds.add("music " + path.substring(path.lastIndexOf('/') + 1) +
                           (loop ? " loop" : ""));
            }
            @Override
            public void pauseMusic() {
                sounds.add("pause");
            }
            @Override
            public void stopMusic(boolean release) {
                sounds.add("stop");
            }
        });
    }

    public static void main(String[] args) throws IOException {
        Path data = Files.createTempDirectory("tableau-jni-");
        try {
            run(args[0], args[1], data.toString());
        } finally {
            try (var paths = Files.walk(data)) {
                paths.sorted(Comparator.reverseOrder()).forEach(path -> path.toFile().delete());
            }
        }
        System.out.println(failures == 0 ? "all checks hold" : failures + " checks failed");
        System.exit(failures == 0 ? 0 : 1);
    }

    private static void run(String library, String resources, String data) {
        installListeners();
        System.load(library);
        String error = makeOffscreenContext(WIDTH, HEIGHT);
        if (error != null) {
            System.out.println("skipped: no offscreen GL ES 2 context here: " + error);
            System.exit(77);
        }
        useVirtualClock();
        TableauNative.setDirectories(resources, data);
        TableauNative.frame();
        TableauNative.pause();
        check(applicationId() == 0, "no application before the first init");

        launch();
        stillPictureIsDrawnOnce();
        surfaceMadeAgain();
        frames(32);
        String menu = sceneChildren();
        check(!menu.isEmpty() && !menu.contains("PWKSplashLayer"),
              "the splash gives way to the menu after a second: " + menu);
        backgroundAndForeground(calls.isEmpty() ? null : calls.get(calls.size() - 1));
        touches();
        hostCalls();
        pauseOnThePlaySavesTheGame();
        TableauNative.backKey();
        TableauNative.frame();
    }

    // The splash stands still for a second: a touch earns one picture, and the frame after it,
    // with nothing new, leaves the picture as it is.
    private static void stillPictureIsDrawnOnce() {
        TableauNative.touchesBegan(new int[] {1}, new float[] {5}, new float[] {5});
        TableauNative.touchesEnded(new int[] {1}, new float[] {5}, new float[] {5});
        advanceClock(1.0 / 60);
        check(TableauNative.frame() == TableauNative.FRAME_DREW, "a touch earns a picture");
        advanceClock(1.0 / 60);
        check(TableauNative.frame() == TableauNative.FRAME_UNCHANGED,
              "a frame with nothing new leaves the picture as it is");
    }

    private static void launch() {
        TableauNative.init(WIDTH, HEIGHT);
        check(applicationId() != 0, "the first init makes the application");
        check(sceneChildren().equals("PWKSplashLayer"),
              "the game starts on its splash: " + sceneChildren());
        check(sounds.contains("music background.ogg loop"),
              "the menu music plays at launch: " + sounds);
        frames(30);
        check(sceneChildren().equals("PWKSplashLayer"),
              "half a second later the splash still shows");
        check(pixel(WIDTH / 2, HEIGHT / 2) != 0xff, "the splash picture is drawn");
    }

    // The GL surface made again: textures reloaded, the same application and the same splash.
    private static void surfaceMadeAgain() {
        long application = applicationId();
        int centre = pixel(WIDTH / 2, HEIGHT / 2);
        check(textureUploaded("Default480.jpg"), "the splash picture is on the GPU");
        TableauNative.init(WIDTH, HEIGHT);
        check(applicationId() == application, "a second init makes no second application");
        check(!textureUploaded("Default480.jpg"), "a second init lets the textures go");
        check(sceneChildren().equals("PWKSplashLayer"), "a second init does not restart the game");
        frames(1);
        check(textureUploaded("Default480.jpg"), "the next frame uploads them again");
        check(pixel(WIDTH / 2, HEIGHT / 2) == centre,
              "the reloaded textures draw the same picture");
    }

    // The banner is hidden on the way out only when it was shown; it comes back at the bottom.
    private static void backgroundAndForeground(String lastBanner) {
        boolean shown = "setAdmobBottom".equals(lastBanner) || "setAdmobTop".equals(lastBanner);
        takeCalls();
        sounds.clear();
        TableauNative.pause();
        check(takeCalls().equals(shown ? List.of("setAdmobGone") : List.of()),
              "pause hides the banner only when it showed");
        check(sounds.equals(List.of("stop")), "pause stops the music: " + sounds);
        sounds.clear();
        TableauNative.resume();
        check(takeCalls().equals(List.of("setAdmobBottom")),
              "resume shows the banner at the bottom");
        check(sounds.equals(List.of("pause")), "resume leaves the menu music paused: " + sounds);
        TableauNative.resume();
        check(takeCalls().isEmpty(), "a resume without a pause changes nothing");
    }

    private static void touches() {
        TableauNative.touchesBegan(new int[] {3, 7}, new float[] {100, 200}, new float[] {50, 60});
        check(activeTouches() == 2, "two fingers down in one event");
        TableauNative.touchesMoved(new int[] {3}, new float[] {110}, new float[] {55});
        TableauNative.touchesEnded(new int[] {3}, new float[] {110}, new float[] {55});
        check(activeTouches() == 1, "one finger lifted");
        TableauNative.touchesBegan(new int[] {9}, new float[] {1, 2}, new float[] {1});
        check(activeTouches() == 1 && logHas("touch event with 1 ids"),
              "an event whose arrays disagree is refused and said");
        TableauNative.pause();
        check(activeTouches() == 0, "pause cancels the fingers still down");
        TableauNative.resume();
        frames(1);
    }

    // Leaving the game mid-deal keeps the table: the saved game is written as the host pauses.
    private static void pauseOnThePlaySavesTheGame() {
        startDeal(5);
        frames(2);
        if (sceneChildren().contains("PWKHelpLayer")) {
            // The first game's demonstration: a touch anywhere goes back to the table.
            TableauNative.touchesBegan(new int[] {4}, new float[] {240}, new float[] {160});
            TableauNative.touchesEnded(new int[] {4}, new float[] {240}, new float[] {160});
        }
        frames(120);
        check(sceneChildren().contains("PWKPlayLayer"), "deal 5 is on the table: " + sceneChildren());
        String before = storedString("game_data");
        check(before.isEmpty() || before.equals("NODATA"), "nothing saved while playing: " + before);
        TableauNative.pause();
        String saved = storedString("game_data");
        check(saved.startsWith("0#0#") && saved.contains("2_1_1_0"),
              "pause saves the table of deal 5: " + saved);
        TableauNative.resume();
        frames(1);
    }

    private static void hostCalls() {
        takeCalls();
        check(callHost("com/tableau/game/TableauActivity", "rate"), "a host method is found");
        check(takeCalls().equals(List.of("rate")), "and called once");
        check(!callHost("com/tableau/game/TableauActivity", "share"),
              "a missing method is not found");
        check(!callHost("com/tableau/game/LackingHost", "setAdmobGone"),
              "a host class lacking a method is skipped");
        check(!callHost("com/tableau/game/NoSuchHost", "rate"), "a missing class is skipped");
        check(callHost("com/tableau/game/TableauActivity", "fail") && logHas("threw"),
              "an exception thrown by a host method is cleared and said");
        check(takeCalls().isEmpty(), "nothing else was called");
        // Reaching here shows no exception was left pending: the JVM would have thrown it.
    }
}

/** A host class with four of the five methods. */
final class LackingHost {
    private LackingHost() {}

    public static void setAdmobBottom() {}
    public static void setAdmobTop() {}
    public static void moreGame() {}
    public static void rate() {}
}
