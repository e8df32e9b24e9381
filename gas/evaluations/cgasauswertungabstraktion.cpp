#include "gas/evaluations/cgasauswertungabstraktion.h"

CGasAuswertungAbstraktion::CGasAuswertungAbstraktion() = default;
CGasAuswertungAbstraktion::~CGasAuswertungAbstraktion() = default;
