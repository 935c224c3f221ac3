package org.mergeup.testhost;

public interface IAbCallback {
    void OnAbSuccess(String abName, boolean isCache);
}
