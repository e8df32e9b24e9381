// The reconciliation with MAXIMO: fault reports ("A") and supply-restoration
// stages ("V") from the text files of the control-system directory, and the
// count of the files waiting there.
#include "zevav/app/befehle2_anbindung.h"
#include "zevav/app/cux_zevav.h"
#include "zevav/app/fenster_hilfen.h"
#include "zevav/app/fenster_stoerungen.h"
#include "zevav/app/modul_leitsystem.h"

#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/core/io/cqiozeileexcel.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/dateihilfen.h"
#include "foundation/steuer/dezimaltrennzeichen.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QLabel>
#include <QStatusBar>

#include <algorithm>

namespace {

// Only networks whose evunummer equals this text are considered by finde_maximo_netz; the leading
// zero is part of the comparison.
const char* const MAXIMO_BETREIBER = "0193";

// Turns a text that cannot be read into a default time instead of letting the exception end the
// import. Callers get no error and have to check the result themselves, as lies_meldung does with
// the year.
CZeitVDN als_zeit(const CQString& text)
{
    CZeitVDN zeit;
    try {
        zeit.setze_text(text);
    } catch (CFehlerBasis&) {
        return CZeitVDN();
    }
    return zeit;
}

// Returns the first real network matching in year, operator and network number, or an empty
// pointer. Virtual networks are passed over even if their key would match.
CNetzZeiger finde_maximo_netz(unsigned jahr, const CQString& netz_nr)
{
    for (const CNetzZeiger& netz : gib_netzliste()) {
        if (!netz || netz->ist_virtuell()) continue;
        const CSchluessel& k = netz->gib_schluessel_wert();
        if (k.jahr == jahr && k.evunummer == MAXIMO_BETREIBER && k.netz_nr == netz_nr) return netz;
    }
    return {};
}

// Looks only at the faults of this one network, so the same number in another network or year is
// no duplicate.
bool hat_stoerungsnummer(const CGGDatensatzBasis& netz, const CQString& nummer)
{
    const auto stoerungen = netz.gib_eigene_stoerungen(CGGDatensatzBasis::ALLE_URSACHEN);
    return std::any_of(stoerungen.begin(), stoerungen.end(), [&](CStoerung* s) { return s->gib_o() == nummer; });
}

// Searches all loaded faults by number and by the year in their key, not by the year of their
// begin. The first match is returned, null if there is none.
CStoerung* finde_stoerung(const CQString& nummer, unsigned jahr)
{
    for (CStoerung* s : gib_alle_stoerungen())
        if (s && s->gib_o() == nummer && s->gib_item_schluessel()->jahr == jahr) return s;
    return nullptr;
}

// A stage equal in begin, end, customers and station text is there already
// (a file kept for an error is read again).
bool hat_stufe(const CStoerung& stoerung, const CZeitVDN& beginn, const CZeitVDN& ende, uint32_t kunden,
               const CQString& sttext)
{
    // A record without station text is compared by begin, end and customers only, so a stage that
    // has a station text also counts as present.
    for (const CVersorgungsstufen* vu : stoerung.gib_versorgungsstufen())
        if (vu && vu->gib_beginn_direkt() == beginn && vu->gib_ende_direkt() == ende &&
            vu->gib_anz_unterbr_kunden_direkt() == kunden && (sttext.isEmpty() || vu->gib_sttext() == sttext))
            return true;
    return false;
}

// One file: its error text (the last one), its new faults and the faults
// held before that got stages from it.
struct SMaximoDatei {
    CQString fehler;
    // A fault is entered in at most one of the two lists, because speichere creates those in neu
    // and updates those in ergaenzt. The pointers are not owned here.
    std::vector<CStoerung*> neu;
    std::vector<CStoerung*> ergaenzt;
};

// Reads the records of one file in their order. An "A" record creates a fault and makes it the
// current one, and following "V" records add their stages to it. This memory is why a new reader
// is needed for each file. The results collect in fdatei, which the caller stores afterwards.
class CMaximoLeser {
public:
    CMaximoLeser(CUX_Zevav& modul, const QFileInfo& info) : fmodul(modul), finfo(info) {}

    // A later error replaces the earlier one in fdatei, while the log receives them all. A single
    // error is enough to keep the file from being stored and moved.
    void fehler(const CQString& text)
    {
        fdatei.fehler = text;
        CQCat::gib_instanz()->error(text);
    }

    // Records with fewer than eight fields or another kind than "A" or "V" are skipped without an
    // error, so they do not hold the file back.
    void lies_satz(const CQIOZeileExcel& z)
    {
        if (z.gib_anzahl() < 8) return;
        const CQString art = z.gib_element(0);
        if (art != "A" && art != "V") return;
        CQString nummer = z.gib_element(1);
        const CQString zusatz = z.gib_element(2);
        // An empty suffix or "000" adds nothing. Number 4711 with suffix 002 becomes "4711-002",
        // with suffix 000 it stays "4711".
        if (!zusatz.isEmpty() && zusatz != "000") nummer += QLatin1Char('-') + zusatz;
        // The file name must begin with the composed number, upper and lower case distinguished: a
        // record for 4711-002 is accepted in "4711-002.dat" and refused in "4712.dat".
        if (!finfo.fileName().startsWith(nummer, Qt::CaseSensitive)) {
            fehler(CQString("In Datei %1 wurde die Orvesta-Störungsnummer nicht gefunden!").arg(finfo.filePath()) +
                   CQString("\n ") + CQString("Dateinamen muss mit der Störungsnr. %1 beginnen!").arg(nummer));
            return;
        }
        if (art == "A")
            lies_meldung(z, nummer);
        else
            lies_stufe(z, nummer);
    }

    SMaximoDatei fdatei;

private:
    // Everything that can fail is checked before the fault is allocated: network found, number not
    // yet used there. After that the fault is filled, entered in the global list, linked, shown in
    // the tree and noted as new.
    void lies_meldung(const CQIOZeileExcel& z, const CQString& nummer)
    {
        CQString beginntext = z.gib_element(6);
        // Ten characters are a bare date without a time. Midnight is appended so that the text has
        // the full form of 19 characters.
        if (beginntext.size() == 10) beginntext += CQString(" 00:00:00");
        const CZeitVDN beginn = als_zeit(beginntext);
        // If the begin yields no year above 0, for instance because it was unreadable, the entry
        // year decides in which year the network is looked up.
        unsigned jahr = beginn.gib_jahr() > 0 ? static_cast<unsigned>(beginn.gib_jahr()) : gib_erfassungsjahr_vorgabe();
        const CQString netz_nr = z.gib_element(3);
        const CNetzZeiger netz = finde_maximo_netz(jahr, netz_nr);
        if (!netz) {
            fehler(CQString("Netz %1 (%2) für Störung %3 nicht gefunden.").arg(netz_nr).arg(jahr).arg(nummer));
            return;
        }
        if (hat_stoerungsnummer(*netz, nummer)) {
            fehler(CQString("Netz %1 (%2) mit Störung %3 bereits vorhanden.").arg(netz_nr).arg(jahr).arg(nummer));
            return;
        }
        // Handed to the list from gib_alle_stoerungen below and not released in this class; the
        // pointers kept in fdatei and faktuell merely refer to it.
        auto* s = new CStoerung;
        CZeitVDN jetzt;
        jetzt.setze_jetzt();
        s->setze_iddatenbank(-1);
        s->setze_userersteaenderung(gib_anwender());
        s->setze_userletzteaenderung(gib_anwender());
        s->setze_zeitersteaenderung(jetzt);
        s->setze_zeitletzteaenderung(jetzt);
        s->setze_schreibschutz(false);
        s->setze_o(nummer);
        s->setze_moart(z.gib_element(5));
        s->setze_motext(z.gib_element(4));
        CQString leitsystem = z.gib_element(7);
        // The file has one record per line, so line breaks inside the text arrive as '#': "A#B"
        // becomes two lines.
        leitsystem.replace(QLatin1Char('#'), QLatin1Char('\n'));
        s->setze_leitsystem(leitsystem);
        s->setze_ta(beginn);
        *s->gib_item_schluessel() = netz->gib_schluessel_wert();
        // The key copied from the network in the step before gives the fault its year, the one
        // finde_stoerung compares later.
        s->setze_netz(netz);
        s->setze_erfassungsmodus_nr(static_cast<int>(netz->gib_schema()));
        s->setze_protokollaktion(6);
        gib_alle_stoerungen().push_back(s);
        s->verknuepfe();
        fmodul.zeige_im_datenbaum(s);
        fdatei.neu.push_back(s);
        // Stages that follow in the file now go to this fault without a search.
        faktuell = s;
    }

    // Adds one supply-restoration stage to the current fault. If the file has not brought a fault
    // so far, a loaded one is looked up and kept for the records that follow.
    void lies_stufe(const CQIOZeileExcel& z, const CQString& nummer)
    {
        const CQString datum = z.gib_element(4);
        const CZeitVDN beginn = als_zeit(datum + QLatin1Char(' ') + z.gib_element(5));
        const CZeitVDN ende = als_zeit(datum + QLatin1Char(' ') + z.gib_element(6));
        if (!faktuell) {
            const int jahr = beginn.gib_jahr();
            CStoerung* s = finde_stoerung(nummer, static_cast<unsigned>(jahr));
            // Stages may arrive after the turn of the year: for a stage dated 2021 a fault of 2021
            // is tried first, then one of 2020.
            if (!s) s = finde_stoerung(nummer, static_cast<unsigned>(jahr - 1));
            if (!s) {
                fehler(CQString("Störung %1 im Jahr %2 und im zurückliegendem Jahr nicht gefunden.")
                           .arg(nummer)
                           .arg(jahr));
                return;
            }
            // A fault shown in a window is not changed behind the user's back. faktuell stays
            // null, so the next stage searches again, and the error keeps the file in the
            // directory for a later run.
            if (fmodul.suche_stoerungsfenster(s, true)) {
                fehler(CQString("Störung %1 (%2) ist geöffnet. ").arg(nummer).arg(s->gib_item_schluessel()->jahr) +
                       QLatin1Char('\n') + CQString("Kann Ergänzung der Versorgungsstufen nicht durchführen."));
                return;
            }
            faktuell = s;
        }
        // A text that is not a number gives 0 customers, not an error.
        const uint32_t kunden = z.gib_element(7).trimmed().toUInt();
        const CQString sttext = z.gib_element(3);
        // Returning here also leaves the fault out of ergaenzt, so a file that brings nothing new
        // for it causes no write.
        if (hat_stufe(*faktuell, beginn, ende, kunden, sttext)) return;
        CVersorgungsstufen* vu = faktuell->neue_versorgungsstufe(true);
        vu->setze_beginn(beginn, true, false);
        vu->setze_ende(ende, true);
        vu->setze_anz_unterbr_kunden(kunden, true);
        if (!sttext.isEmpty()) vu->setze_sttext(sttext);
        auto& neu = fdatei.neu;
        auto& ergaenzt = fdatei.ergaenzt;
        // A fault created from this file is stored together with its stages as a new one and must
        // not be written again as an update. The second search keeps a fault with several stages
        // from being entered twice.
        if (std::find(neu.begin(), neu.end(), faktuell) == neu.end() &&
            std::find(ergaenzt.begin(), ergaenzt.end(), faktuell) == ergaenzt.end())
            ergaenzt.push_back(faktuell);
    }

    CUX_Zevav& fmodul;
    QFileInfo finfo;
    CStoerung* faktuell = nullptr;
};

// Stores what the file brought before the file may leave; the first
// failure is the file's error.
CQString speichere(const SMaximoDatei& datei)
{
    // New faults are created first, then the extended ones are written. The first failure ends the
    // function, so the faults after it are not written in this pass.
    for (CStoerung* s : datei.neu) {
        const CQString fehler = CImport::o2_client_neueStoerung(*s);
        if (!fehler.isEmpty())
            return CQString("Störung %1 kann NICHT in Datenbank angelegt werden: %2")
                .arg(s->gib_schluessel_text(), fehler);
    }
    for (CStoerung* s : datei.ergaenzt) {
        const CQString fehler = schreibe_stoerung_ueber_server(*s);
        if (!fehler.isEmpty())
            return CQString("Störung %1 kann NICHT in Datenbank geschrieben werden: %2")
                .arg(s->gib_schluessel_text(), fehler);
    }
    return CQString();
}

// Returns an empty text on success, otherwise a message with both paths and the reason.
CQString verschiebe(const QFileInfo& info, const QDir& ziel)
{
    // The time in front keeps files of the same name apart in the target directory: "4711.dat"
    // moved on 2 January 2024 at 03:04:05 becomes "20240102_030405_4711.dat".
    const QString name = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss_")) + info.fileName();
    const CQString zielpfad(ziel.absoluteFilePath(name));
    const int ergebnis = verschiebe_datei(CQString(info.filePath()), zielpfad, true);
    if (ergebnis == 0) return CQString();
    // Result 1 stands for the source, 2 for the target; any other value except 0 is reported as a
    // failure to delete the source.
    const char* grund = ergebnis == 1   ? "Fehler beim Öffnen der Quell-Datei"
                        : ergebnis == 2 ? "Fehler beim Öffnen der Ziel-Datei"
                                        : "Fehler beim Löschen der Quell-Datei";
    return CQString("Fehler beim Verschieben der Datei %1").arg(info.filePath()) + QLatin1Char('\n') +
           CQString(" nach %1").arg(zielpfad) + CQString("\n ") + CQString(grund);
}

}  // namespace

// Counts the waiting files without opening them and writes the result to the status label. If the
// directory is missing or unreadable, the label keeps its text.
void CUX_Zevav::SlotMAXIMOTimer()
{
    const QDir verzeichnis(gib_leitsystem_verzeichnis(), QString(), QDir::NoSort, QDir::Files);
    if (!verzeichnis.exists() || !verzeichnis.isReadable()) return;
    // Customer version 1 has its *.xml files counted, all others *.dat.
    const QString muster = gib_ovmisc_kundenversion() == 1 ? QStringLiteral("*.xml") : QStringLiteral("*.dat");
    const int anzahl = verzeichnis.entryList({muster}, QDir::Files).size();
    setzeStatus(anzahl > 0 ? CQString("Es stehen %1 Dateien zum Import an!").arg(anzahl)
                           : CQString("Keine Dateien für Import!"));
}

// Takes over the *.dat files one after another: read, store, move. An error concerns its own file
// and the loop goes on with the next. The messages are collected and shown in one box at the end,
// so nobody has to confirm a box for each file.
void CUX_Zevav::SlotMAXIMOAbgleich()
{
    QWidget* haupt = gib_hauptwidget();
    if (!mit_datenbank() || !pruefe_zevav_verbindung(false)) {
        CQMessageBox::information(
            haupt, gib_programmname(),
            CQString("Funktion 'Datenabgleich aus MAXIMO' nur verfügbar, wenn Datenbank verbunden ist."));
        return;
    }
    const auto status = [this](const CQString& text) {
        if (fstatusleiste) fstatusleiste->showMessage(text);
    };
    const auto verzeichnisfehler = [&](const CQString& text) {
        status(text);
        CQMessageBox::critical(haupt, gib_programmname(), text);
        CQCat::gib_instanz()->error(text);
    };
    QDir verzeichnis(gib_leitsystem_verzeichnis(), QString(), QDir::NoSort, QDir::Files);
    if (!verzeichnis.exists() || !verzeichnis.isReadable()) {
        verzeichnisfehler(CQString("Fehler beim Lesen des Verzeichnisse %1").arg(verzeichnis.absolutePath()));
        return;
    }
    const QString zielpfad = verzeichnis.absoluteFilePath(QStringLiteral("verarbeitet"));
    // The target directory is ensured before the first file is read; otherwise data could be
    // stored whose file has nowhere to go.
    if (!QDir(zielpfad).exists() && !verzeichnis.mkdir(QStringLiteral("verarbeitet"))) {
        verzeichnisfehler(CQString("Fehler beim Erzeugen des Verzeichnisse %1").arg(zielpfad));
        return;
    }
    const QDir ziel(zielpfad);

    setze_wartecursor(true);
    CQString zusammenfassung;
    std::vector<CStoerung*> neue;
    // The field separator is shared by all users of CQIOZeileExcel. It is remembered here and put
    // back after the loop, so a return added in between would have to restore it as well.
    const char trenner = CQIOZeileExcel::gib_trennzeichen();
    CQIOZeileExcel::setze_trennzeichen('|');
    for (const QFileInfo& info : verzeichnis.entryInfoList({QStringLiteral("*.dat")}, QDir::Files, QDir::NoSort)) {
        qDebug().noquote() << QStringLiteral("Datei : %1").arg(info.filePath());
        CQIODatei datei{CQString(info.filePath())};
        if (!datei.oeffne(true, false, true, false, false)) continue;
        // Applies while this file is being read. It is set back to the point before speichere
        // runs, so storing does not work with the comma.
        setze_dezimal_trennzeichen(',');
        CMaximoLeser leser(*this, info);
        CQString zeile;
        int zaehler = 0;
        // The first line holds headings and is skipped without being split into fields.
        bool kopf = true;
        while (datei.lese_zeile(zeile, zaehler, true)) {
            if (kopf) {
                kopf = false;
                continue;
            }
            CQIOZeileExcel felder;
            felder.lese_zeile(zeile, true);
            leser.lies_satz(felder);
        }
        datei.schliesse();
        setze_dezimal_trennzeichen('.');
        SMaximoDatei& ergebnis = leser.fdatei;
        // New faults are collected even if the file had an error, since they are already in memory
        // and in the tree; their windows are opened too.
        neue.insert(neue.end(), ergebnis.neu.begin(), ergebnis.neu.end());
        // The file leaves only once what it brought is stored.
        if (ergebnis.fehler.isEmpty()) {
            // Moving is tried only after storing has succeeded, and a failure of either ends up in
            // the same error text.
            ergebnis.fehler = speichere(ergebnis);
            if (ergebnis.fehler.isEmpty()) ergebnis.fehler = verschiebe(info, ziel);
            // Only errors from storing or moving get here; those from reading were already logged
            // by the reader.
            if (!ergebnis.fehler.isEmpty()) CQCat::gib_instanz()->error(ergebnis.fehler);
        }
        if (!ergebnis.fehler.isEmpty()) zusammenfassung += ergebnis.fehler + CQString("\n\n");
    }
    CQIOZeileExcel::setze_trennzeichen(trenner);
    // The windows open only after the last file. A window opened earlier would make lies_stufe
    // refuse stages for that fault coming from a later file.
    for (CStoerung* s : neue) oeffne_stoerungsfenster(s, 1, false);
    setze_wartecursor(false);
    if (!zusammenfassung.isEmpty()) {
        status(CQString("Fehlerhafter Datenimport aus MAXIMO"));
        CQMessageBox::critical(haupt, gib_programmname(), zusammenfassung);
    } else {
        status(CQString("Erfolgreicher Datenimport aus MAXIMO"));
    }
    // Counts again because moved files are gone. The count goes to the label and the import result
    // to the status bar, so neither replaces the other.
    SlotMAXIMOTimer();
    aktualisiere_listenfenster();
}
