/*
 * Gives typed access to the settings of the fault filter and the network filter and turns them
 * into a period or a set of network ids. The values live in control variables fetched through the
 * gib_sv_ functions; nothing is cached here, so a setter takes effect at the next read. The fault
 * filter's settings come together in gib_wasserfilter_zeitraum, which first asks whether the
 * filter is off. The network filter keeps its ids in one text, which is read, changed and written
 * back.
 */
#include "wasser/db/wasser_filtereinstellungen.h"

#include "wasser/model/registrierung_wasser.h"
#include "wasser/model/wasser_zugriffe.h"

#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablesteuer.h"

#include <QDate>

namespace {

// The text form in which a time value is stored; the getters for start and end read the stored
// text back through lies_sektor_filterzeit.
std::string als_text(const CZeitVDN& zeit) { return zeit.gib_datum_zeit_text(true, true, false); }

}  // namespace

// Any stored value other than E_JA counts as switched off.
bool gib_wasserfilter_aktiv() { return gib_sv_wasserfilter_filter_aktiv().gib_wert() == E_JA; }

void setze_wasserfilter_aktiv(bool aktiv) { gib_sv_wasserfilter_filter_aktiv().setze_wert(aktiv ? E_JA : E_NEIN); }

unsigned int gib_wasserfilter_auswahlart() { return gib_sv_wasserfilter_auswahlart().gib_wert(); }

void setze_wasserfilter_auswahlart(unsigned int art) { gib_sv_wasserfilter_auswahlart().setze_wert(art); }

unsigned int gib_wasserfilter_monate() { return gib_sv_wasserfilter_monate().gib_wert(); }

void setze_wasserfilter_monate(unsigned int monate) { gib_sv_wasserfilter_monate().setze_wert(monate); }

bool gib_wasserfilter_zukuenftige()
{
    return gib_sv_wasserfilter_zukuenftige_stoerungen_beruecksichtigen().gib_wert() == E_JA;
}

void setze_wasserfilter_zukuenftige(bool zukuenftige)
{
    gib_sv_wasserfilter_zukuenftige_stoerungen_beruecksichtigen().setze_wert(zukuenftige ? E_JA : E_NEIN);
}

CZeitVDN gib_wasserfilter_von() { return lies_sektor_filterzeit(gib_sv_wasserfilter_zeitbereich_von().gib_wert()); }

CZeitVDN gib_wasserfilter_bis() { return lies_sektor_filterzeit(gib_sv_wasserfilter_zeitbereich_bis().gib_wert()); }

// Stores the text as given, without parsing it. It is interpreted when gib_wasserfilter_von reads
// it.
void setze_wasserfilter_von(const QString& text) { gib_sv_wasserfilter_zeitbereich_von().setze_wert(text.toStdString()); }

void setze_wasserfilter_bis(const QString& text) { gib_sv_wasserfilter_zeitbereich_bis().setze_wert(text.toStdString()); }

void setze_wasserfilter_von(const CZeitVDN& zeit) { gib_sv_wasserfilter_zeitbereich_von().setze_wert(als_text(zeit)); }

void setze_wasserfilter_bis(const CZeitVDN& zeit) { gib_sv_wasserfilter_zeitbereich_bis().setze_wert(als_text(zeit)); }

// There are two ways to be off: the switch itself, or selection kind 0. A filter that is switched
// on but has kind 0 therefore does not filter.
bool ist_wasserfilter_aus() { return !gib_wasserfilter_aktiv() || gib_wasserfilter_auswahlart() == 0; }

bool ist_wasser_stoerungsfilter_aus() { return ist_wasserfilter_aus(); }

// The period is reset first, so after an early false the caller holds a default one and no
// leftover. The current day is passed in by the caller, which keeps the result independent of the
// clock.
bool gib_wasserfilter_zeitraum(const QDate& heute, SSektorStoerungsfilterZeitraum& zeitraum)
{
    zeitraum = SSektorStoerungsfilterZeitraum();
    if (ist_wasserfilter_aus()) return false;
    return gib_sektor_stoerungsfilter_zeitraum(gib_wasserfilter_auswahlart(), gib_wasserfilter_von(),
                                               gib_wasserfilter_bis(), gib_wasserfilter_monate(),
                                               gib_wasserfilter_zukuenftige(), heute, zeitraum);
}

void setze_wassernetzfilter_aktiv(bool aktiv)
{
    gib_sv_wassernetzfilter_wassernetzfilter_aktiv().setze_wert(aktiv ? E_JA : E_NEIN);
}

CQString gib_wassernetzfilter_netze() { return gib_sv_wassernetzfilter_netze().gib_qwert(); }

void setze_wassernetzfilter_netze(const QString& text) { gib_sv_wassernetzfilter_netze().setze_qwert(CQString(text)); }

// The set drops duplicate ids and sorts them. Whether the network filter is active is not
// considered here; that is a separate setting.
std::set<int> gib_wassernetzfilter_netzids() { return lies_sektor_netzfilter_ids(gib_wassernetzfilter_netze()); }

// Writes the setting only if the text has really changed, so an addition without effect does not
// touch the control variable.
void fuege_wassernetzfilter_netz_hinzu(const QString& id)
{
    const QString alt = gib_wassernetzfilter_netze();
    const QString neu = sektor_netzfilter_mit(alt, id);
    if (neu != alt) setze_wassernetzfilter_netze(neu);
}

// Mirrors the adding function: if removing the id leaves the text as it was, nothing is written.
void entferne_wassernetzfilter_netz(const QString& id)
{
    const QString alt = gib_wassernetzfilter_netze();
    const QString neu = sektor_netzfilter_ohne(alt, id);
    if (neu != alt) setze_wassernetzfilter_netze(neu);
}
