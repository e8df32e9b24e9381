// Saving the evaluation's choices and choosing its result columns.
#include "evaluations/cbasisauswertungpresentation.h"

void CBasisAuswertungPresentation::fsavesetbutton_slot() {}

void CBasisAuswertungPresentation::fconfigbutton_slot() {}

void CBasisAuswertungPresentation::fColButton1_clicked() {}

void CBasisAuswertungPresentation::fColButton_clicked() {}
