#include "zevav/db/tauschdatei_export.h"

#include "zevav/db/importthread.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/stoerung_xml.h"
#include "zevav/model/struktur.h"

#include "users/db/cbvdatabase.h"
#include "users/verwaltung/anwenderverwaltung_xml.h"

#include "foundation/core/cfehler.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/cdragdrop.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <mutex>
#include <vector>

namespace {

QString tr_exp(const char* text) { return QCoreApplication::translate("CImport", text); }

struct SSchadenExport {
    std::mutex sperre;
    SSchadenExportDienste dienste;
};

SSchadenExport& schaden_export()
{
    static SSchadenExport* s = new SSchadenExport();
    return *s;
}

constexpr unsigned JAHR_NICHT_GESETZT = 99999999u;

// The writer fills a temporary file beside the target; uebernimm() puts it
// in the target's place in one step. Without that the temporary file goes
// and the target stays as it was.
class CExportDatei {
public:
    CExportDatei(const CQString& ziel, const char* methode)
        : fziel(ziel), fmethode(methode),
          ftemp(QFileInfo(ziel).absolutePath() + QLatin1Char('/') + QFileInfo(ziel).fileName()
                + QStringLiteral(".XXXXXX"))
    {
        const QFileInfo info(ziel);
        if (info.fileName().isEmpty() || info.isDir() || !ftemp.open()) wirf();
        ftemp.close();
    }

    CQString name() const { return CQString(ftemp.fileName()); }

    void uebernimm()
    {
        const QString neu = ftemp.fileName();
        const QString ziel = QFileInfo(fziel).absoluteFilePath();
        // A temporary file is private to its owner; the export gets the
        // rights of the file it replaces or the usual ones.
        const QFileDevice::Permissions rechte =
            QFileInfo::exists(ziel) ? QFile::permissions(ziel)
                                    : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                          | QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        QFile::setPermissions(neu, rechte);
        if (std::rename(QFile::encodeName(neu).constData(), QFile::encodeName(ziel).constData()) != 0) wirf();
        ftemp.setAutoRemove(false);
    }

private:
    [[noreturn]] void wirf() const
    {
        throw CQFehler(E_FATALER_FEHLER, funktion_klasse(), CQString(fmethode),
                       CQString(tr_exp("Kann Datei '%1' nicht zum Schreiben oeffnen").arg(fziel)));
    }

    CQString fziel;
    const char* fmethode;
    QTemporaryFile ftemp;
};

bool abgebrochen(const CCBaseLog* log) { return log && log->gib_abbruch(); }

// Runs the writer on a temporary file; the target is replaced only when the
// writer returned a count and the job was not cancelled (a cancelled writer
// stops part-way: nothing of it is kept, the count is 0). A negative count
// means the writer wrote nothing; it is returned as it is.
int schreibe_datei(const CQString& ziel, const char* methode, const CCBaseLog* log,
                   const std::function<int(const CQString& datei)>& schreiber)
{
    CExportDatei datei(ziel, methode);
    const int anzahl = schreiber(datei.name());
    if (anzahl < 0) return anzahl;
    if (abgebrochen(log)) return 0;
    datei.uebernimm();
    return anzahl;
}

// An information line under the operation's name: to the job's log alone,
// or (alle) to every window log.
void info(CCBaseLog* log, bool alle, const char* quelle, const QString& text)
{
    if (!alle && !log) return;
    protokolliere_meldung(E_INFO, nullptr, CQString(quelle), CQString(text), alle ? nullptr : log, true);
}

// An error line that marks the job failed; without a log every window log
// receives it. Also to the log category.
void fehler(CCBaseLog* log, bool alle, const char* quelle, const QString& text)
{
    protokolliere_meldung(E_SYNTAXFEHLER, nullptr, CQString(quelle), CQString(text), alle ? nullptr : log);
    if (log) log->setze_fehler();
}

void beginne(CCBaseLog* log)
{
    if (!log) return;
    log->setze_offen_halten();
    log->setze_gesamtschritte(100);
}

// mit_log: the writer had the log and set its own step count.
void beende(CCBaseLog* log, bool immer, bool mit_log)
{
    if (!log || (!immer && log->gib_abbruch())) return;
    if (mit_log) log->setze_gesamtschritte(100);
    log->setze_fortschritt(100);
}

struct SEinzelexport {
    const char* quelle;
    QString label;
    bool zeile_an_alle;      // else to the job's log
    bool fortschritt_immer;  // else only when not cancelled
    bool writer_mit_log;
};

// The frame of the single-file exports: the writer in a guarded block, its
// count line, the error line when it throws.
void einzelexport(CCBaseLog* log, const SEinzelexport& e, const std::function<QString()>& arbeit)
{
    beginne(log);
    try {
        const QString zeile = arbeit();
        if (!zeile.isEmpty()) info(log, e.zeile_an_alle, e.quelle, zeile);
    } catch (CFehlerBasis& ausnahme) {
        fehler(log, false, e.quelle, tr_exp("Fehler beim Export in %1").arg(e.label));
        ausnahme.melde(true);
    }
    beende(log, e.fortschritt_immer, e.writer_mit_log);
}

// Letters, digits, "-", "_" and "."; not beginning with ".".
bool ist_sicherer_dateiname(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('.'))) return false;
    for (const QChar z : name) {
        if (!z.isLetterOrNumber() && z != QLatin1Char('-') && z != QLatin1Char('_') && z != QLatin1Char('.'))
            return false;
    }
    return true;
}

}  // namespace

void setze_schaden_export_dienste(const SSchadenExportDienste& dienste)
{
    SSchadenExport& s = schaden_export();
    std::lock_guard<std::mutex> sperre(s.sperre);
    s.dienste = dienste;
}

SSchadenExportDienste gib_schaden_export_dienste()
{
    SSchadenExport& s = schaden_export();
    std::lock_guard<std::mutex> sperre(s.sperre);
    return s.dienste;
}

bool pruefe_stoerungen_fehlerfrei(unsigned jahr, const CQString& evunummer)
{
    for (const CStoerung* stoerung : gib_alle_stoerungen()) {
        if (!stoerung) continue;
        if (jahr != 0 && stoerung->gib_jahr() != jahr) continue;
        if (!evunummer.isEmpty() && stoerung->schluessel().evunummer != evunummer) continue;
        if (stoerung->gib_pruefstatus_vdn() == 2) return false;
    }
    return true;
}

namespace CImport {

QString gib_netzdatei_label(unsigned format)
{
    if (format > 9) return tr_exp("Zel XML-Netzdatei");
    return format == 0 ? tr_exp("FNN-Netzdatei") : tr_exp("OE-Netzdatei");
}

QString gib_stoerungsdatei_label(unsigned format)
{
    if (format > 9) return tr_exp("Zel XML-Störungsdatei");
    return format == 0 ? tr_exp("FNN-Störungsdatei") : tr_exp("OE-Störungsdatei");
}

QString gib_strukturdatei_label(unsigned format)
{
    // The writer takes every code but 0 as the own format.
    return format == 0 ? tr_exp("FNN-Strukturdaten") : tr_exp("Zel XML-Strukturdaten");
}

void ExportBNA(CCBaseLog* log, const CQString& ordner, const unsigned& jahr, const CQString& evunummer)
{
    const char* const quelle = "ExportBNA";
    beginne(log);
    const QString jahrtext = jahr == JAHR_NICHT_GESETZT ? QStringLiteral("-") : QString::number(jahr);
    const QString praefix = QString(evunummer) + QLatin1Char('_') + jahrtext + QLatin1Char('_');

    struct SDatei {
        QString name;
        const char* ankuendigung;
        const char* zeile;
        bool netze;
        const char* schema;
        unsigned fortschritt;  // 0: none
    };
    const auto name = [&](const char* schema, const char* wort) {
        return praefix + QLatin1String(schema) + QLatin1Char('_') + tr_exp(wort) + QStringLiteral(".xml");
    };
    std::vector<SDatei> dateien = {
        {name("A", "netze"), "Exportiere Netz %1 Schema A in %2", "Export in %1: %2 Netz(e)", true, "A", 25},
        {name("B", "netze"), "Exportiere Netz %1 Schema B in %2", "Export in %1: %2 Netz(e)", true, "B", 50},
        {name("A", "stoerungen"), "Exportiere Störungen %1 Schema A in %2", "Export in %1: %2 Störung(en)", false,
         "A", 75},
        {name("B", "stoerungen"), "Exportiere Störungen %1 Schema B in %2", "Export in %1: %2 Störung(en)", false,
         "B", 0},
    };
    // The key comes from outside: each name must stay a plain name in the
    // folder before any file is written.
    for (SDatei& d : dateien) {
        const QString pfad = QString(ordner) + QLatin1Char('/') + d.name;
        if (!ist_sicherer_dateiname(d.name) || !liegt_in_verzeichnis(pfad, ordner)) {
            fehler(log, true, quelle,
                   tr_exp("Unzulässiger Dateiname %1: erlaubt sind Buchstaben, Ziffern, '-', '_' und '.'")
                       .arg(d.name));
            if (log) log->setze_fortschritt(100);
            return;
        }
        d.name = pfad;
    }

    CQString aktuell;
    try {
        for (const SDatei& d : dateien) {
            aktuell = CQString(d.name);
            info(log, true, quelle, tr_exp(d.ankuendigung).arg(jahr).arg(d.name));
            const CQString schema(d.schema);
            const int anzahl = schreibe_datei(aktuell, quelle, nullptr, [&](const CQString& datei) {
                if (d.netze) return CGGDatensaetze().exportiere_xml(datei, jahr, evunummer, 0, schema, nullptr);
                return exportiere_stoerungen_xml(datei, jahr, evunummer, 0, schema, nullptr);
            });
            info(log, true, quelle, tr_exp(d.zeile).arg(d.name).arg(anzahl));
            if (d.fortschritt != 0 && log) log->setze_fortschritt(d.fortschritt);
        }
    } catch (CFehlerBasis& ausnahme) {
        fehler(log, true, quelle, tr_exp("Fehler beim Export in %1").arg(aktuell));
        ausnahme.melde(true);
    }
    if (log) log->setze_fortschritt(100);
}

void ExpNetz(CCBaseLog* log, const CQString& datei, const unsigned& jahr, const CQString& evunummer,
             const unsigned& format)
{
    const QString label = gib_netzdatei_label(format);
    einzelexport(log, {"ExpNetz", label, true, true, true}, [&] {
        const int anzahl = schreibe_datei(datei, "ExpNetz", log, [&](const CQString& name) {
            return CGGDatensaetze().exportiere_xml(name, jahr, evunummer, format, CQString(), log);
        });
        return tr_exp("Export in %1: %2 Netz(e)").arg(label).arg(anzahl);
    });
}

void ExpStruktur(CCBaseLog* log, const CQString& datei, const unsigned& jahr, const CQString& /*evunummer*/,
                 const unsigned& format)
{
    const QString label = gib_strukturdatei_label(format);
    einzelexport(log, {"ExpStruktur", label, true, true, false}, [&] {
        const int anzahl = schreibe_datei(datei, "ExpStruktur", nullptr, [&](const CQString& name) {
            return CStrukturen::exportiere_xml(name, jahr, format != 0);
        });
        return tr_exp("Export in %1: %2 Strukturdatensätze").arg(label).arg(anzahl);
    });
}

void ExpStoerung(CCBaseLog* log, const CQString& datei, const unsigned& jahr, const CQString& evunummer,
                 const unsigned& format)
{
    const char* const quelle = "ExpStoerung";
    const QString label = gib_stoerungsdatei_label(format);
    einzelexport(log, {quelle, label, false, false, true}, [&] {
        if (format == 19 && !pruefe_stoerungen_fehlerfrei(jahr, evunummer) && log) {
            protokolliere_meldung(
                E_WARNUNG, nullptr, CQString(quelle),
                CQString(tr_exp("XML-Export: Mindestens eine zu exportierende Störung ist fehlerhaft!")), log,
                true);
        }
        const int anzahl = schreibe_datei(datei, quelle, log, [&](const CQString& name) {
            return exportiere_stoerungen_xml(name, jahr, evunummer, format, CQString(), log);
        });
        return tr_exp("Export in %1: %2 Störung(en)").arg(label).arg(anzahl);
    });
}

void ExpSchaeden(CCBaseLog* log, const CQString& datei, const unsigned& jahr, const CQString& evunummer,
                 const bool& tauschformat)
{
    const char* const quelle = "ExpSchaeden";
    const QString label = tr_exp("Zel-Schadensdatei");
    SSchadenExportDienste dienste;
    {
        SSchadenExport& s = schaden_export();
        std::lock_guard<std::mutex> sperre(s.sperre);
        dienste = s.dienste;
    }
    einzelexport(log, {quelle, label, false, false, false}, [&] {
        if (!dienste.exportiere_schaeden_xml) {
            fehler(log, false, quelle,
                   tr_exp("Fehler beim Export in %1: das Schadenmodul ist nicht verfügbar").arg(label));
            return QString();
        }
        const int anzahl = schreibe_datei(datei, quelle, nullptr, [&](const CQString& name) {
            return dienste.exportiere_schaeden_xml(name, jahr, evunummer, tauschformat);
        });
        return tr_exp("Export in %1: %2 Schäden").arg(label).arg(anzahl);
    });
}

void ExpAnwenderverwaltung(CCBaseLog* log, const CQString& datei)
{
    const char* const quelle = "ExpAnwenderverwaltung";
    const QString label = tr_exp("Anwenderverwaltung");
    einzelexport(log, {quelle, label, false, false, false}, [&] {
        // The file holds users, groups, rights and password hashes.
        if (!ist_administrator()) {
            fehler(log, false, quelle,
                   tr_exp("Export der Anwenderverwaltung nur mit Administratorrecht - nichts exportiert"));
            return QString();
        }
        const int geschrieben = schreibe_datei(datei, quelle, nullptr, [&](const CQString& name) {
            return exportiere_anwenderverwaltung_xml(name) ? 1 : -1;
        });
        if (geschrieben < 0) {
            fehler(log, false, quelle, tr_exp("Fehler beim Export in %1").arg(label));
            return QString();
        }
        return tr_exp("Export in %1").arg(label);
    });
}

void registriere_tauschdatei_exporte()
{
    const auto netze = [](SVorgangsAufruf& a) { ExpNetz(a.log, a.datei, a.jahr, a.auswahl, a.format); };
    const auto stoerungen = [](SVorgangsAufruf& a) { ExpStoerung(a.log, a.datei, a.jahr, a.auswahl, a.format); };
    registriere_vorgang(VORGANG_NETZE_EXPORT, netze);
    registriere_vorgang(VORGANG_NETZE_EXPORT_FNN_OE, netze);
    registriere_vorgang(VORGANG_STOERUNGEN_EXPORT, stoerungen);
    registriere_vorgang(VORGANG_STOERUNGEN_EXPORT_FNN_OE, stoerungen);
    registriere_vorgang(VORGANG_NETZE_STOERUNGEN_FNN,
                        [](SVorgangsAufruf& a) { ExportBNA(a.log, a.datei, a.jahr, a.auswahl); });
    registriere_vorgang(VORGANG_SCHAEDEN_EXPORT, [](SVorgangsAufruf& a) {
        const bool tauschformat = a.format != 0;
        ExpSchaeden(a.log, a.datei, a.jahr, a.auswahl, tauschformat);
    });
    registriere_vorgang(VORGANG_STRUKTUREN_EXPORT,
                        [](SVorgangsAufruf& a) { ExpStruktur(a.log, a.datei, a.jahr, a.auswahl, a.format); });
    registriere_vorgang(VORGANG_ANWENDER_EXPORT, [](SVorgangsAufruf& a) { ExpAnwenderverwaltung(a.log, a.datei); });
}

}  // namespace CImport

namespace {
const bool registriert = (CImport::registriere_tauschdatei_exporte(), true);
}
