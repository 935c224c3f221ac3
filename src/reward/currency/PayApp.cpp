/*
 * Defines the payout apps and the ranked lists that the currencies copy. Each list has ten apps,
 * with the first ranked highest, and PayPal is in every one. An app is nothing more than its name,
 * so lists hold independent copies.
 */
#include "reward/currency/PayApp.h"

namespace Reward {

// Must stay above the lists: statics in one source file are initialized in order, and the lists
// copy these values. The text can differ from the identifier, as with Inter, whose name is
// BancoInter.
const PayApp PayApp::Messenger{"Messenger"}, PayApp::CashApp{"CashApp"}, PayApp::Tez{"Tez"}, PayApp::PayPal{"PayPal"},
    PayApp::PayPay{"PayPay"}, PayApp::Coinbase{"Coinbase"}, PayApp::Inter{"BancoInter"}, PayApp::Nubank{"Nubank"},
    PayApp::LinePay{"LinePay"}, PayApp::Alipay{"Alipay"}, PayApp::Sberbank{"Sberbank"}, PayApp::Amazon{"Amazon"},
    PayApp::PromptPay{"PromptPay"}, PayApp::TrueMoney{"TrueMoney"}, PayApp::AirPay{"AirPay"}, PayApp::MBBank{"MBBank"},
    PayApp::Paysbuy{"Paysbuy"}, PayApp::gopay{"gopay"}, PayApp::MoMo{"MoMo"}, PayApp::OVO{"OVO"}, PayApp::ATMBCA{"ATMBCA"},
    PayApp::XLTunai{"XLTunai"}, PayApp::smartfren{"smartfren"}, PayApp::Shopeepay{"Shopeepay"},
    PayApp::AIfamart{"AIfamart"}, PayApp::Kredivo{"Kredivo"}, PayApp::DANA{"DANA"}, PayApp::DOKUWallet{"DOKUWallet"},
    PayApp::WaliPay{"WaliPay"}, PayApp::iPay88{"iPay88"}, PayApp::GrabPay{"GrabPay"}, PayApp::GCash{"GCash"},
    PayApp::PayMaya{"PayMaya"}, PayApp::Dragonpay{"Dragonpay"}, PayApp::BluePay{"BluePay"}, PayApp::Boleto{"Boleto"},
    PayApp::pagseguro{"pagseguro"}, PayApp::Recarga{"Recarga"}, PayApp::Paytm{"Paytm"};

using P = PayApp;

// Used by the US, Canadian and British currencies and the Indian rupee.
const std::vector<PayApp> PayAppSort::SortA = {P::Messenger, P::CashApp, P::Tez, P::PayPal, P::Coinbase,
                                               P::Inter, P::Nubank, P::LinePay, P::Alipay, P::Sberbank};
// Shared by the Australian dollar, the euro and four Southeast Asian currencies.
const std::vector<PayApp> PayAppSort::SortB = {P::PromptPay, P::PayPal, P::TrueMoney, P::LinePay, P::AirPay,
                                               P::MBBank, P::Alipay, P::Paysbuy, P::MoMo, P::Messenger};
// Serves the rupiah and the yen.
const std::vector<PayApp> PayAppSort::SortC = {P::PayPal, P::gopay, P::OVO, P::ATMBCA, P::XLTunai,
                                               P::smartfren, P::Shopeepay, P::AIfamart, P::TrueMoney, P::Kredivo};
// The same ten apps as SortA, reordered for the Brazilian and Mexican currencies.
const std::vector<PayApp> PayAppSort::SortD = {P::Nubank, P::Messenger, P::Inter, P::PayPal, P::LinePay,
                                               P::Coinbase, P::Alipay, P::Sberbank, P::Tez, P::CashApp};
// Again SortA's ten apps, with Sberbank first for the rouble.
const std::vector<PayApp> PayAppSort::SortE = {P::Sberbank, P::PayPal, P::Messenger, P::Alipay, P::Inter,
                                               P::Coinbase, P::LinePay, P::CashApp, P::Nubank, P::Tez};
// Not the rupee's list, despite the suffix: CurrencyINR takes SortA.
const std::vector<PayApp> PayAppSort::SortIN = {P::OVO, P::DANA, P::PayPal, P::gopay, P::DOKUWallet,
                                                P::WaliPay, P::iPay88, P::smartfren, P::Alipay, P::Coinbase};
const std::vector<PayApp> PayAppSort::SortPHP = {P::GrabPay, P::GCash, P::PayPal, P::Alipay, P::PayMaya,
                                                 P::Dragonpay, P::ATMBCA, P::XLTunai, P::smartfren, P::Shopeepay};
// Ends with the same four apps as SortPHP.
const std::vector<PayApp> PayAppSort::SortTH = {P::PayPal, P::Alipay, P::TrueMoney, P::Paysbuy, P::LinePay,
                                                P::BluePay, P::ATMBCA, P::XLTunai, P::smartfren, P::Shopeepay};
// Compared with SortD, Boleto, pagseguro and Recarga take the places of Messenger, Inter and
// Sberbank.
const std::vector<PayApp> PayAppSort::SortBR = {P::Nubank, P::Boleto, P::pagseguro, P::Recarga, P::PayPal,
                                                P::LinePay, P::Alipay, P::Coinbase, P::Tez, P::CashApp};

}  // namespace Reward
