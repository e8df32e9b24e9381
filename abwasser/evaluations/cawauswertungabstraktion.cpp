/*
 * Adds nothing to the shared table model beyond an empty constructor and destructor.
 */
#include "abwasser/evaluations/cawauswertungabstraktion.h"

CAWAuswertungAbstraktion::CAWAuswertungAbstraktion() = default;

CAWAuswertungAbstraktion::~CAWAuswertungAbstraktion() = default;
