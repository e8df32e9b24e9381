/*
 * Empty bodies only; the behaviour comes from the shared table model.
 */
#include "wasser/evaluations/cwasserauswertungabstraktion.h"

CWasserAuswertungAbstraktion::CWasserAuswertungAbstraktion() = default;
CWasserAuswertungAbstraktion::~CWasserAuswertungAbstraktion() = default;
