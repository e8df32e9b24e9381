// Exports of networks, faults and structure data through the export wizard,
// and the CSV export of faults by capture scheme.
#include "zevav/app/cux_zevav.h"
#include "zevav/app/menues_dienste.h"
#include "zevav/app/zevav_anbindung.h"

#include "foundation/core/cfehler.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/shell/hauptfenster_dienste.h"
#include "foundation/steuer/cqcat.h"
#include "zevav/model/registrierung_strom.h"

#include <QMainWindow>

namespace {

// Window kinds of schliesse_datenfenster.
constexpr int NETZFENSTER = 1;
constexpr int STOERUNGSFENSTER = 2;

using FAuftrag = std::function<void(const CQString&, unsigned, unsigned, const CQString&)>;

// One export run as data, so the three starters below differ in values and share the sequence in
// exportiere. The text pointers refer to string literals.
struct SAssistentenexport {
    int assistentenart;
    const char* name;       // of the command, for the notice without wizard
    // arg gets both values in one call, so a %1 inside the file name stays as it is.
    const char* logtext;    // %1 year, %2 file
    int fensterart;
    unsigned format;
    const char* fehlertext;
    // Points to a member of SMenueDienste, not to a function: the std::function found there is
    // read when the job starts, so it must be filled by then.
    FAuftrag SMenueDienste::*auftrag;
};

// The wizard fills year, file and selection through references, and the job gets them together
// with the format. Windows close and the job starts after the wizard has returned true, so a
// cancelled one changes nothing here.
void exportiere(CUX_Zevav& modul, const SAssistentenexport& e)
{
    const auto& assistent = gib_zevav_anbindung().fuehre_exportassistent_aus;
    if (!assistent) {
        meldung_nicht_implementiert(QString::fromLatin1(e.name));
        return;
    }
    QWidget* eltern = modul.fhauptfenster ? static_cast<QWidget*>(modul.fhauptfenster) : gib_hauptfenster();
    unsigned jahr = 0;
    CQString datei;
    CQString auswahl;
    if (!assistent(eltern, e.assistentenart, jahr, datei, auswahl)) return;
    CQCat::gib_instanz()->info(CQString(QObject::tr(e.logtext).arg(QString::number(jahr), datei)));
    try {
        // Inside the try, so an error while closing the windows is reported like one of the
        // export, and the job does not start.
        modul.schliesse_datenfenster(true, e.fensterart);
        (gib_menue_dienste().*e.auftrag)(datei, jahr, e.format, auswahl);
    } catch (CFehlerBasis& fehler) {
        CQCat::gib_instanz()->error(CQString(QObject::tr(e.fehlertext)));
        fehler.melde(true);
    }
}

}  // namespace

void CUX_Zevav::starte_netzexport(int assistentenart)
{
    // Wizard kind 1 gives format 0, other kinds give format 1.
    exportiere(*this, {assistentenart, "starte_netzexport()", "Exportiere Netz %1 in %2", NETZFENSTER,
                       assistentenart == 1 ? 0u : 1u, "Fehler beim Export der Netzdaten", &SMenueDienste::netzexport});
}

void CUX_Zevav::starte_stoerungsexport(int assistentenart)
{
    // Here it is kind 2 that gives format 0.
    exportiere(*this, {assistentenart, "starte_stoerungsexport()", "Exportiere Störungen %1 in %2",
                       STOERUNGSFENSTER, assistentenart == 2 ? 0u : 1u, "Fehler beim Export der Störungsdaten",
                       &SMenueDienste::stoerungsexport});
}

void CUX_Zevav::exportiere_strukturdaten(int art)
{
    // The wizard kind is fixed at 12; art just picks the format, 1 giving 0 and other values 1.
    exportiere(*this, {12, "exportiere_strukturdaten()", "Exportiere Strukturdaten %1 in %2", NETZFENSTER,
                       art == 1 ? 0u : 1u, "Fehler beim Export der Strukturdaten", &SMenueDienste::strukturexport});
}

void CUX_Zevav::exportiere_stoerungen_csv(int schemaart)
{
    // Kinds 1 and 3 are schema B with three files; other values give schema A with two, without
    // the one for fault locations. csv_export still gets the caller's number unchanged.
    const bool schema_b = schemaart == 1 || schemaart == 3;
    const QString buchstabe = schema_b ? QStringLiteral("B") : QStringLiteral("A");
    const QString titelzusatz = QLatin1Char(' ') + tr("Schema") + QLatin1Char(' ') + buchstabe;
    const QString namenszusatz = schema_b ? QStringLiteral("_b") : QStringLiteral("_a");
    QWidget* eltern = fhauptfenster ? static_cast<QWidget*>(fhauptfenster) : gib_hauptfenster();
    // For schema B the name stoerungen is proposed as stoerungen_b and the title ends in "Schema
    // B". An empty answer ends the command.
    const auto frage = [&](const QString& name, const QString& text) {
        return gib_menue_dienste().waehle_datei(eltern, &gib_sv_privat_dirs_expcvs(),
                                                tr("Dateiname zum Speichern vorgeben"), name + namenszusatz,
                                                text + titelzusatz, QStringLiteral(".csv"));
    };
    const QString stoerungen = frage(QStringLiteral("stoerungen"), tr("Störungsdaten für Störungen"));
    if (stoerungen.isEmpty()) return;
    QString fehlerorte;
    if (schema_b) {
        fehlerorte = frage(QStringLiteral("fehlerorte"), tr("Störungsdaten für Fehlerorte"));
        if (fehlerorte.isEmpty()) return;
    }
    const QString stufen = frage(QStringLiteral("versorgungsstufen"), tr("Störungsdaten für Versorgungsstufen"));
    if (stufen.isEmpty()) return;
    // Logged after the last question, so a cancelled series leaves no entry.
    CQCat* log = CQCat::gib_instanz();
    log->info(CQString(tr("Exportiere in %1").arg(stoerungen)));
    if (schema_b) log->info(CQString(tr("Exportiere in %1").arg(fehlerorte)));
    log->info(CQString(tr("Exportiere in %1").arg(stufen)));
    try {
        schliesse_datenfenster(true, STOERUNGSFENSTER);
        // Three places joined by tabs; with schema A the middle one is empty, so two tabs stand
        // together and the supply levels stay in third place.
        const QString dateien = stoerungen + QLatin1Char('\t') + fehlerorte + QLatin1Char('\t') + stufen;
        gib_menue_dienste().csv_export(CQString(dateien), schemaart);
    } catch (CFehlerBasis& fehler) {
        log->error(CQString(tr("Fehler beim Export der Störungsdaten")));
        fehler.melde(true);
    }
}
