package org.mergeup.testhost;

/** Stands for the app's activity: its text is the class map, its loader knows the host's classes. */
public final class TestActivity {
    public static final String CLASS_MAP =
        "{\"bridge\":\"org.mergeup.testhost.HostBridge\",\"iad\":\"org.mergeup.testhost.IAdCallback\","
        + "\"iab\":\"org.mergeup.testhost.IAbCallback\",\"intp\":\"org.mergeup.testhost.INtpCallback\","
        + "\"ishare\":\"org.mergeup.testhost.IShareCallback\"}";
    public static volatile String classMap = CLASS_MAP;
    public static final TestActivity sCurrent = new TestActivity();

    public ClassLoader getClassLoader() { return TestActivity.class.getClassLoader(); }

    @Override
    public String toString() { return classMap; }
}
