/*
 * Reads the headings and meanings of evaluation columns from one text file per sector and answers
 * lookups by evaluation and column number. lade_spaltenbeschreibung fills a table that lasts as
 * long as the program, and the two gib functions at the end search it without loading anything, so
 * the load has to come first. The lese functions fill a table of the caller instead and leave the
 * shared ones alone. Bad lines are logged and passed over, so one of them does not cost the rest
 * of the file.
 */
#include "evaluations/spaltenbeschreibung.h"

#include "foundation/core/io/cqiozeileexcel.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QFile>
#include <QTextCodec>
#include <QTextStream>

namespace {

// Also the length of the file name list below; a sixth sector needs a name there as well.
constexpr int kAnzahlSparten = 5;
constexpr qint64 kMaxDateigroesse = 4 << 20;
constexpr int kMaxZeilenlaenge = 65536;

struct SSparte {
    bool geladen = false;
    SpaltenTabelle tabelle;
};

// Does not check the index, so callers have to ask ist_sparte first.
SSparte& sparte_daten(int sparte)
{
    static SSparte daten[kAnzahlSparten];
    return daten[sparte];
}

bool ist_sparte(int sparte) { return sparte >= 0 && sparte < kAnzahlSparten; }

bool lies_zahl(const CQString& text, int& zahl)
{
    bool ok = false;
    zahl = QString(text).toInt(&ok, 10);
    return ok;
}

void warne(const QString& pfad, int zeile, const QString& grund)
{
    CQCat::gib_instanz()->warn(
        CQString(QStringLiteral("Spaltenbeschreibung '%1' Zeile %2: %3").arg(pfad).arg(zeile).arg(grund)));
}

}  // namespace

QString gib_spaltenbeschreibung_dateiname(int sparte)
{
    static const char* const woerter[kAnzahlSparten] = {"zevav", "gas", "wasser", "fernwaerme", "abwasser"};
    if (!ist_sparte(sparte)) return QString();
    return QString::fromLatin1(woerter[sparte]) + QStringLiteral("_awspalten.inf");
}

bool lese_spaltenbeschreibung_datei(const QString& pfad, SpaltenTabelle& tabelle)
{
    QFile datei(pfad);
    if (pfad.isEmpty() || !datei.open(QIODevice::ReadOnly) || datei.size() > kMaxDateigroesse) {
        CQCat::gib_instanz()->error(CQString(
            QStringLiteral("Spaltenbeschreibung '%1' kann nicht zum Lesen geöffnet werden!").arg(pfad)));
        return false;
    }
    // Cleared only once the file is open and within the size limit: after a failure the caller's
    // old entries remain.
    tabelle.clear();
    CQIOZeileExcel::setze_trennzeichen(';');
    QTextStream strom(&datei);
    QTextCodec* ansi = QTextCodec::codecForName("Windows-1252");
    if (ansi) strom.setCodec(ansi);
    // A Unicode byte order mark takes precedence over the codec set above.
    strom.setAutoDetectUnicode(true);
    CQIOZeileExcel felder;
    int nummer = 0;
    QString roh;
    while (strom.readLineInto(&roh)) {
        // Counts blank, comment and rejected lines too, so that warnings name the real line of the
        // file.
        ++nummer;
        if (roh.size() > kMaxZeilenlaenge) {
            warne(pfad, nummer, QStringLiteral("Zeile zu lang"));
            continue;
        }
        // The mark ends the line wherever it stands, even inside a heading: "1;2;Summe!;x" leaves
        // "1;2;Summe", which has no meaning field.
        const int kommentar = roh.indexOf(QLatin1Char('!'));
        if (kommentar >= 0) roh.truncate(kommentar);
        const QString text = roh.trimmed();
        if (text.isEmpty()) continue;
        felder.lese_zeile(CQString(text), true);
        int auswertung = 0;
        int spalte = 0;
        // The count is tested first, so the two number fields exist when they are read.
        if (felder.gib_anzahl() < 3 || !lies_zahl(felder.gib_element(0), auswertung) ||
            !lies_zahl(felder.gib_element(1), spalte)) {
            warne(pfad, nummer, QStringLiteral("Zeile übergangen"));
            continue;
        }
        QString ueberschrift = felder.gib_element(2);
        ueberschrift.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        const QString bedeutung = felder.gib_anzahl() > 3 ? QString(felder.gib_element(3)) : QString();
        tabelle.insert(SpaltenSchluessel(auswertung, spalte), SpaltenText(ueberschrift, bedeutung));
    }
    return true;
}

bool lese_spaltenbeschreibung(int sparte, SpaltenTabelle& tabelle)
{
    const QString name = gib_spaltenbeschreibung_dateiname(sparte);
    const QString pfad = name.isEmpty() ? QString() : suche_support_datei(name, true, false);
    return lese_spaltenbeschreibung_datei(pfad, tabelle);
}

bool lade_spaltenbeschreibung(int sparte)
{
    if (!ist_sparte(sparte)) return false;
    SSparte& daten = sparte_daten(sparte);
    if (daten.geladen) return true;
    // Set before reading, so a file that fails is tried and logged once. That first call returns
    // false, later ones true with an empty table.
    daten.geladen = true;
    return lese_spaltenbeschreibung(sparte, daten.tabelle);
}

SpaltenText suche_spaltenbeschreibung(const SpaltenTabelle& tabelle, const SpaltenSchluessel& schluessel)
{
    // An unknown key gives a pair of empty strings, the same as a sector that was not loaded.
    const auto it = tabelle.constFind(schluessel);
    return it == tabelle.constEnd() ? SpaltenText() : it.value();
}

QString gib_spaltenueberschrift(int sparte, int auswertung, int spalte)
{
    if (!ist_sparte(sparte)) return QString();
    return suche_spaltenbeschreibung(sparte_daten(sparte).tabelle, SpaltenSchluessel(auswertung, spalte)).first;
}

QString gib_spaltenbedeutung(int sparte, int auswertung, int spalte)
{
    if (!ist_sparte(sparte)) return QString();
    return suche_spaltenbeschreibung(sparte_daten(sparte).tabelle, SpaltenSchluessel(auswertung, spalte)).second;
}
