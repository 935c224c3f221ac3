#pragma once
// The currencies, tried in this order; the first that serves the country wins.
#include <memory>
#include <vector>

#include "reward/currency/Currency.h"

namespace Reward {

#define MERGEUP_CURRENCY(Class) \
    struct Class : Currency {   \
        Class();                \
    };
MERGEUP_CURRENCY(CurrencyUSD)
MERGEUP_CURRENCY(CurrencyAUD)
MERGEUP_CURRENCY(CurrencyBRL)
MERGEUP_CURRENCY(CurrencyCAD)
MERGEUP_CURRENCY(CurrencyEUR)
MERGEUP_CURRENCY(CurrencyGBP)
MERGEUP_CURRENCY(CurrencyIDR)
MERGEUP_CURRENCY(CurrencyINR)
MERGEUP_CURRENCY(CurrencyJPY)
MERGEUP_CURRENCY(CurrencyMAX)  // the Mexican peso
MERGEUP_CURRENCY(CurrencyMYR)
MERGEUP_CURRENCY(CurrencyPHP)
MERGEUP_CURRENCY(CurrencyRUB)
MERGEUP_CURRENCY(CurrencyTHB)
MERGEUP_CURRENCY(CurrencyVND)
#undef MERGEUP_CURRENCY

// Dollars for every country no other currency serves.
struct CurrencyDef : CurrencyUSD {
    bool MathCountry(const std::string&) const override { return true; }
};

// One of each, in the order they are tried.
std::vector<std::unique_ptr<Currency>> AllCurrencies();

}  // namespace Reward
