/*
 * Stores the fault filter's settings and decides whether the stored filter restricts anything.
 * Each setter fetches its setting through a gib_sv_privat_filter_ accessor and writes to it; no
 * value is cached here, so these settings are the only state the functions share. Criteria are
 * held as numeric type keys or codes, with separate strings for the picked entries, and setting
 * one leaves the other alone. ist_filter_neutral reads the numeric settings back and compares each
 * with its own neutral value, so a change to the coding of a setter's values must be matched
 * there.
 */
#include "zevav/model/filtereinstellungen.h"

#include "zevav/model/registrierung_strom.h"

#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablesteuer.h"

#include <QCoreApplication>

namespace {

// Setter half of the E_JA/E_NEIN settings; ist_filter_aktiv compares with E_JA to read one of them
// back.
EBool ja_nein(bool an) { return an ? E_JA : E_NEIN; }
// Number form for the ruskel switches. ist_filter_neutral counts exactly 1 as on, so the two must
// stay in step.
unsigned eins_null(bool an) { return an ? 1u : 0u; }

}  // namespace

// A stored value other than E_JA counts as off.
bool ist_filter_aktiv() { return gib_sv_privat_filter_filter_aktiv().gib_wert() == E_JA; }
void setze_filter_aktiv(bool an) { gib_sv_privat_filter_filter_aktiv().setze_wert(ja_nein(an)); }
void setze_auswahlart(const unsigned& wert) { gib_sv_privat_filter_auswahlart().setze_wert(wert); }
void setze_zeitbereich_von(const std::string& text) { gib_sv_privat_filter_zeitbereich_von().setze_wert(text); }
void setze_zeitbereich_bis(const std::string& text) { gib_sv_privat_filter_zeitbereich_bis().setze_wert(text); }
// monate must not be negative: the cast to unsigned would turn -1 into the largest unsigned value.
void setze_monate(int monate) { gib_sv_privat_filter_monate().setze_wert(static_cast<unsigned>(monate)); }
void setze_zukuenftige_stoerungen(bool an)
{
    gib_sv_privat_filter_zukuenftige_stoerungen_beruecksichtigen().setze_wert(ja_nein(an));
}

// For this and the following type keys 0 is the neutral value; anything else makes
// ist_filter_neutral return false while the filter is on.
void setze_anlassart(const unsigned& wert) { gib_sv_privat_filter_anlassart().setze_wert(wert); }
void setze_auswirkungsart(const unsigned& wert) { gib_sv_privat_filter_auswirkungsart().setze_wert(wert); }
void setze_fehlerartart(const unsigned& wert) { gib_sv_privat_filter_fehlerartart().setze_wert(wert); }
void setze_fehlerortart(const unsigned& wert) { gib_sv_privat_filter_fehlerortart().setze_wert(wert); }
void setze_spannungsart(const unsigned& wert) { gib_sv_privat_filter_spannungsart().setze_wert(wert); }
void setze_ausfallart(const unsigned& wert) { gib_sv_privat_filter_ausfallart().setze_wert(wert); }

// Stores only the picked entries. The matching type key has to be set separately, because
// ist_filter_neutral looks at the key and not at this string.
void setze_anlassauswahl_a(const CQString& a) { gib_sv_privat_filter_anlassauswahl_a().setze_qwert(a); }
void setze_anlassauswahl_b(const CQString& a) { gib_sv_privat_filter_anlassauswahl_b().setze_qwert(a); }
void setze_auswirkungauswahl(const CQString& a) { gib_sv_privat_filter_auswirkungauswahl().setze_qwert(a); }
void setze_fehlerartauswahl(const CQString& a) { gib_sv_privat_filter_fehlerartauswahl().setze_qwert(a); }
void setze_fehlerortauswahl_a(const CQString& a) { gib_sv_privat_filter_fehlerortauswahl_a().setze_qwert(a); }
void setze_fehlerortauswahl_b(const CQString& a) { gib_sv_privat_filter_fehlerortauswahl_b().setze_qwert(a); }
void setze_spannungauswahl(const CQString& a) { gib_sv_privat_filter_spannungauswahl().setze_qwert(a); }
void setze_ausfallauswahl(const CQString& a) { gib_sv_privat_filter_ausfallauswahl().setze_qwert(a); }

// Since the type key stays, a filter whose key is not 0 still counts as restricting after its
// selection has been emptied.
void loesche_anlassauswahl_a() { gib_sv_privat_filter_anlassauswahl_a().loesche_wert(); }
void loesche_anlassauswahl_b() { gib_sv_privat_filter_anlassauswahl_b().loesche_wert(); }
void loesche_auswirkungauswahl() { gib_sv_privat_filter_auswirkungauswahl().loesche_wert(); }
void loesche_fehlerartauswahl() { gib_sv_privat_filter_fehlerartauswahl().loesche_wert(); }
void loesche_fehlerortauswahl_a() { gib_sv_privat_filter_fehlerortauswahl_a().loesche_wert(); }
void loesche_fehlerortauswahl_b() { gib_sv_privat_filter_fehlerortauswahl_b().loesche_wert(); }
void loesche_spannungauswahl() { gib_sv_privat_filter_spannungauswahl().loesche_wert(); }
void loesche_ausfallauswahl() { gib_sv_privat_filter_ausfallauswahl().loesche_wert(); }

void setze_statusart(const unsigned& wert) { gib_sv_privat_filter_statusart().setze_wert(wert); }
// The neutral value differs among the next five settings: 0 for schaeden, 3 for vu, 6 for
// schaltversager, 9 for vdn_relevant and 12 for hoehere_gewalt. Writing 0 to vu, for example, does
// not neutralise it.
void setze_schaeden(const unsigned& wert) { gib_sv_privat_filter_schaeden().setze_wert(wert); }
void setze_vu(const unsigned& wert) { gib_sv_privat_filter_vu().setze_wert(wert); }
void setze_schaltversager(const unsigned& wert) { gib_sv_privat_filter_schaltversager().setze_wert(wert); }
void setze_vdn_relevant(const unsigned& wert) { gib_sv_privat_filter_vdn_relevant().setze_wert(wert); }
void setze_hoehere_gewalt(const unsigned& wert) { gib_sv_privat_filter_hoehere_gewalt().setze_wert(wert); }

void setze_leitung_umspannungart(const unsigned& wert) { gib_sv_privat_filter_leitung_umspannungart().setze_wert(wert); }
void setze_cfehlerortart(const unsigned& wert) { gib_sv_privat_filter_cfehlerortart().setze_wert(wert); }
void setze_snameart(const unsigned& wert) { gib_sv_privat_filter_snameart().setze_wert(wert); }

// 0 is the neutral code; 1 to 3 are the codes that gib_netzbereich_text can name.
void setze_ruskel_netzbereich(const unsigned& wert) { gib_sv_privat_filter_ruskel_netzbereich().setze_wert(wert); }
// The ruskel switches are stored as 1 or 0 rather than as E_JA or E_NEIN, so they go through
// eins_null.
void setze_ruskel_meldestelle(bool an) { gib_sv_privat_filter_ruskel_meldestelle().setze_wert(eins_null(an)); }
void setze_ruskel_gemeinde(bool an) { gib_sv_privat_filter_ruskel_gemeinde().setze_wert(eins_null(an)); }
void setze_ruskel_ort(bool an) { gib_sv_privat_filter_ruskel_ort().setze_wert(eins_null(an)); }
void setze_ruskel_strasse(bool an) { gib_sv_privat_filter_ruskel_strasse().setze_wert(eins_null(an)); }
void setze_ruskel_organisation(bool an) { gib_sv_privat_filter_ruskel_organisation().setze_wert(eins_null(an)); }
void setze_ruskel_meldestelleauswahl(const CQString& a) { gib_sv_privat_filter_ruskel_meldestelleauswahl().setze_qwert(a); }
void setze_ruskel_gemeindeauswahl(const CQString& a) { gib_sv_privat_filter_ruskel_gemeindeauswahl().setze_qwert(a); }
void setze_ruskel_ortauswahl(const CQString& a) { gib_sv_privat_filter_ruskel_ortauswahl().setze_qwert(a); }
void setze_ruskel_strasseauswahl(const CQString& a) { gib_sv_privat_filter_ruskel_strasseauswahl().setze_qwert(a); }
void setze_ruskel_organisationsauswahl(const CQString& a)
{
    gib_sv_privat_filter_ruskel_organisationsauswahl().setze_qwert(a);
}

bool ist_filter_neutral()
{
    // Leaving here first also means that a switched-off filter keeps its stored schaltversager
    // value, as the reset below is not reached.
    if (!ist_filter_aktiv())
        return true;
    const unsigned kunde = gib_ovmisc_kundenversion();
    // This query writes a setting: outside version 2 a leftover schaltversager code is replaced by
    // its neutral value 6. Callers must expect the stored filter to change.
    if (kunde != 2)
        setze_schaltversager(6u);
    // Settings whose neutral value is 0. A new criterion with that neutral value belongs in this
    // table; one with another neutral value needs its own comparison below.
    const CVariableSteuer<unsigned int>* alle_null[] = {
        &gib_sv_privat_filter_auswahlart(),         &gib_sv_privat_filter_anlassart(),
        &gib_sv_privat_filter_fehlerortart(),       &gib_sv_privat_filter_spannungsart(),
        &gib_sv_privat_filter_ausfallart(),         &gib_sv_privat_filter_auswirkungsart(),
        &gib_sv_privat_filter_fehlerartart(),       &gib_sv_privat_filter_statusart(),
        &gib_sv_privat_filter_leitung_umspannungart(), &gib_sv_privat_filter_cfehlerortart(),
        &gib_sv_privat_filter_snameart(),           &gib_sv_privat_filter_schaeden(),
        &gib_sv_privat_filter_ruskel_netzbereich(),
    };
    for (const auto* variable : alle_null)
        if (variable->gib_wert() != 0u)
            return false;
    // Three-way codes start at three times the group number, so "no filter" is 3 * 1 = 3 for vu, 3
    // * 3 = 9 for vdn_relevant and 3 * 4 = 12 for hoehere_gewalt.
    if (gib_sv_privat_filter_vu().gib_wert() != 3u || gib_sv_privat_filter_vdn_relevant().gib_wert() != 9u ||
        gib_sv_privat_filter_hoehere_gewalt().gib_wert() != 12u)
        return false;
    const auto an = [](CVariableSteuer<unsigned int>& variable) { return variable.gib_wert() == 1u; };
    // The ruskel switches count only in versions 20 and 36, and each version tests its own set: 20
    // ignores organisation, 36 ignores gemeinde and strasse. In other versions a switch left on
    // does not make the filter restricting.
    if (kunde == 20)
        return !an(gib_sv_privat_filter_ruskel_meldestelle()) && !an(gib_sv_privat_filter_ruskel_gemeinde()) &&
               !an(gib_sv_privat_filter_ruskel_ort()) && !an(gib_sv_privat_filter_ruskel_strasse());
    if (kunde == 36)
        return !an(gib_sv_privat_filter_ruskel_meldestelle()) && !an(gib_sv_privat_filter_ruskel_organisation()) &&
               !an(gib_sv_privat_filter_ruskel_ort());
    // Only version 2 needs this test, because the reset above has already put the value to 6 for
    // the others.
    if (kunde == 2)
        return gib_sv_privat_filter_schaltversager().gib_wert() == 6u;
    return true;
}

CQString gib_netzbereich_text(unsigned code)
{
    // The context "CStoerungsfilter" and the literals together form the translation key; changing
    // either loses the translation, and Qt then returns the literal itself.
    switch (code) {
    case 1: return CQString(QCoreApplication::translate("CStoerungsfilter", "Allgemein/RUSKEL"));
    case 2: return CQString(QCoreApplication::translate("CStoerungsfilter", "Straßenbeleuchtung"));
    case 3: return CQString(QCoreApplication::translate("CStoerungsfilter", "Kunden"));
    // Covers 0 as well, the neutral code, which therefore has no text.
    default: return CQString();
    }
}
