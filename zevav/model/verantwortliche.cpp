/*
 * Thin layer between the user interface's texts and switches and the stored settings. The six
 * store functions differ just in the class number and the job-order flag they pass to one helper,
 * and reading goes through a single function that picks the value by class and field number. The
 * two switches are independent of that memory: storing a person does not check whether pre-filling
 * is on.
 */
#include "zevav/model/verantwortliche.h"

#include "zevav/model/registrierung_strom.h"

namespace {

void speichere(int ebene, bool auftrag, const CQString& nummer, const CQString& langname, const CQString& telefon)
{
    // toStdString gives UTF-8 and the read function converts back with fromStdString, so umlauts
    // in names survive.
    setze_verantwortlicher(ebene, auftrag, nummer.toStdString(), langname.toStdString(), telefon.toStdString());
}

EBool ja_nein(bool an) { return an ? E_JA : E_NEIN; }

}  // namespace

// Compares with E_NEIN rather than E_JA, so any other stored value counts as on.
bool gib_vorgabe_verantwortlicher() { return gib_sv_privat_vorgabe_verantwortlicher().gib_wert() != E_NEIN; }

void setze_vorgabe_verantwortlicher(bool an) { gib_sv_privat_vorgabe_verantwortlicher().setze_wert(ja_nein(an)); }

// Same rule as above: just an explicit E_NEIN switches it off.
bool gib_kontierung_mit_filter() { return gib_sv_privat_kontierung_mit_filter().gib_wert() != E_NEIN; }

void setze_kontierung_mit_filter(bool an) { gib_sv_privat_kontierung_mit_filter().setze_wert(ja_nein(an)); }

void speichere_verantwortlichen_ns(const CQString& nummer, const CQString& langname, const CQString& telefon)
{
    speichere(1, false, nummer, langname, telefon);
}

void speichere_verantwortlichen_ms(const CQString& nummer, const CQString& langname, const CQString& telefon)
{
    speichere(2, false, nummer, langname, telefon);
}

void speichere_verantwortlichen_hs(const CQString& nummer, const CQString& langname, const CQString& telefon)
{
    speichere(3, false, nummer, langname, telefon);
}

void speichere_auftragsverantwortlichen_ns(const CQString& nummer, const CQString& langname,
                                           const CQString& telefon)
{
    // Uses the same class number as the fault's low-voltage person; the flag alone keeps the two
    // apart.
    speichere(1, true, nummer, langname, telefon);
}

void speichere_auftragsverantwortlichen_ms(const CQString& nummer, const CQString& langname,
                                           const CQString& telefon)
{
    speichere(2, true, nummer, langname, telefon);
}

void speichere_auftragsverantwortlichen_hs(const CQString& nummer, const CQString& langname,
                                           const CQString& telefon)
{
    speichere(3, true, nummer, langname, telefon);
}

CQString gib_verantwortlichen_vorgabe(int spannungsklasse, int feld)
{
    // The numbers are passed on unchecked; feld selects between fault and job order here, where
    // storing uses the flag.
    return CQString(QString::fromStdString(gib_verantwortlicher_feld(spannungsklasse, feld)));
}
