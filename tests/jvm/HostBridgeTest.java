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
 * <p>Usage: HostBridgeTest SCENARIO RESOURCES_DIR DATA_DIR [SEED], with
 * SCENARIO "session" (login, a reward video, a draw-point grant, a
 * withdrawal and its history, a logout) or "threads" (messages from four
 * threads at once), and the game's random seed (1 unless given): the
 * session follows what the game shows and stores, and its player starts
 * with the red points of the withdrawal it makes, so any seed plays it.
 * Exits 0 when every check holds, 1 with the failed check otherwise.
 */
public final class HostBridgeTest {
    static final String USER_ID = "jvm_host_7";

    /** A host that records every call and answers the ones a host answers. */
    static final class TestHost implements HostBridge.Host {
        final List<String> calls = new ArrayList<>();
        // A daemon, so a failed check never keeps the JVM waiting on it.
        final ExecutorService answers = Executors.newSingleThreadExecutor(r -> {
            Thread thread = new Thread(r, "host-answers");
            thread.setDaemon(true);
            return thread;
        });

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
                case "applyCashOut":
                    return "OnApplyCashOut {\"code\":200,\"msg\":\"提现申请已提交\",\"data\":\"\"}";
                case "cashOutRecordList":
                    return "OnCashOutRecordList {\"code\":200,\"msg\":\"\",\"data\":{\"cashOutMoneySucc\":30,"
                        + "\"cashOutMoneyIng\":0,\"list\":[{\"id\":900001,\"userId\":\"" + USER_ID + "\","
                        + "\"cashOutSettingId\":101,\"cashOutType\":1,\"cashOutMoney\":30,\"cashOutCoin\":5,"
                        + "\"cashOutStatus\":5,\"createTime\":\"2026-12-24 10:00:00\","
                        + "\"updateTime\":\"2026-12-24 10:05:00\"}]}}";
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

    static String withoutSaveTime(String record) {
        return record.replaceAll("\"LastUpdateTicks\":\\d+", "");
    }

    static int intField(String record, String key) {
        Matcher m = Pattern.compile("\"" + key + "\":(-?\\d+)").matcher(record);
        return m.find() ? Integer.parseInt(m.group(1)) : -1;
    }

    /** The popups a player meets, each with the button that answers it. */
    static final String[][] POPUPS = {
        {"NewbeeRPUI", "NewbeeRPUI/panel/openBtn"},
        {"RedPointGetUI", "RedPointGetUI/panel/buttons/receiveBtn"},
        {"DrawPointGetUI", "DrawPointGetUI/panel/buttons/receiveBtn"},
        {"TimeLimitBonusUI", "TimeLimitBonusUI/panel/closeBtn"},
    };

    /**
     * Answers every popup that opens within a second, as a player would: the
     * topmost popup's button answers once its entrance has played, so every
     * open popup's button is clicked again every half second (only the
     * topmost one lands) until none is left.
     */
    static void answerPopups() {
        for (int quiet = 0; quiet < 60; ++quiet) {
            if (openPopups().isEmpty()) {
                GameRunner.step(1);
                continue;
            }
            quiet = 0;
            check(stepUntil(() -> {
                List<String[]> open = openPopups();
                for (String[] popup : open) {
                    GameRunner.clickNode(popup[1]);
                }
                GameRunner.step(30);
                return open.isEmpty();
            }, 40), "the popups close when their buttons are clicked: " + openPopups().stream().map(p -> p[0]).toList());
        }
    }

    static List<String[]> openPopups() {
        List<String[]> open = new ArrayList<>();
        for (String[] popup : POPUPS) {
            if (GameRunner.isScreenOpen(popup[0])) {
                open.add(popup);
            }
        }
        return open;
    }

    /**
     * Boots the game and plays the login through the host's answers up to the home screen;
     * with earlyGrant, the host grants draw points before the game's library is even loaded.
     * A player with storedRedPoints above 0 comes back with that balance stored.
     */
    static TestHost bootToHome(String resources, Path dataDir, long seed, boolean earlyGrant, int storedRedPoints)
        throws IOException {
        if (Files.exists(dataDir)) {
            try (var paths = Files.walk(dataDir)) {
                paths.sorted(Comparator.reverseOrder()).forEach(p -> p.toFile().delete());
            }
        }
        Files.createDirectories(dataDir);
        if (storedRedPoints > 0) {
            Path user = Files.createDirectories(dataDir.resolve("Save").resolve(USER_ID));
            Files.write(user.resolve("ClientCurrency"),
                        ("{\"RedPoint\":" + storedRedPoints + "}").getBytes(StandardCharsets.UTF_8));
        }
        TestHost host = new TestHost();
        HostBridge.setHost(host);
        // Sent before the native library is loaded: it waits for the loaded game.
        if (earlyGrant) {
            HostBridge.deliver("GetDrawPoint", "{\"deltaNum\":9,\"currentNum\":9}");
        }
        check(GameRunner.boot(resources, dataDir.toString(), seed), "the game boots with seed " + seed);
        check(stepUntil(() -> GameRunner.isScreenOpen("HomeUI"), 1200), "the home screen opens after the host's login answer");
        GameRunner.step(2);
        check(!earlyGrant || intField(record(dataDir, "ClientCurrency"), "DrawPoint") == 9,
              "a grant sent before the boot is stored once the game is loaded: " + record(dataDir, "ClientCurrency"));
        List<String> calls = host.calls();
        check(calls.size() >= 2 && calls.get(0).equals("init []"), "the first host call is init: " + calls);
        check(calls.contains("login []"), "the game asked the host to log in: " + calls);
        check(USER_ID.equals(GameRunner.userId()), "the host's user id is the game's: " + GameRunner.userId());
        answerPopups();
        return host;
    }

    static void session(String resources, Path dataDir, long seed) throws Exception {
        // Gear 201, the withdrawal below, costs 0.3 yuan, 3000 red points.
        TestHost host = bootToHome(resources, dataDir, seed, false, 3000);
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
        answerPopups();
        check(!record(dataDir, "Task").equals(tasksBefore), "the video counts toward the video tasks");

        // The host grants draw points.
        HostBridge.deliver("GetDrawPoint", "{\"deltaNum\":7,\"currentNum\":12}");
        GameRunner.step(2);
        check(intField(record(dataDir, "ClientCurrency"), "DrawPoint") == 12, "the host's draw-point balance is stored");
        answerPopups();

        // A withdrawal: the game asks the host's server, which accepts; the
        // game then asks for the account again and, on the history screen,
        // for the history.
        int redBefore = intField(record(dataDir, "ClientCurrency"), "RedPoint");
        check(GameRunner.clickNode("HomeUI/moneyBar"), "the money bar is shown");
        check(stepUntil(() -> GameRunner.isScreenOpen("WithdrawInfoUI"), 60), "the money bar opens the withdraw screen");
        check(stepUntil(() -> GameRunner.clickNode("WithdrawInfoUI/actions/withdrawBtn"), 120), "the current gear can be withdrawn");
        check(stepUntil(() -> GameRunner.isScreenOpen("WithdrawPrepareUI"), 60), "the withdraw button opens the confirmation");
        check(stepUntil(() -> GameRunner.clickNode("WithdrawPrepareUI/panel/confirmBtn"), 120), "the confirmation is shown");
        check(stepUntil(() -> host.calls().contains("applyCashOut [201]"), 60),
              "the withdrawal went to the host: " + host.calls());
        check(stepUntil(() -> host.count("getAccountInfo") >= 1, 120), "the accepted withdrawal refreshes the account");
        // No server answer refreshes the red points.
        int redAfter = intField(record(dataDir, "ClientCurrency"), "RedPoint");
        check(redAfter == redBefore - 3000,
              "the accepted withdrawal spent its red points once: " + redBefore + " -> " + redAfter);
        GameRunner.step(60);
        for (String popup : new String[] {"WithdrawPrepareUI/panel/closeBtn"}) {
            GameRunner.clickNode(popup);
        }
        check(stepUntil(() -> GameRunner.clickNode("WithdrawInfoUI/header/historyBtn"), 120), "the history button is shown");
        check(stepUntil(() -> GameRunner.isScreenOpen("WithdrawHistoryUI"), 60), "the history screen opens");
        check(stepUntil(() -> host.count("cashOutRecordList") == 1, 60), "the history is asked of the host once");
        GameRunner.step(30);
        check(GameRunner.clickNode("WithdrawHistoryUI/panel/closeBtn"), "the history screen closes");
        check(GameRunner.clickNode("WithdrawInfoUI/header/closeBtn"), "the withdraw screen closes");
        GameRunner.step(10);

        // The host logs the player out: the login screen returns, nothing stored is lost.
        // The log-out writes the board once more; only its save time may change.
        String board = withoutSaveTime(record(dataDir, "Cat"));
        HostBridge.deliver("LogOut", "");
        check(stepUntil(() -> GameRunner.isScreenOpen("LoginUI"), 120), "the login screen opens after the host's log-out");
        check(withoutSaveTime(record(dataDir, "Cat")).equals(board),
              "the board survives the log-out unchanged: " + board + " / " + record(dataDir, "Cat"));
        // Behind the login screen nobody is logged in, and nothing is stored for nobody.
        GameRunner.step(600);
        try (var users = Files.list(dataDir.resolve("Save"))) {
            List<String> names = users.map(p -> p.getFileName().toString()).toList();
            check(names.equals(List.of(USER_ID)), "only the logged-out user has records: " + names);
        }
        HostBridge.deliver("OnBindWeChat", "{\"code\":200,\"msg\":\"\",\"data\":{\"userInfo\":{\"userId\":\"\"}}}");
        GameRunner.step(2);
        check(GameRunner.userId().isEmpty() && GameRunner.isScreenOpen("LoginUI"),
              "an answer without a user id logs nobody in: '" + GameRunner.userId() + "'");
        GameRunner.shutdown();
        host.answers.shutdown();
    }

    static void threads(String resources, Path dataDir, long seed) throws Exception {
        TestHost host = bootToHome(resources, dataDir, seed, true, 0);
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
        if (args.length != 3 && args.length != 4) {
            System.err.println("usage: HostBridgeTest session|threads RESOURCES_DIR DATA_DIR [SEED]");
            System.exit(2);
        }
        Path dataDir = Paths.get(args[2]);
        long seed = args.length == 4 ? Long.parseLong(args[3]) : 1;
        try {
            switch (args[0]) {
                case "session":
                    session(args[1], dataDir, seed);
                    break;
                case "threads":
                    threads(args[1], dataDir, seed);
                    break;
                default:
                    System.err.println("unknown scenario " + args[0]);
                    System.exit(2);
            }
        } catch (AssertionError | RuntimeException failed) {
            System.out.println("FAILED: " + failed);
            System.out.println(passed + " checks passed, 1 failed");
            System.exit(1);
        }
        System.out.println(args[0] + ": " + passed + " checks passed");
        System.exit(0);
    }
}
