#include "zevav/model/auftrag.h"

#include "zevav/model/ceingabeinterface.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/strom_datenstruktur.h"

#include "foundation/db/cdbdaten.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/widgets/cxmlschreiber.h"
#include "foundation/widgets/zeittexte.h"

#include <QLatin1String>

namespace {

constexpr int DREI_TAGE = 259200;

// Whole texts "1" to "n" give 1 to n, anything else 0.
int ziffer(const QString& text, int n)
{
    if (text.size() != 1) return 0;
    const int z = text.at(0).unicode() - '0';
    return z >= 1 && z <= n ? z : 0;
}

CQString ziffer_text(int wert, int n) { return CQString(QString::number(wert >= 1 && wert <= n ? wert : 0)); }

bool ist_instandhaltungsanlass(int anlass) { return anlass == 46 || anlass == 47 || anlass == 48 || anlass == 90; }

CEingabeAuswahl texte(std::initializer_list<int> werte, CQString (*text)(int))
{
    CEingabeAuswahl auswahl;
    for (int w : werte) auswahl.insert(text(w));
    return auswahl;
}

}  // namespace

ORV_KLASSE_DEF(CAuftrag, CObjekt)

CAuftrag::CAuftrag(CStoerung* stoerung) : CStoerungsZeile(stoerung, TABELLE) {}

CAuftrag::CAuftrag(CStoerung* stoerung, const CAuftrag& quelle) : CStoerungsZeile(stoerung, quelle) {}

CAuftrag::~CAuftrag() = default;

void CAuftrag::ausgabe(std::ostream&) const {}


void CAuftrag::setze_neu()
{
    if (fstoerung) setze_string(SPALTE_ERSTELLER, fstoerung->gib_userersteaenderung());
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    setze_zeit(SPALTE_ERSTELLT, jetzt);
    if (fstoerung) setze_int(SPALTE_NUMMER, static_cast<int>(fstoerung->gib_anzahl_auftraege()));
    setze_int(SPALTE_STATUS, 1);
    setze_int(SPALTE_PERSONALBEDARF, 1);
    setze_int(SPALTE_ID, -1);
}

void CAuftrag::setze_art(const CQString& art)
{
    if (art != gib_art()) setze_string(SPALTE_ART, art);
}

void CAuftrag::setze_einsatzort(const CQString& ort)
{
    if (ort != gib_einsatzort()) setze_string(SPALTE_EINSATZORT, ort);
}

int CAuftrag::gib_art_nummer(const QString& art) { return ziffer(art, 4); }
CQString CAuftrag::gib_art_text(int art) { return ziffer_text(art, 4); }
int CAuftrag::gib_einsatzort_nummer(const QString& ort) { return ziffer(ort, 8); }
CQString CAuftrag::gib_einsatzort_text(int ort) { return ziffer_text(ort, 8); }

bool CAuftrag::ist_abgeschlossen() const
{
    const int s = gib_status();
    return s == 2 || s == 4 || s == 6 || s == 7 || s == 8;
}

bool CAuftrag::hat_inhalt() const
{
    for (unsigned spalte : {SPALTE_ART, SPALTE_EINSATZORT, SPALTE_SCHALTNUMMER, SPALTE_BEZIRK, SPALTE_BEARBEITER})
        if (!gib_string(spalte).isEmpty()) return true;
    return false;
}

CQString CAuftrag::gib_dauer_text() const
{
    const int32_t sekunden = CZeitVDN::gib_differenz_sekunden(gib_zeit(SPALTE_ENDE1), gib_zeit(SPALTE_BEGINN1));
    // A negative duration would wrap around as an unsigned number of seconds.
    if (sekunden == 99999999 || sekunden < 0) return CQString(QLatin1String(""));
    return formatiere_dauer_hhmm(static_cast<unsigned>(sekunden), false);
}

void CAuftrag::setze_schreibschutz(bool schreibgeschuetzt)
{
    if (feingabe_art) feingabe_art->setze_schreibschutz(schreibgeschuetzt);
    if (feingabe_einsatzort) feingabe_einsatzort->setze_schreibschutz(schreibgeschuetzt);
}

bool CAuftrag::pruefe_freigabe()
{
    setze_feldaktualisierung_aus(false);
    const int anlass = fstoerung ? fstoerung->gib_anlass_nr() : 99999999;
    if (feingabe_art && fstoerung) {
        feingabe_art->setze_freie_eingabe(GRUND_ART_PFLICHT);
        feingabe_art->entferne_sperre(GRUND_ART_SPERRE);
        CEingabeAuswahl arten;
        if (fstoerung->pruefe_anlass_kategorie() || fstoerung->ist_anlass_90()) {
            if (!fstoerung->ist_hochspannung()) arten.insert(gib_art_text(1));
            arten.insert(gib_art_text(2));
            if (ist_instandhaltungsanlass(anlass) && fstoerung->gib_anzahl_auftraege() >= 2)
                arten.insert(gib_art_text(3));
        } else {
            arten.insert(gib_art_text(4));
        }
        feingabe_art->setze_auswahlbeschraenkung(GRUND_ART_AUSWAHL, arten);
    }
    if (feingabe_einsatzort && fstoerung) {
        feingabe_einsatzort->setze_freie_eingabe(GRUND_ORT_PFLICHT);
        feingabe_einsatzort->entferne_sperre(GRUND_ORT_SPERRE);
        unsigned grund = GRUND_ORT_SONST;
        CEingabeAuswahl orte = texte({1, 5}, gib_einsatzort_text);
        if (fstoerung->ist_mittelspannung()) {
            grund = GRUND_ORT_MITTELSPANNUNG;
            orte = texte({1, 2, 3, 4, 5, 6}, gib_einsatzort_text);
        } else if (fstoerung->ist_niederspannung()) {
            grund = GRUND_ORT_NIEDERSPANNUNG;
            orte = texte({4, 5, 6, 7, 8}, gib_einsatzort_text);
        }
        // The set of another voltage level would otherwise win by its lower
        // reason number after the fault's voltage group changed.
        for (unsigned g : {GRUND_ORT_MITTELSPANNUNG, GRUND_ORT_NIEDERSPANNUNG, GRUND_ORT_SONST})
            if (g != grund && CEingabeInterface::enthaelt(g, feingabe_einsatzort->gib_auswahlbeschraenkungen()))
                feingabe_einsatzort->entferne_auswahlbeschraenkung(g);
        feingabe_einsatzort->setze_auswahlbeschraenkung(grund, orte);
    }
    setze_feldaktualisierung_aus(true);

    if (!fstoerung || fstoerung->gib_netzbereich().isEmpty()) return false;
    if (ist_instandhaltungsanlass(anlass) &&
        (fstoerung->gib_motext().isEmpty() || fstoerung->gib_kokrs_nr().isEmpty()))
        return false;
    if (gib_einsatzort().isEmpty() || gib_string(SPALTE_STATIONSNUMMER).isEmpty()) return false;
    CZeitVDN grenze;
    grenze.setze_jetzt();
    grenze.addiere_sekunden(-DREI_TAGE);
    if (gib_zeit(SPALTE_BEGINN1) < grenze || !(gib_zeit(SPALTE_ENDE1) > grenze)) return false;
    if (gib_art_nummer(gib_art()) == 2 &&
        (!(gib_zeit(SPALTE_BEGINN2) > grenze) || !(gib_zeit(SPALTE_ENDE2) > grenze)))
        return false;
    return true;
}

void CAuftrag::schreibe_xml() const
{
    CXmlSchreiber* x = CXmlSchreiber::gib_aktuellen();
    if (!x) return;
    x->oeffne_element(x->gib_aktuelles_element(), CQString("Auftrag"));
    const CDBTabelle* tabelle = gib_db_tabelle(TABELLE);
    if (!tabelle) return;
    for (unsigned spalte : tabelle->gib_ids_zeit())
        x->schreibe_element_zeit(tabelle->gib_spaltenname(spalte), gib_zeit(spalte));
    for (unsigned spalte : tabelle->gib_ids_bool())
        x->schreibe_element_bool(tabelle->gib_spaltenname(spalte), gib_bool(spalte));
    for (unsigned spalte : tabelle->gib_ids_enum())
        x->schreibe_element_int(tabelle->gib_spaltenname(spalte), static_cast<int>(fdaten->gib_enum(spalte)),
                                CXmlAttribute(), false);
    for (unsigned spalte : tabelle->gib_ids_uint())
        x->schreibe_element_int(tabelle->gib_spaltenname(spalte), gib_int(spalte), CXmlAttribute(), false);
    for (unsigned spalte : tabelle->gib_ids_double())
        x->schreibe_element_double(tabelle->gib_spaltenname(spalte), gib_double(spalte), CXmlAttribute(),
                                   99999999u);
    for (unsigned spalte : tabelle->gib_ids_string())
        x->schreibe_element_wenn_text(tabelle->gib_spaltenname(spalte), gib_string(spalte));
}
