#include "zevav/evaluations/causwertungen.h"

#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cschaden.h"

#include "foundation/db/cdbtabelle.h"

namespace {

enum : unsigned int { KL_VON = 45, KL_BIS = 46, KL_SUCHEN = 47 };

}  // namespace

bool CAuswertungen::set_schadens_filter()
{
    b_filter = false;
    i_filter = 0;
    suchbegriff = CQString();
    b_filter_sbegvon = false;
    b_filter_sbegbis = false;
    b_filter_intervall = false;

    for (int i = 0; i < num_of_settings; ++i) {
        switch (gib_filterkennung(i)) {
        case KL_VON:
        case KL_BIS: lies_zeitgrenze(i, false, "set_schadens_filter"); break;
        case KL_SUCHEN:
            lies_suchtext(i < combo_settings_vector.size() ? combo_settings_vector[i].value(0) : QString());
            suchin = gib_filtername(i, false);
            break;
        default: break;
        }
    }
    return b_filter || b_filter_sbegvon || b_filter_sbegbis;
}

bool CAuswertungen::pruefe_schadensfilter(CSchaden* schaden)
{
    if (!schaden) return false;
    bool ergebnis = false;
    if (b_filter && !suchin.isEmpty()) {
        const CDBTabelle* tabelle = gib_schadens_tabelle();
        const unsigned int spalte = tabelle ? tabelle->suche_gui_name(suchin) : static_cast<unsigned int>(NICHT_GESETZT);
        bool mit_wert = true;
        CQString wert;
        if (spalte == static_cast<unsigned int>(NICHT_GESETZT)) {
            if (suchin == QLatin1String("Netz Nummer")) {
                const std::shared_ptr<CGGDatensatzBasis> netz = schaden->gib_netz();
                if (netz) wert = netz->gib_schluessel_wert().netz_nr;
            } else {
                mit_wert = false;
            }
        } else {
            wert = schaden->gib_spaltentext(spalte);
        }
        ergebnis = mit_wert && passt_muster(suchbegriff, wert);
        if (!ergebnis) return false;
    }
    if (b_filter_sbegvon || b_filter_sbegbis) {
        const CZeitVDN t(QDateTime(schaden->gib_datum(), schaden->gib_uhrzeit()));
        if (b_filter_sbegvon && !(t >= filter_sbegvon)) return false;
        if (b_filter_sbegbis && !(filter_sbegbis >= t)) return false;
        ergebnis = true;
    }
    return ergebnis;
}
