// The network operators: construction, columns, the run and the import of
// the operator workbook and the regulator's operator list.
#include "zevav/evaluations/causwertbetreiber.h"

#include "evaluations/spaltenbeschreibung.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqexcel.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqhtml.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/verzeichnisse.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/causwerterrlist.h"
#include "zevav/evaluations/causwthread.h"
#include "zevav/evaluations/katalog_netzwerte.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/model/cggdatensaetze.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QThread>

#include <exception>
#include <functional>

ORV_KLASSE_DEF(CAuswertBetreiber, CAuswertungen)

ORV_AUSWERTUNG_REGISTRIEREN(14, CAuswertBetreiber)

namespace {

constexpr int kSparteStrom = 0;
const char* const kKonfiguration = "/Privat/Auswertung/Konfiguration/Betreiber";
const char* const kBlatt = "netzbetreiber_neu";
const char* const kBnetzaListe = "bnetza_netzbetreiber.xlsx";
const char* const kBnetzaListeAlt = "bnetza_netzbetreiber.xls";

bool im_bereich(int i, int anzahl, int groesse) { return i >= 0 && i < anzahl && i < groesse; }



void fehler(const QString& text)
{
    protokolliere_meldung(E_SYNTAXFEHLER, kurzausgabe_klasse(), CQString("action_in_thread"), CQString(text));
}

void info(const QString& text)
{
    protokolliere_meldung(E_INFO, kurzausgabe_klasse(), CQString("action_in_thread"), CQString(text));
}

void zeile(CQLogBase* log, const QString& text)
{
    if (log) log->neue_textzeile(CQString(text), 0);
}

// A plain line holding a value (a path): as escaped HTML, so that no part of
// the value is taken for markup.
void zeile_mit_wert(CQLogBase* log, const QString& text)
{
    if (log) log->neue_textzeile(CQHtml::farbige_zeile(0, CQString(text), false), 0);
}

// Only workbooks in the current format are read.
bool ist_xlsx(const CQString& pfad) { return QFileInfo(pfad).suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0; }

CZeitVDN jetzt() { return CZeitVDN(QDateTime::currentDateTime()); }

bool ist_sondernummer(const QString& nummer)
{
    return nummer == QLatin1String("0000") || nummer == QLatin1String("9996") || nummer == QLatin1String("9997") ||
           nummer == QLatin1String("9998") || nummer == QLatin1String("9999");
}

}  // namespace

CQString& CAuswertBetreiber::fimportdatei()
{
    static CQString datei;
    return datei;
}

CAuswertBetreiber::CAuswertBetreiber(QObject* parent, const CQString& name) : CAuswertungen(parent, name)
{
    setze_aktuelle_auswertung(METHODE);
    ergall.clear();
    for (const auto& [id, aktiv] : std::initializer_list<std::pair<int, bool>>{{77, true},
                                                                               {79, false},
                                                                               {67, true},
                                                                               {80, false},
                                                                               {81, false},
                                                                               {82, true},
                                                                               {83, true},
                                                                               {78, false},
                                                                               {96, false},
                                                                               {97, false},
                                                                               {119, false}})
        ergall.append(Ergebnis(id, aktiv));
    erg_all = ergall.size();
    ergall_base.clear();
    baue_aktive_varianten();
    loesche_auswahl_zwei();
    loesche_auswahl();
    setze_auswahl(gib_variablen_text(1), false, 1, 0, CQString(), CQString());
    loesche_zaehler();
    for (int i = 0; i < num_of_variation; ++i) {
        fuege_gruppierung_ein(static_cast<int>(gib_variationskennung(i)), -1);
        if (gib_variationskennung(i) == 1) setze_variation_gewaehlt(i, true);
    }
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
    // The catalogue as loaded: reloading the process-wide tables here would
    // race with every other evaluation of a server.
    fnetzbetreiber = CNetzBetreiberData::betreiber();
}

CAuswertBetreiber::~CAuswertBetreiber() = default;

// ---- columns ----

CQString CAuswertBetreiber::gib_spaltenueberschrift_id(int32_t id)
{
    const QString eigene = gib_spaltenueberschrift(kSparteStrom, METHODE, id);
    if (!eigene.isEmpty()) return CQString(eigene);
    return gib_wertname(static_cast<uint32_t>(id));
}

CQString CAuswertBetreiber::gib_ergebnisvariable(int i)
{
    if (!im_bereich(i, erg_all, ergall.size())) return CQString("???");
    return gib_netzwert_schluessel(static_cast<uint32_t>(ergall[i].first));
}

int CAuswertBetreiber::gib_aktives_format(int i)
{
    if (!im_bereich(i, erg_col, erg_typ.size())) return 0;
    return erg_typ[i] == 83 ? -2 : -1;
}

CQString CAuswertBetreiber::lese_konfiguration() { return gib_text_einstellung(kKonfiguration); }

void CAuswertBetreiber::schreibe_konfiguration(CQString text) { setze_einstellung_wert(kKonfiguration, text); }

// ---- the run ----

bool CAuswertBetreiber::auswerten()
{
    setze_summiere(false);
    loesche_zaehler();
    fuege_gruppierung_ein(1, -1);
    baue_spalten();
    ergv.clear();
    ergv_it = ergv.end();
    num_of_rows = 0;
    bool abgebrochen = false;
    for (const auto& [nummer, b] : fnetzbetreiber) {
        if (ist_abgebrochen()) {
            abgebrochen = true;
            break;
        }
        if (!b) continue;
        CASchluessel schluessel;
        schluessel.evunummer = nummer;
        std::vector<QVariant> werte(static_cast<size_t>(erg_typ.size()));
        for (int k = 0; k < erg_typ.size(); ++k) {
            QVariant& zelle = werte[static_cast<size_t>(k)];
            switch (erg_typ[k]) {
            case 77: zelle = QString(b->fwirksame_region); break;
            case 79: {
                const CQString land = CNetzBetreiberData::gib_region_zu_bundesland(b->fbundesland);
                zelle = land == b->fwirksame_region ? QString(QLatin1String("")) : QString(b->fwirksame_region);
                break;
            }
            case 67: zelle = QString(b->fname); break;
            case 80: zelle = QString(b->fpostsitz); break;
            case 81: zelle = QString(b->fbundesland); break;
            case 82: zelle = QString(b->fstatus); break;
            case 83: zelle = b->fmoddatum.ist_ungueltig() ? QVariant() : QVariant(b->fmoddatum.gib_qdatetime()); break;
            case 78: zelle = QString(b->fregionscode); break;
            case 96: zelle = QString(b->fbna_evunr); break;
            case 97: zelle = QString(b->fbna_netznr); break;
            case 119: zelle = QString(CNetzBetreiberData::gib_alternativnummer(nummer, false)); break;
            default: zelle = 0.0; break;
            }
        }
        ergv[schluessel] = std::move(werte);
    }
    num_of_rows = static_cast<int>(ergv.size());
    return !abgebrochen;
}

void CAuswertBetreiber::fuelle_zeile() { CAuswertErrlist::fuelle_ergv_zeile(*this); }

// ---- the import ----

bool CAuswertBetreiber::mit_aktion() { return gib_ovmisc_kundenversion() == 9; }

CQString CAuswertBetreiber::gib_text_aktion() { return CQString(tr("Import")); }

CQString CAuswertBetreiber::gib_tipp_aktion() { return CQString(tr("Import neue Netzbetreiberliste")); }

void CAuswertBetreiber::fuehre_aktion_aus()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread())
        action_in_thread(faktionslog);
    else
        aktion();
}

void CAuswertBetreiber::aktion()
{
    fimportdatei() = CQString(QFileDialog::getOpenFileName(gib_hauptwidget(), tr("Excel-Datei auswählen"),
                                                           QDir::currentPath() + QLatin1Char('/'),
                                                           tr("Netzbetreiberdaten (*.xlsx)")));
    if (fimportdatei().isEmpty()) return;
    // The job dialog deletes itself when it is closed.
    QPointer<CAuswThread> dialog = new CAuswThread(gib_hauptwidget());
    dialog->setze_auswertung(this);
    faktionslog = dialog.data();
    int typ = AUSWJOB_AKTION;
    dialog->starte_arbeit(typ);
    dialog->setWindowTitle(tr("Import Netzbetreiberinformation"));
    dialog->exec();
    faktionslog = nullptr;
    delete dialog.data();
}

CAuswertBetreiber::Betreiberliste CAuswertBetreiber::kopiere(const Betreiberliste& betreiber)
{
    Betreiberliste kopien;
    for (const auto& [nummer, b] : betreiber) {
        if (!b) continue;
        auto k = std::make_shared<CNetzBetreiberData>(*b);
        k->fmoddatum = b->fmoddatum;
        kopien[nummer] = k;
    }
    return kopien;
}

void CAuswertBetreiber::uebernimm(const Betreiberliste& kopien)
{
    for (const auto& [nummer, k] : kopien) {
        if (!k) continue;
        auto it = fnetzbetreiber.find(nummer);
        if (it == fnetzbetreiber.end() || !it->second) {
            fnetzbetreiber[nummer] = k;
            continue;
        }
        CNetzBetreiberData& e = *it->second;
        e.fname = k->fname;
        e.fsuchname = k->fsuchname;
        e.fpostsitz = k->fpostsitz;
        e.fbundesland = k->fbundesland;
        e.fwirksame_region = k->fwirksame_region;
        e.fregionscode = k->fregionscode;
        e.fstatus = k->fstatus;
        e.fbna_evunr = k->fbna_evunr;
        e.fbna_netznr = k->fbna_netznr;
        e.fmoddatum = k->fmoddatum;
    }
}

void CAuswertBetreiber::action_in_thread(CQLogBase* log)
{
    const QString titel = tr("Import Netzbetreiberinformation");
    CQCat::gib_instanz()->info(CQString(titel));
    if (log) {
        log->schreibe_titelzeile(CQString(titel));
        zeile(log, titel);
    }
    fuehre_im_gui_thread_aus([] { setze_wartecursor(true); });
    const CQString pfad = fimportdatei();
    zeile_mit_wert(log, tr("Öffne %1").arg(QString(pfad)));

    Betreiberliste kopien;
    fuehre_im_gui_thread_aus([&] { kopien = kopiere(fnetzbetreiber); });
    int n = 0;
    if (importiere_arbeitsmappe(pfad, kopien, log, n)) {
        if (n > 0) {
            const int m = importiere_bnetza_netzbetreiber(kopien, log);
            info(tr("BNetzA Netzbetreiber eingelesen (neu:%1).").arg(m));
        }
        fuehre_im_gui_thread_aus([&] { uebernimm(kopien); });
    }
    fuehre_im_gui_thread_aus([] { setze_wartecursor(false); });
}

bool CAuswertBetreiber::importiere_arbeitsmappe(const CQString& pfad, Betreiberliste& betreiber, CQLogBase* log,
                                                int& n)
{
    n = 0;
    if (!ist_xlsx(pfad)) {
        fehler(tr("Nur Excel-Arbeitsmappen (*.xlsx) werden gelesen: %1").arg(QString(pfad)));
        return false;
    }
    CQExcel excel(false, false, false);
    if (excel.hat_fehler()) {
        fehler(tr("Fehler beim Verbinden mit Excel"));
        fehler(excel.gib_fehlertext());
        return false;
    }
    zeile(log, tr("Excel öffnen ..."));
    if (!excel.oeffne_mappe(pfad, CQString())) {
        fehler(tr("Fehler beim Öffnen der Datei %1").arg(QString(pfad)));
        fehler(excel.gib_fehlertext());
        excel.schliessen(true, true);
        return false;
    }
    if (!excel.setze_blatt(CQString(kBlatt))) {
        fehler(tr("Blatt '%1' nicht gefunden").arg(QLatin1String(kBlatt)));
        fehler(excel.gib_fehlertext());
        excel.schliessen(true, true);
        return false;
    }
    for (const char* text : {".. Netzbetreiber einlesen ...", ".. Spalte 1: Netzbetreibernummer", ".. Spalte 2: Unternehmen",
                             ".. Spalte 3: Postsitz", ".. Spalte 4: Bundesland", ".. Spalte 5: Region (opt)",
                             ".. Spalte 6: Moddatum (opt)", ".. Spalte 7: Status (opt)", ".. Spalte 8: BNA EVUNr (opt)",
                             ".. Spalte 9: BNA NetzNr (opt)", ".. leere Spalte 1 beendet das Einlesen"})
        zeile(log, tr(text));
    zeile(log, QStringLiteral("..."));

    for (auto& [nummer, b] : betreiber)
        if (b) b->fstatus = CQString("del");

    bool lesefehler = false;
    for (int r = 2;; ++r) {
        auto neu = std::make_shared<CNetzBetreiberData>();
        bool ende = false;
        for (int c = 1; c <= 9 && !ende && !lesefehler; ++c) {
            const CQString roh = excel.lese_zelle(r, c);
            if (excel.hat_fehler()) {
                fehler(tr("Lesefehler in Zeile %1 Spalte %2").arg(r).arg(c));
                lesefehler = true;
                break;
            }
            if (roh.isEmpty()) {
                if (c == 1) ende = true;
                continue;
            }
            const CQString text(QString(roh).trimmed());
            switch (c) {
            case 1: neu->fnummer = CNetzBetreiberData::normalisiere_nummer(text); break;
            case 2:
                neu->fname = text;
                neu->fsuchname = CNetzBetreiberData::gib_suchname(text);
                break;
            case 3: neu->fpostsitz = text; break;
            case 4: neu->fbundesland = text; break;
            case 5: neu->fregionscode = text; break;
            case 6:
                try {
                    neu->fmoddatum.setze_text(text);
                } catch (const CQFehler& f) {
                    fehler(tr("Zeile %1: Datum '%2' ungültig: %3").arg(r).arg(QString(text), QString(f.gib_text())));
                    neu->fmoddatum = CZeitVDN();
                }
                break;
            case 7: neu->fstatus = text; break;
            case 8: neu->fbna_evunr = text; break;
            case 9: neu->fbna_netznr = text; break;
            default: break;
            }
        }
        if (ende || lesefehler) break;
        // A row without number or company name would key an empty record.
        if (neu->fnummer.isEmpty() || neu->fname.isEmpty()) {
            fehler(tr("Zeile %1: Netzbetreibernummer oder Unternehmen leer, Zeile nicht übernommen").arg(r));
            continue;
        }
        neu->fwirksame_region = neu->fregionscode;
        if (!neu->fbundesland.isEmpty() && neu->fregionscode.isEmpty()) {
            const CQString region = CNetzBetreiberData::gib_region_zu_bundesland(neu->fbundesland);
            if (!region.isEmpty()) neu->fwirksame_region = region;
        }
        auto it = betreiber.find(neu->fnummer);
        if (it != betreiber.end() && it->second) {
            CNetzBetreiberData& e = *it->second;
            const bool datum = !neu->fmoddatum.ist_ungueltig();
            if (datum) e.fmoddatum = neu->fmoddatum;
            const bool geaendert = e.fname != neu->fname ||
                                   (!e.fpostsitz.isEmpty() && e.fpostsitz != neu->fpostsitz) ||
                                   (!e.fbundesland.isEmpty() && e.fbundesland != neu->fbundesland);
            if (geaendert) {
                e.fstatus = CQString("mod");
                if (!datum) e.fmoddatum = jetzt();
            } else {
                e.fstatus = neu->fstatus;
            }
            if (!neu->fname.isEmpty()) {
                e.fname = neu->fname;
                e.fsuchname = neu->fsuchname;
            }
            if (!neu->fpostsitz.isEmpty()) e.fpostsitz = neu->fpostsitz;
            if (!neu->fbundesland.isEmpty()) e.fbundesland = neu->fbundesland;
            if (!neu->fregionscode.isEmpty()) e.fregionscode = neu->fregionscode;
            if (!neu->fwirksame_region.isEmpty()) e.fwirksame_region = neu->fwirksame_region;
        } else {
            neu->fstatus = CQString("new");
            if (neu->fmoddatum.ist_ungueltig()) neu->fmoddatum = jetzt();
            betreiber[neu->fnummer] = neu;
        }
        ++n;
    }

    if (!lesefehler) {
        for (auto& [nummer, b] : betreiber) {
            if (!b) continue;
            if (b->fstatus == QLatin1String("del") && b->fmoddatum.ist_ungueltig()) b->fmoddatum = jetzt();
            if (ist_sondernummer(nummer)) {
                b->fstatus = CQString();
                b->fmoddatum = CZeitVDN();
            }
        }
        const QString schulung = QStringLiteral(" (") + tr("für Test und Schulung") + QLatin1Char(')');
        const struct {
            const char* nummer;
            QString name;
            const char* region_alt;
            const char* region;
            const char* postsitz;
            const char* land;
        } sonder[] = {
            {"0000", QStringLiteral("Zel GmbH") + schulung, "w", "w", "Mannheim", "Baden-Württemberg"},
            {"9996", QStringLiteral("HöS"), "w", "w", "", ""},
            {"9997", QStringLiteral("WEST"), "w", "w", "", ""},
            {"9998", QStringLiteral("OST"), "o", "o", "", ""},
            {"9999", tr("Zevav und Wasser") + schulung, "o", "w", "Mannheim", "Baden-Württemberg"},
        };
        for (const auto& s : sonder) {
            const CQString nummer(s.nummer);
            if (betreiber.count(nummer)) continue;
            auto b = std::make_shared<CNetzBetreiberData>(nummer);
            b->fname = CQString(s.name);
            b->fsuchname = CNetzBetreiberData::gib_suchname(b->fname);
            b->fregionscode = CQString(s.region_alt);
            b->fwirksame_region = CQString(s.region);
            b->fpostsitz = CQString(QString::fromUtf8(s.postsitz));
            b->fbundesland = CQString(QString::fromUtf8(s.land));
            betreiber[nummer] = b;
        }
        info(tr("%1 Netzbetreiber eingelesen.").arg(n));
    }
    excel.schliessen(true, true);
    return true;
}

int CAuswertBetreiber::importiere_bnetza_netzbetreiber(Betreiberliste& betreiber, CQLogBase* log)
{
    if (ist_oesterreich_variante() || gib_ovmisc_kundenversion() == 23) return 0;
    zeile(log, tr("Import BNetzA Netzbetreiberliste"));
    // Only the installation's own list, from its support folder.
    const QDir support = gib_support_dir(false);
    const QString pfad = support.absoluteFilePath(QLatin1String(kBnetzaListe));
    if (!QFileInfo::exists(pfad)) {
        if (QFileInfo::exists(support.absoluteFilePath(QLatin1String(kBnetzaListeAlt))))
            fehler(tr("Die Liste %1 im alten Excel-Format wird nicht gelesen").arg(QLatin1String(kBnetzaListeAlt)));
        else
            fehler(tr("Datei %1 nicht gefunden").arg(pfad));
        return 0;
    }
    return importiere_bnetza_datei(CQString(pfad), betreiber, log);
}

int CAuswertBetreiber::importiere_bnetza_datei(const CQString& pfad, Betreiberliste& betreiber, CQLogBase* log)
{
    zeile_mit_wert(log, tr("Öffne") + QLatin1Char(' ') + QString(pfad));
    if (!ist_xlsx(pfad)) {
        fehler(tr("Nur Excel-Arbeitsmappen (*.xlsx) werden gelesen: %1").arg(QString(pfad)));
        return 0;
    }
    CQExcel excel(false, false, false);
    if (excel.hat_fehler()) {
        fehler(tr("Fehler beim Verbinden mit Excel"));
        fehler(excel.gib_fehlertext());
        return 0;
    }
    if (!excel.oeffne_mappe(pfad, CQString())) {
        CQCat::gib_instanz()->error(CQString(tr("Fehler beim Öffnen der Datei %1").arg(QString(pfad))));
        CQCat::gib_instanz()->error(excel.gib_fehlertext());
        return 0;
    }
    int anzahl = 0;
    try {
        for (int r = 3;; ++r) {
            const CQString evunr(QString(excel.lese_zelle(r, 1)));
            if (excel.hat_fehler() || evunr.isEmpty()) break;
            const CQString netznr = excel.lese_zelle(r, 2);
            const CQString name = excel.lese_zelle(r, 3);
            const CQString land = excel.lese_zelle(r, 5);
            if (CNetzBetreiberData::gib_suchname(name).isEmpty()) {
                fehler(tr("Zeile %1: Unternehmen leer, Zeile nicht übernommen").arg(r));
                continue;
            }
            const CQString nummer = gib_nrnetzbetreiber(betreiber, name, land);
            if (nummer.isEmpty()) continue;
            CNetzBetreiberData* b = betreiber[nummer].get();
            if (!b) continue;
            if (b->fbna_evunr.isEmpty()) {
                b->fbna_evunr = evunr;
                b->fbna_netznr = netznr;
                ++anzahl;
            } else if (!b->fbna_netznr.contains(netznr, Qt::CaseSensitive)) {
                b->fbna_netznr = CQString(QString(b->fbna_netznr) + QLatin1Char(',') + QString(netznr));
            }
        }
    } catch (const std::exception& e) {
        CQCat::gib_instanz()->error(CQString(tr("Fehler beim Lesen der Datei %1 (%2)").arg(QString(pfad), QString::fromUtf8(e.what()))));
    }
    excel.schliessen(true, true);
    return anzahl;
}

CQString CAuswertBetreiber::gib_nrnetzbetreiber(const Betreiberliste& betreiber, const CQString& name,
                                                const CQString& bundesland)
{
    const QString schluessel = CNetzBetreiberData::gib_suchname(name);
    // An empty search form would be contained in every name.
    if (schluessel.isEmpty()) return CQString();
    const auto land_passt = [&](const CNetzBetreiberData& b) {
        return bundesland.isEmpty() || b.fbundesland.isEmpty() || b.fbundesland == bundesland;
    };
    for (const auto& [nummer, b] : betreiber) {
        if (!b || b->fsuchname.isEmpty()) continue;
        const QString s = b->fsuchname;
        if (s.contains(schluessel) && 2 * schluessel.size() >= s.size() && land_passt(*b)) return nummer;
    }
    if (!bundesland.isEmpty()) {
        for (const auto& [nummer, b] : betreiber)
            if (b && !b->fsuchname.isEmpty() && QString(b->fsuchname).contains(schluessel)) return nummer;
    }
    for (const auto& [nummer, b] : betreiber) {
        if (!b || b->fsuchname.isEmpty()) continue;
        if (schluessel.contains(QString(b->fsuchname)) && land_passt(*b)) return nummer;
    }
    return CQString();
}
