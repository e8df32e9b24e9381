/*
 * Feeds the shared water list with the supply stages of each fault. The constructor hands over the
 * method number and the column table, gib_datensaetze turns a fault into its stage records, and
 * fuelle_eigene_zelle computes cells from one such record. The last two belong together: the cell
 * code relies on getting nothing but stages.
 */
#include "wasser/evaluations/cwasserauswertvuliste.h"

#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserversorgungsstufen.h"
#include "wasser/model/registrierung_wasser.h"
#include "wasser/model/wasser_bezeichner.h"

#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/zeittexte.h"

ORV_KLASSE_DEF(CWasserAuswertVUliste, CWasserAuswertListe)

namespace {

const std::vector<std::pair<int, bool>>& vu_spalten()
{
    static const std::vector<std::pair<int, bool>> spalten = {
        {31, false},   {12, false},   {110, false}, {345, false}, {15, false}, {341, true},
        {342, false},  {1356, false}, {1357, false}, {343, false}, {344, false}};
    return spalten;
}

}  // namespace

CWasserAuswertVUliste::CWasserAuswertVUliste(QObject* parent, const CQString& name)
    : CWasserAuswertListe(parent, name, kMethode, vu_spalten())
{
}

CQStringSteuer& CWasserAuswertVUliste::gib_konfigurationsvariable() { return gib_sv_wasser_auswertkonf_vuliste(); }

std::vector<const CSektorDatensatz*> CWasserAuswertVUliste::gib_datensaetze(const CWasserStoerung& stoerung)
{
    std::vector<const CSektorDatensatz*> saetze;
    // Passes on the fault's own pointers, not copies, so the result must not outlive the stages.
    for (const CWasserVersorgungsstufen* stufe : stoerung.gib_versorgungsstufen()) saetze.push_back(stufe);
    return saetze;
}

bool CWasserAuswertVUliste::fuelle_eigene_zelle(int id, const CSektorDatensatz& satz, QVariant& zelle,
                                                const SWasserZellenvorgaben& vorgaben)
{
    // Valid only because gib_datensaetze delivers stages; another record type there would break
    // this cast.
    const auto& stufe = static_cast<const CWasserVersorgungsstufen&>(satz);
    switch (id) {
    case e_wv_r_id: zelle = static_cast<unsigned int>(stufe.gib_id()); return true;
    case e_wv_i_lv: zelle = stufe.gib_uint(e_wv_i_lv); return true;
    case e_wv_d_lvmin: zelle = stufe.gib_lvmin(); return true;
    case 1356:
    case 1357: {
        const CZeitVDN beginn = stufe.gib_beginn();
        const CZeitVDN ende = stufe.gib_ende();
        // A missing or reversed time leaves the cell untouched but still counts as handled. It
        // also keeps the difference from being negative before the unsigned cast below.
        if (beginn.ist_ungueltig() || ende.ist_ungueltig() || ende < beginn) return true;
        // With 5400 seconds, 1357 gets 1.5 hours and 1356 the same duration as text.
        const int32_t sekunden = CZeitVDN::gib_differenz_sekunden(ende, beginn);
        if (id == 1356)
            zelle = QString(formatiere_dauer_hhmm(static_cast<unsigned int>(sekunden), vorgaben.dauer_mit_sekunden));
        else
            zelle = sekunden / 3600.0;
        return true;
    }
    default: return id > 1300;
    }
}
