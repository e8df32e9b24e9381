/*
 * Turns files dropped on the main window into imports for the current sector. XML files are
 * recognised by their tags and imported one by one or merged into a single temporary file; csv and
 * Excel files are sorted into faults or networks by a heading. The slots do not call the modules
 * directly but go through one shared set of four import functions, which setze_drop_importe can
 * replace and which by default reach CUX_Zevav for sector 0 and the sector modules for 1 to 4.
 */
#include "zevav/app/programm2_import.h"
#include "zevav/app/cux_zevav.h"
#include "zevav/app/hauptfenster_haken.h"
#include "zevav/app/orvestaqtmainwindow.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/cimportconfig.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqexcel.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "zevav/db/zellenleser.h"

#include <QByteArrayList>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <vector>

namespace {

// gib_instanz returns null while the window is being constructed, so the helpers below test the
// result before they touch a member.
OrvestaQtMainWindow* fenster() { return OrvestaQtMainWindow::gib_instanz(); }

// Sector 0 has no CSektorModul and gives null like an unknown number; callers branch to zevav()
// for it first.
CSektorModul* sektormodul(int sektor)
{
    OrvestaQtMainWindow* f = fenster();
    if (!f) return nullptr;
    switch (sektor) {
    case 1: return f->fgas;
    case 2: return f->fwasser;
    case 3: return f->ffw;
    case 4: return f->faw;
    default: return nullptr;
    }
}

CUX_Zevav* zevav() { return fenster() ? fenster()->fzevav : nullptr; }

// Builds the default functions. They look up the window and module when called, not when built, so
// the set may be created before the modules exist; if the target is null at the time of the drop,
// the call does nothing.
SDropImporte modulimporte()
{
    SDropImporte i;
    i.netzdaten = [](int sektor, const CQString& datei, bool abis_tmp) {
        if (sektor == 0) {
            if (CUX_Zevav* z = zevav()) z->importiere_netzdaten(datei, abis_tmp);
        } else if (CSektorModul* m = sektormodul(sektor)) {
            m->importiere_netzdaten_datei(datei, abis_tmp);
        }
    };
    i.stoerungsdaten = [](int sektor, const CQString& datei, bool abis_tmp) {
        if (sektor == 0) {
            if (CUX_Zevav* z = zevav()) z->importiere_stoerungsdaten(datei, abis_tmp);
        } else if (CSektorModul* m = sektormodul(sektor)) {
            m->importiere_stoerungsdaten_datei(datei, abis_tmp);
        }
    };
    // The electricity structure-data import of a dropped file has no effect.
    i.erkennungsdaten = [](int sektor, const CQString& datei, bool abis_tmp) {
        // Sector 1 is the one module with an import for its third tag; for other numbers the
        // function returns without effect.
        if (sektor == 1)
            if (CSektorModul* m = sektormodul(sektor)) m->importiere_odorierungsdaten_datei(datei, abis_tmp);
    };
    // stoerungen decides between two imports for sector 0 only. The sector modules have just the
    // fault import here, and slotWSDropFile passes true for them.
    i.excel = [](int sektor, const CQString& datei, bool stoerungen) {
        if (sektor == 0) {
            CUX_Zevav* z = zevav();
            if (!z) return;
            if (stoerungen)
                z->ImpStoerungenExcel(datei);
            else
                z->importiere_netze_excel(datei);
        } else if (CSektorModul* m = sektormodul(sektor)) {
            m->importiere_stoerungen_excel(datei);
        }
    };
    return i;
}

// The set is built on first use, so a call to setze_drop_importe during start-up does not depend
// on the order in which source files initialise their globals.
SDropImporte& importe()
{
    static SDropImporte i = modulimporte();
    return i;
}

QString tr_d(const char* text) { return OrvestaQtMainWindow::tr(text); }

void fehler(const QString& text) { CQCat::gib_instanz()->error(CQString(text)); }

// Recognition of the single import by sector (lower case).
struct SErkennung {
    QByteArrayList wurzeln;
    QByteArrayList teile;  // network, fault, recognition tag
    bool mit_erkennung;
};

// The row number in the table is the sector number, so rows must keep their order. at() throws for
// a sector above 4; slotDropXMLEinzelimport rejects those beforehand.
const SErkennung& erkennung(unsigned sektor)
{
    static const std::vector<SErkennung> tabelle{
        {{"<vdn-daten>", "<fnn-daten>", "<vdn_daten>", "<xuev-daten>"},
         {"<netzdaten>", "<stoerungsdaten>", "<strukturdaten>"},
         true},
        {{"<gas-daten>"}, {"<netzdaten>", "<stoerungsdaten>", "<odorierungsdaten>"}, true},
        {{"<wasser_daten>"}, {"<netzdaten>", "<stoerungsdaten>"}, false},
        {{"<fernwaerme-daten>"}, {"<netzdaten>", "<stoerungsdaten>"}, false},
        {{"<abwasser-daten>"}, {"<netzdaten>", "<stoerungsdaten>"}, false}};
    return tabelle.at(sektor);
}

QString verbunden(const QByteArrayList& tags) { return QString::fromLatin1(tags.join(", ")); }

// Brings up the log window so that the error just logged is seen. The file is deleted only if the
// caller marked it as temporary; a user's own file stays.
void verwirf(const QString& datei, bool abis_tmp)
{
    zeige_protokollfenster();
    if (abis_tmp) QFile::remove(datei);
}

// Found at a position greater than 0.
bool enthaelt_ab_1(const QByteArray& inhalt, const QByteArray& tag) { return inhalt.indexOf(tag) > 0; }

void entferne_erstes(QByteArray& inhalt, const QByteArray& tag)
{
    const int pos = inhalt.indexOf(tag);
    if (pos >= 0) inhalt.remove(pos, tag.size());
}

// Heading of the fault number and its row in the electricity import
// description.
std::pair<int, CQString> gib_stoerungskennung()
{
    return gib_importbeschreibung_spalte(gib_text_einstellung("/Orvesta/KonfigStromimport"), CQString("edbs_nummer"));
}

// The heading row of the workbook holds the marker; false also when the
// workbook cannot be read (logged).
bool excel_kopf_enthaelt(const QString& datei, int zeile, const CQString& marke, bool& gelesen)
{
    // Set to true only after the workbook has opened. This lets the caller tell a heading that is
    // absent from a workbook that could not be read, though both return false.
    gelesen = false;
    CQExcel excel(false, false, false);
    if (excel.hat_fehler()) {
        fehler(QStringLiteral("Fehler beim Verbinden mit Excel"));
        fehler(excel.gib_fehlertext());
        return false;
    }
    if (!excel.oeffne_mappe(CQString(datei), CQString())) {
        fehler(QStringLiteral("Fehler beim Öffnen der Datei %1").arg(datei));
        fehler(excel.gib_fehlertext());
        excel.schliessen(true, true);
        return false;
    }
    gelesen = true;
    bool gefunden = false;
    const int spalten = excel.gib_anzahl_spalten(zeile);
    // Columns count from 1. The cell must equal the marker in full, unlike the csv check in
    // slotWSDropFile, which accepts it anywhere in the line.
    for (int spalte = 1; spalte <= spalten; ++spalte) {
        bool ok = false;
        const CQString text = CImport::lese_zelle_text(excel, static_cast<unsigned>(zeile), spalte, ok);
        if (!ok) break;
        if (text == marke) {
            gefunden = true;
            break;
        }
    }
    excel.schliessen(true, true);
    return gefunden;
}

}  // namespace

const SDropImporte& gib_drop_importe() { return importe(); }

// An empty entry falls back to the module default, not to the function set before, so passing an
// empty SDropImporte restores all four. The shared object is changed in place: references from
// gib_drop_importe stay valid and see the new functions.
void setze_drop_importe(const SDropImporte& neu)
{
    const SDropImporte modul = modulimporte();
    SDropImporte& i = importe();
    i.netzdaten = neu.netzdaten ? neu.netzdaten : modul.netzdaten;
    i.stoerungsdaten = neu.stoerungsdaten ? neu.stoerungsdaten : modul.stoerungsdaten;
    i.erkennungsdaten = neu.erkennungsdaten ? neu.erkennungsdaten : modul.erkennungsdaten;
    i.excel = neu.excel ? neu.excel : modul.excel;
}

std::pair<int, CQString> gib_importbeschreibung_spalte(const CQString& datei, const CQString& feld)
{
    // An unreadable description gives the defaults without a message.
    const QFileInfo info(datei);
    // Row 1 with an empty heading also serves as a signal: slotWSDropFile stops on an empty
    // marker, so without a readable description no electricity workbook is imported.
    if (datei.isEmpty() || !info.isFile() || !info.isReadable()) return {1, CQString()};
    return CImportConfig::gib_bezeichner(datei, feld);
}

void OrvestaQtMainWindow::slotDropXML(QStringList dateien, bool abis_tmp)
{
    if (gib_ovmisc_kundenversion() == 42 && gib_aktueller_sektor() == 0)
        slotDropXMLZusammenimport(dateien, abis_tmp);
    else
        slotDropXMLEinzelimport(dateien, abis_tmp);
}

void OrvestaQtMainWindow::slotDropXMLEinzelimport(QStringList dateien, bool abis_tmp)
{
    qDebug() << "OrvestaQtMainWindow::slotDropXMLEinzelimport";
    const unsigned sektor = gib_aktueller_sektor();
    if (sektor > 4) {
        fehler(tr("Drag-Import: Kein aktiver Modus!"));
        return;
    }
    const SErkennung& e = erkennung(sektor);
    int nummer = 0;
    for (const QString& datei : dateien) {
        qDebug() << QStringLiteral("Datei %1: '%2'").arg(++nummer).arg(datei);
        int gefunden = -1;
        QFile f(datei);
        if (f.open(QIODevice::ReadOnly)) {
            // Lower case makes the tag search independent of spelling in the file. Only this copy
            // is changed; the import receives the path.
            const QByteArray inhalt = f.readAll().toLower();
            f.close();
            bool wurzel = false;
            for (const QByteArray& w : e.wurzeln) wurzel = wurzel || inhalt.contains(w);
            if (!wurzel) {
                fehler(tr("Drag-Import '%1': Kein Haupt-Tag '%2' gefunden!").arg(datei, verbunden(e.wurzeln)));
                verwirf(datei, abis_tmp);
                continue;
            }
            // The first tag in list order wins, not the first in the file. A sector 0 file with
            // both <netzdaten> and <stoerungsdaten> gives gefunden = 0, so only the network import
            // runs.
            for (int t = 0; t < e.teile.size() && gefunden < 0; ++t)
                if (enthaelt_ab_1(inhalt, e.teile[t])) gefunden = t;
            if (gefunden < 0 && e.mit_erkennung) {
                fehler(tr("Drag-Import '%1': Kein Erkennungs-Tag '%2' gefunden!").arg(datei, verbunden(e.teile)));
                verwirf(datei, abis_tmp);
                continue;
            }
        }
        CQCat::gib_instanz()->info(CQString(tr("-- Drag-Import Datei '%1' --").arg(datei)));
        const SDropImporte& i = importe();
        const int s = static_cast<int>(sektor);
        if (gefunden == 0) i.netzdaten(s, CQString(datei), abis_tmp);
        if (gefunden == 1) i.stoerungsdaten(s, CQString(datei), abis_tmp);
        if (gefunden == 2) i.erkennungsdaten(s, CQString(datei), abis_tmp);
    }
}

void OrvestaQtMainWindow::slotDropXMLZusammenimport(QStringList dateien, bool abis_tmp)
{
    qDebug() << "OrvestaQtMainWindow::slotDropXMLZusammenimport";
    // Both lists are read with the same index, so root and closing tag must stay paired. Case
    // matters here, because the content is copied unchanged into the merged file.
    static const QByteArrayList wurzeln{"<VDN-Daten>", "<FNN-Daten>"};
    static const QByteArrayList enden{"</VDN-Daten>", "</FNN-Daten>"};

    // A new file of its own for every drop: no old content is imported.
    QTemporaryFile ziel(gib_arbeitsverzeichnis_dir().absolutePath() + QStringLiteral("/import_XXXXXX.xml"));
    if (!ziel.open()) {
        fehler(tr("Drag-Import: Kann temp. Datei '%1' nicht anlegen !").arg(ziel.fileTemplate()));
        zeige_protokollfenster();
        return;
    }

    int wurzel_index = -1;
    bool netze = false;
    bool stoerungen = false;
    int nummer = 0;
    for (const QString& datei : dateien) {
        qDebug() << QStringLiteral("Datei %1: '%2'").arg(++nummer).arg(datei);
        QFile f(datei);
        if (!f.open(QIODevice::ReadOnly)) continue;
        QByteArray inhalt = f.readAll();
        f.close();
        int w = 0;
        while (w < wurzeln.size() && !inhalt.contains(wurzeln[w])) ++w;
        if (w == wurzeln.size()) {
            fehler(tr("Drag-Import '%1': Kein Haupt-Tag '%2' gefunden!").arg(datei, verbunden(wurzeln)));
            verwirf(datei, abis_tmp);
            continue;
        }
        // The parts of every file count, not only those of the first.
        netze = netze || enthaelt_ab_1(inhalt, "<Netzdaten>");
        stoerungen = stoerungen || enthaelt_ab_1(inhalt, "<Stoerungsdaten>");
        // The first usable file keeps its XML declaration and opening root tag; later files lose
        // both, since a document may have just one of each. Every file loses its closing tag, so
        // two files become declaration, root, content 1, content 2, and one closing tag written
        // after the loop.
        if (wurzel_index < 0) {
            wurzel_index = w;
        } else {
            entferne_erstes(inhalt, wurzeln[w]);
            const int anfang = inhalt.indexOf("<?xml");
            if (anfang >= 0) {
                const int ende = inhalt.indexOf("?>", anfang);
                // The 2 covers the "?>" itself: for <?xml version="1.0"?> at position 0, ende is
                // 19 and 21 bytes go.
                if (ende >= 0) inhalt.remove(anfang, ende + 2 - anfang);
            }
        }
        entferne_erstes(inhalt, enden[w]);
        ziel.write(inhalt);
    }
    if (wurzel_index < 0) return;
    // The closing tag must match the opening tag that was kept, so it follows the first usable
    // file even if later ones had the other root.
    ziel.write(enden[wurzel_index]);
    // Closing flushes the buffered data before the imports open the path; the file stays on disk
    // until ziel goes out of scope.
    ziel.close();

    const CQString pfad(ziel.fileName());
    CQCat::gib_instanz()->info(CQString(tr("-- Drag-Import Datei '%1' --").arg(pfad)));
    // The merged file is removed with ziel; the imports keep it.
    const SDropImporte& i = importe();
    if (netze) i.netzdaten(0, pfad, false);
    if (stoerungen) i.stoerungsdaten(0, pfad, false);
}

void OrvestaQtMainWindow::slotWSDropFile(QStringList dateien, bool abis_tmp)
{
    (void)abis_tmp;
    qDebug() << "- OrvestaQtMainWindow::slotWSDropFile - ";
    const unsigned sektor = gib_aktueller_sektor();
    CQString marke;
    int kopfzeile = 1;
    if (sektor == 0) {
        const std::pair<int, CQString> kennung = gib_stoerungskennung();
        kopfzeile = kennung.first;
        marke = kennung.second;
    } else if (sektor == 1 || sektor == 2 || sektor == 4) {
        // For these sectors the text is never compared with a file. It only has to be non-empty to
        // get past the check below, which ends the drop for sector 3 and numbers above 4.
        marke = CQString("nurStoerungsimport");
    }
    if (marke.isEmpty()) return;

    int nummer = 0;
    for (const QString& datei : dateien) {
        qDebug() << QStringLiteral("Datei %1: '%2'").arg(++nummer).arg(datei);
        bool stoerungsdatei = sektor != 0;
        const QFileInfo info(datei);
        const QString endung = info.suffix().toLower();
        if (!info.isFile() || (endung != QLatin1String("csv") && endung != QLatin1String("xls") &&
                               endung != QLatin1String("xlsx")))
            continue;
        if (sektor == 0) {
            if (endung == QLatin1String("csv")) {
                QFile f(datei);
                if (!f.open(QIODevice::ReadOnly)) continue;
                const QByteArray erste = f.readLine();
                // The heading may contain umlauts, whose bytes differ between UTF-8 and Latin-1,
                // so both encodings are tried. Only the first line is read; kopfzeile applies to
                // workbooks.
                stoerungsdatei = erste.contains(marke.toUtf8()) || erste.contains(marke.toLatin1());
            } else {
                if (kopfzeile < 1) continue;
                bool gelesen = false;
                stoerungsdatei = excel_kopf_enthaelt(datei, kopfzeile, marke, gelesen);
                // Skipping here keeps an unreadable workbook from being taken for a network file
                // merely because no marker was found.
                if (!gelesen) continue;
            }
        }
        const QString status = tr("Importiere %1 aus %2").arg(stoerungsdatei ? tr("Störungen") : tr("Netze"), datei);
        qDebug() << status;
        zeige_statusmeldung(CQString(status), 5000);
        importe().excel(static_cast<int>(sektor), CQString(datei), stoerungsdatei);
    }
}
