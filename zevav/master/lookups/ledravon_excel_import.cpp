// Fault import of customer version 33 from the rows of the current import
// description: one new fault per row, built in memory only.
#include "zevav/master/lookups/excel_tabellenimport.h"
#include "zevav/master/lookups/ledravon_funktionen.h"
#include "zevav/master/lookups/ledravon_zeile.h"

#include "zevav/db/excel_werte.h"
#include "zevav/db/stoerung_excel_import.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdncodes.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/gui/cimportconfig.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cmath>
#include <map>
#include <utility>

namespace ledravon {

namespace {

bool ist(const QString& a, const char* b) { return a == QLatin1String(b); }

}  // namespace

bool ist_ja(const QString& text)
{
    return ist(text, "X") || ist(text, "x") || ist(text, "Ja") || ist(text, "ja") || ist(text, "1");
}

SFeld zerlege_feld(const QString& bezeichner)
{
    SFeld f;
    f.name = bezeichner;
    if (bezeichner.endsWith(QLatin1Char('+'))) {
        f.name = bezeichner.left(bezeichner.indexOf(QLatin1Char('+')));
        f.anhaengen = true;
        return f;
    }
    if (bezeichner.endsWith(QLatin1String("+F"))) {
        const int i = bezeichner.indexOf(QLatin1String("+F"));
        f.name = bezeichner.left(i);
        f.fehlerort = static_cast<int>((bezeichner.size() - i) / 2) + 1;
        f.mit_f = true;
    }
    return f;
}

std::string fehlerort_code(const QString& text)
{
    if (ist(text, "202") || ist(text, "204") || ist(text, "232")) return "209";
    if (ist(text, "930")) return "900";
    return text.toStdString();
}

QString stationsname(const QString& text)
{
    if (text.startsWith(QLatin1String("Ltg. - "))) return text.mid(7);
    return QString(text).replace(QLatin1String(" - "), QLatin1String("/"));
}

bool ist_schluesselfeld(const QString& feld)
{
    for (const char* s : {"edbs_jahr", "edbs_evunummer", "edbs_netz_nr", "edbs_nummer", "edbs_XU"})
        if (feld == QLatin1String(s)) return true;
    return false;
}

bool ist_f_code(const std::string& code)
{
    for (const char* c : {"900", "910", "920", "930", "940", "945", "950", "951", "952", "955", "960", "970"})
        if (code == c) return true;
    return false;
}

CSchluessel netzschluessel(const QString& jahr, const QString& netz)
{
    CSchluessel k;
    k.jahr = static_cast<unsigned>(std::max(0, CImport::excel::zahl_vorne(jahr)));
    k.evunummer = CQString("7229");
    const bool hoch = netz.endsWith(QLatin1String("220kV-niederohmig"));
    k.netz_nr = CQString(hoch ? "00002" : "00001");
    k.spgruppe = gib_vdn_spannungsgruppe(hoch ? "6" : "7");
    return k;
}

}  // namespace ledravon

namespace {

using namespace CImport::excel;

const char* const QUELLE = "importiere_excel";

QString tr_l(const char* text) { return QCoreApplication::translate("CLEDRAVON_FUNKTIONEN", text); }

void fehler(const QString& text, CQLogBase* log)
{
    protokolliere_meldung(3, funktion_klasse(), CQString(QUELLE), CQString(text), log);
}

constexpr double NICHT_GESETZT = 99999999.0;

// The objects of one row.
struct SZeile {
    CStoerung* stoerung = nullptr;
    CVersorgungsstufen* stufe = nullptr;
    CVDNFehlerort* letzter = nullptr;  // addressed by the last field
    QDateTime ende_ausfall;
    int zeile = 0;
};

// The location of that number (1: the first); one new one appended when the
// fault has fewer.
CVDNFehlerort* fehlerort(CStoerung& s, int nummer)
{
    std::vector<CVDNFehlerort*>& orte = s.gib_fehlerorte();
    if (nummer >= 1 && nummer <= static_cast<int>(orte.size())) return orte[static_cast<std::size_t>(nummer - 1)];
    CVDNFehlerort* neu = s.neuer_fehlerort(true);
    neu->setze_schaden(0);
    return neu;
}

void wende_an(SZeile& z, const CImportConfig& cfg, const ledravon::SFeld& f, const CQString& art,
              const CQString& wert, CQLogBase* log)
{
    CStoerung& s = *z.stoerung;
    const QString& feld = f.name;
    const std::string code = wert.toStdString();
    // edbf_EI with "+F" goes to the location of the field before it.
    if (!(feld == QLatin1String("edbf_EI") && f.mit_f)) z.letzter = fehlerort(s, f.fehlerort);
    CVDNFehlerort& fe = *z.letzter;
    CVersorgungsstufen* v = z.stufe;
    const auto zeit = [&](const CZeitVDN& basis) { return CZeitVDN(kombiniere_zeit(cfg, art, wert, basis.gib_qdatetime())); };
    const auto ist = [&](const char* name) { return feld == QLatin1String(name); };

    if (ist("edbs_namelock")) s.setze_userletzteaenderung(wert);
    else if (ist("edbs_crenam")) s.setze_userersteaenderung(wert);
    else if (ist("edbs_TA")) s.setze_ta(zeit(s.gib_ta()));
    else if (ist("edbs_St_A")) s.setze_anlass(wert.startsWith(QLatin1Char('5')) ? std::string("50") : code, true);
    else if (ist("edbs_St_B")) {
        s.setze_auswirkung_code(code, true);
        if (s.gib_auswirkung() == static_cast<int>(NICHT_GESETZT)) {
            fehler(tr_l("Zeile %1 - Störung %2 (Netz %3)")
                       .arg(z.zeile)
                       .arg(s.gib_o(), gib_netztext(s.gib_schluessel(), CQString(), 3, false)),
                   log);
            s.setze_auswirkung(static_cast<int>(NICHT_GESETZT));
        }
    }
    else if (ist("edbs_St_C")) s.setze_fehlerart_code(code, true);
    else if (ist("edbs_RE")) s.setze_unterbrechung_code(ledravon::ist_ja(wert) ? "1" : "0", true);
    else if (ist("edbs_HR")) s.setze_hr(static_cast<int>(gib_vdn_spannungsgruppe(code)));
    else if (ist("edbs_closed")) s.setze_closed(ledravon::ist_ja(wert));
    else if (ist("edbs_natur")) s.setze_naturkatastrophe(CQString(QString(wert).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'))));
    else if (ist("edbs_vu_grup_nach_sta")) s.setze_vu_gruppiert(ledravon::ist_ja(wert));
    else if (ist("edbs_vdnrelevant")) s.setze_vdnrelevant(ledravon::ist_ja(wert));
    else if (ist("edbs_Coment")) s.setze_bemerkung(angehaengt(s.gib_bemerkung(), wert, f.anhaengen));
    else if (ist("edbs_pstatus")) s.setze_pruefstatus_vdn(zahl_vorne(wert));
    else if (ist("edbs_Leit")) s.setze_leitsystem(wert);
    else if (ist("edbs_hoeheregewalt")) {
        if (s.gilt_modusregel(true))
            s.setze_hg_code(code, true);
        else
            s.setze_hoehere_gewalt_mod(ledravon::ist_ja(wert));
    }
    else if (ist("edbs_HSL_Kategorie")) s.setze_kokrs_nr(wert);
    // ---- fault location ----
    else if (ist("edbf_FE")) fe.setze_vdn_code(ledravon::fehlerort_code(wert), true);
    else if (ist("edbf_RAB")) fe.setze_ausfallart_code(code, true);
    else if (ist("edbf_ED")) z.ende_ausfall = cfg.gib_datumzeit(wert);
    else if (ist("edbf_EI")) fe.setze_schaden(1);
    else if (ist("edbf_VDEW_D")) fe.setze_ursache_code(code);
    else if (ist("edbf_schadennr")) fe.setze_schaedennr_text(wert);
    else if (ist("edbf_feldnamen1")) fe.setze_uwsw(wert);
    else if (ist("edbf_feldnamen12")) fe.setze_stknam(CQString(ledravon::stationsname(wert)));
    // ---- stage ----
    else if (ist("edbv_beginn")) v->setze_beginn(zeit(v->gib_beginn_direkt()), true, false);
    else if (ist("edbv_ende")) {
        if (wert == QLatin1String("0")) return;
        s.setze_unterbrechung_code("1", true);
        if (!art.isEmpty()) {
            v->setze_ende(zeit(v->gib_ende_direkt()), true);
        } else {
            const CZeitVDN beginn = s.gib_ta();
            CZeitVDN ende(beginn);
            if (!beginn.ist_ungueltig()) ende.addiere_sekunden(zahl_vorne(wert) * 60);
            v->setze_beginn(beginn, true, false);
            v->setze_ende(ende, true);
        }
    }
    else if (ist("edbv_RN1")) {
        if (wert == QLatin1String("0")) return;
        const double d = dezimal(wert);
        v->setze_unterbr_wirkleistung(d > 0 ? d : NICHT_GESETZT, false);
    }
    else if (ist("edbv_RO1")) {
        if (wert != QLatin1String("0")) v->setze_ausgef_mwmin(dezimal(wert));
    }
    else if (ist("edbv_RN2")) {
        const double d = dezimal(wert);
        v->setze_unterbr_scheinleistung(d > 0 ? d : NICHT_GESETZT, false);
    }
    else if (ist("edbv_RO2")) v->setze_ausgef_mvamin(dezimal(wert));
    else if (ist("edbv_RT")) v->setze_anz_unterbr_kunden(static_cast<uint32_t>(std::max(0, zahl_vorne(wert))), false);
    else if (ist("edbv_RO3")) v->setze_ausgef_kundenmin(dezimal(wert));
    else if (ist("edbv_RN4"))
        v->setze_anz_unterbr_stationen(static_cast<uint32_t>(std::max(0.0, std::trunc(dezimal_ohne_komma(wert)))),
                                       false);
    else if (ist("edbv_RO4")) v->setze_ausgef_stationenmin(dezimal(wert));
    else if (ist("edbv_msmstrafo")) v->setze_vutyp(ledravon::ist_ja(wert) && s.ist_mittelspannung() ? 1 : 0);
    else if (ist("edbv_vdnrelevant")) v->setze_vdnrelevant(ledravon::ist_ja(wert));
    else if (ist("edbv_statid")) v->setze_stkennung(wert);
    else if (ist("edbv_statnam")) v->setze_sttext(wert);
    else if (ist("edbv_RT_berechnet")) v->setze_anz_unterbr_kunden_berechnet(ledravon::ist_ja(wert));
}

void schliesse_ab(SZeile& z)
{
    CStoerung& s = *z.stoerung;
    if (z.stufe && z.stufe->ist_leer()) s.entferne_versorgungsstufe(z.stufe, true);
    if (z.letzter && z.letzter->ist_leer()) s.entferne_fehlerort(z.letzter, true);
    if (!s.ist_erfassungsmodus_passend()) s.setze_unterbrechung_code(s.gib_versorgungsstufen().empty() ? "0" : "1", true);
    const CQString hsl = s.gib_kokrs_nr();
    const std::string wirkung = s.gib_auswirkung_code();
    const bool ohne_dauer = wirkung == "11" || wirkung == "21" || wirkung == "23";
    const CZeitVDN& beginn = s.gib_ta();
    for (CVDNFehlerort* fe : s.gib_fehlerorte()) {
        if (hsl == QLatin1String("A")) fe->setze_ausfallart_code("1", true);
        else if (hsl == QLatin1String("V")) fe->setze_ausfallart_code("8", true);
        else if (hsl == QLatin1String("AWE")) fe->setze_ausfallart(static_cast<int32_t>(NICHT_GESETZT));
        std::string code;
        try {
            code = fe->gib_vdn_code();
        } catch (CFehlerBasis&) {
        }
        if (ledravon::ist_f_code(code)) fe->setze_ausfallart_code("F", true);
        if (ohne_dauer) {
            fe->setze_ausdauer_direkt(NICHT_GESETZT);
            fe->setze_ausfallart(static_cast<int32_t>(NICHT_GESETZT));
            continue;
        }
        double stunden = NICHT_GESETZT;
        if (!beginn.ist_ungueltig() && z.ende_ausfall.isValid()) {
            const qint64 sekunden = beginn.gib_qdatetime().secsTo(z.ende_ausfall);
            if (sekunden >= 0) stunden = static_cast<double>(sekunden) / 3600.0;
        }
        fe->setze_ausdauer_direkt(stunden);
    }
    CQString meldungen{QLatin1String("")};
    s.pruefe_plausibilitaet(meldungen, false);
}

// A new fault of the network for the row, registered and linked.
CStoerung* neue_stoerung(const CNetzZeiger& netz, const CQString& nummer)
{
    const int modus = static_cast<int>(netz->gib_schema());
    const CSchluessel& k = netz->gib_schluessel_wert();
    auto* st = new CStoerung(modus, static_cast<int>(k.spgruppe));
    st->setze_schluessel(k);
    st->setze_gg(netz);
    st->setze_erfassungsmodus_nr(modus);
    st->setze_o(nummer);
    st->setze_protokollaktion(6);
    gib_alle_stoerungen().push_back(st);
    st->verknuepfe();
    st->setze_iddatenbank(-1);
    const CQString anwender = gib_anwender();
    st->setze_userersteaenderung(anwender);
    st->setze_userletzteaenderung(anwender);
    const CZeitVDN jetzt(QDateTime::currentDateTime());
    st->setze_zeitersteaenderung(jetzt);
    st->setze_zeitletzteaenderung(jetzt);
    st->setze_unterbrechung_code("0", true);
    st->neuer_fehlerort(true)->setze_schaden(0);
    return st;
}

}  // namespace

std::pair<int, int> CLEDRAVON_FUNKTIONEN::importiere_excel(const CQString& datei, CQLogBase* log, CCBaseLog* dialog)
{
    excel_tabellenimport::setze_wartecursor_im_gui(true);
    CImport::schreibe_importkopf(dialog, log, QUELLE, tr_l("Importiere Störungen aus %1").arg(datei),
                                 tr_l("Importieren aus Excel-Datei"));
    CImportConfig* cfg = CImport::gib_importbeschreibung();
    int gelesen = 0;
    int ueberlesen = 0;
    if (!cfg) {
        excel_tabellenimport::setze_wartecursor_im_gui(false);
        return {0, 0};
    }
    std::map<std::pair<CSchluessel, CQString>, CStoerung*> dieser_lauf;
    for (int n = cfg->gib_kopfzeile() + 1;; ++n) {
        cfg->lese_zeile(n);
        const CImportConfig::Werte werte = cfg->gib_zeilenwerte();
        if (werte.empty()) break;
        const auto wert = [&](const char* feld) { return cfg->gib_wert(CQString(feld), CQString()); };
        const CSchluessel schluessel = ledravon::netzschluessel(wert("edbs_jahr"), wert("edbs_netz_nr"));
        CQString nummer = wert("edbs_nummer");
        if (schluessel.jahr == 0) {
            fehler(tr_l("Jahr ist 0 in Zeile %1").arg(n), log);
            continue;
        }
        if (nummer.isEmpty()) {
            fehler(tr_l("Störungsnummer in Zeile %1 ist leer").arg(n), log);
            ++ueberlesen;
            continue;
        }
        const CNetzZeiger netz = gib_netzdaten_zu_schluessel(schluessel);
        if (!netz) {
            fehler(tr_l("Netz %1 für Störung %2 ist nicht im Arbeitsspeicher")
                       .arg(gib_netztext(schluessel, CQString(), 3, false), nummer),
                   log);
            ++ueberlesen;
            continue;
        }
        if (dieser_lauf.count({schluessel, nummer}) > 0) nummer += CQString("(2)");
        if (CImport::ist_stoerung_vorhanden(nummer, schluessel)) {
            fehler(tr_l("Störung %1 (Netz %2) bereits in DB vorhanden!").arg(nummer, netz->gib_text(3, false)), log);
            ++ueberlesen;
            continue;
        }
        SZeile z;
        z.zeile = n;
        z.stoerung = neue_stoerung(netz, nummer);
        dieser_lauf[{schluessel, nummer}] = z.stoerung;
        z.stoerung->setze_schreibschutz(false);
        z.stufe = z.stoerung->neue_versorgungsstufe(true);
        z.letzter = z.stoerung->gib_fehlerorte().front();

        for (const auto& eintrag : werte) {
            const CQString& text = eintrag.second;
            if (text.isEmpty() || text == QLatin1String("-")) continue;
            const ledravon::SFeld f = ledravon::zerlege_feld(eintrag.first.first);
            if (ledravon::ist_schluesselfeld(f.name)) continue;
            try {
                wende_an(z, *cfg, f, eintrag.first.second, text, log);
            } catch (CFehlerBasis& e) {
                fehler(tr_l("Fehler beim Auswerten aus Exceldatei"), log);
                e.melde(true);
            }
        }
        schliesse_ab(z);
        ++gelesen;
    }
    cfg->schliessen();
    if (QWidget* haupt = gib_hauptwidget()) QCoreApplication::postEvent(haupt, new CMainWindowEvent(2));
    excel_tabellenimport::setze_wartecursor_im_gui(false);
    return {gelesen, ueberlesen};
}
