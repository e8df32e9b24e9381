/*
 * Finds a fault's text file by its header line and takes its data over into the fault in two
 * steps. A file is first parsed as a whole into a plain value, and only a file without errors is
 * copied into the fault. The search goes through the directory by name, publishes the file it is
 * looking at in a process-wide state and hands the hit to the reader. Two threads can share that
 * state: status and fault pointer are atomic, the two texts sit behind a mutex. The search returns
 * its result code but does not store it there.
 */
#include "zevav/master/imports/droenmel_leitsystem.h"

#include "zevav/master/imports/cdroenmel.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/netzbetreiber.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/io/cqiozeileexcel.h"
#include "foundation/core/textwert.h"
#include "foundation/steuer/cqiodatei.h"

#include <QCoreApplication>
#include <QDate>
#include <QTime>
#include <QDebug>
#include <QRegularExpression>

#include <atomic>
#include <mutex>
#include <set>

namespace {

const QString KOPF = QStringLiteral("Störungsnummer:");

QString tr(const char* text) { return QCoreApplication::translate("Cdroenmel_leit_dlg", text); }

QString ort(const CQString& pfad, int zeile)
{
    return tr(" (Datei %1, Zeile %2)").arg(pfad).arg(zeile);
}

CQIOZeileExcel felder_von(const CQString& zeile)
{
    CQIOZeileExcel felder;
    felder.lese_zeile(zeile, true);
    return felder;
}

// Empty gives 0; the program's decimal separator is accepted.
double als_zahl(const CQString& text)
{
    if (text.trimmed().isEmpty()) return 0;
    return string_zu_double(text.toStdString());
}

// "hhhh:mm:ss" in seconds; false for any other form.
bool als_dauer(const QString& text, int& sekunden)
{
    // "0012:30:15" gives 12 * 3600 + 30 * 60 + 15 = 45015 seconds.
    static const QRegularExpression FORM(QStringLiteral("^(\\d{1,6}):(\\d{2}):(\\d{2})$"));
    const QRegularExpressionMatch m = FORM.match(text);
    if (!m.hasMatch()) return false;
    const int minuten = m.captured(2).toInt();
    const int sek = m.captured(3).toInt();
    // The pattern lets 60 to 99 through, so "0001:75:00" is refused here instead of counting as
    // 2:15 hours. On refusal sekunden keeps its value.
    if (minuten > 59 || sek > 59) return false;
    sekunden = m.captured(1).toInt() * 3600 + minuten * 60 + sek;
    return true;
}

// Writes zeit only on success; a parse error thrown by the date-time type counts as "not a time"
// and does not reach the reader.
bool als_zeit(const CQString& text, CZeitVDN& zeit)
{
    // The date-time type reads leniently: only digits and separators pass.
    static const QRegularExpression ZEICHEN(QStringLiteral("^[0-9][0-9 .:/T-]*[0-9]$"));
    if (!ZEICHEN.match(text).hasMatch()) return false;
    try {
        CZeitVDN z(text);
        if (z.ist_ungueltig() || !QDate::isValid(z.gib_jahr(), z.gib_monat(), z.gib_tag()) ||
            !QTime::isValid(z.gib_stunde(), z.gib_minute(), z.gib_sekunde()))
            return false;
        zeit = z;
        return true;
    } catch (const CFehlerBasis&) {
        return false;
    }
}

// Status, fault and texts are set one by one, so a reader gets no joint snapshot. The search sets
// the error text before it returns its code; a caller that stores the code afterwards thus
// publishes the text first.
struct SAbgleich {
    std::atomic<int> status{0};
    std::atomic<CStoerung*> stoerung{nullptr};
    std::mutex sperre;
    CQString datei;
    CQString fehler;
};

SAbgleich& abgleich()
{
    // Created once even when two threads call first, and deliberately not deleted: a thread still
    // running at program end must not meet a destroyed mutex.
    static auto* a = new SAbgleich();
    return *a;
}

void setze_datei(const CQString& datei)
{
    std::lock_guard<std::mutex> l(abgleich().sperre);
    abgleich().datei = datei;
}

void setze_fehler(const CQString& fehler)
{
    std::lock_guard<std::mutex> l(abgleich().sperre);
    abgleich().fehler = fehler;
}

}  // namespace

bool ist_leitsystem_kopfzeile(const CQString& zeile, CQString& nummer)
{
    if (!zeile.startsWith(KOPF)) return false;
    const CQIOZeileExcel felder = felder_von(zeile);
    // Prefix and number share field 0: "Störungsnummer: 4711;..." gives "4711". The number stays
    // text, so "04711" would be another fault.
    nummer = CQString(QString(felder.gib_element(0)).mid(KOPF.size()).trimmed());
    return true;
}

CQString lies_leitsystem_inhalt(const CQString& pfad, const CQString& nummer, SLeitsystemInhalt& inhalt)
{
    inhalt = SLeitsystemInhalt();
    CQIODatei datei(pfad);
    if (!datei.oeffne(true, false, true, false, false))
        return CQString(tr("Kann Datei %1 nicht zum Lesen oeffnen").arg(pfad));
    // Setting of the class, not of one object; felder_von depends on it, so it has to stand before
    // the first line is split.
    CQIOZeileExcel::setze_trennzeichen(';');
    QString gesamt, namen, kennungen;
    // Stage lines already taken: an identical line adds no second stage, though its text still
    // goes into the total text.
    std::set<QString> gesehen;
    bool meldungen_offen = true;
    int zaehler = 0;
    CQString zeile;
    CQString fehler;
    // The first error ends the loop before another line is read, so zaehler still belongs to the
    // faulty line when the place is appended below.
    while (fehler.isEmpty() && datei.lese_zeile(zeile, zaehler, true)) {
        zeile = CQString(zeile.trimmed());
        if (zeile.isEmpty()) continue;
        gesamt += zeile + QLatin1Char('\n');
        const CQIOZeileExcel felder = felder_von(zeile);
        const int anzahl = felder.gib_anzahl();
        if (!inhalt.mit_kopf) {
            // Lines before the header go into the total text and are otherwise ignored. The first
            // header line decides: if it names another number the file is refused, even when a
            // later one would match. A file without a header is read successfully, with mit_kopf
            // false and no stages or names.
            if (!QString(felder.gib_element(0)).startsWith(KOPF)) continue;
            const QString gelesen = QString(felder.gib_element(0)).mid(KOPF.size()).trimmed();
            if (gelesen != nummer) {
                fehler = CQString(tr("Falsche Stoerungsnummer %1 fuer Stoerung %2").arg(gelesen, nummer));
            } else if (anzahl < 3) {
                fehler = CQString(tr("Bei Stoerung %1 fehlt Stoerungsbeginn und Ersterfasser").arg(nummer));
            } else if (!als_zeit(felder.gib_element(1), inhalt.beginn)) {
                fehler = CQString(tr("Falscher Stoerungsbeginn %1 fuer Stoerung %2").arg(felder.gib_element(1), nummer));
            } else {
                inhalt.ersterfasser = felder.gib_element(2);
                inhalt.mit_kopf = true;
            }
        } else if (anzahl < 7) {
            // Two-field lines are messages until "Relaisangaben" or the first stage line; after
            // that they only count towards the total text.
            if (anzahl == 2 && meldungen_offen) {
                // A field of 19 characters or fewer gives an empty name, but its ";" is still
                // added, so the nth name and the nth identifier stay a pair.
                namen += QString(felder.gib_element(0)).mid(19).trimmed() + QLatin1Char(';');
                kennungen += felder.gib_element(1) + QLatin1Char(';');
            } else if (anzahl == 1 && felder.gib_element(0) == QLatin1String("Relaisangaben")) {
                meldungen_offen = false;
            }
        } else if (gesehen.insert(zeile).second) {
            meldungen_offen = false;
            SLeitsystemStufe stufe;
            if (!als_zeit(felder.gib_element(0), stufe.beginn)) {
                fehler = CQString(
                    tr("Beginn der Versorgungsunterbrechung %1 fuer Stoerung %2 falsch").arg(felder.gib_element(0), nummer));
            } else if (!als_dauer(felder.gib_element(2), stufe.dauer_sekunden)) {
                fehler = CQString(tr("Dauer der Versorgungsunterbrechung %1 fuer Stoerung %2 falsch")
                                      .arg(felder.gib_element(2), nummer));
            } else {
                // 2500 in the field becomes 2.5; an empty field gives 0.
                stufe.scheinleistung_mva = als_zahl(felder.gib_element(3)) * 0.001;
                const CQString station = felder.gib_element(5);
                if (!station.isEmpty()) {
                    // Without a conversion result the file's own station text is kept rather than
                    // lost.
                    const CQString umgesetzt = CNetzBetreiberData::setze_um(station);
                    stufe.stationstext = umgesetzt.isEmpty() ? station : umgesetzt;
                }
                stufe.stationskennung = felder.gib_element(6);
                inhalt.stufen.push_back(stufe);
            }
        }
        if (!fehler.isEmpty()) fehler = CQString(fehler + ort(pfad, zaehler));
    }
    datei.schliesse();
    if (!fehler.isEmpty()) {
        // Drops the stages collected before the error, so the caller gets no half-read content.
        inhalt = SLeitsystemInhalt();
        return fehler;
    }
    inhalt.namen = CQString(namen);
    inhalt.kennungen = CQString(kennungen);
    inhalt.gesamttext = CQString(gesamt);
    return CQString();
}

// Expects content that was read without error. Without a header, begin, first recorder and stages
// of the fault stay as they are, while equipment lists and control-system text are still replaced.
void uebernimm_leitsystem_inhalt(CStoerung& stoerung, const SLeitsystemInhalt& inhalt)
{
    if (inhalt.mit_kopf) {
        stoerung.setze_ta(inhalt.beginn);
        stoerung.setze_userersteaenderung(inhalt.ersterfasser);
        // A copy of the list, because removing stages while walking the fault's own list would
        // invalidate the loop. The old stages go even when the file brings no new ones.
        const std::vector<CVersorgungsstufen*> alte = stoerung.gib_versorgungsstufen();
        for (CVersorgungsstufen* vu : alte)
            if (vu) stoerung.entferne_versorgungsstufe(vu, true);
        for (const SLeitsystemStufe& s : inhalt.stufen) {
            CVersorgungsstufen* vu = stoerung.neue_versorgungsstufe(true);
            if (!vu) continue;
            vu->setze_beginn(s.beginn, true, false);
            CZeitVDN ende = s.beginn;
            // The file gives a duration, not an end: 10:00:00 and 5400 seconds end at 11:30:00.
            ende.addiere_sekunden(s.dauer_sekunden);
            vu->setze_ende(ende, true);
            vu->setze_unterbr_scheinleistung(s.scheinleistung_mva, true);
            if (!s.stationstext.isEmpty()) vu->setze_sttext(s.stationstext);
            vu->setze_stkennung(s.stationskennung);
        }
    }
    CVDNFehlerort* fe = stoerung.gib_erster_fehlerort();
    if (!fe) fe = stoerung.neuer_fehlerort(true);
    if (fe) {
        fe->setze_betriebsmittelname(inhalt.namen);
        fe->setze_betriebsmittelkenn(inhalt.kennungen);
        // Has to follow both setters, since the split is handed just the fault and works on the
        // lists stored in it.
        Cdroenmel::teile_fehlerorte(stoerung);
    }
    stoerung.setze_leitsystem(inhalt.gesamttext);
}

CQString lese_leitsystem_datei(CSt_base& stoerung, const CQString& pfad)
{
    SLeitsystemInhalt inhalt;
    const CQString fehler = lies_leitsystem_inhalt(pfad, stoerung.gib_o(), inhalt);
    if (!fehler.isEmpty()) return fehler;
    // The copy needs a CStoerung; for another kind of CSt_base the file is only read and checked,
    // and success is returned.
    if (CStoerung* st = dynamic_cast<CStoerung*>(&stoerung)) uebernimm_leitsystem_inhalt(*st, inhalt);
    return CQString();
}

int gib_abgleich_status() { return abgleich().status.load(); }
void setze_abgleich_status(int status) { abgleich().status.store(status); }
CStoerung* gib_abgleich_stoerung() { return abgleich().stoerung.load(); }
// Stores the bare pointer without taking ownership; the fault has to outlive the search that uses
// it.
void setze_abgleich_stoerung(CStoerung* stoerung) { abgleich().stoerung.store(stoerung); }

CQString gib_abgleich_datei()
{
    // The returned copy is made while the lock is still held, so the search can set the next file
    // name at the same time.
    std::lock_guard<std::mutex> l(abgleich().sperre);
    return abgleich().datei;
}

CQString gib_abgleich_fehler()
{
    std::lock_guard<std::mutex> l(abgleich().sperre);
    return abgleich().fehler;
}

// The directory is passed by value, so the filter set here does not reach the caller's object.
int suche_leitsystem_datei(CStoerung& stoerung, QDir verzeichnis)
{
    verzeichnis.setFilter(QDir::Files);
    setze_fehler(CQString());
    if (!verzeichnis.exists() || !verzeichnis.isReadable()) return ABGLEICH_NICHT_LESBAR;
    setze_datei(CQString());
    const QStringList eintraege = verzeichnis.entryList(QStringList{QStringLiteral("*")}, QDir::Files,
                                                        QDir::Name | QDir::IgnoreCase);
    int gezaehlt = 0;
    bool gefunden = false;
    for (const QString& name : eintraege) {
        if (name == QLatin1String(".") || name == QLatin1String("..")) continue;
        // The count only tells an empty directory from one without a match. A file that cannot be
        // opened is counted too and so leads to ABGLEICH_NICHT_GEFUNDEN.
        ++gezaehlt;
        // After the hit no further file is opened and no further name is set; the state therefore
        // still holds the matching path when the reader fetches it below.
        if (gefunden) continue;
        const CQString pfad(verzeichnis.absolutePath() + QLatin1Char('/') + name);
        setze_datei(pfad);
        qDebug().noquote() << QStringLiteral("Datei : %1").arg(pfad);
        CQIODatei datei(pfad);
        if (!datei.oeffne(true, false, true, false, false)) continue;
        int zaehler = 0;
        CQString zeile;
        while (datei.lese_zeile(zeile, zaehler, true)) {
            CQString nummer;
            if (ist_leitsystem_kopfzeile(CQString(zeile.trimmed()), nummer) && nummer == stoerung.gib_o())
                gefunden = true;
        }
        // Closed before the reader opens the same file again.
        datei.schliesse();
    }
    if (gezaehlt == 0) return ABGLEICH_KEINE_DATEIEN;
    if (!gefunden) return ABGLEICH_NICHT_GEFUNDEN;
    const CQString fehler = lese_leitsystem_datei(stoerung, gib_abgleich_datei());
    setze_fehler(fehler);
    return fehler.isEmpty() ? ABGLEICH_GELESEN : ABGLEICH_FEHLER;
}
