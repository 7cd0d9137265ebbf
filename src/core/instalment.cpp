#include "core/instalment.h"

#include <array>
#include <vector>

#include "base/rounding.h"

namespace rebanto {

namespace {

// Beyond this many payments the factor is multiplied out on the spot and not kept.
constexpr int kKeptFactors = 20000;

// (1 + rate)^n, multiplied out one payment at a time. A run asks for the same rates (the
// monthly and the bonus one) with one payment fewer at every step: the factors of the last
// few rates are kept, each the one before times (1 + rate), so each is the very number the
// multiplication gives on the spot.
long double growth(long double rate, int n) {
    if (n > kKeptFactors) {
        long double h = 1;
        for (int i = 0; i < n; ++i)
            h *= 1 + rate;
        return h;
    }
    struct Kept {
        long double rate = 0;
        std::vector<long double> factors{1};
    };
    thread_local std::array<Kept, 4> kept;
    thread_local std::size_t next = 0;
    Kept* found = nullptr;
    for (Kept& k : kept) {
        if (k.rate == rate) found = &k;
    }
    if (!found) {
        found = &kept[next];
        next = (next + 1) % kept.size();
        found->rate = rate;
        found->factors.assign(1, 1);
    }
    std::vector<long double>& factors = found->factors;
    while (static_cast<int>(factors.size()) <= n)
        factors.push_back(factors.back() * (1 + rate));
    return factors[static_cast<std::size_t>(n)];
}

}  // namespace

Money calc_instalment(const InstalmentInput& in) {
    const int n = in.count < 1 ? 1 : in.count;
    const long double p = in.principal.to_extended();
    long double x = 0;
    if (in.equal_principal) {
        x = p / n;
    } else if (in.rate == 0) {
        // The annuity's limit as the rate falls to zero; the formula itself divides by 0.
        x = p / n;
    } else {
        const long double h = growth(in.rate, n);
        const long double c = in.rate;
        if (in.before_first_bonus) {
            x = (1 - 1 / (1 + c)) * (1 + in.first_rate) / (1 - 1 / h) * p;
        } else {
            x = p * c / (1 - 1 / h);
        }
    }
    const Money to_ten_thousandth = Money::from_extended(x);
    return round_instalment(to_ten_thousandth.raw(), in.rounding_mode);
}

namespace {

// One payment of a step: its interest on the balance cut to the accrual unit, and the
// principal it repays.
struct Payment {
    Money interest;
    Money principal_part;
};

Payment pay(const StepInput& in, Rounding interest_mode, int i, Money balance) {
    const long double rate = (i == 0 && in.first_payment_at_first_rate) ? in.first_rate : in.rate;
    const Money base = accrual_base(balance, in.accrual_unit);
    const Money interest =
        Money::from_yen(round_interest(rate * base.to_extended(), interest_mode));
    return {interest, in.equal_principal ? in.instalment : in.instalment - interest};
}

}  // namespace

StepResult simulate_step(const StepInput& in) {
    StepResult r;
    Money balance = in.principal;
    const Rounding interest_mode = rounding_of_tag(in.interest_mode);
    for (int i = 0; i < in.payments; ++i) {
        const Payment p = pay(in, interest_mode, i, balance);
        r.interest += p.interest;
        r.principal_repaid += p.principal_part;
        balance -= p.principal_part;
        r.last_interest = in.equal_principal ? p.interest + in.instalment : p.interest;
    }
    r.balance = balance;
    return r;
}

int payments_until_paid_off(const StepInput& in) {
    const long double threshold = 0.3L * in.instalment.to_extended();
    Money balance = in.principal;
    const Rounding interest_mode = rounding_of_tag(in.interest_mode);
    int made = 0;
    while (made < in.payments && balance.to_extended() > threshold) {
        balance -= pay(in, interest_mode, made, balance).principal_part;
        ++made;
    }
    return made;
}

}  // namespace rebanto
