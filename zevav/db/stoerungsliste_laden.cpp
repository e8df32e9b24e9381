#include "zevav/db/stoerungsliste_laden.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "users/anmeldung/cuserman.h"
#include "users/db/cbvdatabase.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_allg.h"
#include "zevav/db/datenbank_version.h"
#include "zevav/db/persistenz_register.h"
#include "zevav/db/netz_zugriff.h"
#include "zevav/db/netzfilter.h"
#include "zevav/db/stoerung_abfragen.h"
#include "zevav/db/stoerung_sperre.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/db/stoerung_export.h"
#include "zevav/db/stoerung_select.h"
#include "zevav/db/stoerungsfilter.h"
#include "zevav/db/stoerungsliste_dienste.h"
#include "zevav/db/stoerungsliste_lesen.h"
#include "zevav/db/stoerungsspalten.h"
#include "zevav/db/temptabellen.h"
#include "zevav/db/unterdaten_texte.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/filtereinstellungen.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/stromglobal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSet>

#include <vector>

namespace CImport {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CImport", text); }

constexpr unsigned int kNetzSitzung = 56;    // edne_iiid
constexpr unsigned int kFilterSitzung = 60;  // edts_iiid
constexpr unsigned int kFilterStoerung = 61; // edts_stid

void info(const QString& text)
{
    protokolliere_meldung(5, funktion_klasse(), CQString("ImpDBStoerung"), CQString(text));
}

void jobzeile(CQLogBase* log, const QString& text)
{
    if (log)
        log->neue_textzeile(CQString(text), 0);
}

bool abgebrochen(const CQLogBase* log) { return log && log->ist_abgebrochen(); }

QString sekunden(const QElapsedTimer& uhr)
{
    return QString::fromStdString(gib_sekunden_text(uhr.elapsed() / 1000.0));
}

// The session id as the filter tables hold it.
QString sitzung_text()
{
    return QString::number(static_cast<uint32_t>(CIDataBase::gib_session_id()));
}

// Gives the selection switch of the helper tables its value back and empties
// the fault registries, however the load ends.
class CLadeende {
public:
    explicit CLadeende(CDataBase* tabellen)
        : ftabellen(tabellen), fwert(tabellen && tabellen->filter_hilfstabelle())
    {
    }
    ~CLadeende()
    {
        stelle_her();
        leere_stoerungsregister();
    }
    CLadeende(const CLadeende&) = delete;
    CLadeende& operator=(const CLadeende&) = delete;
    void stelle_her()
    {
        if (ftabellen)
            ftabellen->setze_filter_hilfstabelle(fwert);
    }
    void setze(bool an)
    {
        if (ftabellen)
            ftabellen->setze_filter_hilfstabelle(an);
    }

private:
    CDataBase* ftabellen;
    bool fwert;
};

struct SDurchgang {
    int (*lies)(CQLogBase*);
    const char* zeile;
    bool abbruch_pruefen;
    bool (*laeuft)();
};

bool immer() { return true; }
bool ohne_auswertungsvariante() { return gib_kundenversion() != 92; }
bool mit_hg_texten()
{
    return gib_kundenversion() != 92 &&
           (!ist_oesterreich_variante() || gib_ovmisc_kundenversion() == 25);
}
bool mit_vu() { return ist_einlesen_vu(); }
bool mit_meldungen() { return gib_ovmisc_kundenversion() == 27; }
bool mit_schutz() { return gib_ovmisc_kundenversion() == 33; }

const SDurchgang kDurchgaenge[] = {
    {&readBLmain,
     QT_TRANSLATE_NOOP("CImport", "Datenbank eingelesen (%1 Störung(en) nur Bemerkungen/Leitsystemdaten) nach %2 s abgeschlossen"),
     true, &ohne_auswertungsvariante},
    {&readHGmain,
     QT_TRANSLATE_NOOP("CImport", "Datenbank eingelesen (%1 Störung(en) nur Texte HG) nach %2 s abgeschlossen"),
     true, &mit_hg_texten},
    {&readFEmain, QT_TRANSLATE_NOOP("CImport", "Datenbank eingelesen (%1 Fehlerort(e)) nach %2 s abgeschlossen"),
     true, &immer},
    {&readVUmain,
     QT_TRANSLATE_NOOP("CImport", "Datenbank eingelesen (%1 Versorgungsunterbrechung(en)) nach %2 s abgeschlossen"),
     false, &mit_vu},
    {&readMeldungenmain, QT_TRANSLATE_NOOP("CImport", "Datenbank eingelesen (%1 Meldungen) nach %2 s abgeschlossen"),
     true, &mit_meldungen},
    {&readSchutzmain,
     QT_TRANSLATE_NOOP("CImport", "Datenbank eingelesen (%1 Schalt- und Schutzzeiten) nach %2 s abgeschlossen"),
     true, &mit_schutz},
    {&readSEmain, QT_TRANSLATE_NOOP("CImport", "Datenbank eingelesen (%1 Spannungseinbrüche) nach %2 s abgeschlossen"),
     true, &immer},
};

void berechne_datenschnittstelle(CStoerung& stoerung)
{
    if (const auto& f = gib_stoerungsliste_dienste().berechne_datenschnittstelle)
        f(stoerung);
}

}  // namespace

CQString gib_filterbedingung_ohne_rahmen(const CQString& where_text)
{
    QString text = where_text;
    const int anfang = text.indexOf(QLatin1String("WHERE ("), 0, Qt::CaseInsensitive);
    if (anfang >= 0)
        text.remove(anfang, 7);
    int ende = text.size();
    while (ende > 0 && text.at(ende - 1).isSpace())
        --ende;
    if (ende >= 2 && text.midRef(ende - 2, 2) == QLatin1String(");"))
        text.truncate(ende - 2);
    return CQString(text);
}

void ImpDBStoerung(CQLogBase* log)
{
    if (log)
        log->setze_fortschritt(0);
    if (!ist_datenbank_verbunden()) {
        CQCat::gib_instanz()->error(CQString(tr("Datenbank NICHT verbunden !")));
        return;
    }
    if (const auto& f = gib_stoerungsliste_dienste().aktualisiere_netzschluessel)
        f();

    QElapsedTimer uhr;
    uhr.start();
    QElapsedTimer gesamt;
    gesamt.start();
    const int version = gib_db_version();
    const int soll = static_cast<int>(gib_programm_dbversion());
    bool mit_stoerungsfilter = !ist_filter_neutral();
    bool mit_netzfilter = false;
    if (!ist_server_modus(CSessionVars::gib_instanz()))
        mit_netzfilter = !CUserMan::gib_b_read();
    if (!mit_netzfilter)
        mit_netzfilter = ist_netzfilter_aktiv(true);
    const bool nach_jahren = gib_netzfilter_typ() == 2;

    if (pruefe_stoerungsdaten_version(false) != 0) {
        mit_netzfilter = false;
        mit_stoerungsfilter = false;
        if (!ist_administrator())
            return;
    }
    if (mit_stoerungsfilter)
        CQCat::gib_instanz()->warn(CQString(tr("Störungen einlesen: Filter aktiv !")));

    CCDataBase* v = CIDataBase::gib_datenbank();
    const CQString stoerungen = CIDataBase::gib_tabellenname(edbt_stoe);
    QElapsedTimer warten;
    warten.start();
    int erwartet = -1;
    if (!v->kennt_abfragegroesse()) {
        erwartet = v->gib_anzahl_records(stoerungen, false, CQString());
        if (erwartet < 1)
            return;
    }
    SImportStatistik& statistik = gib_importstatistik();
    statistik.db_wartezeit = warten.elapsed();
    statistik.sql_anweisungen = 1;

    leere_stoerungsregister();
    CDataBase* tabellen = gib_temp_tabellen();
    CLadeende ende(tabellen);
    const bool hilfstabellen = tabellen && tabellen->mit_hilfstabellen();
    const bool mit_sitzung = tabellen && tabellen->filter_session() && gib_zevav_datenbank();
    if (abgebrochen(log))
        return;
    if (gib_zevav_datenbank()->o2_server_clear_session_table(
            CIDataBase::gib_tabellenname(edbt_tmp_netz),
            CIDataBase::gib_spaltenname_tmp_netz(kNetzSitzung)))
        jobzeile(log, tr("Session Netz Id gelöscht"));

    bool lies_alles = true;
    int gesamtzahl = 0;
    const auto lies = [&](const CQString& sql, const CSqlFelder& werte) {
        uhr.start();
        const int n = readStoerungloop(log, sql, werte, &lies_alles, erwartet);
        if (n > 0)
            gesamtzahl += n;
    };
    const auto filtertext = [&](CSqlFelder& werte) {
        return gib_filterbedingung_ohne_rahmen(whereStoerungsfilter(-1, 0, werte));
    };
    const auto lies_ueber_hilfstabelle = [&] {
        info(tr("Störungsfilter nach %1 s abgeschlossen").arg(sekunden(uhr)));
        const CQString filter = CIDataBase::gib_tabellenname(edbt_tmp_stoe);
        QString sql = selectStoerung(CQString()) + QStringLiteral(",%1 WHERE ").arg(filter);
        if (mit_sitzung)
            sql += QLatin1Char('(');
        sql += QStringLiteral("(%1.%2=%3.%4)")
                   .arg(stoerungen, CIDataBase::gib_spaltenname_stoe(stoe_spalte::edbs_stid), filter,
                        CIDataBase::gib_spaltenname_tmp_stoe(kFilterStoerung));
        if (mit_sitzung)
            sql += QStringLiteral(" AND (%1=%2))")
                       .arg(CIDataBase::gib_spaltenname_tmp_stoe(kFilterSitzung), sitzung_text());
        sql += QLatin1Char(';');
        if (!v->kennt_abfragegroesse()) {
            erwartet = mit_sitzung
                ? v->gib_anzahl_records(
                      filter, false,
                      CQString(QStringLiteral("WHERE (%1=?)")
                                   .arg(CIDataBase::gib_spaltenname_tmp_stoe(kFilterSitzung))),
                      QVariantList{QVariant(static_cast<qlonglong>(
                          static_cast<uint32_t>(CIDataBase::gib_session_id())))})
                : v->gib_anzahl_records(filter, false, CQString());
        }
        lies(CQString(sql), CSqlFelder());
    };

    if (mit_netzfilter && hilfstabellen) {
        jobzeile(log, tr("Netzliste ..."));
        const auto auswahl = gib_netzid_liste();
        QSet<int> ids;
        for (const CNetzZeiger& netz : gib_netzliste()) {
            if (!netz)
                continue;
            const int id = netz->gib_iddatenbank();
            if (auswahl.empty() || auswahl.find(id) != auswahl.end())
                ids.insert(id);
        }
        tabellen->insert_netzid(ids);
        CSqlFelder werte;
        const CQString bedingung = mit_stoerungsfilter ? filtertext(werte) : CQString();
        jobzeile(log, tr("Stoerungen filtern ..."));
        tabellen->stoerungs_filter(bedingung, werte, true, nach_jahren && gib_kundenversion() == 27);
        lies_ueber_hilfstabelle();
    } else if (mit_netzfilter) {
        uhr.start();
        for (const CNetzZeiger& netz : gib_netzliste()) {
            if (abgebrochen(log))
                break;
            if (!netz)
                continue;
            const int id = netz->gib_iddatenbank();
            QString sql = selectStoerung(CQString());
            CSqlFelder werte;
            if (mit_stoerungsfilter)
                sql += whereStoerungsfilter(id, 0, werte);
            else
                sql += QStringLiteral(" WHERE (%1=%2);")
                           .arg(CIDataBase::gib_spaltenname_stoe(stoe_spalte::edbs_netzid))
                           .arg(id);
            const int n = readStoerungloop(log, CQString(sql), werte, &lies_alles, erwartet);
            if (n < 0)
                break;
            erwartet = 0;
            gesamtzahl += n;
        }
    } else if (!mit_stoerungsfilter) {
        ende.setze(false);
        lies(selectStoerung(CQString()) + CQString(";"), CSqlFelder());
    } else if (!hilfstabellen) {
        ende.setze(false);
        CSqlFelder werte;
        const CQString filter = whereStoerungsfilter(-1, 0, werte);
        lies(selectStoerung(CQString()) + filter, werte);
    } else {
        ende.setze(true);
        jobzeile(log, tr("Stoerungen filtern ..."));
        CSqlFelder werte;
        const CQString bedingung = filtertext(werte);
        tabellen->stoerungs_filter(bedingung, werte, false, false);
        lies_ueber_hilfstabelle();
    }

    info(tr("Datenbank eingelesen (%1 Störung(en)) nach %2 s abgeschlossen")
             .arg(gesamtzahl)
             .arg(sekunden(uhr)));
    if (abgebrochen(log))
        return;
    if (gesamtzahl > 0) {
        for (const SDurchgang& d : kDurchgaenge) {
            if (!d.laeuft())
                continue;
            uhr.start();
            const int n = d.lies(log);
            info(tr(d.zeile).arg(n).arg(sekunden(uhr)));
            if (d.abbruch_pruefen && abgebrochen(log))
                return;
        }
    }
    ende.stelle_her();

    const SStoerungslisteDienste& dienste = gib_stoerungsliste_dienste();
    for (CStoerung* s : std::vector<CStoerung*>(gib_alle_stoerungen())) {
        if (abgebrochen(log))
            break;
        if (s && dienste.ist_vu_ueberschneidung_offen && dienste.ist_vu_ueberschneidung_offen(*s)) {
            berechne_datenschnittstelle(*s);
            if (dienste.bestimme_vu_ueberschneidung)
                dienste.bestimme_vu_ueberschneidung(*s);
        }
    }

    bool zurueckschreiben = false;
    if (version < soll) {
        if (version < 3) {
            for (CStoerung* s : gib_alle_stoerungen()) {
                s->setze_schreibschutz(false);
                berechne_datenschnittstelle(*s);
            }
            zurueckschreiben = true;
            insert_record_allg(CQString("C"), CQString(tr("Prüfstatus aktualisiert")));
        } else if (version < 4 && ist_oesterreich_variante()) {
            CQCat::gib_instanz()->warn(
                CQString(tr("Aktualisiere Versorgungsunterbrechungen in Datenbank")));
            for (CStoerung* s : gib_alle_stoerungen()) {
                berechne_datenschnittstelle(*s);
                for (CVersorgungsstufen* stufe : s->gib_versorgungsstufen())
                    if (stufe)
                        stufe->setze_anz_unterbr_kunden_berechnet(true);
            }
            zurueckschreiben = true;
            insert_record_allg(CQString("C"), CQString(tr("Versorgungsstufen aktualisiert")));
        }
        lese_version_allg(true);
    }

    const QString dauer = QString::fromStdString(gib_sekunden_text(gesamt.elapsed() / 1000.0));
    if (zurueckschreiben) {
        ExpDBStoerung(nullptr, log, true, true);
        protokolliere_meldung(4, funktion_klasse(), CQString("ImpDBStoerung"),
                              CQString(tr("Störungsimport und -export nach %1 s abgeschlossen")
                                           .arg(dauer)));
    } else {
        info(tr("Gesamter Störungsimport nach %1 s abgeschlossen. (Davon betrug die Wartezeit "
                "auf die Datenbank mindestens : %2 s (%3 SQL-Anweisungen))")
                 .arg(dauer)
                 .arg(QString::fromStdString(
                     gib_sekunden_text(static_cast<double>(statistik.db_wartezeit) / 1000.0)))
                 .arg(statistik.sql_anweisungen));
    }
}

}  // namespace CImport
