#include "abwasser/model/cawstoerung.h"

#include "abwasser/model/aw_bezeichner.h"
#include "abwasser/model/cawdatenbankzugriff.h"
#include "abwasser/model/cawdokument.h"
#include "abwasser/model/cawinfobasis.h"
#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawnetze.h"
#include "abwasser/model/cawstoerungen.h"
#include "abwasser/model/registrierung_abwasser.h"
#include "sektor/csektorregister.h"
#include "sektor/sektor_dienste.h"
#include "sektor/sektor_meldungspruefung.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqfehler.h"

#include <QCoreApplication>

#include <algorithm>
#include <set>

ORV_KLASSE_DEF(CAWStoerung, CObjekt)

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CAWStoerung", text); }

const SSektorStoerungsspalten kSpalten = {e_as_r_id,          e_as_s_nummer,      e_as_s_ersteller,
                                          e_as_v_erstelldatum, e_as_s_aktuellanwender, e_as_v_aktuelldatum,
                                          e_as_i_pstatus,      e_as_b_abgeschlossen};

const SSektorMeldungsspalten kMeldungsspalten = {
    e_as_v_meld_zeit, e_as_s_meld_telefon, e_as_s_meld_name,     e_as_s_meld_strasse, e_as_s_meld_hausnr,
    e_as_s_meld_ort,  e_as_s_meld_plz,     e_as_s_stoer_name,    e_as_s_stoer_strasse, e_as_s_stoer_hausnr,
    e_as_s_stoer_ort, e_as_s_stoer_plz,    e_as_s_wl_an1,        e_as_v_wl_um1,       e_as_s_wl_an2,
    e_as_v_wl_um2,    e_as_v_wl_um10,      e_as_s_evunummer,     e_as_s_meld_inhalt};

CSektorStoerungsliste<CAWStoerung>& register_()
{
    // Never destroyed: faults may leave it at program end.
    static auto* r = new CSektorStoerungsliste<CAWStoerung>();
    return *r;
}

std::vector<CAWStoerung*>& liste() { return register_().liste; }

// Stored texts may spell the separator in another case; they are read as
// the canonical one.
QString vereinheitlicht(const QString& text)
{
    const QString& trenner = CAWStoerung::gib_langtext_trenner();
    if (!text.contains(trenner, Qt::CaseInsensitive))
        return text;
    QString ergebnis = text;
    ergebnis.replace(trenner, trenner, Qt::CaseInsensitive);
    return ergebnis;
}

// The member of the ring (F and the faults that pass) after or before F in
// identity order.
CAWStoerung* im_ring(CAWStoerung* stoerung, bool vorwaerts, bool (*gehoert_dazu)(const CAWStoerung*))
{
    std::set<CAWStoerung*, SAWIdentitaet> ring;
    if (stoerung)
        ring.insert(stoerung);
    for (CAWStoerung* s : liste())
        if (s && gehoert_dazu(s))
            ring.insert(s);
    if (ring.empty())
        return nullptr;
    auto it = ring.find(stoerung);
    if (it == ring.end())
        return vorwaerts ? *ring.begin() : *ring.rbegin();
    if (vorwaerts) {
        ++it;
        return it == ring.end() ? *ring.begin() : *it;
    }
    return it == ring.begin() ? *ring.rbegin() : *std::prev(it);
}

}  // namespace

CAWStoerung::CAWStoerung() : CAWStoerung(CAWSchluessel()) {}

CAWStoerung::CAWStoerung(const CAWSchluessel& schluessel)
    : CSektorStoerungsDatensatz(gib_aw_tabelle(e_t_AWstoerungen), kSpalten), fschluessel(schluessel),
      fdokumente(std::make_unique<CAWDokument>(this))
{
}

CAWStoerung::CAWStoerung(const CAWStoerung& quelle)
    : CObjekt(quelle), CAWItemInterface(), CSektorStoerungsDatensatz(quelle), fschluessel(quelle.fschluessel),
      fmeldezeit(quelle.fmeldezeit), fzweite_zeit(quelle.fzweite_zeit), fnummer(quelle.fnummer),
      flangtext(quelle.flangtext), fdokumente(std::make_unique<CAWDokument>(this)), fdaten_gelesen(true),
      fschreibbar(quelle.fschreibbar), fschreibrecht(quelle.fschreibrecht), fabgeschlossen(quelle.fabgeschlossen),
      fpruefstatus(quelle.fpruefstatus)
{
}

CAWStoerung::~CAWStoerung()
{
    entferne_stoerung(this);
    loese_betrachter(fformular);
    fformular = nullptr;
}

void CAWStoerung::ausgabe(std::ostream&) const {}

unsigned int CAWStoerung::gib_uint(int spalte) const
{
    return static_cast<unsigned int>(CSektorDatensatz::gib_uint(spalte, true));
}

void CAWStoerung::setze_uint(int spalte, unsigned int wert)
{
    CSektorDatensatz::setze_uint(spalte, static_cast<int>(wert));
}

void CAWStoerung::setze_nummer(const CQString& nummer)
{
    fnummer = nummer;
    setze_string(e_as_s_nummer, nummer);
}

void CAWStoerung::setze_jahr(int jahr)
{
    fschluessel.setze_jahr(static_cast<unsigned int>(jahr));
    setze_int(e_as_i_jahr, jahr);
}

void CAWStoerung::setze_id(int id)
{
    fid = id;
    setze_int(e_as_r_id, id);
}

void CAWStoerung::setze_netz(CAWNetz* netz)
{
    fnetz = netz;
    setze_int(e_as_g_netzid, netz ? netz->gib_id() : -1);
    setze_string(e_as_s_evunummer, fschluessel.gib_evunr());
}

void CAWStoerung::ordne_netz_zu()
{
    CAWNetz* netz = CAWNetze::gib_netz(fschluessel);
    fnetz = netz ? netz : CAWNetze::neuesNetz(fschluessel);
}

int CAWStoerung::gib_meldemonat() const { return fmeldezeit.ist_ungueltig() ? 0 : fmeldezeit.gib_monat(); }

void CAWStoerung::setze_abgeschlossen(bool abgeschlossen)
{
    fabgeschlossen = abgeschlossen;
    setze_bool(e_as_b_abgeschlossen, abgeschlossen);
}

void CAWStoerung::setze_schreibschutz(bool schreibgeschuetzt)
{
    fschreibbar = !schreibgeschuetzt;
    setze_bool(e_as_b_lock, fschreibbar);
    setze_globalen_schreibschutz(schreibgeschuetzt);
    if (fsperrbeobachter)
        fsperrbeobachter->schreibschutz_geaendert(schreibgeschuetzt);
}

bool CAWStoerung::ist_frei() const { return fschreibbar || !gib_bool(e_as_b_lock); }

void CAWStoerung::setze_schreibschutz_global(bool an) { setze_globalen_schreibschutz(an); }

void CAWStoerung::setze_formular(CAWListViewItemInterface* formular)
{
    if (fformular && fformular != formular && fformular->fdatensatz == this)
        fformular->fdatensatz = nullptr;
    fformular = formular;
    if (!formular)
        return;
    if (formular->fdatensatz && formular->fdatensatz != this)
        formular->fdatensatz->loese_link(formular);
    formular->fdatensatz = this;
}

void CAWStoerung::loese_link(CAWListViewItemInterface* betrachter)
{
    CAWItemInterface::loese_link(betrachter);
    if (fformular == betrachter)
        fformular = nullptr;
}

// ---- checks

CAWStoerung::Pruefergebnisse CAWStoerung::pruefe(CQString& meldung)
{
    Pruefergebnisse ergebnisse;
    if (fnetz) {
        ergebnisse[0] = pruefe_netzzuordnung(meldung);
        if (ist_plausiklasse_aktiv(1))
            ergebnisse[1] = pruefe_plausibilitaet(meldung);
        if (ist_plausiklasse_aktiv(2))
            ergebnisse[2] = true;
        if (ist_plausiklasse_aktiv(3))
            ergebnisse[3] = true;
    } else {
        ergebnisse[0] = true;
        if (ist_plausiklasse_aktiv(1))
            ergebnisse[1] = pruefe_plausibilitaet(meldung);
    }
    fpruefergebnisse = ergebnisse;
    setze_pruefergebnisse(fpruefergebnisse, false);
    return ergebnisse;
}

bool CAWStoerung::pruefe_netzzuordnung(CQString&)
{
    if (!fnetz)
        return true;
    const bool schreibgeschuetzt = !fschreibbar;
    setze_globalen_schreibschutz(schreibgeschuetzt);
    setze_schreibschutz(schreibgeschuetzt);
    setze_pruefstatus(1, true);
    fpruefergebnisse[0] = true;
    return true;
}

bool CAWStoerung::pruefe_plausibilitaet(CQString& meldung)
{
    return pruefe_sektor_meldung(
        *this, kMeldungsspalten, ist_aw_datenuebernahme_vom_anrufer(),
        [](const CQString& nummer) { return CAWStoerungen::gib_regel(nummer, true, true); }, meldung);
}

bool CAWStoerung::pruefe_und_setze_status(CQString&)
{
    CQString leer;
    const bool ok = pruefe_netzzuordnung(leer);
    fpruefstatus = ok ? 1 : 2;
    return ok;
}

void CAWStoerung::setze_pruefstatus(int status, bool erzwingen)
{
    if (!gib_globalen_schreibschutz() || erzwingen) {
        fpruefstatus = status;
        setze_int(e_as_i_pstatus, status);
    }
    if (fformular)
        fformular->pruefstatus_geaendert(&status);
    if (baumeintrag)
        baumeintrag->pruefstatus_geaendert(&status);
}

void CAWStoerung::setze_pruefergebnisse(const Pruefergebnisse& ergebnisse, bool erzwingen)
{
    Pruefergebnisse kopie = ergebnisse;
    if (!gib_globalen_schreibschutz() || erzwingen)
        fpruefergebnisse = ergebnisse;
    if (fformular)
        fformular->pruefergebnisse_geaendert(&kopie);
    if (baumeintrag)
        baumeintrag->pruefergebnisse_geaendert(&kopie);
}

void CAWStoerung::setze_pruefergebnisse_und_status(const Pruefergebnisse& ergebnisse, bool erzwingen)
{
    setze_pruefergebnisse(ergebnisse, erzwingen);
    const auto it = ergebnisse.find(0);
    if (it != ergebnisse.end())
        setze_pruefstatus(it->second ? 1 : 2, erzwingen);
}

CQString CAWStoerung::gib_pruefstatus_text() const { return CQString(fpruefstatus == 1 ? tr("Ok") : tr("Fehler")); }

CQString CAWStoerung::gib_pruefstatus_bezeichnung(int status)
{
    switch (status) {
    case 0: return CQString(tr("Ungeprüft"));
    case 1: return CQString(tr("Ok"));
    case 2: return CQString(tr("Fehlerhaft"));
    default: return CQString(tr("Unbekannt"));
    }
}

// ---- long text

const CQString& CAWStoerung::gib_langtext_trenner()
{
    static const CQString trenner(QStringLiteral("\n<ZEL-EOB>\n"));
    return trenner;
}

CQString CAWStoerung::gib_meldetext() const
{
    return gib_textblock(CQString(vereinheitlicht(flangtext)), gib_langtext_trenner(), 0);
}

CQString CAWStoerung::gib_bemerkung() const
{
    return gib_textblock(CQString(vereinheitlicht(flangtext)), gib_langtext_trenner(), 1);
}

CQString CAWStoerung::gib_zusatztext() const
{
    return gib_textblock(CQString(vereinheitlicht(flangtext)), gib_langtext_trenner(), 2);
}

void CAWStoerung::setze_meldetext(const CQString& text)
{
    flangtext = setze_textblock(CQString(vereinheitlicht(flangtext)), gib_langtext_trenner(), 0, text);
}

void CAWStoerung::setze_bemerkung(const CQString& text)
{
    flangtext = setze_textblock(CQString(vereinheitlicht(flangtext)), gib_langtext_trenner(), 1, text);
}

void CAWStoerung::setze_zusatztext(const CQString& text)
{
    flangtext = setze_textblock(CQString(vereinheitlicht(flangtext)), gib_langtext_trenner(), 2, text);
}

// ---- names

CQString CAWStoerung::gib_schluessel_text() const { return fschluessel.gib_schluessel_text(CQString(), 3); }

CQString CAWStoerung::gib_anzeigetext(const CAWStoerung* stoerung)
{
    if (!stoerung)
        return CQString(tr("UNBEKANNT"));
    return stoerung->gib_schluessel().gib_schluessel_text(CQString(), 3);
}

CQString CAWStoerung::gib_bezeichnung() const
{
    return CQString(tr("AW_%1 %2 %3 %4")
                        .arg(fschluessel.gib_jahr())
                        .arg(fschluessel.gib_evunr(), fschluessel.gib_netz_nr(), fnummer));
}

CQString CAWStoerung::gib_dokumentname() const
{
    return CQString(QStringLiteral("AW_%1_%2_%3_%4")
                        .arg(fschluessel.gib_jahr())
                        .arg(fschluessel.gib_evunr(), fschluessel.gib_netz_nr(), fnummer));
}

CQString CAWStoerung::gib_erfassungsmodus_text(int modus)
{
    if (modus == 0)
        return CQString("A");
    if (modus == 1)
        return CQString("B");
    throw CQFehler(E_PROGRAMMIERFEHLER, klassen_id(), CQString("gib_erfassungsmodus"),
                   CQString(tr("Fehlerhafter EAWModus für Erfassungsmodus!")));
}

int CAWStoerung::gib_erfassungsmodus(const CQString& text)
{
    if (text == QLatin1String("A"))
        return 0;
    if (text == QLatin1String("B"))
        return 1;
    throw CQFehler(E_PROGRAMMIERFEHLER, klassen_id(), CQString("gib_erfassungsmodus"),
                   CQString(tr("Fehlerhafter Zeichenkette für Erfassungsmodus!")));
}

// ---- the fault list

void CAWStoerung::fuege_stoerung_an(CAWStoerung* stoerung) { liste().push_back(stoerung); }

void CAWStoerung::entferne_stoerung(CAWStoerung* stoerung) { register_().entferne(stoerung); }

void CAWStoerung::loesche_alle_stoerungen() { register_().loesche_alle(); }

std::vector<CAWStoerung*>& CAWStoerung::gib_stoerungsliste() { return liste(); }

bool CAWStoerung::ist_in_stoerungsliste(const CAWStoerung* stoerung) { return register_().ist_gelistet(stoerung); }

std::vector<CAWStoerung*> CAWStoerung::gib_stoerungen_des_jahres(unsigned int jahr)
{
    return register_().des_jahres(jahr);
}

CAWStoerung* CAWStoerung::suche_stoerung(const CQString& netz_nr, const CQString& evunr, unsigned int jahr,
                                         const CQString& nummer)
{
    return register_().finde(netz_nr, evunr, jahr, nummer);
}

bool CAWStoerung::gibt_stoerung(const CQString& netz_nr, const CQString& evunr, unsigned int jahr,
                                const CQString& nummer)
{
    return suche_stoerung(netz_nr, evunr, jahr, nummer) != nullptr;
}

CAWStoerung* CAWStoerung::suche_stoerung_nummer(const CQString& nummer, unsigned int jahr)
{
    for (CAWStoerung* s : liste())
        if (s && s->fnummer == nummer && s->gib_jahr() == jahr)
            return s;
    return nullptr;
}

CAWStoerung* CAWStoerung::suche_andere_stoerung(const CQString& nummer, unsigned int jahr, const CAWStoerung* ausser)
{
    for (CAWStoerung* s : gib_stoerungen_des_jahres(jahr))
        if (s != ausser && s->fnummer == nummer)
            return s;
    return nullptr;
}

bool CAWStoerung::ist_nummer_frei(const CQString& nummer, unsigned int jahr, const CAWStoerung* ausser)
{
    return register_().ist_nummer_frei(nummer, jahr, ausser);
}

bool CAWStoerung::hat_eindeutige_nummer(const CAWStoerung* stoerung)
{
    if (!stoerung)
        return false;
    const unsigned int jahr = stoerung->gib_jahr();
    if (jahr == 0 || jahr >= AW_NICHT_GESETZT)
        return false;
    return ist_nummer_frei(stoerung->fnummer, jahr, stoerung);
}

CQString CAWStoerung::gib_letzte_nummer(unsigned int jahr) { return register_().letzte_nummer(jahr); }

CQString CAWStoerung::gib_naechste_nummer(unsigned int jahr, const CQString& start)
{
    return register_().neue_nummer(jahr, start);
}

void CAWStoerung::pruefe_alle_zuordnungen()
{
    for (CAWStoerung* s : liste()) {
        if (!s)
            continue;
        CQString leer;
        const bool ok = s->pruefe_netzzuordnung(leer);
        s->setze_pruefstatus(ok ? 1 : 2, true);
    }
    markiere_doppelte_nummern();
}

void CAWStoerung::markiere_doppelte_nummern()
{
    for (CAWNetz* netz : CAWNetze::gib_netze_nach_jahr()) {
        const auto stoerungen = netz->gib_stoerungen();
        for (auto f = stoerungen.begin(); f != stoerungen.end(); ++f)
            for (auto g = std::next(f); g != stoerungen.end(); ++g)
                if ((*f)->fnummer == (*g)->fnummer) {
                    (*f)->setze_pruefstatus(2, false);
                    break;
                }
    }
}

bool CAWStoerung::keine_fehlerhafte_stoerung()
{
    return std::none_of(liste().begin(), liste().end(),
                        [](const CAWStoerung* s) { return s && s->fpruefstatus == 2; });
}

bool CAWStoerung::alle_fehlerfrei(unsigned int jahr, const CQString& evunr)
{
    for (CAWNetz* netz : CAWNetze::gib_netze_sortiert(jahr)) {
        if (!evunr.isEmpty() && netz->gib_schluessel().gib_evunr() != evunr)
            continue;
        for (const CAWStoerung* s : netz->gib_stoerungen())
            if (s->fpruefstatus == 2)
                return false;
    }
    return true;
}

CAWStoerung* CAWStoerung::gib_vorherige_stoerung(const CAWStoerung* stoerung)
{
    if (liste().empty())
        return nullptr;
    const auto it = std::find(liste().begin(), liste().end(), stoerung);
    if (it == liste().end() || it == liste().begin())
        return liste().back();
    return *std::prev(it);
}

CAWStoerung* CAWStoerung::gib_stoerung_oder_erste(CAWStoerung* stoerung)
{
    if (liste().empty())
        return nullptr;
    return ist_in_stoerungsliste(stoerung) ? stoerung : liste().front();
}

CAWStoerung* CAWStoerung::gib_naechste_fehlerhafte(CAWStoerung* stoerung, bool vorwaerts)
{
    return im_ring(stoerung, vorwaerts, [](const CAWStoerung* s) { return s->fpruefstatus == 2; });
}

CAWStoerung* CAWStoerung::gib_naechste_offene(CAWStoerung* stoerung, bool vorwaerts)
{
    return im_ring(stoerung, vorwaerts, [](const CAWStoerung* s) { return !s->fabgeschlossen; });
}
