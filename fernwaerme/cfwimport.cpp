#include "fernwaerme/cfwimport.h"

#include "fernwaerme/cfwiothread.h"
#include "fernwaerme/db/cfwdatabase.h"
#include "fernwaerme/fw_verbindung.h"
#include "fernwaerme/model/cfwnetz.h"
#include "fernwaerme/model/cfwnetze.h"
#include "fernwaerme/model/cfwstoerung.h"
#include "fernwaerme/model/cfwxmlparser.h"
#include "fernwaerme/model/fw_xml.h"
#include "sektor/csektorsqlskript.h"
#include "sektor/sektor_jobs.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

QString tr_job(const char* text) { return QCoreApplication::translate("CFWImportThread", text); }

constexpr unsigned FW_JOB_MAXIMUM = 110;

std::function<void(CFWImportThread&)>& ausfuehrung()
{
    static std::function<void(CFWImportThread&)> f;
    return f;
}

QString label_netze() { return tr_job("XML-Netzdatei"); }
QString label_stoerungen() { return tr_job("XML-Störungsdatei"); }

const SSektorJobtexte& texte()
{
    static const SSektorJobtexte t{"CFWImportThread"};
    return t;
}

bool verbunden() { return ist_fw_datenbank_verbunden() && gib_fw_datenbank(); }

// The reader's test for twins stored in the district-heating database; none
// while it is not connected.
class CJobDatenbankPruefung : public CFWXmlDatenbankPruefung {
public:
    bool istNetzVorhanden(const CFWNetz& netz, bool* fehler) override
    {
        return gib_fw_datenbank()->istNetzVorhanden(netz, fehler);
    }
    bool istStoerungVorhanden(const CFWStoerung& stoerung, bool* fehler) override
    {
        return gib_fw_datenbank()->istStoerungVorhanden(stoerung, fehler);
    }
};

CFWXmlDatenbankPruefung* db_pruefung()
{
    static CJobDatenbankPruefung pruefung;
    return ist_fw_datenbank_verbunden() && gib_fw_datenbank() ? &pruefung : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------
// Job bodies

void CFWImport::ExpNetz(CQLogBase* log, const QString& datei, uint32_t jahr, bool tauschformat)
{
    exportiere_sektordatei(texte(), log, label_netze(), tr_job("Netz(e)"), true, "ExpNetz",
                           [&] { return exportiere_fw_netze_xml(CQString(datei), jahr, tauschformat); });
}

void CFWImport::ExpStoerung(CQLogBase* log, const QString& datei, uint32_t jahr, bool tauschformat)
{
    exportiere_sektordatei(texte(), log, label_stoerungen(), tr_job("Störung(en)"), false, "ExpStoerung",
                           [&] { return exportiere_fw_stoerungen_xml(CQString(datei), jahr, tauschformat); });
}

void CFWImport::ImpNetzVDN(CQLogBase* log, const QString& datei)
{
    const int gelesen = importiere_sektordatei(texte(), log, label_netze(), tr_job("Netz(e)"), "ImpNetzVDN",
                                               [&] { return importiere_fw_netze_xml(CQString(datei), log, db_pruefung()); });
    speichere_gelesene_sektordaten(ist_fw_datenbank_verbunden(), gelesen, log, &ExpDBNetz);
}

void CFWImport::ImpStoerungVDN(CQLogBase* log, const QString& datei)
{
    const int gelesen = importiere_sektordatei(
        texte(), log, label_stoerungen(), tr_job("Störung(en)"), "ImpStoerungVDN",
        [&] { return importiere_fw_stoerungen_xml(CQString(datei), log, db_pruefung()); });
    speichere_gelesene_sektordaten(ist_fw_datenbank_verbunden(), gelesen, log, &ExpDBStoerung);
}

void CFWImport::ExpDBNetz(CQLogBase* log)
{
    const char* methode = "ExpDBNetz";
    if (!beginne_sektor_dbexport(texte(), verbunden(), tr_job("Export Netze in DB ..."), log, methode)) return;
    CFWDataBase* db = gib_fw_datenbank();
    const std::vector<CFWNetz*> netze = CFWNetze::gib_netze_sortiert();
    SSektorDbExport a;
    a.anzahl = static_cast<int>(netze.size());
    a.ist_neu = [&](int i) { return netze[static_cast<size_t>(i)]->gib_id() == -1; };
    a.name = [&](int i) { return QString(netze[static_cast<size_t>(i)]->gib_text(3)); };
    a.vorhanden = [&](int i, bool* fehler) { return db->istNetzVorhanden(*netze[static_cast<size_t>(i)], fehler); };
    a.erzeuge = [&](int i) { return db->create_in_db(*netze[static_cast<size_t>(i)]); };
    a.sichere = [&](int i) {
        return db->save_in_db(*netze[static_cast<size_t>(i)], true);
    };
    a.text_vorhanden = tr_job("Fehler beim Export - Netz '%1' bereits in DB!");
    a.text_nicht_pruefbar = tr_job("Fehler beim Export - Netz '%1' nicht in DB prüfbar!");
    a.text_sichern = tr_job("Fehler beim Sichern von Netz %1 in Datenbank: %2");
    a.text_abgebrochen = tr_job("- Vorgang wurde abgebrochen !! -");
    melde_sektor_dbexport(texte(), exportiere_sektor_in_db(a, log, methode), tr_job("Netz(e)"), log, methode);
}

void CFWImport::ExpDBStoerung(CQLogBase* log)
{
    const char* methode = "ExpDBStoerung";
    if (!beginne_sektor_dbexport(texte(), verbunden(), tr_job("Export Störungen in DB ..."), log, methode)) return;
    CFWDataBase* db = gib_fw_datenbank();
    const std::vector<CFWStoerung*> stoerungen = CFWStoerung::gib_stoerungsliste();
    SSektorDbExport a;
    a.anzahl = static_cast<int>(stoerungen.size());
    a.ist_neu = [&](int i) { return stoerungen[static_cast<size_t>(i)]->gib_id() == -1; };
    a.name = [&](int i) { return QString(stoerungen[static_cast<size_t>(i)]->gib_text()); };
    a.vorhanden = [&](int i, bool* fehler) {
        return db->istStoerungVorhanden(*stoerungen[static_cast<size_t>(i)], fehler);
    };
    a.erzeuge = [&](int i) { return db->create_in_db(*stoerungen[static_cast<size_t>(i)]); };
    a.sichere = [&](int i) {
        return db->save_in_db(*stoerungen[static_cast<size_t>(i)], true);
    };
    a.text_vorhanden = tr_job("Fehler beim Export - Störung '%1' bereits in DB!");
    a.text_nicht_pruefbar = tr_job("Fehler beim Export - Störung '%1' nicht in DB prüfbar!");
    a.text_sichern = tr_job("Fehler beim Sichern von Störung %1 in Datenbank: %2");
    a.text_abgebrochen = tr_job("- Vorgang wurde abgebrochen !! -");
    melde_sektor_dbexport(texte(), exportiere_sektor_in_db(a, log, methode), tr_job("Störung(en)"), log, methode);
}

CQString CFWImport::ausfuehrenSQLScript(const QString& datei)
{
    CFWDataBase* db = gib_fw_datenbank();
    if (db == nullptr || !db->ist_verbunden())
        return CQString(QCoreApplication::translate("CFWImport", "Datenbank ist nicht verbunden !"));
    return CQString(CSektorSqlSkript(QString::fromUtf8("Fernwärme")).fuehre_aus(datei, db->gib_verbindung()).bericht);
}

void CFWImport::setze_ausfuehrung(std::function<void(CFWImportThread&)> f) { ausfuehrung() = std::move(f); }

namespace {

void zeige(CFWImportThread* fenster)
{
    if (ausfuehrung())
        ausfuehrung()(*fenster);
    else
        fenster->exec();
}

}  // namespace

void CFWImport::exportiere_netze(const QString& datei, uint32_t jahr, bool zel_format)
{
    auto* fenster = new CFWImportThread(gib_hauptwidget());
    fenster->starte_netzexport(datei, jahr, zel_format);
    zeige(fenster);
}

void CFWImport::exportiere_stoerungen(const QString& datei, uint32_t jahr, bool zel_format)
{
    auto* fenster = new CFWImportThread(gib_hauptwidget());
    fenster->starte_stoerungsexport(datei, jahr, zel_format);
    zeige(fenster);
}

void CFWImport::importiere_netze(const QString& datei)
{
    auto* fenster = new CFWImportThread(gib_hauptwidget());
    fenster->starte_netzimport(datei);
    zeige(fenster);
}

void CFWImport::importiere_stoerungen(const QString& datei)
{
    auto* fenster = new CFWImportThread(gib_hauptwidget());
    fenster->starte_stoerungsimport(datei);
    zeige(fenster);
}

// ---------------------------------------------------------------------------
// Windows

CFWImportThread::CFWImportThread(QWidget* eltern, const CQString& titel, Qt::WindowFlags flags)
    : CCDiagLog(eltern, titel, flags)
{
    qDebug() << "CImportThread geöffnet";
    setze_abbruch_knopf(true);
}

CFWImportThread::~CFWImportThread() = default;

void CFWImportThread::starte(int modus, const QString& datei, uint32_t jahr, const QString& fenstertitel,
                             const QString& titelzeile)
{
    setWindowTitle(fenstertitel);
    neue_titelzeile(CQString(titelzeile));
    setze_gesamtschritte(FW_JOB_MAXIMUM);
    starte_thread(new CFWIOThread(this, modus, datei, jahr));
}

void CFWImportThread::starte_netzexport(const QString& datei, uint32_t jahr, bool zel_format)
{
    if (zel_format)
        starte(FWVORGANG_EXP_NETZ_ZEL, datei, 0, tr("Orvesta - Netze exportieren (ZEL-Tauschformat)"),
               tr("Netze exportieren (ZEL-Tauschformat)"));
    else
        starte(FWVORGANG_EXP_NETZ, datei, jahr, tr("Orvesta - Netze exportieren (VDN-Format)"),
               tr("Netze exportieren (VDN-Format)"));
}

void CFWImportThread::starte_stoerungsexport(const QString& datei, uint32_t jahr, bool zel_format)
{
    if (zel_format)
        starte(FWVORGANG_EXP_STOERUNG_ZEL, datei, 0, tr("Orvesta - Störungen exportieren (ZEL-Tauschformat)"),
               tr("Störungen exportieren (ZEL-Tauschformat)"));
    else
        starte(FWVORGANG_EXP_STOERUNG, datei, jahr, tr("Orvesta - Störungen exportieren (VDN-Format)"),
               tr("Störungen exportieren (VDN-Format)"));
}

void CFWImportThread::starte_netzimport(const QString& datei)
{
    starte(FWVORGANG_IMP_NETZ, datei, 0, tr("Orvesta - XML Netze einlesen"), tr("XML Netze einlesen"));
}

void CFWImportThread::starte_stoerungsimport(const QString& datei)
{
    starte(FWVORGANG_IMP_STOERUNG, datei, 0, QString::fromUtf8("Orvesta - VDN Störungen einlesen"), QString());
}

void CFWImportThread::thread_beendet()
{
    beende_sektor_jobfenster(*this, *this, FW_JOB_MAXIMUM, tr("- Vorgang beendet -"),
                             tr("ACHTUNG - Es sind Fehler aufgetreten !"));
}

CFWImportThreadW::CFWImportThreadW(QWidget* eltern, const CQString& titel, Qt::WindowFlags flags)
    : CCWidgetLog(eltern, titel, flags)
{
    qDebug() << "CImportThreadW geöffnet";
}

CFWImportThreadW::~CFWImportThreadW() = default;

void CFWImportThreadW::thread_beendet()
{
    beende_sektor_jobfenster(*this, *this, FW_JOB_MAXIMUM, tr("- Vorgang beendet -"),
                             tr("ACHTUNG - Es sind Fehler aufgetreten !"));
}
