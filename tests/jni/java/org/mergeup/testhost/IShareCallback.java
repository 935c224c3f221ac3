package org.mergeup.testhost;

public interface IShareCallback {
    void ShowFissionRewardAnimation(int rewardType, double rewardVal);
    void ShowIconAnimation(int animType);
    void OnFissionSwitchStateChange(boolean shareSwitchOpen, boolean crossSwitchOpen, double withdrawBalance);
}
