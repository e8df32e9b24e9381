/*
 * Supplies a default constructor and destructor; the model's behaviour comes from its base class.
 */
#include "zevav/evaluations/causwertungabstraktion.h"

CAuswertungAbstraktion::CAuswertungAbstraktion() = default;
CAuswertungAbstraktion::~CAuswertungAbstraktion() = default;
