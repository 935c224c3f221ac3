package org.mergeup.testhost;

public interface INtpCallback {
    void OnNtpGet();
}
