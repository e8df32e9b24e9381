/*
 * Turns the rows of a workbook sheet into one XML transaction. The heading row supplies the field
 * names; a later row becomes one element whose children carry those names, each cell text
 * converted by the rule of its field. The XML file is opened before Excel, and if that fails the
 * sheet is still read and counted, only nothing is written. A local closing step ends the XML and
 * then the file on the error exits as on the normal one, so a read error keeps the rows written
 * before it.
 */
#include "zevav/master/imports/cmisc.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/shell/cqexcel.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/dezimaltrennzeichen.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/cxmlschreiber.h"

#include <QDir>

#include <memory>

namespace {

// The heading list and a finished row both hold exactly this many entries; schreibe relies on it
// when it indexes them side by side.
constexpr int SPALTEN = 15;
const char* const NAMENSRAUM = "https://vus.bundesnetzagentur.de/vus_webservice/";
const char* const BETRIEBSNUMMER = "10000000";
const char* const KONTROLLNUMMER = "A0000000";
const char* const MAPPE = "bna_versorgungsunterbrechungen.xls";

// Compares case-sensitively, so wandle finds its rules only for names that feldname has already
// brought to "vsu".
bool ist_einer(const QString& feld, std::initializer_list<const char*> namen)
{
    for (const char* n : namen)
        if (feld == QLatin1String(n)) return true;
    return false;
}

void info(const QString& text) { CQCat::gib_instanz()->info(CQString(text)); }
void fehler(const QString& text) { CQCat::gib_instanz()->error(CQString(text)); }

CQString b(const QString& name) { return CQString(QStringLiteral("bnetza:") + name); }

}  // namespace

namespace bna_excel {

QString feldname(const QString& zelle) { return zelle.trimmed().replace(QLatin1String("VSU"), QLatin1String("vsu")); }

QString wandle(const QString& feld, const QString& text)
{
    // "True" and "False" become the lower-case XML forms; the "0" that schreibe puts in for an
    // empty cell passes unchanged.
    if (ist_einer(feld, {"vsu_1_10_N", "vsu_1_11_N", "vsu_1_12_N", "vsu_1_13_N"})) {
        if (text == QLatin1String("False")) return QStringLiteral("false");
        if (text == QLatin1String("True")) return QStringLiteral("true");
        return text;
    }
    if (feld == QLatin1String("vsu_1_14_N")) {
        // The "0" of an empty cell becomes this fixed date.
        QString t = text == QLatin1String("0") ? QStringLiteral("31.12.2006") : text;
        // The time is appended first because the next step knows the year by the blank behind it:
        // "05.06.06" becomes "05.06.06 00:00" and then "05.06.2006 00:00". The month is followed
        // by a point and stays.
        if (!t.contains(QLatin1Char(':'))) t += QLatin1String(" 00:00");
        return t.replace(QLatin1String(".06 "), QLatin1String(".2006 "));
    }
    const QString punkt = QString(text).replace(QLatin1Char(','), QLatin1Char('.'));
    if (ist_einer(feld, {"vsu_1_9_N", "vsu_1_15_N", "vsu_1_16_N", "vsu_stoerung_id", "vsu_netzebene_id"})) {
        bool ok = false;
        qlonglong zahl = punkt.toLongLong(&ok, 10);
        if (!ok) {
            // "12,7" is no integer, so it goes through double and is cut to 12; text that is no
            // number at all gives 0.
            const double d = punkt.toDouble(&ok);
            // beyond the integer range a value is no number of this field
            zahl = ok && d > -9.2e18 && d < 9.2e18 ? static_cast<qlonglong>(d) : 0;
        }
        return QString::number(zahl);
    }
    if (ist_einer(feld, {"vsu_ntrafo", "vsu_ltrafo", "vsu_ntrafo_produkt", "vsu_ltrafo_produkt"})) {
        bool ok = false;
        const double d = punkt.toDouble(&ok);
        // Two decimals with a point: "1,5" gives "1.50", unreadable text "0.00".
        return QString::number(ok ? d : 0.0, 'f', 2);
    }
    return text;
}

void schreibe(const CQString& mappe, const CQString& ausgabe)
{
    zeige_protokollfenster();
    setze_dezimal_trennzeichen(',');
    CQIODatei datei(ausgabe);
    std::unique_ptr<CXmlSchreiber> x;
    if (datei.oeffne(false, true, true, false, true)) {
        x = std::make_unique<CXmlSchreiber>(datei, nullptr, CQString(), true);
        CXmlSchreiber::setze_leere_werte_schreiben(false);
        x->schreibe_kommentar(CQString("BNA Daten aus Excel"));
        CXmlAttribute attribut;
        attribut[CQString("xmlns:bnetza")] = CQString(NAMENSRAUM);
        x->oeffne_element(CQString(), CQString("bnetza:aVUS"), attribut);
        x->schreibe_element(CQString("bnetza:Betriebsnummer"), CQString(BETRIEBSNUMMER));
        x->schreibe_element(CQString("bnetza:Kontrollnummer"), CQString(KONTROLLNUMMER));
        x->schreibe_element(CQString("bnetza:vsu_senden"), CQString("false"));
        x->schreibe_element(CQString("bnetza:Transaktionsnummer"), CQString(""));
        x->schreibe_element(CQString("bnetza:Transaktionsanzahl"), CQString("1"));
        // Stays open during the loop so that the rows become its children; schliesse_alle closes
        // it later.
        x->oeffne_element(CQString("bnetza:aVUS"), CQString("bnetza:VUs"));
    } else {
        protokolliere_meldung(3, funktion_klasse(), CQString("BNAExcelXML"),
                              CQString(QStringLiteral("Unable to open file '%1' for writing").arg(ausgabe)));
    }
    // The writer works on datei, so it must finish and be destroyed before the file is closed.
    const auto ende = [&] {
        if (x) {
            x->schliesse_alle();
            x.reset();
        }
        datei.schliesse();
    };

    info(QStringLiteral("Öffne %1").arg(mappe));
    info(QStringLiteral("Excel öffnen ..."));
    CQExcel excel(false, false, false);
    if (excel.hat_fehler()) {
        fehler(QStringLiteral("Fehler beim Verbinden mit Excel: "));
        fehler(excel.gib_fehlertext());
        ende();
        return;
    }
    if (!excel.oeffne_mappe(mappe, CQString())) {
        fehler(QStringLiteral("Fehler beim Öffnen der Datei %1").arg(mappe));
        fehler(excel.gib_fehlertext());
        ende();
        return;
    }
    setze_wartecursor(true, false);
    QStringList felder;
    // Includes the heading row: four data rows are reported as five.
    int gelesen = 0;
    bool datenende = false;
    for (int zeile = 1; !datenende; ++zeile) {
        QStringList werte;
        for (int spalte = 1; spalte <= SPALTEN; ++spalte) {
            QString text = excel.lese_zelle(zeile, spalte);
            bool lesefehler = text == QLatin1String("#error#");
            // An empty first cell ends the data. An empty heading is an error, as its column would
            // have no field name. Other gaps become "0", which wandle then reads by field.
            if (text.isEmpty()) {
                if (spalte == 1) {
                    datenende = true;
                    break;
                }
                if (zeile == 1)
                    lesefehler = true;
                else
                    text = QStringLiteral("0");
            }
            if (lesefehler) {
                fehler(QStringLiteral("Lesefehler in Zeile %1 Spalte %2").arg(zeile).arg(spalte));
                excel.schliessen(true, true);
                setze_wartecursor(false, false);
                ende();
                return;
            }
            text = text.trimmed();
            if (zeile == 1)
                felder << feldname(text);
            else
                werte << wandle(felder.at(spalte - 1), text);
        }
        if (datenende) break;
        ++gelesen;
        // Without a writer the row is still read and counted, but goes nowhere.
        if (zeile == 1 || !x) continue;
        x->oeffne_element(CQString("bnetza:VUs"), CQString("bnetza:VU"));
        for (int i = 0; i < SPALTEN; ++i) {
            // A value is empty when the cell held only blanks; such an element is left out, as is
            // the named column.
            if (werte.at(i).isEmpty() || felder.at(i) == QLatin1String("vsu_1_32_N")) continue;
            x->schreibe_element(b(felder.at(i)), CQString(werte.at(i)));
        }
    }
    info(QStringLiteral("%1 Zeilen eingelesen.").arg(gelesen));
    ende();
    excel.schliessen(true, true);
    setze_wartecursor(false, false);
}

}  // namespace bna_excel

void Cmisc::BNAExcelXML()
{
    const QDir ordner = gib_dokumente_dir();
    const QString mappe = ordner.absoluteFilePath(QLatin1String(MAPPE));
    QString ausgabe = mappe;
    // Takes off ".xls" with its point, so the new ending can be appended.
    ausgabe.chop(4);
    bna_excel::schreibe(CQString(mappe), CQString(ausgabe + QLatin1String(".xml")));
}
