/*
 * Holds the table of currencies: each constructor passes fixed data to the Currency base, and
 * AllCurrencies builds one of each for GenCurrency to search. The constructors copy lists that
 * PayApp.cpp defines, so no currency should be built during static initialization, when those
 * lists may still be empty.
 */
#include "reward/currency/Currencies.h"

namespace Reward {

// The arguments are name, symbol, units per US dollar, decimals kept, payout apps and countries
// served. The rate of 1 makes the dollar the reference.
CurrencyUSD::CurrencyUSD() : Currency("美元", "$", 1, 3, PayAppSort::SortA, {"US"}) {}
CurrencyAUD::CurrencyAUD() : Currency("澳元", "A$", 1.2, 4, PayAppSort::SortB, {"AU"}) {}
CurrencyBRL::CurrencyBRL() : Currency("巴西雷亚尔", "R$", 6, 3, PayAppSort::SortD, {"BR"}) {}
CurrencyCAD::CurrencyCAD() : Currency("加元", "C$", 1.2, 4, PayAppSort::SortA, {"CA"}) {}
// The one entry with several countries. Some, such as SE and PL, have their own money but are
// shown euros here.
CurrencyEUR::CurrencyEUR()
    : Currency("欧元", "€", 0.8, 4, PayAppSort::SortB,
               {"DE", "FR", "IT", "NL", "BE", "LU", "IE", "GR", "ES", "PT", "AT", "FI", "LT",
                "LV", "EE", "SK", "SI", "MT", "CY", "SE", "PL", "HU", "RO", "BG", "HR"}) {}
CurrencyGBP::CurrencyGBP() : Currency("英镑", "£", 0.8, 4, PayAppSort::SortA, {"GB"}) {}
// With 0 decimals amounts are whole: 1.5 reference units become 21000.
CurrencyIDR::CurrencyIDR() : Currency("印尼卢比", "Rp", 14000, 0, PayAppSort::SortC, {"ID"}) {}
CurrencyINR::CurrencyINR() : Currency("印度卢比", "Rs", 70, 2, PayAppSort::SortA, {"IN"}) {}
CurrencyJPY::CurrencyJPY() : Currency("日元", "¥", 105, 3, PayAppSort::SortC, {"JP"}) {}
CurrencyMAX::CurrencyMAX() : Currency("墨西哥元", "MX$", 20, 2, PayAppSort::SortD, {"MX"}) {}
CurrencyMYR::CurrencyMYR() : Currency("马来西亚林吉特", "RM", 4, 3, PayAppSort::SortB, {"MY"}) {}
CurrencyPHP::CurrencyPHP() : Currency("菲律宾比索", "₱", 50, 2, PayAppSort::SortB, {"PH"}) {}
CurrencyRUB::CurrencyRUB() : Currency("俄罗斯卢布", "RUB", 75, 3, PayAppSort::SortE, {"RU"}) {}
CurrencyTHB::CurrencyTHB() : Currency("泰铢", "฿", 30, 2, PayAppSort::SortB, {"TH"}) {}
CurrencyVND::CurrencyVND() : Currency("越南盾", "₫", 23000, 0, PayAppSort::SortB, {"VN"}) {}

// Builds new objects on each call, and the caller owns them. CurrencyDef is left out because it
// accepts any country; GenCurrency adds it as the fallback. No country is listed twice at present,
// so order would matter only if one were.
std::vector<std::unique_ptr<Currency>> AllCurrencies() {
    std::vector<std::unique_ptr<Currency>> all;
    all.push_back(std::make_unique<CurrencyUSD>());
    all.push_back(std::make_unique<CurrencyAUD>());
    all.push_back(std::make_unique<CurrencyBRL>());
    all.push_back(std::make_unique<CurrencyCAD>());
    all.push_back(std::make_unique<CurrencyEUR>());
    all.push_back(std::make_unique<CurrencyGBP>());
    all.push_back(std::make_unique<CurrencyIDR>());
    all.push_back(std::make_unique<CurrencyINR>());
    all.push_back(std::make_unique<CurrencyJPY>());
    all.push_back(std::make_unique<CurrencyMAX>());
    all.push_back(std::make_unique<CurrencyMYR>());
    all.push_back(std::make_unique<CurrencyPHP>());
    all.push_back(std::make_unique<CurrencyRUB>());
    all.push_back(std::make_unique<CurrencyTHB>());
    all.push_back(std::make_unique<CurrencyVND>());
    return all;
}

}  // namespace Reward
