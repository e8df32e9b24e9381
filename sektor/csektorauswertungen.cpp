#include "sektor/csektorauswertungen.h"

#include "evaluations/cbasisauswertungcontrol.h"
#include "evaluations/spaltenaufbau.h"
#include "evaluations/spaltenbeschreibung.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "sektor/sektor_auswertungshilfen.h"
#include "sektor/sektor_auswertungskatalog.h"

namespace {

bool im_bereich(int i, int anzahl, int groesse) { return i >= 0 && i < anzahl && i < groesse; }

}  // namespace

CSektorAuswertungen::CSektorAuswertungen(QObject* parent, const CQString& name, const SSektorAuswertungsart& art)
    : CBasisAuswertungen(parent, name), fart(art)
{
}

CSektorAuswertungen::~CSektorAuswertungen() = default;

const CDBDatenstruktur* CSektorAuswertungen::gib_struktur() const { return fart.struktur ? fart.struktur() : nullptr; }

CQString CSektorAuswertungen::gib_ergebnisbedeutung(int i)
{
    if (!im_bereich(i, erg_all, ergall.size())) return CQString("???");
    return CQString(gib_spaltenbedeutung(fart.sparte, aktuelle_auswertung, ergall[i].first));
}

CQString CSektorAuswertungen::gib_auswertungsname()
{
    if (!sauswertungsname.isEmpty()) return sauswertungsname;
    return gib_blattname();
}

CQString CSektorAuswertungen::gib_blattname()
{
    return fart.methodenname ? fart.methodenname(aktuelle_auswertung) : CQString("?aw?");
}

CQString CSektorAuswertungen::gib_ergebnisvariable(int i)
{
    if (!im_bereich(i, erg_all, ergall.size())) return CQString("???");
    return gib_sektor_ergebnistag(gib_struktur(), ergall[i].first);
}

CQString CSektorAuswertungen::gib_gruppierungsueberschrift(int i)
{
    if (!im_bereich(i, var_col, var_typ.size())) return CQString("???");
    return gib_sektor_variationstext(var_typ[i]);
}

int CSektorAuswertungen::gib_gruppierungsformat(int i)
{
    if (!im_bereich(i, var_col, var_typ.size())) return 0;
    return gib_sektor_variationsformat(var_typ[i]);
}

void CSektorAuswertungen::summiere_geaendert(bool b) { setze_sektor_summenzeile(*this, b); }

CQString CSektorAuswertungen::gib_titel() { return tr("Auswertung %1").arg(QString(gib_auswertungsname())); }

void CSektorAuswertungen::baue_spalten() { baue_spalten_aus_formaten(*this); }

CQString CSektorAuswertungen::gib_auswertungstypname(int typ)
{
    return fart.methodentyp ? fart.methodentyp(typ) : CQString("?aw?");
}

CDBTabelle* CSektorAuswertungen::gib_suchkatalog(int*)
{
    const CDBDatenstruktur* struktur = gib_struktur();
    if (!struktur) return nullptr;
    switch (aktuelle_auswertung) {
    case 0: return struktur->gib_tabelle(fart.tabelle_netze);
    case 1: return struktur->gib_tabelle(fart.tabelle_stoerungen);
    default: return nullptr;
    }
}

CQString CSektorAuswertungen::gib_pruefspaltentitel(int kennung)
{
    return gib_sektor_pruefklassentext(kennung - erste_pruefspalte) + CQString("-") + tr("Status");
}

CQString CSektorAuswertungen::gib_spaltentitel_zu(int kennung)
{
    const QString katalog = gib_spaltenueberschrift(fart.sparte, aktuelle_auswertung, kennung);
    if (!katalog.isEmpty()) return CQString(katalog);
    if (kennung < erste_pruefspalte) return gib_sektor_spaltentitel(gib_struktur(), kennung);
    return gib_pruefspaltentitel(kennung);
}

CQString CSektorAuswertungen::gib_aktive_ueberschrift(int i)
{
    if (!im_bereich(i, erg_col, erg_typ.size())) return CQString("???");
    return gib_spaltentitel_zu(erg_typ[i]);
}

CQString CSektorAuswertungen::gib_ergebnisueberschrift(int i)
{
    if (!im_bereich(i, erg_all, ergall.size())) return CQString("???");
    return gib_spaltentitel_zu(ergall[i].first);
}

bool CSektorAuswertungen::lade_sektorkatalog() { return lade_spaltenbeschreibung(fart.sparte); }

CQString CSektorAuswertungen::gib_zellentext(int zeile, int spalte)
{
    return gib_sektor_zellentext(*this, fzellentext, zeile, spalte);
}

int CSektorAuswertungen::finde_suchspalte(const CQString& text) { return finde_sektor_suchspalte(*this, text); }

bool CSektorAuswertungen::ist_einstellung_gewaehlt(unsigned int kennung)
{
    for (int i = 0; i < num_of_settings; ++i)
        if (gib_filterkennung(i) == kennung && ist_filter_gewaehlt(i)) return true;
    return false;
}

SSektorZeilenkennung CSektorAuswertungen::lies_zeilenkennung(int zeile, const CQString& evu)
{
    SSektorZeilenkennung k;
    k.evu = evu;
    k.jahr = gib_jahr();
    for (int i = 0; i < var_col && i < var_typ.size(); ++i) {
        switch (var_typ[i]) {
        case 1: k.evu = gib_zellentext(zeile, i); break;
        case 2: k.jahr = gib_zellentext(zeile, i).toInt(); break;
        case 5: k.netznr = gib_zellentext(zeile, i); break;
        case 6: k.nummer = gib_zellentext(zeile, i); break;
        default: break;
        }
    }
    return k;
}

QMap<CQString, CQString> CSektorAuswertungen::gib_evu_liste()
{
    QMap<CQString, CQString> liste;
    for (const CQString& evu : gib_evu_menge())
        liste.insert(evu, fart.netzbetreibername ? fart.netzbetreibername(evu) : CQString());
    return liste;
}

void CSektorAuswertungen::auswertung_slot(int) {}

bool CSektorAuswertungen::starte_sektorsteuerung(CBasisAuswertungControl* control, const QString& name)
{
    control->setObjectName(name);
    connect(control, &CBasisAuswertungControl::auswertung_signal, this, &CSektorAuswertungen::auswertung_slot);
    if (!starte_mit_steuerung(control)) return false;
    auswertung_slot(0);
    return true;
}

void CSektorAuswertungen::registriere()
{
    CBasisAuswertungen::registriere();
    if (auto* control = qobject_cast<CBasisAuswertungControl*>(fsteuerung))
        connect(control, &CBasisAuswertungControl::auswertung_signal, this, &CSektorAuswertungen::auswertung_slot,
                Qt::UniqueConnection);
}
