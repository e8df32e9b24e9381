/*
 * Reads and writes the stored settings of the two gas filters and turns them into values a query
 * can use: time bounds for faults, sets of numbers for nets and years. The plain pairs pass one
 * value to or from its setting object, with switches held as E_JA or E_NEIN.
 * gib_stoerungsfilter_zeitraum combines the readers for mode, bounds and months into one time
 * range. No value is kept here between calls; the setting objects are asked each time.
 */
#include "gas/db/gas_filtereinstellungen.h"

#include "gas/db/cgasdatabase.h"
#include "gas/model/registrierung_gas.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablesteuer.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>

namespace {

// A stored bound; unreadable: invalid, with an error line naming the key.
CZeitVDN lies_zeit(CQStringSteuer& variable, const char* schluessel)
{
    // Kept apart from zeit, since the error line quotes the text after zeit has been reset.
    const std::string text = variable.gib_wert();
    CZeitVDN zeit;
    try {
        zeit.setze_text(text);
    } catch (CFehlerBasis&) {
        // The exception ends here: an unreadable setting gives the caller an invalid time, not a
        // failure.
        zeit = CZeitVDN();
    }
    // A text of the right length with fields out of range (day 99) is no
    // date either.
    if (!zeit.ist_ungueltig() && !zeit.gib_qdatetime().isValid()) zeit = CZeitVDN();
    // A refused text and a date that does not exist both arrive here as an invalid time, so one
    // log line serves both.
    if (zeit.ist_ungueltig())
        CQCat::gib_instanz()->error(CQString(
            QCoreApplication::translate("CGasDataBase", "Gasstörungsfilter: Zeitangabe '%1' in '%2' nicht lesbar")
                .arg(QString::fromStdString(text), QString::fromLatin1(schluessel))));
    return zeit;
}

}  // namespace

// A stored value other than E_JA counts as off.
bool gib_stoerungsfilter_aktiv() { return gib_sv_gasfilter_filter_aktiv().gib_wert() == E_JA; }

void setze_stoerungsfilter_aktiv(bool aktiv) { gib_sv_gasfilter_filter_aktiv().setze_wert(aktiv ? E_JA : E_NEIN); }

unsigned int gib_stoerungsfilter_auswahlart() { return gib_sv_gasfilter_auswahlart().gib_wert(); }

// Stored without a range check; for an unknown mode gib_stoerungsfilter_zeitraum later returns
// false.
void setze_stoerungsfilter_auswahlart(unsigned int art) { gib_sv_gasfilter_auswahlart().setze_wert(art); }

unsigned int gib_stoerungsfilter_monate() { return gib_sv_gasfilter_monate().gib_wert(); }

void setze_stoerungsfilter_monate(unsigned int monate) { gib_sv_gasfilter_monate().setze_wert(monate); }

bool gib_stoerungsfilter_zukuenftige()
{
    return gib_sv_gasfilter_zukuenftige_stoerungen_beruecksichtigen().gib_wert() == E_JA;
}

void setze_stoerungsfilter_zukuenftige(bool zukuenftige)
{
    gib_sv_gasfilter_zukuenftige_stoerungen_beruecksichtigen().setze_wert(zukuenftige ? E_JA : E_NEIN);
}

CZeitVDN gib_stoerungsfilter_von()
{
    return lies_zeit(gib_sv_gasfilter_zeitbereich_von(), "/Privat/GasFilter/Zeitbereich von");
}

CZeitVDN gib_stoerungsfilter_bis()
{
    return lies_zeit(gib_sv_gasfilter_zeitbereich_bis(), "/Privat/GasFilter/Zeitbereich bis");
}

void setze_stoerungsfilter_von(const std::string& text) { gib_sv_gasfilter_zeitbereich_von().setze_wert(text); }

void setze_stoerungsfilter_bis(const std::string& text) { gib_sv_gasfilter_zeitbereich_bis().setze_wert(text); }

// An unknown mode such as 3 is not unfiltered here, although it has no time range either; callers
// have to deal with both answers.
bool ist_stoerungsfilter_ungefiltert() { return !gib_stoerungsfilter_aktiv() || gib_stoerungsfilter_auswahlart() == 0; }

bool gib_stoerungsfilter_zeitraum(const QDate& heute, SStoerungsfilterZeitraum& zeitraum)
{
    // The master switch is not looked at in this function; ist_stoerungsfilter_ungefiltert is the
    // one that asks it.
    const unsigned int art = gib_stoerungsfilter_auswahlart();
    // Clears what the caller passed in, so no old bound remains and ohne_ende is false in mode 1.
    zeitraum = SStoerungsfilterZeitraum();
    if (art == 1) {
        // Both bounds are read before either is tested, so two unreadable texts give two log lines
        // in one call.
        zeitraum.von = gib_stoerungsfilter_von();
        zeitraum.bis = gib_stoerungsfilter_bis();
        return !zeitraum.von.ist_ungueltig() && !zeitraum.bis.ist_ungueltig();
    }
    if (art != 2) return false;
    int jahr = 0;
    int monat = 0;
    CGasDataBase::gib_startmonat(heute.year(), heute.month(), gib_stoerungsfilter_monate(), jahr, monat);
    // The window covers whole days. If the start month comes back as 11 of 2023 and heute is
    // 15.02.2024, it runs from 01.11.2023 00:00:00 to 15.02.2024 23:59:59.
    zeitraum.von = CZeitVDN(1, monat, jahr, 0, 0, 0, 0);
    zeitraum.bis = CZeitVDN(heute.day(), heute.month(), heute.year(), 23, 59, 59, 0);
    // bis stays filled even when this is true, so a caller has to ask the flag before using bis.
    zeitraum.ohne_ende = gib_stoerungsfilter_zukuenftige();
    return true;
}

bool ist_gas_netzfilter_aktiv() { return gib_sv_gasnetzfilter_gasnetzfilter_aktiv().gib_wert() == E_JA; }

void setze_gas_netzfilter_aktiv(bool aktiv)
{
    gib_sv_gasnetzfilter_gasnetzfilter_aktiv().setze_wert(aktiv ? E_JA : E_NEIN);
}

int gib_gas_netzfilter_typ() { return gib_sv_gasnetzfilter_gasnetzfilter_typ().gib_wert(); }

void setze_gas_netzfilter_typ(int typ) { gib_sv_gasnetzfilter_gasnetzfilter_typ().setze_wert(typ); }

QString gib_gas_netzfilter_netztext() { return gib_sv_gasnetzfilter_netze().gib_qwert(); }

QString gib_gas_netzfilter_jahrtext() { return gib_sv_gasnetzfilter_jahre().gib_qwert(); }

void setze_gas_netzfilter_netztext(const QString& text) { gib_sv_gasnetzfilter_netze().setze_qwert(CQString(text)); }

void setze_gas_netzfilter_jahrtext(const QString& text) { gib_sv_gasnetzfilter_jahre().setze_qwert(CQString(text)); }

// Goes by the stored list alone; whether the filter is on and which type is set has to be asked
// separately.
std::set<int> gib_gas_netzfilter_netze() { return lies_filterliste(gib_gas_netzfilter_netztext()); }

std::set<int> gib_gas_netzfilter_jahre() { return lies_filterliste(gib_gas_netzfilter_jahrtext()); }

std::set<int> lies_filterliste(const QString& text)
{
    std::set<int> zahlen;
    // For example "7; 12;;abc;12" gives {7, 12}: the blank before 12 is skipped, the empty field
    // and "abc" do not convert, and the set takes 12 once.
    for (const QString& teil : text.split(QLatin1Char(';'))) {
        int anfang = 0;
        while (anfang < teil.size() && teil.at(anfang) == QLatin1Char(' ')) ++anfang;
        const QString feld = teil.mid(anfang);
        bool ok = false;
        const int wert = feld.toInt(&ok, 10);
        // toInt returns 0 on failure; without this test a bad field would put 0 into the set.
        if (ok) zahlen.insert(wert);
    }
    return zahlen;
}
