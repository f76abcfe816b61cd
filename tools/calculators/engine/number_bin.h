#pragma once
// The number bin: numbers collected during a run, listed newest first.
//
// Precision: a collected number is the decimal parse of its text rounded to
// single precision, listed with the plain single conversion.

#include <string>
#include <string_view>
#include <vector>

namespace velmora::calculators {

// The number a typed text collects (text that is not a number collects 0).
float binValue(std::string_view text);

// The list's value texts, newest first: one per collected value.
std::vector<std::string> binRows(const std::vector<float> &values);

// The numbers collected in this run, oldest first: one list for the whole
// run, so they outlive the window.
std::vector<float> &binValues();

} // namespace velmora::calculators
