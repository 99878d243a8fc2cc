package com.velkgame.catmerge.test;

import com.velkgame.catmerge.GameRunner;
import com.velkgame.catmerge.HostBridge;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.TimeUnit;
import java.util.function.BooleanSupplier;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/**
 * The game loaded into a JVM as a host application loads it: a host that
 * answers the game's calls from its own thread, as a real one does, and
 * checks what the game called and what it stored.
 *
 * <p>Usage: HostBridgeTest SCENARIO RESOURCES_DIR DATA_DIR, with SCENARIO
 * "session" (login, a reward video, a draw-point grant, a logout) or
 * "threads" (messages from four threads at once). Exits 0 when every check
 * holds, 1 with the failed check otherwise.
 */
public final class HostBridgeTest {
    static final String USER_ID = "jvm_host_7";

    /** A host that records every call and answers the ones a host answers. */
    static final class TestHost implements HostBridge.Host {
        final List<String> calls = new ArrayList<>();
        final ExecutorService answers = Executors.newSingleThreadExecutor();

        @Override
        public synchronized void call(String method, String argsJson) {
            calls.add(method + " " + argsJson);
            String answer = answerTo(method);
            if (answer != null) {
                String name = answer.substring(0, answer.indexOf(' '));
                String json = answer.substring(answer.indexOf(' ') + 1);
                answers.execute(() -> HostBridge.deliver(name, json));
            }
        }

        synchronized List<String> calls() {
            return new ArrayList<>(calls);
        }

        synchronized long count(String method) {
            return calls.stream().filter(c -> c.startsWith(method + " ")).count();
        }

        static String answerTo(String method) {
            switch (method) {
                case "init":
                    return "OnInit {\"code\":200,\"msg\":\"\",\"data\":\"\"}";
                case "login":
                    return "OnLogin {\"code\":200,\"msg\":\"\",\"data\":" + userInfo() + "}";
                case "getAccountInfo":
                    return "OnGetAccountInfo {\"code\":200,\"msg\":\"\",\"data\":" + userInfo() + "}";
                case "showAdNativeBanner":
                    return "OnShowAdNativeBanner {\"code\":200,\"msg\":\"\",\"data\":\"\"}";
                case "hideAdNativeBanner":
                    return "OnHideAdNativeBanner {\"code\":200,\"msg\":\"\",\"data\":\"\"}";
                case "showAdReward":
                    return "OnShowAdReward {\"code\":200,\"msg\":\"\",\"data\":{\"coinAmount\":1,"
                        + "\"coinName\":\"提现币\",\"coinType\":\"cash_out_coin\",\"reportResult\":true,"
                        + "\"reportResultDesc\":\"\",\"totalCoinAmount\":5}}";
                default:
                    return null;
            }
        }

        static String userInfo() {
            return "{\"userInfo\":{\"id\":7,\"userId\":\"" + USER_ID + "\",\"account\":\"测试玩家\","
                + "\"headImgUrl\":\"\",\"userSignContinuityDays\":2},"
                + "\"userCoinInfo\":[{\"coinType\":\"cash_out_coin\",\"amountNow\":4}]}";
        }
    }

    static int passed = 0;

    static void check(boolean condition, String what) {
        if (!condition) {
            throw new AssertionError(what);
        }
        ++passed;
    }

    static boolean stepUntil(BooleanSupplier done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done.getAsBoolean()) {
                return true;
            }
            GameRunner.step(1);
        }
        return done.getAsBoolean();
    }

    static String record(Path dataDir, String key) throws IOException {
        Path file = dataDir.resolve("Save").resolve(USER_ID).resolve(key);
        return Files.exists(file) ? new String(Files.readAllBytes(file), StandardCharsets.UTF_8) : "";
    }

    static int intField(String record, String key) {
        Matcher m = Pattern.compile("\"" + key + "\":(-?\\d+)").matcher(record);
        return m.find() ? Integer.parseInt(m.group(1)) : -1;
    }

    /** Boots the game and plays the login through the host's answers up to the home screen. */
    static TestHost bootToHome(String resources, Path dataDir) throws IOException {
        if (Files.exists(dataDir)) {
            try (var paths = Files.walk(dataDir)) {
                paths.sorted(Comparator.reverseOrder()).forEach(p -> p.toFile().delete());
            }
        }
        Files.createDirectories(dataDir);
        TestHost host = new TestHost();
        HostBridge.setHost(host);
        check(GameRunner.boot(resources, dataDir.toString(), 12345), "the game boots");
        check(stepUntil(() -> GameRunner.isScreenOpen("HomeUI"), 1200), "the home screen opens after the host's login answer");
        List<String> calls = host.calls();
        check(calls.size() >= 2 && calls.get(0).equals("init []"), "the first host call is init: " + calls);
        check(calls.contains("login []"), "the game asked the host to log in: " + calls);
        check(USER_ID.equals(GameRunner.userId()), "the host's user id is the game's: " + GameRunner.userId());
        // A new player's greeting popups, answered as a player would.
        String[][] popups = {
            {"NewbeeRPUI", "NewbeeRPUI/panel/openBtn"},
            {"RedPointGetUI", "RedPointGetUI/panel/buttons/receiveBtn"},
        };
        for (String[] popup : popups) {
            if (stepUntil(() -> GameRunner.isScreenOpen(popup[0]), 60)) {
                // Buttons show once the popup's entrance has played.
                check(stepUntil(() -> GameRunner.clickNode(popup[1]), 300), "clicked " + popup[1]);
                check(stepUntil(() -> !GameRunner.isScreenOpen(popup[0]), 300), popup[0] + " closes");
            }
        }
        return host;
    }

    static void session(String resources, Path dataDir) throws Exception {
        TestHost host = bootToHome(resources, dataDir);
        check(!record(dataDir, "Cat").isEmpty(), "the board is stored in the host user's folder");

        // A reward video: the game asks, the host plays it and answers later.
        String before = record(dataDir, "ClientCurrency");
        String tasksBefore = record(dataDir, "Task");
        check(GameRunner.clickNode("HomeUI/drawPointBtn"), "the draw-point video button is shown");
        check(host.calls().contains("showAdReward [1]"), "a draw-point video was asked for: " + host.calls());
        check(stepUntil(() -> {
            try {
                return intField(record(dataDir, "ClientCurrency"), "VipExp") > Math.max(0, intField(before, "VipExp"));
            } catch (IOException e) {
                return false;
            }
        }, 120), "the answered video adds VIP experience to the stored account");
        check(!record(dataDir, "Task").equals(tasksBefore), "the video counts toward the video tasks");

        // The host grants draw points.
        HostBridge.deliver("GetDrawPoint", "{\"deltaNum\":2,\"currentNum\":9}");
        GameRunner.step(2);
        check(intField(record(dataDir, "ClientCurrency"), "DrawPoint") == 9, "the host's draw-point balance is stored");

        // The host logs the player out: the login screen returns, nothing stored is lost.
        String board = record(dataDir, "Cat");
        HostBridge.deliver("LogOut", "");
        check(stepUntil(() -> GameRunner.isScreenOpen("LoginUI"), 120), "the login screen opens after the host's log-out");
        check(record(dataDir, "Cat").equals(board), "the board survives the log-out unchanged");
        GameRunner.shutdown();
        host.answers.shutdown();
    }

    static void threads(String resources, Path dataDir) throws Exception {
        TestHost host = bootToHome(resources, dataDir);
        // A banner answer arriving while no banner is wanted makes the game
        // hide it again: one "hideAdBanner" call per delivered message.
        final int threads = 4;
        final int perThread = 50;
        long hidesBefore = host.count("hideAdBanner");
        CountDownLatch start = new CountDownLatch(1);
        List<Thread> senders = new ArrayList<>();
        for (int t = 0; t < threads; ++t) {
            Thread sender = new Thread(() -> {
                try {
                    start.await();
                } catch (InterruptedException e) {
                    return;
                }
                for (int i = 0; i < perThread; ++i) {
                    HostBridge.deliver("OnShowAdBanner", "{\"code\":200,\"msg\":\"\",\"data\":\"\"}");
                }
            });
            sender.start();
            senders.add(sender);
        }
        start.countDown();
        // The game keeps running its frames while the messages arrive.
        while (senders.stream().anyMatch(Thread::isAlive)) {
            GameRunner.step(1);
        }
        for (Thread sender : senders) {
            sender.join();
        }
        GameRunner.step(2);
        check(host.count("hideAdBanner") - hidesBefore == threads * perThread,
              "every message arrived once: " + (host.count("hideAdBanner") - hidesBefore) + " of " + threads * perThread);
        GameRunner.shutdown();
        host.answers.shutdown();
        host.answers.awaitTermination(5, TimeUnit.SECONDS);
    }

    public static void main(String[] args) throws Exception {
        if (args.length != 3) {
            System.err.println("usage: HostBridgeTest session|threads RESOURCES_DIR DATA_DIR");
            System.exit(2);
        }
        Path dataDir = Paths.get(args[2]);
        try {
            switch (args[0]) {
                case "session":
                    session(args[1], dataDir);
                    break;
                case "threads":
                    threads(args[1], dataDir);
                    break;
                default:
                    System.err.println("unknown scenario " + args[0]);
                    System.exit(2);
            }
        } catch (AssertionError failed) {
            System.out.println("FAILED: " + failed.getMessage());
            System.out.println(passed + " checks passed, 1 failed");
            System.exit(1);
        }
        System.out.println(args[0] + ": " + passed + " checks passed");
        System.exit(0);
    }
}
