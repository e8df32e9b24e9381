// Reading the structure-data exchange file: the exchange XML reader in
// structure mode, and the element tables it uses.
#include "zevav/model/struktur.h"

#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/xmlparser.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/textwert.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSet>

// Qt marks its SAX reader classes as deprecated. The warning stays off down to the matching pop at
// the end, since lies_struktur_xml uses them.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QXmlInputSource>
#include <QXmlSimpleReader>

namespace {

CQString tr(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

}  // namespace

// The names are held in lower case and compared exactly, so the caller must pass lower case:
// "netzgebiet" is found, "Netzgebiet" isn't. The set is built once, and fields and blocks come
// from the field table, so a new field there needs no change here.
bool ist_struktur_element(const QString& name)
{
    static const QSet<QString> namen = [] {
        QSet<QString> n;
        for (const char* name :
             {"vdn-daten", "fnn-daten", "orvestaversion", "version1", "version2", "version3", "version4", "version",
              "strukturdaten", "datum", "uhrzeit", "kundenversion", "berichtsjahr", "netzgebiet",
              "allgemeine_angaben", "netzbetreibernummer", "netzbetreibername", "netzgebietsnummer", "datenbankid",
              "status", "userersteaenderung", "zeitersteaenderung", "userletzteaenderung", "zeitletzteaenderung",
              "netzname", "bnanetzbetreibernummer", "bemerkungen", "item", "netz", ""})
            n.insert(QLatin1String(name));
        for (const SStrukturFeld& feld : gib_struktur_felder()) {
            n.insert(QString::fromLatin1(feld.name).toLower());
            n.insert(QString::fromLatin1(feld.block).toLower());
        }
        return n;
    }();
    return namen.contains(name);
}

// Expects lower case too and returns null for an unknown name. The hash keeps pointers into the
// field table, which must therefore stay in place. If two fields had the same name, the later one
// would be found.
const SStrukturFeld* suche_struktur_feld(const QString& name)
{
    static const QHash<QString, const SStrukturFeld*> felder = [] {
        QHash<QString, const SStrukturFeld*> f;
        for (const SStrukturFeld& feld : gib_struktur_felder()) f[QString::fromLatin1(feld.name).toLower()] = &feld;
        return f;
    }();
    return felder.value(name, nullptr);
}

// Unless the Austrian catalogue is on, a whole number that is not negative
// keeps its text, and one above 0 has its blanks made "0" and is padded to
// four characters.
CQString normiere_netzbetreibernummer(const CQString& text)
{
    // Outside the Austrian catalogue "12" becomes "0012", while "12345" is already long enough.
    // "0", "-5" and "12a" come back unchanged.
    if (ist_oesterreich()) return text;
    bool ok = false;
    const int wert = text.trimmed().toInt(&ok, 10);
    if (!ok || wert < 0) return text;
    bool gelesen = false;
    if (string_zu_int(text.toStdString(), &gelesen) <= 0 || !gelesen) return text;
    QString ergebnis = text;
    ergebnis.replace(QLatin1Char(' '), QLatin1Char('0'));
    if (ergebnis.size() < 4) ergebnis.prepend(QString(4 - ergebnis.size(), QLatin1Char('0')));
    return CQString(ergebnis);
}

// Returns the numbers of imported and skipped records. The caller opens the device, and log may be
// null. A failed read is reported by messages and counts, not by an exception of its own.
std::pair<int, int> lies_struktur_xml(QIODevice& geraet, CQLogBase* log)
{
    static const char* const METHODE = "importiere_xml";
    // The records read are appended to the collection; the ones before stay
    // in front of them.
    const int vorher = CStrukturen::gib_anzahl();
    bool gelesen = false;
    {
        CXmlParser parser;
        parser.setze_strukturdaten(true);
        // The log is a static setting of the parser, so it is taken back after the read. Otherwise
        // the parser class would keep a pointer to a log that its owner may have deleted.
        CXmlParser::setze_import_protokoll(log);
        QXmlSimpleReader xml;
        xml.setContentHandler(&parser);
        xml.setErrorHandler(&parser);
        QXmlInputSource quelle(&geraet);
        gelesen = xml.parse(&quelle, false);
        CXmlParser::setze_import_protokoll(nullptr);
        parser.verwerfe_struktur(METHODE);
    }
    // The counters are static, so they can still be read although the parser is already destroyed.
    std::pair<int, int> anzahl(CXmlParser::fanz_importiert, CXmlParser::fanz_ueberlesen);
    if (!gelesen) {
        // A file that does not read to its end imports nothing.
        const CStrukturListe alle = CStrukturen::gib_strukturen();
        // Walks a copy, because entferne_struktur changes the real list. With 3 records before and
        // 5 now, the fifth and the fourth are removed, and the loop stops at the third. Each
        // record is taken out before it is deleted, since its key is still read for that.
        for (auto it = alle.rbegin(); it != alle.rend() - vorher; ++it) {
            CStrukturen::entferne_struktur(*it);
            delete *it;
        }
        protokolliere_meldung(E_EINGABEFEHLER, kurzausgabe_klasse(), CQString(METHODE),
                              tr("Datei ist keine vollständige XML-Datei - keine Struktur eingelesen"));
        protokolliere_meldung(E_EINGABEFEHLER, kurzausgabe_klasse(), CQString(METHODE),
                              tr("Fehlerhafte Datei mit dem Standardbrowser überprüfen."));
        // What had been imported now counts as skipped: 5 and 2 become 0 and 7.
        anzahl = {0, anzahl.first + anzahl.second};
    }
    // Needed after a failure as well, because entferne_struktur leaves the set of years as it was.
    CStrukturen::aktualisiere_index();
    return anzahl;
}

// The opening line goes to the log if there is one, else to the messages. A file that can't be
// opened is reported and gives 0 and 0, without an exception and with the collection untouched.
std::pair<int, int> CStrukturen::importiere_xml(const CQString& datei, CQLogBase* log)
{
    static const char* const METHODE = "importiere_xml";
    const CQString zeile(tr("Importiere Strukturdatensätze aus %1").arg(datei));
    if (log)
        log->neue_textzeile(zeile, 0);
    else
        protokolliere_meldung(E_INFO, kurzausgabe_klasse(), CQString(METHODE), zeile);
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        protokolliere_meldung(E_EINGABEFEHLER, kurzausgabe_klasse(), CQString(METHODE),
                              CQString(tr("Datei %1 kann nicht gelesen werden - nichts eingelesen").arg(datei)));
        return {0, 0};
    }
    return lies_struktur_xml(f, log);
}

QT_WARNING_POP
