package org.mergeup.testhost;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * A host SDK for tests: records every call the game makes and answers through the callback proxies
 * from its own threads, as a real host does. Tests steer it with {@link #control}.
 */
public final class HostBridge {
    public static HostBridge sInstance = new HostBridge();

    private final List<String> calls = new ArrayList<>();
    private final Map<String, String> answers = new HashMap<>();
    private final Map<String, List<IAbCallback>> abListeners = new HashMap<>();
    private final List<INtpCallback> ntpListeners = new ArrayList<>();
    private final List<Thread> threads = new ArrayList<>();
    private IAdCallback lastAd;
    private IShareCallback share;
    private String adScript = "OnAdShow,OnRewarded,OnAdClosed";
    private String failing = "";

    /**
     * "calls": every call so far, one a line; "reset"; "classMap|text": the activity's text; "answer|key|value" ("null" answers null);
     * "fail|method": that method throws; "script|A,B": the callbacks each show fires; "idle": waits for the
     * host's threads; "ab|name|isCache", "ntp", "share", "ad|method|position": fire those callbacks.
     */
    public static String control(String command) throws InterruptedException {
        String[] part = command.split("\\|", -1);
        HostBridge host = sInstance;
        switch (part[0]) {
            case "calls": synchronized (host) { return String.join("\n", host.calls); }
            case "reset": sInstance = new HostBridge(); TestActivity.classMap = TestActivity.CLASS_MAP; return "";
            case "classMap": TestActivity.classMap = part[1]; return "";
            case "answer": {
                // The value is the last part; the key is all between (getString's key and str).
                String key = String.join("|", java.util.Arrays.copyOfRange(part, 1, part.length - 1));
                synchronized (host) { host.answers.put(key, part[part.length - 1]); }
                return "";
            }
            case "fail": host.failing = part[1]; return "";
            case "script": host.adScript = part[1]; return "";
            case "idle": host.awaitIdle(); return "";
            case "ab": host.fireAb(part[1], Boolean.parseBoolean(part[2])); return "";
            case "ntp": host.onHostThread(() -> { for (INtpCallback c : host.ntp()) c.OnNtpGet(); }); return "";
            case "share": host.onHostThread(() -> {
                host.share.ShowFissionRewardAnimation(2, 1.5);
                host.share.ShowIconAnimation(4);
                host.share.OnFissionSwitchStateChange(true, false, 10.25);
            }); return "";
            case "ad": host.onHostThread(() -> fireAd(host.lastAd, part[1], Integer.parseInt(part[2]))); return "";
            default: throw new IllegalArgumentException(command);
        }
    }

    public void On(String key) { record("On", key); }
    public void LoadAd(int position) { record("LoadAd", position); }
    public void LoadRewardAd(int position) { record("LoadRewardAd", position); }
    public boolean Load2ShowAd(int position, String event, IAdCallback callback) { return show("Load2ShowAd", position, event, callback); }
    public void Load2ShowRewardAd(int position, String event, IAdCallback callback) { show("Load2ShowRewardAd", position, event, callback); }
    public boolean ShowOpenAd(int position, String event, IAdCallback callback) { return show("ShowOpenAd", position, event, callback); }
    public boolean ShowAd(int position, String event, IAdCallback callback) { return show("ShowAd", position, event, callback); }
    public boolean ShowRewardAd(int position, String event, IAdCallback callback) { return show("ShowRewardAd", position, event, callback); }
    public void Load2ShowBanner(int position, String event) { record("Load2ShowBanner", position, event); }
    public void SetBannerVisible(boolean isVisible) { record("SetBannerVisible", isVisible); }
    public boolean HadCache(int position) { record("HadCache", position); return !"false".equals(answer("HadCache")); }
    public void AdPageShow(int position, String event) { record("AdPageShow", position, event); }
    public void AdPageClick(int position, String event) { record("AdPageClick", position, event); }
    public void AddAdListener(int position, IAdCallback callback) { record("AddAdListener", position); lastAd = callback; }
    public void PostAbRequest(String serverIdName) { record("PostAbRequest", serverIdName); }

    public synchronized void AddAbListener(String abName, IAbCallback callback) {
        record("AddAbListener", abName);
        abListeners.computeIfAbsent(abName, k -> new ArrayList<>()).add(callback);
    }

    public synchronized void RemoveAbListener(String abName, IAbCallback callback) {
        record("RemoveAbListener", abName);
        abListeners.getOrDefault(abName, new ArrayList<>()).remove(callback);
    }

    public synchronized void AddNtpListener(INtpCallback callback) { record("AddNtpListener"); ntpListeners.add(callback); }
    public void Track(int src, String eventName, String expands) { record("Track", src, eventName, expands); }
    public void Jump(String key, String url) { record("Jump", key, url); }
    public boolean Is(String key) { record("Is", key); return "true".equals(answer(key)); }
    public String getString(String key, String str) {
        record("getString", key, str);
        return "Echo".equals(key) ? str : answer(key + "|" + str, "");
    }
    public int getInt(String key) { record("getInt", key); return Integer.parseInt(answer(key, "0")); }
    public long getLong(String key) { record("getLong", key); return Long.parseLong(answer(key, "0")); }
    public void SetKeyVal(String key, String val) { record("SetKeyVal", key, val); }

    public void SetObject(String key, Object object) {
        record("SetObject", key, object instanceof IShareCallback ? "IShareCallback" : String.valueOf(object));
        if (object instanceof IShareCallback) share = (IShareCallback) object;
    }

    private boolean show(String method, int position, String event, IAdCallback callback) {
        record(method, position, event);
        lastAd = callback;
        final String[] script = adScript.isEmpty() ? new String[0] : adScript.split(",");
        if (script.length > 0) onHostThread(() -> { for (String name : script) fireAd(callback, name, position); });
        return !"false".equals(answer(method));
    }

    private static void fireAd(IAdCallback callback, String method, int position) {
        switch (method) {
            case "OnRewarded": callback.OnRewarded(position); break;
            case "OnAdClosed": callback.OnAdClosed(position); break;
            case "OnAdFail": callback.OnAdFail(position); break;
            case "OnAdClick": callback.OnAdClick(position); break;
            case "OnAdShow": callback.OnAdShow(position); break;
            default: throw new IllegalArgumentException(method);
        }
    }

    private void fireAb(String abName, boolean isCache) {
        List<IAbCallback> listeners;
        synchronized (this) { listeners = new ArrayList<>(abListeners.getOrDefault(abName, new ArrayList<>())); }
        onHostThread(() -> { for (IAbCallback c : listeners) c.OnAbSuccess(abName, isCache); });
    }

    private synchronized List<INtpCallback> ntp() { return new ArrayList<>(ntpListeners); }

    // A callback that fails on the native side throws here; the host thread records it and lives on.
    private synchronized void onHostThread(Runnable work) {
        Thread thread = new Thread(() -> {
            try {
                work.run();
            } catch (RuntimeException error) {
                record("callbackError", error.getMessage());
            }
        });
        threads.add(thread);
        thread.start();
    }

    private void awaitIdle() throws InterruptedException {
        List<Thread> running;
        synchronized (this) { running = new ArrayList<>(threads); threads.clear(); }
        for (Thread thread : running) thread.join();
    }

    private synchronized String answer(String key) { return answers.get(key); }

    private String answer(String key, String otherwise) {
        String value = answer(key);
        if (value == null) return otherwise;
        return "null".equals(value) ? null : value;
    }

    private synchronized void record(String method, Object... args) {
        if (method.equals(failing)) throw new IllegalStateException("host refused " + method);
        StringBuilder call = new StringBuilder(method);
        for (Object arg : args) call.append(':').append(arg);
        calls.add(call.toString());
    }
}
