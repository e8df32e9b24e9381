// The not-set value and arithmetic that skips it; tolerant comparisons.
// No state, no reports.
#pragma once

constexpr int NICHT_GESETZT = 99999999;
constexpr unsigned int NICHT_GESETZT_U = 99999999u;
constexpr double NICHT_GESETZT_D = 99999999.0;
// 99999999.0 rounded to float: 100000000.
constexpr float NICHT_GESETZT_F = 99999999.0f;

// The smaller / larger of the set values; the first when only the second is
// not set, the second when the first is not set; on a tie the first.
unsigned int minimum(const unsigned int& a, const unsigned int& b);
int minimum(const int& a, const int& b);
double minimum(const double& a, const double& b);
unsigned int maximum(const unsigned int& a, const unsigned int& b);
int maximum(const int& a, const int& b);
double maximum(const double& a, const double& b);

// The not-set value stays.
double negativ(const double& wert);
double betrag(const double& wert);

// fehlt_wie_null: a missing value counts as zero; otherwise a missing value
// makes the result missing.
double addiere(const double& a, const double& b, const bool& fehlt_wie_null);
double subtrahiere(const double& a, const double& b, const bool& fehlt_wie_null);
int subtrahiere(const int& a, const int& b, const bool& fehlt_wie_null);
double multipliziere(const double& a, const double& b, const bool& fehlt_wie_null);

// |a - b| < 0.001 when a or b is 0, else < 0.0005 * |a|.
bool ungefaehr_gleich(const double& a, const double& b);
// Equal within prozent (relative to the larger magnitude) or, when absolut
// is not 0, within absolut. Magnitudes below 1e-100 count as zero.
bool gleich_mit_toleranz(const double& a, const double& b, const double& prozent,
                         const double& absolut);

// false for NaN and the infinities.
bool ist_endlich(const double& wert);
// 100000000 (the float not-set value) becomes 99999999.0.
double float_zu_double(const float& wert);

// Degrees, minutes, seconds of decimal degrees; a negative angle puts its
// sign on the first non-zero part.
void grad_zu_gms(const double& grad, int& g, int& m, double& s);
// Negative when any part is negative.
double gms_zu_grad(const int& g, const int& m, const double& s);
