// The local currency by country: which one is chosen, what is stored, and how amounts are cut.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "presenter/runtime/SPlayer.h"
#include "reward/currency/Currencies.h"
#include "reward/ledger/RewardPresenter.h"
#include "sdk/bridge/DefaultProxy.h"
#include "sdk/bridge/HostSettings.h"
#include "sdk/bridge/Mgr.h"
#include "support/TestApp.h"

namespace {

using Reward::Currency;

// What the game announces to the native side about its currency.
class CurrencyHost : public Quarn::DefaultProxy {
public:
    explicit CurrencyHost(std::vector<std::string>& sent) : _sent(sent) {}
    void SetKeyVal(const std::string& key, const std::string& val) override {
        // Only the currency announcement is recorded, but every key still reaches the base class.
        if (key == "AppCurrency") _sent.push_back(val);
        DefaultProxy::SetKeyVal(key, val);
    }

private:
    // Belongs to the fixture, so a test can read it after the host has been handed to Mgr.
    std::vector<std::string>& _sent;
};

// There is no start in the constructor: the country has to be installed before the app exists, so
// each test calls Start() with its own.
class CurrencyTest : public ::testing::Test {
protected:
    // Host settings are process-wide; empty ones keep this test's country out of the next test.
    ~CurrencyTest() override { Quarn::InstallHostSettings({}); }
    // A run whose SDK reports `netCountry` and whose store holds `stored` (none when empty).
    void Start(const std::string& netCountry, const std::string& stored, const testing_support::TempDir* device = nullptr) {
        Quarn::HostSettings host;
        host.netCountryCode = netCountry;
        Quarn::InstallHostSettings(std::move(host));
        testing_support::TestAppOptions options;
        options.dataDir = (device ? *device : data).path();
        app = std::make_unique<testing_support::TestApp>(options);
        // Seeded before any currency is asked for, because the stored country decides which one is
        // created.
        if (!stored.empty()) app->prefs().SetString(Currency::CountryCodeKey, stored);
        Quarn::Mgr::Instance().Start(std::make_unique<CurrencyHost>(announced));
    }

    testing_support::TempDir data{"currency"};
    std::unique_ptr<testing_support::TestApp> app;
    std::vector<std::string> announced;
};

// A stored country beats the reported one: "JP" with "DE" stored gives euros. The trimmed text
// drops trailing zeros and thousands separators, and the full text keeps both, as in "1234.5"
// against "1,234.500".
TEST_F(CurrencyTest, TheCountryChoosesTheCurrencyAndItsTexts) {
    struct Case {
        const char* net;
        const char* stored;
        const char* symbol;
        const char* country;
        double amount;
        const char* trimmed;
        const char* full;
    };
    // Amounts are multiplied by the rate and cut to the currency's decimals. For MX, 0.0455 at 20
    // gives 0.91; for IN, 0.29 at 70 gives 20.3, padded to "20.30" in full.
    const Case cases[] = {
        {"US", "FR", "€", "FR", 10, "8", "8.0000"},
        {"ID", "", "Rp", "ID", 0.00009, "1", "1"},
        {"XX", "", "$", "XX", 1234.5, "1234.5", "1,234.500"},
        {"us", "", "$", "us", 8.065, "8.065", "8.065"},
        {"JP", "DE", "€", "DE", 1, "0.8", "0.8000"},
        {"MX", "", "MX$", "MX", 0.0455, "0.91", "0.91"},
        {"IN", "", "Rs", "IN", 0.29, "20.3", "20.30"},
        {"VN", "", "₫", "VN", 1000000, "23000000000", "23,000,000,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.net) + "/" + c.stored);
        // A fresh store for each case, since the country saved by one case would win over the next
        // one's reported country.
        testing_support::TempDir device("currency-case");
        Start(c.net, c.stored, &device);
        EXPECT_EQ(Currency::GetSymbol(), c.symbol);
        EXPECT_EQ(Currency::GetCountryCode(), c.country);
        EXPECT_EQ(Currency::ToRateMoneyString(c.amount, true), c.trimmed);
        EXPECT_EQ(Currency::ToRateMoneyString(c.amount, false), c.full);
        // The chosen country is saved even when it is unknown, as with "XX".
        EXPECT_EQ(app->prefs().GetString(Currency::CountryCodeKey), c.country);
        // The directory dies at the end of this iteration but the app is a fixture member, so the
        // app has to be closed first.
        app.reset();
    }
}

TEST_F(CurrencyTest, AnUnknownCountryGetsDollarsAndIsAnnouncedOncePerCreation) {
    Start("XX", "");
    EXPECT_NE(dynamic_cast<Reward::CurrencyDef*>(&Currency::GetCurrency()), nullptr);
    EXPECT_DOUBLE_EQ(Currency::GetCurrency().ExchangeRate, 1);
    // Asking again reuses the created currency, so the count below stays at one.
    Currency::GetSymbol();
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0], R"({"currenyUnit":"$","currencyRate":1.0,"decimalPoint":3})");
    // Creating it again announces again, even though the outcome is the same.
    Currency::GenCurrency("GB");
    EXPECT_EQ(Currency::GetSymbol(), "$");  // the stored "XX" still wins
    EXPECT_EQ(announced.size(), 2u);
}

// An early call before the SDK knows the country must not pin the player to dollars for good.
TEST_F(CurrencyTest, AnEmptyCountryIsDollarsForThisRunOnly) {
    Start("", "");
    EXPECT_EQ(Currency::GetSymbol(), "$");
    EXPECT_EQ(Currency::GetCountryCode(), "US");
    EXPECT_FALSE(app->prefs().HasKey(Currency::CountryCodeKey));
    // The next start uses the same data directory. Had "US" been saved by the first run, it would
    // win over "BR" here.
    app.reset();
    Start("BR", "");
    EXPECT_EQ(Currency::GetSymbol(), "R$");
}

TEST_F(CurrencyTest, PayAppsFollowTheCurrency) {
    Start("RU", "");
    ASSERT_EQ(Currency::GetPayApps().size(), 10u);
    EXPECT_EQ(Currency::GetPayApps()[0].Name, "Sberbank");
    EXPECT_EQ(Currency::GetPayApps()[4].Name, "BancoInter");
    // Goes from local money back to the base amount: 150 at a rate of 75 is 2.
    EXPECT_DOUBLE_EQ(Currency::UnRateMoney(150), 2);
}

TEST_F(CurrencyTest, TheLedgerWritesMoneyInTheLocalCurrency) {
    Start("DE", "");
    EXPECT_EQ(Reward::RewardPresenter::cashSymbol(), "€");
    // 123456 atoms are 12.3456, which at 0.8 is 9.87648. Cutting to four decimals gives 9.8764,
    // where rounding would give 9.8765.
    EXPECT_EQ(Reward::RewardPresenter::ToCurrencyValueAtom(123456), "9.8764");
    // The integer overload takes whole units, not atoms: 10 at 0.8 is 8.
    EXPECT_EQ(Reward::RewardPresenter::ToCurrencyValue(int64_t{10}), "8");
    EXPECT_EQ(Reward::RewardPresenter::ToCurrencySymbol(2.5, false, 2), "€2.00");
}

// Amounts that a double holds a hair below themselves keep their last digit; cuts go toward zero.
TEST_F(CurrencyTest, TheLedgersMoneyIsCutFromWholeAtoms) {
    Start("US", "");
    struct Case {
        const char* country;
        int64_t atoms;
        int keep;
        bool trim;
        const char* text;
    };
    // A keep of -1 means the currency's own decimals, so 10000 atoms in US read "1.000"; 6 pads to
    // six places. Cutting -0.0005 leaves "0" without a sign. INT64_MAX atoms in VN are multiplied
    // by 2.3 in effect, a result beyond 64 bits that must still be exact to the last digit.
    const Case cases[] = {
        {"US", 80650, -1, true, "8.065"},    {"MX", 455, -1, true, "0.91"},
        {"AU", 5, -1, true, "0.0006"},       {"JP", 162, -1, true, "1.701"},
        {"IN", 80650, -1, true, "564.55"},   {"IN", 80650, -1, false, "564.55"},
        {"US", 10000, -1, false, "1.000"},   {"US", 10000, -1, true, "1"},
        {"US", -15000, 0, false, "-1"},      {"US", -5, -1, true, "0"},
        {"VN", INT64_MAX, -1, true, "21213755684765984356"},
        {"US", 1234567, 6, false, "123.456700"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + std::to_string(c.atoms));
        // Both steps are needed: the stored country overrides the argument of GenCurrency, and
        // without GenCurrency the currency already created would stay in use.
        app->prefs().SetString(Currency::CountryCodeKey, c.country);
        Currency::GenCurrency(c.country);
        EXPECT_EQ(Reward::RewardPresenter::ToCurrencyValueAtom(c.atoms, c.trim, c.keep), c.text);
    }
}

// The tester's switch starts at the current country, then steps through the list, and sticks.
TEST_F(CurrencyTest, TheTestSwitchStepsThroughTheCountries) {
    Start("VN", "");
    // The first call lands on the current country, so the symbol is still that of VN; the second
    // moves on to AU.
    Currency::SwitchCurrency();
    EXPECT_EQ(Currency::GetSymbol(), "₫");
    Currency::SwitchCurrency();
    EXPECT_EQ(Currency::GetSymbol(), "A$");
    EXPECT_EQ(app->prefs().GetString(Currency::CountryCodeKey), "AU");
}

}  // namespace
