/*
 * Finds the report years, operator numbers and network numbers that data exists for, and reads and
 * writes simple files of "key;value" lines. The searches draw on the names of the status files in
 * the output folder (year_operator_network_status.conf), on the records of the network list, or on
 * both, as quelle selects. Results are sets, so a value found in both sources appears once. The
 * search for operator and network pairs builds on the two single searches, and teile_bna_zeile
 * splits the lines for the file reader.
 */
#include "zevav/bna/bna_statusdateien.h"

#include "zevav/bna/bna_dienste.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/netzliste.h"

#include "foundation/steuer/dateihilfen.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

namespace {

// Names of the status files of the output folder matching muster; none
// without the setting.
QStringList statusdateien(const QString& muster)
{
    const CQString ordner = gib_bna_ausgabeordner();
    // An empty path would make QDir list the current working directory.
    if (ordner.isEmpty()) return {};
    return QDir(ordner).entryList({muster}, QDir::Files, QDir::Name);
}

// Source 0 reads files and network list, 1 and 5 the files, 2 and 4 the network list. Source 3 is
// in neither test, so the callers handle it beforehand.
bool liest_status(int quelle) { return quelle == 0 || quelle == 1 || quelle == 5; }
bool liest_netze(int quelle) { return quelle == 0 || quelle == 2 || quelle == 4; }

// Calls f for each real network record, leaving out null entries and virtual networks. With
// jedes_jahr set, the value of jahr does not matter.
template <class F>
void fuer_jeden_netzsatz(unsigned jahr, bool jedes_jahr, F f)
{
    for (const CNetzZeiger& netz : gib_netzliste()) {
        if (!netz || netz->ist_virtuell()) continue;
        if (!jedes_jahr && netz->gib_schluessel_wert().jahr != jahr) continue;
        f(*netz);
    }
}

}  // namespace

// Splits at ";" and strips blanks around each field; a ";" inside quotes does not split. The line
// a ; "b;c" x;d  gives the fields a, b;c x and d. An empty line gives one empty field, and "a;"
// gives two, the second empty.
QStringList teile_bna_zeile(const QString& zeile)
{
    auto ist_leer = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r'); };
    QStringList felder;
    int i = 0;
    const int n = zeile.size();
    while (true) {
        while (i < n && ist_leer(zeile[i])) ++i;
        QString feld;
        bool zitiert = false;
        if (i < n && zeile[i] == QLatin1Char('"')) {
            // Without a closing quote the field is read as a plain one and keeps its opening quote
            // character.
            const int ende = zeile.indexOf(QLatin1Char('"'), i + 1);
            if (ende >= 0) {
                zitiert = true;
                feld = zeile.mid(i + 1, ende - i - 1);
                i = ende + 1;
                // Anything between the closing quote and the separator is kept.
                const int sep = zeile.indexOf(QLatin1Char(';'), i);
                const QString rest = zeile.mid(i, sep < 0 ? -1 : sep - i);
                QString ohne = rest;
                while (!ohne.isEmpty() && ist_leer(ohne.back())) ohne.chop(1);
                feld += ohne;
                i = sep < 0 ? n : sep;
            }
        }
        if (!zitiert) {
            const int sep = zeile.indexOf(QLatin1Char(';'), i);
            feld = zeile.mid(i, sep < 0 ? -1 : sep - i);
            while (!feld.isEmpty() && ist_leer(feld.back())) feld.chop(1);
            i = sep < 0 ? n : sep;
        }
        felder << feld;
        if (i >= n) break;
        ++i;  // the ";"
    }
    return felder;
}

// Writes through QSaveFile, so an existing file keeps its content until commit succeeds. Both
// texts of a pair go out unquoted and need to be free of ";" and line breaks to read back alike.
// fehler is set on each failure.
bool schreibe_bna_schluesseldatei(const QString& datei, const QList<QPair<QString, QString>>& zeilen,
                                  bool nur_besitzer, QString& fehler)
{
    // A link planted at the name would have its target overwritten.
    if (!ist_einfache_datei_oder_frei(datei)) {
        fehler = QStringLiteral("Keine einfache Datei: %1").arg(datei);
        return false;
    }
    QSaveFile f(datei);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) {
        fehler = f.errorString();
        return false;
    }
    // The rights are narrowed while the file is still empty, before any line is written; if that
    // fails, the write is cancelled.
    if (nur_besitzer && !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        fehler = f.errorString();
        f.cancelWriting();
        return false;
    }
    QTextStream aus(&f);
    for (const auto& zeile : zeilen) aus << zeile.first << QLatin1Char(';') << zeile.second << QLatin1Char('\n');
    // QTextStream buffers its text; it has to reach the file before the status is checked and
    // commit runs.
    aus.flush();
    if (aus.status() != QTextStream::Ok || !f.commit()) {
        fehler = f.errorString();
        return false;
    }
    return true;
}

// Empties zeilen even when the file cannot be opened. Lines with fewer than two fields, blank ones
// included, are skipped, and fields after the second are dropped.
bool lese_bna_schluesseldatei(const QString& datei, QList<QPair<QString, QString>>& zeilen)
{
    zeilen.clear();
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    QTextStream ein(&f);
    while (!ein.atEnd()) {
        const QStringList felder = teile_bna_zeile(ein.readLine());
        if (felder.size() < 2) continue;
        zeilen.append({felder[0], felder[1]});
    }
    return true;
}

std::set<CQString> suche_bna_berichtsjahre(int quelle)
{
    std::set<CQString> jahre;
    if (quelle == 3) return jahre;
    if (liest_status(quelle)) {
        for (const QString& name : statusdateien(QStringLiteral("*_*_*_status.conf"))) {
            const QString jahr = name.section(QLatin1Char('_'), 0, 0);
            bool ok = false;
            // Just checks that the text is a number; the set receives the text as it stands in the
            // file name.
            jahr.toInt(&ok, 10);
            if (ok && !jahr.isEmpty()) jahre.insert(CQString(jahr));
        }
    }
    if (liest_netze(quelle))
        fuer_jeden_netzsatz(0, true, [&](const CGGDatensatzBasis& netz) {
            jahre.insert(CQString(QString::number(netz.gib_schluessel_wert().jahr)));
        });
    return jahre;
}

// Turns the texts into numbers, so the order is numeric and spellings such as "02013" and "2013"
// fall together.
std::set<int> suche_bna_berichtsjahre_zahlen(int quelle)
{
    std::set<int> zahlen;
    for (const CQString& jahr : suche_bna_berichtsjahre(quelle)) {
        bool ok = false;
        const int zahl = jahr.toInt(&ok, 10);
        if (ok) zahlen.insert(zahl);
    }
    return zahlen;
}

std::set<CQString> suche_bna_betriebsnummern(unsigned jahr, int quelle)
{
    std::set<CQString> nummern;
    if (quelle == 3) {
        for (const CQString& paar : suche_bna_betriebsnetzbereiche(jahr)) {
            // Turns "100$$1" from the pair search into "100-1", the form that sources 4 and 5
            // deliver as well.
            const QStringList teile = paar.split(QStringLiteral("$$"));
            nummern.insert(CQString(teile.value(0) + QLatin1Char('-') + teile.value(1)));
        }
        return nummern;
    }
    if (liest_status(quelle)) {
        for (const QString& name : statusdateien(QString::number(jahr) + QStringLiteral("_*_*_status.conf"))) {
            const QStringList teile = name.split(QLatin1Char('_'));
            // "2013_100_1_status.conf" splits into 2013, 100, 1 and status.conf. The empty parts
            // are tested because "*" in the file pattern also matches no characters.
            if (teile.size() < 4 || teile[0].isEmpty() || teile[1].isEmpty()) continue;
            // Source 5 yields operator and network joined by "-", sources 0 and 1 the operator
            // alone.
            if (quelle == 5) {
                if (!teile[2].isEmpty()) nummern.insert(CQString(teile[1] + QLatin1Char('-') + teile[2]));
            } else {
                nummern.insert(CQString(teile[1]));
            }
        }
    }
    if (liest_netze(quelle))
        fuer_jeden_netzsatz(jahr, false, [&](const CGGDatensatzBasis& netz) {
            if (netz.gib_BNA_EVUNr().isEmpty()) return;
            if (quelle == 4)
                nummern.insert(CQString(netz.gib_BNA_EVUNr() + QLatin1Char('-') + netz.gib_BNA_NetzNr()));
            else
                nummern.insert(netz.gib_BNA_EVUNr());
        });
    return nummern;
}

// Always uses both sources. An empty operator number gives an empty set: the file search is
// skipped and network records without an operator are passed over.
std::set<CQString> suche_bna_netzbereiche(unsigned jahr, const CQString& betriebsnummer)
{
    std::set<CQString> bereiche;
    // A wildcard in the operator number would match other operators' files.
    const bool musterfrei = !betriebsnummer.contains(QLatin1Char('*')) && !betriebsnummer.contains(QLatin1Char('?')) &&
                            !betriebsnummer.contains(QLatin1Char('['));
    if (musterfrei && !betriebsnummer.isEmpty()) {
        for (const QString& name :
             statusdateien(QString::number(jahr) + QLatin1Char('_') + betriebsnummer + QStringLiteral("_*_status.conf"))) {
            const QStringList teile = name.split(QLatin1Char('_'));
            if (teile.size() < 4 || teile[0].isEmpty() || teile[1].isEmpty() || teile[2].isEmpty()) continue;
            // QDir name filters ignore case by default, so the exact comparison is needed to drop
            // names that differ in case.
            if (teile[1] != betriebsnummer) continue;
            bereiche.insert(CQString(teile[2]));
        }
    }
    fuer_jeden_netzsatz(jahr, false, [&](const CGGDatensatzBasis& netz) {
        // Needs no wildcard check, because the number is compared as plain text here.
        if (netz.gib_BNA_EVUNr().isEmpty() || netz.gib_BNA_EVUNr() != betriebsnummer) return;
        if (!netz.gib_BNA_NetzNr().isEmpty()) bereiche.insert(netz.gib_BNA_NetzNr());
    });
    return bereiche;
}

// Must ask for source 0: source 3 of suche_bna_betriebsnummern calls this function, and the two
// would call each other without end. An operator without any network number contributes no pair.
std::set<CQString> suche_bna_betriebsnetzbereiche(unsigned jahr)
{
    std::set<CQString> paare;
    for (const CQString& betrieb : suche_bna_betriebsnummern(jahr, 0))
        for (const CQString& netz : suche_bna_netzbereiche(jahr, betrieb))
            paare.insert(CQString(betrieb + QStringLiteral("$$") + netz));
    return paare;
}
