/*
 * Builds the row table of a cost model and answers questions about it. A walk over the catalogues
 * uses the model's own key as a working key: it sets one code after another, refreshes the flags
 * and lists that depend on them and appends a copy of the object as a row. Each value query takes
 * a key from the caller, finds the first row that fits it and returns one field of that row, or 0
 * without one. Replacements are linked by row id, so they resolve once both rows have ids from the
 * database.
 */
#include "asset/ckostenmodell.h"

#include "zevav/model/cinfobasisinterface.h"
#include "zevav/model/cvdnmisc.h"

namespace {

// Marks a code as not set; in gib_kostenzeile a row part with this value fits any code of the key.
constexpr uint32_t NICHT_GESETZT = 99999999;

// Codes of the full list (groups with "#" included) without "999".
std::vector<CQString> codes_von(const CInfoBasisInterface* katalog)
{
    std::vector<CQString> codes;
    if (!katalog) return codes;
    for (const CInfoPaar& paar : katalog->gib_alle_langtext(true))
        if (paar.first != QLatin1String("999")) codes.push_back(paar.first);
    return codes;
}

uint32_t als_code(const CQString& code) { return static_cast<uint32_t>(code.toInt()); }

} // namespace

CKostenZeile::CKostenZeile(const CBasisMengeObject& art) : fart(art)
{
    fart.setze_beschriftungen();
    fersatzkey = fart.fschluessel;
    // A replacement key with an unset class stands for no replacement.
    fersatzkey.fclass = NICHT_GESETZT;
    // The unit text is only tested for being empty: empty gives "Stück", any other text "km". It
    // is read after setze_beschriftungen has run.
    feinheit = fart.ftext_einheit.isEmpty() ? CQString(QStringLiteral("Stück")) : CQString("km");
}

CKostenModell::CKostenModell()
{
    fschluessel.fpflicht_evunr = false;
    fschluessel.fpflicht_netznr = true;
    fschluessel.fpflicht_sternpunkt = false;
    fschluessel.fpflicht_bjahr = false;
    // The flags are set first because each row is built from a copy of this object as it stands.
    erzeuge_kostenzeilen();
}

// The copy has id -1 and no name, so db_update refuses it until db_create has given it an id. With
// the shared table, a row changed through the copy changes for the source too, row ids included.
CKostenModell::CKostenModell(const CKostenModell& other)
    : CBasisMengeObject(other), ferstelldatum(other.ferstelldatum), fersteller(other.fersteller),
      ftabelle(other.ftabelle)
{
}

CKostenModell::~CKostenModell() = default;

void CKostenModell::erzeuge_zeile()
{
    auto* zeile = new CKostenZeile(*this);
    // Taken before the append, so the numbers run 0, 1, 2 without gaps and serve as loop index for
    // gib_zeile.
    zeile->fnummer = ftabelle->gib_anzahl_zeilen();
    ftabelle->fuege_zeile_an(zeile);
}

void CKostenModell::erzeuge_kostenzeilen()
{
    ftabelle = std::make_shared<CKostenTableModel>();
    const bool kv38 = ist_menge_kundenversion38();
    std::unique_ptr<CDynInfoBasis> gruppen;
    const CInfoBasisInterface* ebenen = fSpannungsebene;
    if (!kv38) {
        CVDNmisc* vdn = CVDNmisc::gib_instanz();
        // gruppen owns the object that ebenen points to, so it must live until the walk ends.
        gruppen = std::make_unique<CDynInfoBasis>(
            vdn ? vdn->gib_katalog(EVdnKatalog::Spannungsgruppe) : nullptr, CQString("Spannungsgruppe"));
        ebenen = gruppen.get();
    }
    for (const CQString& spg : codes_von(ebenen)) {
        fschluessel.fnetzschluessel.spgruppe = static_cast<ESpannungsgruppe>(spg.toInt());
        // Has to follow each code that is set: the flags tested and the lists walked next belong
        // to the key as it stands.
        setze_beschriftungen();
        for (const CQString& klasse : codes_von(fklassenliste)) {
            fschluessel.fclass = als_code(klasse);
            setze_beschriftungen();
            // One row per leaf: a class without a lower level and a class with 3 components give 1
            // + 3 = 4 rows in a voltage group.
            if (!fmit_subclass && !fmit_typ1) {
                erzeuge_zeile();
            } else if (fmit_subclass) {
                // A component row stands for every type 1 of its component:
                // no type 1 left over from an earlier class of the walk.
                if (!kv38) fschluessel.ftyp1 = NICHT_GESETZT;
                for (const CQString& unter : codes_von(gib_unterklassenliste())) {
                    fschluessel.fsubclass = als_code(unter);
                    setze_beschriftungen();
                    erzeuge_zeile();
                }
            } else {
                for (const CQString& typ1 : codes_von(ftyp1_liste)) {
                    fschluessel.ftyp1 = als_code(typ1);
                    setze_beschriftungen();
                    erzeuge_zeile();
                }
            }
        }
    }
    ftabelle->melde_layout_geaendert();
}

CKostenZeile* CKostenModell::gib_kostenzeile(const CBasisMengeObject& key) const
{
    if (!ftabelle) return nullptr;
    const CBasisMengeKey& k = key.fschluessel;
    for (int i = 0; i < ftabelle->gib_anzahl_zeilen(); ++i) {
        CKostenZeile* z = ftabelle->gib_zeile(i);
        if (!z) continue;
        const CBasisMengeKey& r = z->fart.fschluessel;
        if (r.fnetzschluessel.spgruppe != k.fnetzschluessel.spgruppe || r.fclass != k.fclass) continue;
        // A part the row applies but the walk never set (type 1 of a
        // component row, type 2) holds for every value of the key.
        auto passt = [](bool gilt, uint32_t zeile, uint32_t schluessel) {
            // Where type 1 applies, a row with type 1 at 99999999 fits a key with type 1 of 7,
            // while a row with type 1 of 5 does not.
            return !gilt || zeile == NICHT_GESETZT || zeile == schluessel;
        };
        if (!passt(z->fart.fmit_subclass, r.fsubclass, k.fsubclass)) continue;
        if (!passt(z->fart.fmit_typ1, r.ftyp1, k.ftyp1)) continue;
        if (!passt(z->fart.fmit_typ2, r.ftyp2, k.ftyp2)) continue;
        return z;
    }
    return nullptr;
}

template <typename T>
T CKostenModell::wert_der_zeile(const CBasisMengeObject& key, T CKostenZeile::*feld) const
{
    const CKostenZeile* z = gib_kostenzeile(key);
    return z ? z->*feld : T{};
}

double CKostenModell::gib_reparaturkosten_schaden(const CBasisMengeObject& key) const
{
    return wert_der_zeile(key, &CKostenZeile::freparatur_schaden);
}

double CKostenModell::gib_reparaturkosten_stoerung(const CBasisMengeObject& key) const
{
    return wert_der_zeile(key, &CKostenZeile::freparatur_stoerung);
}

double CKostenModell::gib_erneuerungskosten(const CBasisMengeObject& key) const
{
    return wert_der_zeile(key, &CKostenZeile::ferneuerung);
}

double CKostenModell::gib_max_stoerungsrate(const CBasisMengeObject& key) const
{
    return wert_der_zeile(key, &CKostenZeile::fmax_stoerungsrate);
}

double CKostenModell::gib_anteil_budget(const CBasisMengeObject& key) const
{
    return wert_der_zeile(key, &CKostenZeile::fanteil_budget);
}

double CKostenModell::gib_umwegfaktor(const CBasisMengeObject& key) const
{
    return wert_der_zeile(key, &CKostenZeile::fumwegfaktor);
}

int32_t CKostenModell::gib_nutzungsdauer(const CBasisMengeObject& key) const
{
    return wert_der_zeile(key, &CKostenZeile::fnutzungsdauer);
}

CMengeObject CKostenModell::gib_ersatzobjekt(const CBasisMengeObject& key) const
{
    CMengeObject ergebnis;
    const CKostenZeile* z = gib_kostenzeile(key);
    // Unsaved rows have id -1; without this test a missing replacement, also -1, would match the
    // first of them below.
    if (!z || z->fersatz_id < 0) return ergebnis;
    for (int i = 0; i < ftabelle->gib_anzahl_zeilen(); ++i) {
        const CKostenZeile* e = ftabelle->gib_zeile(i);
        if (!e || e->fid != z->fersatz_id) continue;
        const CBasisMengeKey& r = e->fart.fschluessel;
        CBasisMengeKey& k = ergebnis.fschluessel;
        k.fnetzschluessel.spgruppe = r.fnetzschluessel.spgruppe;
        k.fclass = r.fclass;
        k.fsubclass = r.fsubclass;
        k.ftyp1 = r.ftyp1;
        k.ftyp2 = r.ftyp2;
        break;
    }
    return ergebnis;
}

double CKostenModell::gib_summe_anteil_budget() const
{
    double summe = 0.0;
    if (!ftabelle) return summe;
    for (int i = 0; i < ftabelle->gib_anzahl_zeilen(); ++i)
        if (const CKostenZeile* z = ftabelle->gib_zeile(i)) summe += z->fanteil_budget;
    return summe;
}

// Rows with id -1 count as unsaved: the next db_schreibe_kosten gives those with values new
// records. Values and replacement keys stay.
void CKostenModell::markiere_zeilen_neu()
{
    if (!ftabelle) return;
    for (int i = 0; i < ftabelle->gib_anzahl_zeilen(); ++i)
        if (CKostenZeile* z = ftabelle->gib_zeile(i)) z->fid = -1;
}
