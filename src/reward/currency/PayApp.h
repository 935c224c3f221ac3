#pragma once
// Payout apps common in a market, and the orders in which the currencies list them.
#include <string>
#include <vector>

namespace Reward {

struct PayApp {
    std::string Name;

    static const PayApp Messenger, CashApp, Tez, PayPal, PayPay, Coinbase, Inter, Nubank, LinePay, Alipay, Sberbank,
        Amazon, PromptPay, TrueMoney, AirPay, MBBank, Paysbuy, gopay, MoMo, OVO, ATMBCA, XLTunai, smartfren, Shopeepay,
        AIfamart, Kredivo, DANA, DOKUWallet, WaliPay, iPay88, GrabPay, GCash, PayMaya, Dragonpay, BluePay, Boleto,
        pagseguro, Recarga, Paytm;
};

struct PayAppSort {
    static const std::vector<PayApp> SortA, SortB, SortC, SortD, SortE, SortIN, SortPHP, SortTH, SortBR;
};

}  // namespace Reward
