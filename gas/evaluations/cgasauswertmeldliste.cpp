#include "gas/evaluations/cgasauswertmeldliste.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "gas/db/cgasdatabase.h"
#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/evaluations/cgasauswertmeldliste_lauf.h"
#include "gas/evaluations/cgasauswertmeldliste_zellen.h"
#include "gas/evaluations/cgasstoeliste_spalten.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>

namespace {

CQString tr_(const char* text) { return CQString(QCoreApplication::translate("CGasAuswertMeldliste", text)); }

gas_meldliste::SVariante variante()
{
    gas_meldliste::SVariante v;
    v.kundenversion = gib_ovmisc_kundenversion();
    v.oesterreich = ist_oesterreich_variante();
    v.meldungen_und_gebiet = gib_sv_gas_meldungen().gib_wert() == 1 && gib_sv_gasversorgungsgebiet().gib_wert() == 1;
    v.plausiklassen = gib_plausi_klassen();
    return v;
}

const CDBTabelle* stoerungstabelle()
{
    CGasDatenbankZugriff* zugriff = gib_gas_datenbank_zugriff();
    CDBDatenstruktur* struktur = zugriff ? zugriff->gib_datenstruktur() : nullptr;
    return struktur ? struktur->gib_tabelle(1) : nullptr;
}

// The walk's questions, answered by the message list.
struct SQuelle {
    CGasAuswertMeldliste& liste;
    const CDBTabelle* beschreibung;
    bool mit_periode;
    CGasAuswertSchluessel schluessel(CGasStoerung& m, bool& in_auswahl)
    {
        CGasAuswertSchluessel k;
        k = liste.gib_zeilenschluessel_schema(k, m.gib_schluessel(), false, in_auswahl);
        k.fnetznr = m.gib_schluessel().gib_netznummer();
        k.ftext = m.gib_nummer();
        return k;
    }
    CQString lade_details(CGasStoerung& m)
    {
        CGasDataBase* db = gib_gas_datenbank();
        return db ? db->gib_dbstoerungen(m) : tr_("Fehler beim Lesen der Gasdaten aus der Datenbank");
    }
    void melde_ladefehler(const CQString& text)
    {
        protokolliere_meldung(E_SYNTAXFEHLER, liste.gib_klassen_id(), CQString("auswerten"), text);
        zeige_protokollfenster();
    }
    bool filter_aktiv() const { return liste.ffilter_aktiv; }
    bool filter(CGasStoerung& m) { return liste.pruefe_stoerung_filter(&m, nullptr, nullptr); }
    void setze_periode(CGasAuswertSchluessel& k, CGasStoerung& m)
    {
        if (!mit_periode) return;
        for (int i = 0; i < liste.gib_anzahl_gruppierungen(); ++i) {
            const unsigned art = liste.gib_gruppierung(i);
            if (art >= 11 && art <= 14) k.fperiode = liste.gib_periode(static_cast<int>(art), m.gib_zeit(e_gs_v_ta));
        }
    }
    std::vector<QVariant> zellen(CGasStoerung& m)
    {
        std::vector<QVariant> z;
        for (int i = 0; i < liste.gib_anzahl_aktive_ergebnisse(); ++i) {
            const int spalte = static_cast<int>(liste.gib_ergebnisnummer(liste.gib_ergebnisindex(i)));
            z.push_back(gas_meldliste::gib_zelle(m, spalte, beschreibung, liste.gib_aktives_format(i)));
        }
        return z;
    }
};

}  // namespace

CGasAuswertMeldliste::CGasAuswertMeldliste(QObject* eltern, const CQString& name) : CGasAuswertungen(eltern, name)
{
    setze_auswertungsnummer(4);
    setze_modus(0);
    uebernimm_katalog(*this, gas_meldliste::baue_katalog(variante()));
    ferste_statusspalte = gas_meldliste::erste_statusspalte;

    loesche_auswahl_zwei();
    CGasDataBase* db = gib_gas_datenbank();
    const QStringList gebiete = db ? db->gib_liste_NC() : QStringList();
    if (!gebiete.isEmpty())
        setze_auswahl_zwei(CGasmisc::gib_settingtext(82), false, 82, 17,
                                gib_ovmisc_kundenversion() == 1 ? tr_("nur KC") : tr_("nur Gebiet"), CQString());
    setze_auswahl_zwei(tr_("aktive Meldungen"), false, 86, 4, tr_("nur"), CQString());
    fuege_filtereintrag_an(tr_("abgeschl. Meldungen"), 86);
    setze_auswahl_zwei(tr_("Krit. Meldungen"), false, 83, 4, tr_("nur"), CQString());
    fuege_filtereintrag_an(tr_("Unkrit. Meldungen"), 83);
    fuege_filtereintrag_an(tr_("Krit. M.>30 Min."), 83);
    setze_auswahl_zwei(CGasmisc::gib_settingtext(87), false, 87, 18, tr_("nur Meldung"), CQString());
    setze_auswahl_zwei(tr_("Suchen in:"), false, 48, 7, CQString(), CQString());
    // Search fields: yes/no, text and date-time columns, and the comment.
    bool erstes = true;
    const CDBTabelle* tabelle = stoerungstabelle();
    for (const auto& eintrag : ergall) {
        int spalte = eintrag.first;
        const unsigned typ = tabelle ? tabelle->gib_datentyp(static_cast<unsigned>(spalte)) : 99999999u;
        if (spalte != e_gs_x_kommentar && typ != 1 && typ != 18 && typ != 21) continue;
        fuege_suchbegriff_an(&spalte, erstes);
        erstes = false;
    }
    setze_auswahl_zwei(tr_("Störungsbeginn"), false, 44, 7, CQString(), CQString());
    setze_auswahl_zwei(tr_("von"), false, 45, 9, CQString(), CQString());
    setze_auswahl_zwei(tr_("bis"), false, 46, 9, CQString(), CQString());

    registriere_gruppierungen(*this, {{6, true}});
    loesche_zaehler();
    fzeilen = 0;
}

CGasAuswertMeldliste::~CGasAuswertMeldliste() = default;

bool CGasAuswertMeldliste::auswerten(int*)
{
    summiere_geaendert(false);
    int kritmodus = 0;
    int zustandsmodus = 0;
    for (int i = 0; i < num_of_settings; ++i) {
        if (!ist_filter_gewaehlt(i)) continue;
        const unsigned kennung = gib_filterkennung(i);
        const CQString wert = gib_filterwert(i);
        if (kennung == 83) {
            if (wert == tr_("Krit. Meldungen")) kritmodus = 1;
            else if (wert == tr_("Unkrit. Meldungen")) kritmodus = 2;
            else if (wert == tr_("Krit. M.>30 Min.")) kritmodus = 3;
        } else if (kennung == 86 && gib_filterart(i) == 4) {
            if (wert == tr_("abgeschl. Meldungen")) zustandsmodus = 1;
            else if (wert == tr_("aktive Meldungen")) zustandsmodus = 2;
        }
    }
    ffilter_aktiv = set_stoe_filter();
    CGasAuswertSchluessel vorlage;
    setze_filtersatz(baue_schluesselvorlage(vorlage, false));
    bool mit_betreiber = false;
    bool mit_periode = false;
    for (int i = 0; i < gib_anzahl_gruppierungen(); ++i) {
        const unsigned art = gib_gruppierung(i);
        mit_betreiber = mit_betreiber || art == 1;
        mit_periode = mit_periode || (art >= 11 && art <= 14);
    }
    // All operators: the template leaves the operator open and the key
    // column keeps rows of equal numbers apart.
    if (!mit_betreiber && auswerteevu == CQString("Alle")) {
        ffiltersatz.fbetreiber.clear();
        fuege_gruppierung_ein(1, -1);
    }
    baue_spalten();
    const CDBTabelle* beschreibung = stoerungstabelle();
    fzellen.clear();
    fzeilen = 0;
    SQuelle quelle{*this, beschreibung, mit_periode};
    fzellen = gas_meldliste::baue_zeilen<CGasAuswertSchluessel>(CGasStoerung::geladene_stoerungen(), zustandsmodus,
                                                                kritmodus, quelle);
    fzeilen = static_cast<int>(fzellen.size());
    num_of_rows = fzeilen;
    return true;
}

CQString CGasAuswertMeldliste::lese_konfiguration() { return gib_sv_gas_auswertkonf_meldliste().gib_qwert(); }

void CGasAuswertMeldliste::schreibe_konfiguration(CQString text)
{
    if (gib_modus() == 1)
        gib_sv_gas_auswertkonf_meldliste_hm().setze_qwert(text);
    else
        gib_sv_gas_auswertkonf_meldliste().setze_qwert(text);
    protokolliere_meldung(E_DEBUG, gib_klassen_id(), CQString("schreibe_konfiguration"),
                          CQString(QStringLiteral("Meldungsliste Mode =%1").arg(gib_modus())));
}

CQString CGasAuswertMeldliste::gib_titel()
{
    return gib_modus() == 1 ? gib_auswertungsname() : CGasAuswertungen::gib_titel();
}

bool CGasAuswertMeldliste::erste_zeile()
{
    if (fzellen.empty()) return false;
    fzellenzeiger = fzellen.begin();
    fzeilenzaehler = 1;
    return fuelle_zeile();
}

bool CGasAuswertMeldliste::naechste_zeile()
{
    ++fzeilenzaehler;
    if (fzeilenzaehler > fzeilen || fzellenzeiger == fzellen.end()) return false;
    ++fzellenzeiger;
    if (fzellenzeiger == fzellen.end()) return false;
    return fuelle_zeile();
}

bool CGasAuswertMeldliste::fuelle_zeile()
{
    value_vector.clear();
    fuege_schluesselwerte_an(value_vector, fzellenzeiger->first, gib_schluesselspalten(*this));
    for (const QVariant& zelle : fzellenzeiger->second) value_vector.append(zelle);
    return true;
}

CQString CGasAuswertMeldliste::gib_aktive_ueberschrift(int a)
{
    if (a < 0 || a >= gib_anzahl_aktive_ergebnisse()) return CQString("???");
    return gib_ergebnisueberschrift(gib_ergebnisindex(a));
}

int CGasAuswertMeldliste::gib_aktives_format(int a)
{
    if (a < 0 || a >= gib_anzahl_aktive_ergebnisse()) return 0;
    const int spalte = static_cast<int>(gib_ergebnisnummer(gib_ergebnisindex(a)));
    return spalte >= ferste_statusspalte ? -1 : gib_gas_stoeliste_format(spalte);
}

CQString CGasAuswertMeldliste::gib_ergebnisueberschrift(int i)
{
    if (i < 0 || i >= ergall.size()) return CQString("???");
    return gib_ueberschrift(aktuelle_auswertung, ergall.at(i).first);
}

CQString CGasAuswertMeldliste::gib_ergebnisvariable(int i)
{
    if (i < 0 || i >= ergall.size()) return CQString("???");
    return gib_exportkennung(ergall.at(i).first);
}

SGasZeilenidentitaet CGasAuswertMeldliste::lies_zeilenidentitaet(int zeile)
{
    return lies_zeile(
        gib_schluesselspalten(*this), [&](int spalte) { return gib_zellentext(*this, fzellenzeiger, zeile, spalte); },
        auswerteevu, auswertejahr);
}

void CGasAuswertMeldliste::zeige_maske(int zeile)
{
    const SGasZeilenidentitaet z = lies_zeilenidentitaet(zeile);
    oeffne(CGasStoerung::gib_stoerung(CQString(" Meldung"), z.evu, z.jahr, z.nummer));
}

CGasStoerung* CGasAuswertMeldliste::finde_meldung(const CQString& evu, int jahr, const CQString& nummer)
{
    for (CGasStoerung* s : CGasStoerung::geladene_stoerungen())
        if (s && s->hat_kein_netz() && s->gib_schluessel().gib_jahr() == jahr &&
            s->gib_schluessel().gib_evunummer() == evu && s->gib_nummer() == nummer)
            return s;
    return nullptr;
}

void CGasAuswertMeldliste::loesche_zeile(int zeile)
{
    loesche_markierte(
        zeile,
        [this](int z) {
            const SGasZeilenidentitaet k = lies_zeilenidentitaet(z);
            return finde_meldung(k.evu, k.jahr, k.nummer);
        },
        &CGasAuswertListenaktionen::loesche_ueber_modul);
}
