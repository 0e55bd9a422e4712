// Numbers to hold the formatting and rounding against printf with: money
// amounts and the doubles just beside them, halves at every decimal, ties
// of the twelfth decimal, tiny, large and random values, each with its
// negative.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace quorvane::numbers::testing {

inline void AddWithNeighbours(std::vector<double>& values, double x) {
    values.push_back(x);
    values.push_back(std::nextafter(x, 0.0));
    const double above = std::nextafter(x, std::numeric_limits<double>::infinity());
    if (std::isfinite(above)) values.push_back(above);
}

inline std::vector<double> ManyValues() {
    std::vector<double> values;
    // Cents and half cents of everyday amounts, and the doubles beside them.
    for (int cents = 0; cents <= 20000; ++cents) {
        AddWithNeighbours(values, cents / 100.0);
        AddWithNeighbours(values, (cents + 0.5) / 100.0);
    }
    // A half at every decimal place, from units to the thirteenth decimal.
    double scale = 1.0;
    for (int place = 0; place <= 13; ++place, scale *= 10.0)
        for (int n = 0; n < 200; ++n) AddWithNeighbours(values, (n * 7919 % 100000 + 0.5) / scale);
    // Exact ties of the twelfth decimal (odd multiples of 2^-13), large and small.
    for (std::int64_t odd = 1; odd < 4000; odd += 2) {
        values.push_back(std::ldexp(static_cast<double>(odd), -13));
        values.push_back(std::ldexp(static_cast<double>(odd * 1000003), -13));
    }
    // Figures that carry through every digit when rounded.
    for (double nines = 9.0; nines < 1e18; nines = nines * 10.0 + 9.0) {
        AddWithNeighbours(values, nines + 0.995);
        AddWithNeighbours(values, nines + 0.9999999999995);
    }
    // Interest and payment figures as the engines compute them.
    for (int month = 1; month <= 400; ++month) {
        values.push_back(41000.0 * 0.0075 * month / 7.0);
        values.push_back(381.0 * 0.015 * month);
        values.push_back(std::pow(1.0075, month) * 1234.56);
    }
    // Tiny and large magnitudes, the limits of a double, and 2^63 around.
    for (int exponent = -1074; exponent <= 1023; exponent += 7) values.push_back(std::ldexp(1.2345678901234567, exponent));
    for (const double x : {5e-13, 4.9999999999999e-13, 1e-12, 1e-300, 1e15, 999999999999999.99, 1e20, 1e300,
                           std::ldexp(1.0, 63), std::ldexp(1.0, 64), std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::min(), std::numeric_limits<double>::max()})
        AddWithNeighbours(values, x);
    // Random doubles of every size up to 1e17 and random bit patterns.
    std::mt19937_64 random(20261213);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int n = 0; n < 20000; ++n) values.push_back(unit(random) * std::pow(10.0, n % 30 - 12));
    for (int n = 0; n < 5000; ++n) {
        const double x = std::bit_cast<double>(random());
        if (std::isfinite(x)) values.push_back(std::fabs(x));
    }
    const std::size_t positives = values.size();
    for (std::size_t i = 0; i < positives; ++i) values.push_back(-values[i]);
    return values;
}

}  // namespace quorvane::numbers::testing
