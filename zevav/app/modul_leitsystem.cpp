// Import of control-system fault files: the directory listing with its
// selection table, the log dialog and its worker.
#include "zevav/app/modul_leitsystem.h"

#include "zevav/app/cux_zevav.h"
#include "zevav/app/fenster_hilfen.h"
#include "zevav/app/zevav_anbindung.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/core/sessionvars.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/ccmessagebox.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/dateihilfen.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/guihilfen.h"
#include "users/db/cbvdatabase.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/db/zugriffsmodus.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stoerung_xmlimport.h"
#include "zevav/model/stoerungsliste.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdncodes.h"
#include "zevav/model/xmlparser.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QStatusBar>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>

namespace {

// The record is created once, on first use, and shared by the worker's log lines and
// melde_ueberall, so the directory listing also logs under "VADROThread".
KlassenId klasse()
{
    static const KlassenId record = orv_erzeuge_record("VADROThread");
    return record;
}

QString tr(const char* text) { return QCoreApplication::translate("VADROThread", text); }

// Reads one file through the XML reader, which appends to its own global list. A fault pointer is
// handed out only when the file held exactly one fault; otherwise callers have just the count.
SLeitsystemLesung lies_xml(const CQString& datei)
{
    // The size beforehand shows whether this read really appended something. With 3 faults already
    // held, a successful read makes 4 and back() is the new one; if the size stays 3, back() would
    // be a fault from an earlier file.
    const std::size_t vorher = CXmlParser::gimportierte_stoerungen.size();
    const SStoerungImport zaehler = importiere_eine_stoerung_xml(datei);
    SLeitsystemLesung lesung;
    lesung.anzahl = zaehler.gelesen;
    lesung.fehlerhaft = zaehler.pruefung_fehler > 0;
    if (zaehler.gelesen == 1 && CXmlParser::gimportierte_stoerungen.size() > vorher)
        lesung.stoerung = CXmlParser::gimportierte_stoerungen.back();
    return lesung;
}

// The reader's list owns the fault until the next import starts.
void verwirf_xml(CStoerung* stoerung)
{
    entferne_aus_stoerungsliste(stoerung);
    auto& liste = CXmlParser::gimportierte_stoerungen;
    liste.erase(std::remove(liste.begin(), liste.end(), stoerung), liste.end());
}

// The id is read once so that the client and server variants write under the same one. The result
// is an error text, and run() takes an empty one as success.
CQString schreibe_dispatch(CStoerung& stoerung)
{
    const int id = stoerung.gib_iddatenbank();
    return CImport::verteile_text(
        [&] { return CImport::o2_client_SchreibeStoerung(stoerung, false, id, true); },
        [&] { return CImport::o2_server_SchreibeStoerung(stoerung, false, id, true); });
}

// Status bar, critical box and error line of the log.
void melde_ueberall(QStatusBar* leiste, const CQString& text)
{
    // A missing status bar is replaced by the global one, which may be missing too. The critical
    // box comes last because it blocks until the user closes it; by then the message is already in
    // the status bar and the log.
    if (!leiste) leiste = gib_statusleiste();
    if (leiste) leiste->showMessage(text);
    protokolliere_meldung(E_FATALER_FEHLER, klasse(), CQString("importiere_leitsystem_verzeichnis"), text);
    CQMessageBox::critical(gib_hauptwidget(), gib_programmname(), text, QMessageBox::Ok);
}

// Text of the first occurrence of each wanted element.
std::map<QString, QString> lies_kopfdaten(const CQString& datei, const QStringList& namen)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) throw CQFehler(E_EINGABEFEHLER, CQString(tr("Datei nicht lesbar")));
    // Elements that are not found stay absent from the map. Reading ends as soon as every wanted
    // name has a value, so large files are usually not parsed to the end.
    std::map<QString, QString> werte;
    QXmlStreamReader xml(&f);
    while (!xml.atEnd() && werte.size() < static_cast<std::size_t>(namen.size())) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QString name = xml.name().toString();
        // A later element of the same name is ignored, which keeps the first value.
        if (!namen.contains(name) || werte.count(name)) continue;
        // Text of nested elements is included instead of raising a parse error. The call consumes
        // everything up to the closing tag, so a wanted element nested inside another wanted one
        // gets no entry of its own.
        werte[name] = xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    // A parse error counts only if nothing was found before it. A file that breaks off after its
    // second wanted element still yields those two values.
    if (xml.hasError() && werte.empty())
        throw CQFehler(E_EINGABEFEHLER, CQString(xml.errorString()));
    return werte;
}

// Year, EVU number, network number and voltage group must all match; other parts of the key play
// no role. Null entries in the network list are skipped.
bool gibt_netz(const CSchluessel& schluessel)
{
    for (const CNetzZeiger& netz : gib_netzliste()) {
        if (!netz) continue;
        const CSchluessel& s = netz->gib_schluessel_wert();
        if (s.jahr == schluessel.jahr && s.evunummer == schluessel.evunummer && s.netz_nr == schluessel.netz_nr &&
            s.spgruppe == schluessel.spgruppe)
            return true;
    }
    return false;
}

}  // namespace

// gib_benutzername is not set here, which is why run() tests it before calling; the other four
// services are called untested and must always be filled.
SLeitsystemDienste default_leitsystem_dienste()
{
    SLeitsystemDienste d;
    d.lies = &lies_xml;
    d.gib_db_id = [](const CStoerung& s) { return CImport::gibStoerungID(s); };
    d.verwirf = &verwirf_xml;
    d.schreibe = &schreibe_dispatch;
    return d;
}

// Returns the one shared table by reference, so a replaced service takes effect everywhere. run()
// keeps a reference and no copy, so the table must not change while an import is running.
SLeitsystemDienste& gib_leitsystem_dienste()
{
    static SLeitsystemDienste dienste = default_leitsystem_dienste();
    return dienste;
}

// An empty setting is filled with the program directory and stored, so later calls, including the
// worker's, see the same path.
CQString gib_leitsystem_verzeichnis()
{
    CQStringSteuer& einstellung = gib_sv_orvesta_leitsystem();
    if (einstellung.gib_qwert().isEmpty())
        einstellung.setze_qwert(CQString(QCoreApplication::applicationDirPath()));
    return einstellung.gib_qwert();
}

// The listing creates this directory and the worker moves finished files into it, so both must
// derive it here. "/daten/nls" gives "/daten/nls/verarbeitet". The listing does not descend into
// subdirectories, so moved files no longer show up.
CQString gib_leitsystem_ziel(const CQString& verzeichnis)
{
    return CQString(QDir(verzeichnis).absolutePath() + QDir::separator() + QStringLiteral("verarbeitet"));
}

// Passes faults from the worker to the listing: the dialog's constructor empties it, run()
// appends, and the listing opens windows from it after the dialog has ended. It holds plain
// pointers and does not own the faults.
std::vector<CStoerung*>& gib_leitsystem_importierte_stoerungen()
{
    static std::vector<CStoerung*> liste;
    return liste;
}

// Cleared at the start of run(), then filled with one line per problem. The dialog title and the
// final status message both treat an empty text as success.
CQString& gib_leitsystem_importfehler()
{
    static CQString text;
    return text;
}

// ---------------------------------------------------------------------------
// Worker

VADROThread::VADROThread(VADROAbgleichThread* dialog, const QStringList& dateien)
    : fdialog(dialog), fdateien(dateien)
{
}

// Handles one file per pass: read, check for a duplicate, adjust, write to the database, move the
// file. Errors of type CFehlerBasis are caught inside the loop, so one bad file does not stop
// those after it.
void VADROThread::run()
{
    static const CQString METHODE("run");
    CQString& importfehler = gib_leitsystem_importfehler();
    importfehler.clear();
    const SLeitsystemDienste& dienste = gib_leitsystem_dienste();
    const QString ziel = gib_leitsystem_ziel(gib_leitsystem_verzeichnis());
    // Mode 2 overwrites a fault already in the database, any other mode refuses it, and mode 1
    // additionally triggers the closing hint about the filters.
    const unsigned modus = gib_mode_stoerungs_import();
    const auto fuege_fehler_an = [&](const QString& text) {
        importfehler = CQString(importfehler.isEmpty() ? text : importfehler + QLatin1Char('\n') + text);
    };
    int importiert = 0;
    int ueberlesen = 0;
    int nummer = 0;
    bool bemerkung = false;

    for (const QString& datei : fdateien) {
        // An abort takes effect only between files; a file already begun is still written and
        // moved.
        if (ist_abgebrochen()) break;
        fdialog->setze_fortschritt(static_cast<unsigned>(++nummer));
        try {
            const SLeitsystemLesung lesung = dienste.lies(CQString(datei));
            // Counted only after the read has returned, so a file whose read throws appears in
            // neither total.
            if (lesung.anzahl == 0) ++ueberlesen;
            else ++importiert;
            CStoerung* st = lesung.anzahl == 1 ? lesung.stoerung : nullptr;
            if (st) {
                // An id of -1 marks a fault not yet tied to a database record; only then is the
                // database asked, and an answer of 0 or more is the existing record's id.
                if (st->gib_iddatenbank() == -1) {
                    const int vorhanden = dienste.gib_db_id(*st);
                    if (vorhanden >= 0) {
                        const auto netz = st->gib_gg();
                        const CQString netztext = netz ? netz->gib_text(3, false) : CQString();
                        const CQString zeile(tr("Störung %1 (Netz %2) bereits in DB vorhanden!").arg(st->gib_o(), netztext));
                        protokolliere_meldung(modus == 2 ? E_WARNUNG : E_FATALER_FEHLER, klasse(), METHODE, zeile,
                                              fdialog);
                        // Takes back the count made above. With three files and the second a
                        // duplicate, importiert goes from 2 to 1 and ueberlesen from 0 to 1,
                        // ending at 2 and 1. The fault must not be touched after verwirf, and the
                        // file stays where it is.
                        if (modus != 2) {
                            --importiert;
                            ++ueberlesen;
                            dienste.verwirf(st);
                            if (modus == 1) bemerkung = true;
                            continue;
                        }
                        // Without this the write would be passed -1 instead of the id of the
                        // existing record.
                        st->setze_iddatenbank(vorhanden);
                    }
                }
                // A failed check only produces a warning; the fault is still written.
                if (lesung.fehlerhaft)
                    protokolliere_meldung(E_WARNUNG, klasse(), METHODE,
                                          CQString(tr("Störung fehlerhaft, muß nachgearbeitet werden!")), fdialog);

                // With a matching cause every fault location gets damage 2. Otherwise numbers
                // beginning with P keep the value they were read with, and all others get 1 or 0
                // depending on whether damages are recorded.
                const bool p_nummer = st->gib_o().startsWith(QLatin1Char('P'));
                const bool anlass = st->pruefe_anlass_kategorie();
                for (CVDNFehlerort* fe : st->gib_fehlerorte()) {
                    if (!fe) continue;
                    if (anlass) fe->setze_schaden(2);
                    else if (!p_nummer) fe->setze_schaden(fe->hat_schaeden() ? 1 : 0);
                }
                for (CVersorgungsstufen* vu : st->gib_versorgungsstufen())
                    if (vu && vu->gib_trafotyp() == QLatin1String("WVT")) vu->setze_vutyp_2();

                if (dienste.gib_benutzername) {
                    // An empty answer means no name was found, and the value from the file is
                    // kept.
                    const CQString erst = dienste.gib_benutzername(st->gib_userersteaenderung());
                    if (!erst.isEmpty()) st->setze_userersteaenderung(erst);
                    const CQString letzt = dienste.gib_benutzername(st->gib_userletzteaenderung());
                    if (!letzt.isEmpty()) st->setze_userletzteaenderung(letzt);
                }

                // Entered before the write, so a fault that could not be saved is still offered
                // for display afterwards.
                gib_leitsystem_importierte_stoerungen().push_back(st);
                st->setze_schreibschutz(true);

                const CQString fehler = dienste.schreibe(*st);
                if (!fehler.isEmpty()) {
                    // The file stays for the next run.
                    protokolliere_meldung(E_FATALER_FEHLER, klasse(), METHODE, fehler, fdialog);
                    fuege_fehler_an(tr("Fehler beim Schreiben in DB"));
                } else {
                    const QString nach = ziel + QDir::separator() + QFileInfo(datei).fileName();
                    // The file is moved only after a successful write. If the move fails, the
                    // fault is already stored, and importing the file again runs into the
                    // duplicate check above.
                    if (verschiebe_datei(CQString(datei), CQString(nach), true) != 0) {
                        const CQString zeile(tr("Fehler beim Kopieren der Datei %1").arg(datei));
                        protokolliere_meldung(E_FATALER_FEHLER, klasse(), METHODE, zeile, fdialog);
                        fuege_fehler_an(zeile);
                    }
                }
            }
        } catch (CFehlerBasis& e) {
            const CQString zeile(tr("Fehler beim Import von BRUNVEK-Störungen"));
            protokolliere_meldung(E_FATALER_FEHLER, klasse(), METHODE, zeile, fdialog);
            e.melde(false);
            fuege_fehler_an(zeile);
        }
        // A refused duplicate went on above without it.
        fdialog->schreibe_zeile(CQString(""), 0);
    }

    fdialog->setze_fortschritt(static_cast<unsigned>(fdateien.size()));
    fdialog->schreibe_zeile(CQString(tr("Störungen importiert: %1").arg(importiert)), 0);
    // Skipped files also go into the error text, so a run with nothing but a refused duplicate
    // still ends under the title for a faulty import.
    if (ueberlesen > 0) {
        const CQString zeile(tr("Störungen überlesen: %1").arg(ueberlesen));
        fdialog->schreibe_zeile(zeile, 2);
        fuege_fehler_an(zeile);
    }
    if (bemerkung) {
        protokolliere_meldung(
            E_WARNUNG, klasse(), METHODE,
            CQString(tr("Einzulesende Störungen befinden sich bereits in der Datenbank, nicht jedoch im Arbeitsspeicher!")),
            fdialog);
        fdialog->schreibe_zeile(
            CQString(tr("Damit die Stöungen automatisch umbenannt werden können, bitte Netz-/Störungsfilter anpassen")), 0);
    }
}

// ---------------------------------------------------------------------------
// Dialog

VADROAbgleichThread::VADROAbgleichThread(QWidget* eltern, const CQString& titel, Qt::WindowFlags flags)
    : CCDiagLog(eltern, titel, flags)
{
    setWindowTitle(tr("Datenimport aus BRUNVEK"));
    schreibe_titelzeile(CQString(tr("Importvorgang läuft ...")));
    // Drops the pointers of the previous import before the worker can add new ones.
    gib_leitsystem_importierte_stoerungen().clear();
}

VADROAbgleichThread::~VADROAbgleichThread()
{
    verlasse_loggruppen();
}

// The total is set before the thread starts because run() reports progress from its first file on.
// The worker keeps a pointer to this dialog, which must therefore outlive it.
void VADROAbgleichThread::starte_import(const QStringList& dateien)
{
    fdateien = dateien;
    fanzahl = dateien.size();
    setze_gesamtschritte(static_cast<unsigned>(fanzahl));
    fthread_vadro = new VADROThread(this, dateien);
    starte_thread(fthread_vadro);
}

void VADROAbgleichThread::timerEvent(QTimerEvent* ereignis) { CCDiagLog::timerEvent(ereignis); }

void VADROAbgleichThread::thread_beendet()
{
    // The title depends on the collected error text, while closing depends on the error and
    // warning state of the log below; the two are separate sources.
    const bool fehler = !gib_leitsystem_importfehler().isEmpty();
    schreibe_titelzeile(CQString(fehler ? tr("Importvorgang fehlerhaft!!") : tr("Importvorgang erfolgreich beendet")));
    if (ist_wartecursor_an()) ::setze_wartecursor(false);
    const bool abgebrochen = ist_abgebrochen();
    if (!abgebrochen) setze_fortschritt(static_cast<unsigned>(fanzahl));
    const bool ok = ist_fehlerfrei();
    const bool sauber = ist_warnungsfrei();
    // The dialog closes by itself only without errors and warnings, and only if it is not to be
    // held open. Errors sound a signal; warnings alone add a line.
    if (ok && sauber) {
        if (!ist_offen_halten()) close();
    } else if (!ok) {
        signalton();
    } else {
        schreibe_zeile(CQString(tr("- Achtung Warnungen !! -")), 1);
    }
    if (abgebrochen) schreibe_zeile(CQString(tr("- Vorgang wurde abgebrochen !! -")), 2);
}

// ---------------------------------------------------------------------------
// Directory listing

void CUX_Zevav::importiere_leitsystem_verzeichnis()
{
    const QDir verzeichnis(gib_leitsystem_verzeichnis());
    if (!verzeichnis.exists() || !verzeichnis.isReadable()) {
        melde_ueberall(fstatusleiste, CQString(tr("Fehler beim Lesen des Verzeichnisse %1").arg(verzeichnis.absolutePath())));
        return;
    }
    const QString ziel = gib_leitsystem_ziel(CQString(verzeichnis.absolutePath()));
    // mkpath also creates missing parent directories. Doing this before the selection means the
    // worker can rely on the target.
    if (!QDir(ziel).exists() && !QDir().mkpath(ziel)) {
        melde_ueberall(fstatusleiste, CQString(tr("Fehler beim Erzeugen des Verzeichnisse %1").arg(ziel)));
        return;
    }

    SZevavAnbindung& anbindung = gib_zevav_anbindung();
    if (!anbindung.waehle_tabellenzeilen) {
        meldung_nicht_implementiert(QStringLiteral("importiere_leitsystem_verzeichnis"));
        SlotMAXIMOTimer();
        return;
    }

    // The order must match the row built in the loop below. Column 0 holds the full path, which is
    // later read back as the file to import.
    const QStringList spalten = {tr("Datei"),    tr("BRUNVEK-Nr."),  tr("Datum"),
                                 tr("KC-Gebiet"), tr("EVU-Nr."),     tr("Netz-Nr."),
                                 tr("Spg.gruppe"), tr("Berichtsjahr"), tr("Fehler")};
    const QStringList elemente = {"BRUNVEK_Nr",           "VU_Beginn_TVA", "vadroeinsatz",
                                  "Netzbetreibernummer_XN", "Netznummer_N",  "Spannungsgruppe_XU",
                                  "Berichtsjahr"};
    const int max_zeilen = ist_ns_importanzeige() ? 10 : 30;
    const bool admin = ist_administrator();
    const int meine_gruppe = CSessionVars::gib_instanz().gib_int(QStringLiteral("CUserMan/meine_gruppenid"));

    std::vector<QStringList> zeilen;
    ::setze_wartecursor(true);
    const QFileInfoList dateien =
        verzeichnis.entryInfoList({QStringLiteral("*.dat"), QStringLiteral("*.xml")}, QDir::Files);
    for (const QFileInfo& info : dateien) {
        const QString datei = info.absoluteFilePath();
        try {
            // Not const because the lookups below use operator[], which turns a missing element
            // into an empty string.
            std::map<QString, QString> w = lies_kopfdaten(CQString(datei), elemente);
            const QString gebiet = w["vadroeinsatz"];
            bool eigene = false;
            if (anbindung.gib_gruppen_fuer_gebiet) {
                const std::vector<int> gruppen = anbindung.gib_gruppen_fuer_gebiet(CQString(gebiet));
                eigene = std::find(gruppen.begin(), gruppen.end(), meine_gruppe) != gruppen.end();
            }
            // Users see only files of areas assigned to their group; administrators see all.
            // Without the group hook eigene stays false, leaving the list empty for everyone else.
            if (!admin && !eigene) continue;

            CSchluessel schluessel;
            schluessel.evunummer = CQString(w["Netzbetreibernummer_XN"]);
            schluessel.netz_nr = CQString(w["Netznummer_N"]);
            // A missing or non-numeric year becomes 0.
            schluessel.jahr = w["Berichtsjahr"].toUInt();
            ESpannungsgruppe gruppe = E_SPG_NICHT_GESETZT;
            // An unknown voltage code must not drop the file from the list, so it is shown with
            // the group not set.
            try {
                gruppe = gib_vdn_spannungsgruppe(w["Spannungsgruppe_XU"].toStdString());
            } catch (CFehlerBasis&) {
                gruppe = E_SPG_NICHT_GESETZT;
            }
            schluessel.spgruppe = gruppe;
            // Both texts can appear together. The second reaches only administrators, since other
            // users' foreign files were skipped above. An entry here informs the user but does not
            // exclude the row from the import.
            QString fehler;
            if (!gibt_netz(schluessel)) fehler = tr("Netz nicht vorhanden !");
            if (!eigene) fehler += tr("Schaltleitung für KC-Gebiet nicht definiert ! ");
            const QString nummer = w["BRUNVEK_Nr"].isEmpty() ? QStringLiteral("NLS08") : w["BRUNVEK_Nr"];
            zeilen.push_back({datei, nummer, w["VU_Beginn_TVA"], gebiet, w["Netzbetreibernummer_XN"],
                              w["Netznummer_N"], gib_spannung_text(gruppe) + QStringLiteral(" kV"),
                              w["Berichtsjahr"], fehler});
        } catch (CFehlerBasis&) {
            ::setze_wartecursor(false);
            melde_ueberall(fstatusleiste, CQString(tr("Fehler beim Lesen der Datei %1").arg(datei)));
            ::setze_wartecursor(true);
        }
    }
    ::setze_wartecursor(false);

    std::vector<int> markiert;
    const bool angenommen =
        anbindung.waehle_tabellenzeilen(gib_hauptwidget(), spalten, zeilen, CQString(tr("Importieren")),
                                        CQString(tr("Auswahl der zu importierenden Störungen")), max_zeilen, markiert);
    if (angenommen && !markiert.empty()) {
        schliesse_datenfenster(true, 2);
        if (anbindung.leere_datenbaum && fdock) anbindung.leere_datenbaum(fdock, 1);
        QStringList gewaehlt;
        // The marks are indexes into zeilen, so the row order must stay unchanged up to here;
        // indexes out of range are ignored.
        for (int zeile : markiert)
            if (zeile >= 0 && zeile < static_cast<int>(zeilen.size())) gewaehlt << zeilen[zeile].at(0);

        // The log dialog deletes itself when its modal run ends.
        QPointer<VADROAbgleichThread> dialog = new VADROAbgleichThread(gib_hauptwidget(), CQString(), Qt::WindowFlags());
        // The worker is started first because exec() blocks until the dialog ends.
        dialog->starte_import(gewaehlt);
        dialog->exec();
        // If the dialog has already deleted itself, the QPointer is null and the delete does
        // nothing; otherwise it is released here.
        delete dialog.data();

        CQString meldung(gib_leitsystem_importfehler());
        aktualisiere_datenbaum();
        for (CStoerung* st : gib_leitsystem_importierte_stoerungen()) {
            bool oeffnen = true;
            // Only faults with check status 1 are subject to the display settings for low, medium
            // and high voltage; with any other status the window always opens. A low-voltage fault
            // with status 1 stays closed if ist_ns_importanzeige() is false.
            if (st->gib_pruefstatus_vdn() == 1) {
                if (st->ist_niederspannung()) oeffnen = ist_ns_importanzeige();
                else if (st->ist_mittelspannung()) oeffnen = ist_ms_importanzeige();
                else oeffnen = ist_hs_importanzeige();
            }
            if (oeffnen) oeffne_stoerungsfenster(st, 0, true);
        }
        aktualisiere_listenfenster();
        if (fstatusleiste)
            fstatusleiste->showMessage(meldung.isEmpty() ? tr("Erfolgreicher Datenimport") : tr("Fehlerhafter Datenimport"));
    }
    // Also reached when the selection was cancelled or nothing was marked.
    SlotMAXIMOTimer();
}
