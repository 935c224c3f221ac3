#pragma once
// Money in the player's local currency: one currency is chosen from the country code, converts
// reference units (one diamond is one US dollar) at a fixed rate, cuts to its decimals and puts its
// symbol first. The current currency is made on first use and announced to the native SDK.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "reward/currency/PayApp.h"

namespace Reward {

class Currency {
public:
    static constexpr const char* CountryCodeKey = "_CurrencyCountryCode";
    // The codes the test switch steps through.
    static const std::vector<std::string> _list;

    virtual ~Currency() = default;

    // Whether this currency serves the two-letter country code, in any case.
    virtual bool MathCountry(const std::string& countryCode) const;

    short KeepPointCount = 3;
    std::string Name;
    std::string CountryCode;
    std::string Symbol;
    double ExchangeRate = 1;
    std::vector<PayApp> PayApps;

    void SetCountryCode(const std::string& code);
    std::string ToSymbolString(const std::string& money) const { return Symbol + money; }
    std::string ToString() const;

    // The current currency, chosen from the SDK's network country on first use.
    static Currency& GetCurrency();
    static std::string GetSymbol() { return GetCurrency().Symbol; }
    static std::string GetCountryCode() { return GetCurrency().CountryCode; }
    static const std::vector<PayApp>& GetPayApps() { return GetCurrency().PayApps; }
    // Converted and cut, not rounded, to the currency's decimals.
    static double ToRateMoney(double money);
    static float ToRateMoney(float money) { return static_cast<float>(ToRateMoney(static_cast<double>(money))); }
    static double ToRateMoney(int money) { return ToRateMoney(static_cast<double>(money)); }
    static double UnRateMoney(double money) { return money / GetCurrency().ExchangeRate; }
    static double UnRateMoney(float money) { return UnRateMoney(static_cast<double>(money)); }
    static double UnRateMoney(int money) { return UnRateMoney(static_cast<double>(money)); }
    // With `trim` trailing zeros go; without, all decimals show and thousands are grouped.
    static std::string ToRateMoneyString(double money, bool trim);
    // `atoms` ledger atoms (10,000 to a unit) in local money with `keep` decimals, cut as
    // Util::NumberToString cuts, but computed in whole numbers: no amount loses its last digit.
    static std::string AtomsToLocalText(int64_t atoms, int keep, bool trim);
    static std::string ToRateMoneySymbolString(double money, bool trim) {
        return GetSymbol() + ToRateMoneyString(money, trim);
    }
    // Chooses the current currency: a stored country beats `code`; an unknown country gets the default.
    static void GenCurrency(const std::string& code);
    // Test mode: the next country of _list.
    static void SwitchCurrency();

protected:
    Currency(std::string name, std::string symbol, double exchangeRate, short keepPointCount,
             std::vector<PayApp> payApps, std::vector<std::string> countries);

private:
    // 10 to the power KeepPointCount.
    int64_t _trimInt() const;
    static void InitTestModeBtn();

    std::vector<std::string> _countries;
};

}  // namespace Reward
