/*
 * Gives the district-heating table model its own type and adds no behaviour.
 */
#include "fernwaerme/evaluations/cfwauswertungabstraktion.h"

CFWAuswertungAbstraktion::CFWAuswertungAbstraktion() = default;

CFWAuswertungAbstraktion::~CFWAuswertungAbstraktion() = default;
