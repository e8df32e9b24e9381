// Cell values of the fault list's columns.
#include "zevav/evaluations/causwertstoeliste.h"

QVariant CAuswertStoeliste::gib_zelle(int32_t, CStoerung*, const CASchluessel&, const SStoelisteLauf&) { return {}; }
QVariant CAuswertStoeliste::gib_zelle_stoerung(int32_t, CStoerung*, const CASchluessel&, const SStoelisteLauf&) { return {}; }
QVariant CAuswertStoeliste::gib_zelle_fehlerort(int32_t, CStoerung*, const SStoelisteLauf&) { return {}; }
QVariant CAuswertStoeliste::gib_zelle_stufe(int32_t, CStoerung*, const SStoelisteLauf&) { return {}; }
QVariant CAuswertStoeliste::gib_zelle_status(int32_t, CStoerung*, const SStoelisteLauf&) { return {}; }
QVariant CAuswertStoeliste::gib_zelle_zusatz(int32_t, CStoerung*) { return {}; }
QString CAuswertStoeliste::gib_zelle_html(const QVariant& zelle) { return zelle.toString().toHtmlEscaped(); }
