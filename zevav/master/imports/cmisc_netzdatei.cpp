/*
 * Loads the faults of one fixed network from a workbook and stores them. Each usable row is parsed
 * into plain values and then becomes a fault with a single supply stage; the row number serves as
 * fault number, which is how a second run finds the faults of the first. The faults are gathered
 * while Excel is open and go to the database only after it is closed. A failed read ends the
 * reading, but the rows taken before it are still saved.
 */
#include "zevav/master/imports/cmisc.h"

#include "zevav/db/stoerung_export.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/plausi_vdn.h"
#include "zevav/model/stoerungsliste.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqexcel.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

#include <cmath>
#include <vector>

namespace {

const char* const EVU = "0494";
const char* const NETZ = "00001";
constexpr unsigned JAHR = 2006;
constexpr int ERSTE_ZEILE = 6;
constexpr int SPALTEN = 6;

// Free functions have no tr() of their own, so the context is named here.
QString tr_m(const char* text) { return QCoreApplication::translate("Cmisc", text); }

void info(const QString& text) { CQCat::gib_instanz()->info(CQString(text)); }
void fehler(const QString& text) { CQCat::gib_instanz()->error(CQString(text)); }
void warnung(const QString& text) { CQCat::gib_instanz()->warn(CQString(text)); }

int ganz(const QString& text, bool& ok) { return text.toInt(&ok, 10); }

// Minutes of a fraction of a day; false when the text is no number or the
// minutes are beyond int.
bool tagesbruch(const QString& text, int& minuten)
{
    bool ok = false;
    const double bruch = text.toDouble(&ok);
    if (!ok) return false;
    // A day has 1440 minutes: 0.0625 gives 90. The fraction of a minute is cut off, not rounded.
    const double m = std::trunc(bruch * 1440.0);
    // Written as a negated condition so that NaN is refused as well; casting a value outside int
    // would be undefined.
    if (!(m > -2147483648.0 && m < 2147483647.0)) return false;
    minuten = static_cast<int>(m);
    return true;
}

// All four parts of the key must match. Without a hit importiere stops before it opens Excel,
// since new faults take their key and schema from this network.
CNetzZeiger finde_netz()
{
    for (const CNetzZeiger& n : gib_netze_nach_jahr()) {
        if (!n) continue;
        const CSchluessel& k = n->gib_schluessel_wert();
        if (k.jahr == JAHR && k.evunummer == QLatin1String(EVU) && static_cast<int>(k.spgruppe) == 0 &&
            k.netz_nr == QLatin1String(NETZ))
            return n;
    }
    return nullptr;
}

QString netzlabel() { return QStringLiteral("%1 %2 %3 %4").arg(JAHR).arg(QLatin1String(EVU)).arg(0).arg(QLatin1String(NETZ)); }

}  // namespace

namespace netzdatei {

SZeile deute(const QStringList& zellen)
{
    // A cell beyond the end of the list reads as empty, so a short row is treated like one with
    // gaps.
    const auto zelle = [&](int i) { return i < zellen.size() ? zellen.at(i).trimmed() : QString(); };
    SZeile z;
    const QStringList datum = zelle(0).split(QLatin1Char('.'));
    bool ok = false;
    int* ziele[] = {&z.tag, &z.monat, &z.jahr};
    // A part that is no number leaves its field at 0.
    for (int i = 0; i < 3 && i < datum.size(); ++i) {
        const int w = ganz(datum.at(i), ok);
        if (ok) *ziele[i] = w;
    }
    // Two-digit years: 06 becomes 2006, 75 becomes 1975.
    z.jahr += z.jahr < 60 ? 2000 : 1900;

    const QString zeit = zelle(1);
    const QStringList teile = zeit.split(QLatin1Char(':'));
    bool ok_h = false, ok_m = false;
    const int h = teile.size() > 0 ? ganz(teile.at(0), ok_h) : 0;
    const int m = teile.size() > 1 ? ganz(teile.at(1), ok_m) : 0;
    // Hours and minutes must both parse for the form "h:m" or "h:m:s"; otherwise the whole text is
    // tried as a fraction of a day.
    if (ok_h && ok_m) {
        z.stunde = h;
        z.minute = m;
        if (teile.size() > 2) {
            const int s = ganz(teile.at(2), ok);
            if (ok) z.sekunde = s;
        }
    } else {
        bool ok_b = false;
        const double bruch = zeit.toDouble(&ok_b);
        const double minuten = ok_b ? bruch * 1440.0 : 0.0;
        // The upper limit is sixty times that of int because the minutes are divided by 60 next;
        // the hours are checked again before the cast.
        if (ok_b && minuten > -2147483648.0 && minuten < 2147483647.0 * 60.0) {
            const double stunde = std::trunc(minuten / 60.0);
            if (stunde > -2147483648.0 && stunde < 2147483647.0) {
                z.stunde = static_cast<int>(stunde);
                // 0.52 of a day is 748.8 minutes: 12 full hours are 720, the remaining 28.8 are
                // cut to 28. Seconds stay 0 in this form.
                z.minute = static_cast<int>(std::trunc(minuten - 60.0 * stunde));
            }
        }
    }

    // Only whether the column is filled counts, not its text.
    z.anlass46 = !zelle(2).isEmpty();
    if (!zelle(3).isEmpty()) {
        const int w = ganz(zelle(3), ok);
        if (ok) z.ursache = w;
        z.gueltig = ok;
    }
    const QString dauer = zelle(4);
    if (!dauer.isEmpty()) {
        int w = 0;
        // A comma marks a fraction of a day, so "0,0625" gives 90 minutes; a text without one is
        // read as whole minutes.
        if (dauer.contains(QLatin1Char(','))) {
            ok = tagesbruch(QString(dauer).replace(QLatin1Char(','), QLatin1Char('.')), w);
        } else {
            w = ganz(dauer, ok);
        }
        if (ok) z.dauer = w;
        z.gueltig = ok;
    }
    if (!zelle(5).isEmpty()) {
        const int w = ganz(zelle(5), ok);
        if (ok) z.kunden = w;
        z.gueltig = ok;
    }
    return z;
}

// Code 5 gives the same cause as code 1 and adds force majeure; code 4 is the one that names a
// location of its own. Code 3 sets cause 0, which differs from KEIN_WERT: an empty column or an
// unknown code ends in the default branch and leaves the cause of the fault alone.
SUrsache ursache(int code)
{
    SUrsache u;
    switch (code) {
    case 1: u.anlass = 1; break;
    case 2: u.anlass = 13; break;
    case 3: u.anlass = 0; break;
    case 4: u.anlass = 41; u.fehlerort = "950"; break;
    case 5: u.anlass = 1; u.hoehere_gewalt = true; break;
    default: break;
    }
    return u;
}

void importiere(const CQString& mappe)
{
    const CNetzZeiger netz = finde_netz();
    if (!netz) {
        fehler(QStringLiteral("Netz nicht gefunden: %1").arg(netzlabel()));
        return;
    }
    setze_wartecursor(true, false);
    info(QStringLiteral("Öffne %1").arg(mappe));
    // Holds new and refilled faults alike, without owning them; it decides what is saved and what
    // is write-protected at the end.
    std::vector<CStoerung*> gefuellt;
    {
        // Lives in a block of its own so that Excel is closed before the saving starts.
        CQExcel excel(false, false, false);
        const auto ende = [&] { excel.schliessen(true, true); };
        if (excel.hat_fehler()) {
            fehler(QStringLiteral("Fehler beim Verbinden mit Excel: "));
            fehler(excel.gib_fehlertext());
        } else if (info(QStringLiteral("Excel öffnen ...")), !excel.oeffne_mappe(mappe, CQString())) {
            fehler(QStringLiteral("Fehler beim Öffnen der Datei %1").arg(mappe));
            fehler(excel.gib_fehlertext());
        } else {
            int anzahl = 0;
            bool abgebrochen = false;
            // The error text of the facade outlasts the call that caused it. A read counts as
            // failed only when the text differs from the one present before the loop.
            QString bekannt = excel.hat_fehler() ? QString(excel.gib_fehlertext()) : QString();
            for (int r = ERSTE_ZEILE;; ++r) {
                QStringList zellen;
                for (int c = 1; c <= SPALTEN; ++c) {
                    zellen << QString(excel.lese_zelle(r, c));
                    if (excel.hat_fehler() && QString(excel.gib_fehlertext()) != bekannt) {
                        fehler(QStringLiteral("Lesefehler in Zeile %1 Spalte %2").arg(r).arg(c));
                        abgebrochen = true;
                        break;
                    }
                    // The first empty cell in column 1 ends the table, so the rest of that row
                    // need not be read.
                    if (c == 1 && zellen.first().isEmpty()) break;
                }
                if (abgebrochen || zellen.first().isEmpty()) break;
                const SZeile z = deute(zellen);
                if (!z.gueltig) {
                    fehler(QStringLiteral("Datenfehler Zeile %1").arg(r));
                    continue;
                }
                // Row 6 becomes "00006". The numbers follow the sheet: a skipped row leaves a gap,
                // and a row inserted later shifts the numbers of those below it.
                const CQString nummer(QStringLiteral("%1").arg(r, 5, 10, QLatin1Char('0')));
                CStoerung* s = finde_stoerung(CQString(NETZ), CQString(EVU), JAHR, nummer);
                const bool neu = s == nullptr;
                // A fault already loaded loses its locations and stages but keeps its key and the
                // note of who created it.
                if (s) {
                    while (!s->gib_fehlerorte().empty()) s->entferne_fehlerort(s->gib_fehlerorte().back(), true);
                    while (!s->gib_versorgungsstufen().empty())
                        s->entferne_versorgungsstufe(s->gib_versorgungsstufen().back(), true);
                } else {
                    const CSchluessel& k = netz->gib_schluessel_wert();
                    s = new CStoerung(static_cast<int>(netz->gib_schema()), static_cast<int>(k.spgruppe));
                    s->setze_schluessel(k);
                    s->setze_gg(netz);
                    s->setze_userersteaenderung(CQString("Zel"));
                    s->setze_zeitersteaenderung(CZeitVDN(QDateTime::currentDateTime()));
                    s->setze_o(nummer);
                    s->setze_iddatenbank(-1);
                }
                // Stays open for writing until the save is over; the loop over gefuellt at the end
                // protects it again.
                s->setze_schreibschutz(false);
                const QDateTime beginn(QDate(z.jahr, z.monat, z.tag), QTime(z.stunde, z.minute, z.sekunde, 0));
                s->setze_ta(CZeitVDN(beginn));
                const SUrsache u = ursache(z.ursache);
                // A filled column 3 outweighs column 4: cause 46 is set and no location is added.
                if (z.anlass46) {
                    s->setze_anlass_nr(46);
                } else {
                    if (u.anlass != KEIN_WERT) s->setze_anlass_nr(u.anlass);
                    if (u.hoehere_gewalt) s->setze_hoehere_gewalt(true);
                    s->neuer_fehlerort(true)->setze_vdn_code(u.fehlerort, true);
                }
                CVersorgungsstufen* v = s->neue_versorgungsstufe(true);
                // The test for above 0 also keeps a negative number from becoming a huge unsigned
                // one.
                if (z.kunden != KEIN_WERT && z.kunden > 0)
                    v->setze_anz_unterbr_kunden(static_cast<uint32_t>(z.kunden), true);
                v->setze_beginn(s->gib_ta(), true, false);
                // The end is reckoned from the beginning, so it needs a valid one: 90 minutes add
                // 5400 seconds.
                if (z.dauer != KEIN_WERT && z.dauer > 0 && !s->gib_ta().ist_ungueltig()) {
                    CZeitVDN e(s->gib_ta());
                    e.addiere_sekunden(z.dauer * 60);
                    v->setze_ende(e, true);
                }
                CQString meldungen{QLatin1String("")};
                plausi_vdn(*s, meldungen, false);
                // The plausibility check only warns; the fault is kept and saved all the same.
                if (!meldungen.isEmpty()) warnung(QStringLiteral("Datenfehler Zeile %1:%2").arg(r).arg(meldungen));
                // A refilled fault is in the list already, and adding it again would enter it
                // twice.
                if (neu) gib_alle_stoerungen().push_back(s);
                s->setze_protokollaktion(6);
                gefuellt.push_back(s);
                ++anzahl;
            }
            if (!abgebrochen) info(QStringLiteral("%1 Stoerung(en) eingelesen.").arg(anzahl));
        }
        ende();
    }
    // The rows' faults reach the database together or not at all; stored
    // ones that were filled again are written over.
    if (mit_datenbank() && !gefuellt.empty()) {
        CImport::CStoerungsExport speichern(nullptr, nullptr, true, false);
        const std::vector<bool> ok = speichern.exportiere(gefuellt);
        bool alle = true;
        for (std::size_t i = 0; i < gefuellt.size(); ++i) {
            // A result list shorter than the faults counts as failure for those without an entry.
            if (i < ok.size() && ok[i]) continue;
            alle = false;
            fehler(tr_m("Störung %1 kann NICHT in Datenbank angelegt werden: %2")
                       .arg(gefuellt[i]->gib_schluessel_text(), tr_m("nicht gespeichert")));
        }
        // beende is reached only when each fault was accepted. After a failure the emptied list
        // makes the loop below protect nothing, so the faults stay loaded and open for writing.
        if (!alle || !speichern.beende()) gefuellt.clear();
    }
    for (CStoerung* s : gefuellt) s->setze_schreibschutz(true);
    // postEvent takes over the event, which therefore has to come from the heap. It is sent after
    // a failed run too.
    if (QWidget* haupt = gib_hauptwidget()) QCoreApplication::postEvent(haupt, new CMainWindowEvent(2));
    setze_wartecursor(false, false);
}

}  // namespace netzdatei

void Cmisc::importiere_stoerungen_netzdatei()
{
    netzdatei::importiere(CQString(gib_dokumente_dir().absoluteFilePath(QStringLiteral("vantrik-netze.xls"))));
}
