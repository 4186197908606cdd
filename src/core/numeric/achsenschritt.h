#pragma once
// Round steps for a chart's axis.
#include <initializer_list>

namespace tarvolin {

// The smallest step of the form factor x 10^k (factor from `faktoren`, rising, all in [1, 10))
// that divides 0..hoechstwert into at most `hoechstens` parts; 1 for a value that is not above 0.
double RunderSchritt(double hoechstwert, int hoechstens, std::initializer_list<double> faktoren = {1.0, 2.0, 5.0});

}  // namespace tarvolin
