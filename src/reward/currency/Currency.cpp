/*
 * Chooses the player's currency and converts and formats amounts with it. The first GetCurrency
 * call asks the SDK for a country, and GenCurrency settles it, stores the choice in the shared
 * State and announces it to the SDK. The static conversions read that one object, so the first of
 * them triggers the choice. In test mode a button steps through the country list, storing each
 * code and choosing again.
 */
#include "reward/currency/Currency.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/App.h"
#include "engine/Log.h"
#include "presenter/runtime/RunInstance.h"
#include "presenter/util/Util.h"
#include "reward/currency/Currencies.h"
#include "presenter/dialog/STopUILayer.h"
#include "presenter/dialog/TestModeButton.h"
#include "sdk/bridge/Sdk.h"
#include "ui/UI.h"

namespace Reward {
namespace {

struct State {
    std::unique_ptr<Currency> current;
    // The next place in _list for the test switch; -1 until its first tap.
    int index = -1;
    // Weak, so it expires with the button's text and InitTestModeBtn can tell whether a button
    // still exists.
    std::weak_ptr<ui::GTextField> label;  // the test switch's
};
Master::RunInstance<State> s_state;

engine::PlayerPrefs& Prefs() { return engine::App::Current().prefs(); }

std::string SwitchLabel() { return "货币=" + Currency::GetCountryCode(); }

// Thousands grouped with ",".
std::string Grouped(int64_t whole) {
    std::string digits = std::to_string(whole);
    // Works from the right so earlier insertions do not shift later ones: 1234567 becomes 1234,567
    // and then 1,234,567. Expects no minus sign, which would count as a digit.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

}  // namespace

// One code for each currency, with DE for the euro.
const std::vector<std::string> Currency::_list = {"AU", "BR", "CA", "DE", "GB", "ID", "IN", "JP",
                                                  "MX", "MY", "PH", "RU", "TH", "US", "VN"};

Currency::Currency(std::string name, std::string symbol, double exchangeRate, short keepPointCount,
                   std::vector<PayApp> payApps, std::vector<std::string> countries)
    : KeepPointCount(keepPointCount),
      Name(std::move(name)),
      Symbol(std::move(symbol)),
      ExchangeRate(exchangeRate),
      PayApps(std::move(payApps)),
      _countries(std::move(countries)) {}

bool Currency::MathCountry(const std::string& countryCode) const {
    for (const std::string& country : _countries)
        if (Master::Util::EqualsIgnoreCase(country, countryCode)) return true;
    return false;
}

// Changes only this object's code; it neither stores it nor chooses another currency.
void Currency::SetCountryCode(const std::string& code) {
    if (!code.empty()) CountryCode = code;
}

int64_t Currency::_trimInt() const {
    int64_t scale = 1;
    for (short i = 0; i < KeepPointCount; ++i) scale *= 10;
    return scale;
}

std::string Currency::ToString() const {
    return "Currency:> [" + Name + ",Symbol:" + Symbol + ",CountryCode:" + CountryCode +
           ",ExchangeRate:" + Master::Util::ToText(ExchangeRate) + ",KeepPointCount:" + std::to_string(KeepPointCount) + "]";
}

Currency& Currency::GetCurrency() {
    if (!s_state.Get().current) {
        // Must come before the button, whose label asks for the country code and so calls back
        // into GetCurrency.
        GenCurrency(Quarn::Sdk::GetNetCountryCode());
        InitTestModeBtn();
    }
    return *s_state.Get().current;
}

// Cut with the ledger's epsilon, so an amount such as 8.065 that doubles hold a hair below itself
// keeps its last digit.
double Currency::ToRateMoney(double money) {
    const Currency& currency = GetCurrency();
    const double scale = static_cast<double>(currency._trimInt());
    // At rate 1 with 3 decimals, 1.23456 gives 1234.56, then 1234, then 1.234. Floor goes
    // downwards, so -1.2345 becomes -1.235.
    return std::floor(currency.ExchangeRate * money * scale + 1e-7) / scale;
}

std::string Currency::ToRateMoneyString(double money, bool trim) {
    const Currency& currency = GetCurrency();
    const int64_t scale = currency._trimInt();
    // Back to whole smallest units; rounding absorbs the error left by the division, which a plain
    // cast could turn into one unit less.
    const int64_t units = std::llround(ToRateMoney(money) * static_cast<double>(scale));
    const std::string sign = units < 0 ? "-" : "";
    const int64_t magnitude = std::llabs(units);
    std::string decimals = currency.KeepPointCount > 0 ? std::to_string(magnitude % scale) : "";
    // Restores leading zeros: 1050 units at scale 1000 leave 50, which must read 050, or 1.05
    // would show as 1.50.
    decimals.insert(0, static_cast<std::size_t>(currency.KeepPointCount) - decimals.size(), '0');
    const int64_t whole = magnitude / scale;
    // For 1234.5 with 3 decimals this gives 1,234.500, while the trimmed form below gives 1234.5
    // without grouping.
    if (!trim) return sign + Grouped(whole) + (decimals.empty() ? "" : "." + decimals);
    while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
    return sign + std::to_string(whole) + (decimals.empty() ? "" : "." + decimals);
}

// An empty code from the SDK means the country is not known yet: dollars for this run, and nothing
// stored, so the real country still decides on a later start.
void Currency::GenCurrency(const std::string& code) {
    std::string used = Prefs().GetString(CountryCodeKey);
    if (used.empty()) {
        used = code.empty() ? "US" : code;
        if (!code.empty()) {
            Prefs().SetString(CountryCodeKey, code);
            Prefs().Save();
        }
    }
    std::unique_ptr<Currency> chosen;
    for (auto& currency : AllCurrencies())
        if (currency->MathCountry(used)) {
            chosen = std::move(currency);
            break;
        }
    // A country such as CH, which no entry serves, gets dollars but keeps its own code.
    if (!chosen) chosen = std::make_unique<CurrencyDef>();
    chosen->CountryCode = used;
    Quarn::Sdk::SetAppCurrency(chosen->Symbol, static_cast<float>(chosen->ExchangeRate), chosen->KeepPointCount);
    if (Quarn::Sdk::NeedLog()) engine::log::Write(engine::log::Level::Debug, chosen->ToString());
    // Destroys the previous currency, so references from GetCurrency must not be held across this
    // call.
    s_state.Get().current = std::move(chosen);
}

// Steps from the current country on the first tap, then on through the list, wrapping.
void Currency::SwitchCurrency() {
    State& state = s_state.Get();
    if (state.index < 0) {
        auto at = std::find(_list.begin(), _list.end(), GetCountryCode());
        // A country outside the list, such as FR, starts at the first entry.
        state.index = at == _list.end() ? 0 : static_cast<int>(at - _list.begin());
    }
    // The index already points past the last code used: after VN at 14 it is 15, so the next tap
    // wraps to AU.
    if (state.index >= static_cast<int>(_list.size())) state.index = 0;
    const std::string code = _list[static_cast<std::size_t>(state.index++)];
    // Stored before choosing, because GenCurrency prefers the stored code and would otherwise keep
    // the old country.
    Prefs().SetString(CountryCodeKey, code);
    Prefs().Save();
    GenCurrency(code);
    if (auto label = state.label.lock()) label->SetText(SwitchLabel());
}

void Currency::InitTestModeBtn() {
    constexpr float Margin = 2, Bottom = 5;
    // Needs test mode and a UI root, and does nothing while an earlier button's label is alive.
    if (!Master::Util::IsTestMode() || !ui::GRoot::inst() || !s_state.Get().label.expired()) return;
    ui::GComponent& layer = Master::STopUILayer::instance();
    auto [button, label] = Master::TestModeButton::Make("CurrencyTestBtn", SwitchLabel(), ui::AlignType::Right);
    button->SetXY(Margin, layer.height() - Master::TestModeButton::Height - Bottom);
    button->AddRelation(&layer, ui::RelationType::Left_Left);
    button->AddRelation(&layer, ui::RelationType::Bottom_Bottom);
    button->onClick.Add([] { SwitchCurrency(); });
    s_state.Get().label = label;
}

}  // namespace Reward
