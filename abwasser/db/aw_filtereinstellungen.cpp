/*
 * Translates the stored filter settings into plain values and back, and keeps no copy of its own.
 * Switches are stored as E_JA or E_NEIN, and a value other than E_JA reads as off. For the fault
 * list, ist_stoerungsfilter_aus joins switch and selection, and gib_aw_stoerungsfilter_zeitraum
 * asks it before it passes the stored bounds to the shared sector helper. The network filter is a
 * text of ids that is read, changed and written back as a whole.
 */
#include "abwasser/db/aw_filtereinstellungen.h"

#include "abwasser/model/registrierung_abwasser.h"

#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablesteuer.h"

#include <QDate>

bool gib_aw_stoerungsfilter_aktiv() { return gib_sv_abwasserfilter_filter_aktiv().gib_wert() == E_JA; }

void setze_aw_stoerungsfilter_aktiv(bool aktiv)
{
    gib_sv_abwasserfilter_filter_aktiv().setze_wert(aktiv ? E_JA : E_NEIN);
}

unsigned int gib_aw_stoerungsfilter_auswahlart() { return gib_sv_abwasserfilter_auswahlart().gib_wert(); }

void setze_aw_stoerungsfilter_auswahlart(unsigned int art) { gib_sv_abwasserfilter_auswahlart().setze_wert(art); }

unsigned int gib_aw_stoerungsfilter_monate() { return gib_sv_abwasserfilter_monate().gib_wert(); }

void setze_aw_stoerungsfilter_monate(unsigned int monate) { gib_sv_abwasserfilter_monate().setze_wert(monate); }

bool gib_aw_stoerungsfilter_zukuenftige()
{
    return gib_sv_abwasserfilter_zukuenftige_stoerungen_beruecksichtigen().gib_wert() == E_JA;
}

void setze_aw_stoerungsfilter_zukuenftige(bool zukuenftige)
{
    gib_sv_abwasserfilter_zukuenftige_stoerungen_beruecksichtigen().setze_wert(zukuenftige ? E_JA : E_NEIN);
}

// The bounds are stored as text and parsed on each call, so the result has to be checked for
// validity before use.
CZeitVDN gib_aw_stoerungsfilter_von() { return lies_sektor_filterzeit(gib_sv_abwasserfilter_zeitbereich_von().gib_wert()); }

CZeitVDN gib_aw_stoerungsfilter_bis() { return lies_sektor_filterzeit(gib_sv_abwasserfilter_zeitbereich_bis().gib_wert()); }

void setze_aw_stoerungsfilter_von(const CZeitVDN& zeit)
{
    gib_sv_abwasserfilter_zeitbereich_von().setze_wert(zeit.gib_datum_zeit_text(true, true, false));
}

void setze_aw_stoerungsfilter_bis(const CZeitVDN& zeit)
{
    gib_sv_abwasserfilter_zeitbereich_bis().setze_wert(zeit.gib_datum_zeit_text(true, true, false));
}

// Either condition is enough: switched on with selection 0 counts as off, and so does switched off
// with selection 2.
bool ist_stoerungsfilter_aus() { return !gib_aw_stoerungsfilter_aktiv() || gib_aw_stoerungsfilter_auswahlart() == 0; }

bool gib_aw_stoerungsfilter_zeitraum(const QDate& heute, SAWStoerungsfilterZeitraum& zeitraum)
{
    // Cleared first, so that a caller who reuses the structure finds no old bounds in it when the
    // result is false.
    zeitraum = SAWStoerungsfilterZeitraum();
    if (ist_stoerungsfilter_aus()) return false;
    return gib_sektor_stoerungsfilter_zeitraum(gib_aw_stoerungsfilter_auswahlart(), gib_aw_stoerungsfilter_von(),
                                               gib_aw_stoerungsfilter_bis(), gib_aw_stoerungsfilter_monate(),
                                               gib_aw_stoerungsfilter_zukuenftige(), heute, zeitraum);
}

bool ist_aw_netzfilter_aktiv() { return gib_sv_abwassernetzfilter_abwassernetzfilter_aktiv().gib_wert() == E_JA; }

void setze_aw_netzfilter_aktiv(bool aktiv)
{
    gib_sv_abwassernetzfilter_abwassernetzfilter_aktiv().setze_wert(aktiv ? E_JA : E_NEIN);
}

QString gib_aw_netzfilter_text() { return gib_sv_abwassernetzfilter_netze().gib_qwert(); }

void setze_aw_netzfilter_text(const QString& text) { gib_sv_abwassernetzfilter_netze().setze_qwert(CQString(text)); }

std::set<int> gib_netzfilter_ids() { return lies_aw_netzfilter_ids(gib_aw_netzfilter_text()); }

std::set<int> lies_aw_netzfilter_ids(const QString& text) { return lies_sektor_netzfilter_ids(text); }

QString netzfilter_mit(const QString& liste, const QString& id) { return sektor_netzfilter_mit(liste, id); }

QString netzfilter_ohne(const QString& liste, const QString& id) { return sektor_netzfilter_ohne(liste, id); }

// With "3;7;" stored, adding 5 gives "3;7;5;", while adding 7 leaves the text as it is and the
// setting is not written.
void netzfilter_fuege_hinzu(const QString& id)
{
    const QString alt = gib_aw_netzfilter_text();
    const QString neu = netzfilter_mit(alt, id);
    if (neu != alt) setze_aw_netzfilter_text(neu);
}

// Removing 7 from "3;7;" leaves "3;"; an id that is not in the list causes no write.
void netzfilter_entferne(const QString& id)
{
    const QString alt = gib_aw_netzfilter_text();
    const QString neu = netzfilter_ohne(alt, id);
    if (neu != alt) setze_aw_netzfilter_text(neu);
}
