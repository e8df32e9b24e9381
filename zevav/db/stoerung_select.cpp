#include "zevav/db/stoerung_select.h"

#include "foundation/gui/covmisc.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_allg.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/spaltenregister.h"
#include "zevav/model/infobasis_einstellungen.h"

#include <initializer_list>
#include <vector>

namespace CImport {

using namespace stoe_spalte;

namespace {

class CSelectListe {
public:
    CSelectListe(std::vector<unsigned int>& spalten, bool oracle_29)
        : fspalten(spalten), foracle_29(oracle_29)
    {
    }

    void erste(unsigned int spalte, const CQString& tabelle)
    {
        ftext += QStringLiteral("SELECT ");
        if (tabelle.isEmpty())
            ftext += QStringLiteral("%1.").arg(CIDataBase::gib_tabellenname(edbt_stoe));
        ftext += QStringLiteral("%1").arg(CIDataBase::gib_spaltenname_stoe(spalte));
        fspalten.push_back(spalte);
    }

    void weitere(unsigned int spalte)
    {
        const bool als_text = foracle_29
            && (spalte == edbs_TA || spalte == edbs_murvask_bekanntgabe
                || spalte == edbs_murvask_eintreffen);
        const QString muster = als_text ? QStringLiteral(",to_char(%1,'YYYY-MM-DD HH24:MI:SS,FF3')")
                                        : QStringLiteral(",%1");
        ftext += muster.arg(CIDataBase::gib_spaltenname_stoe(spalte));
        fspalten.push_back(spalte);
    }

    void weitere(std::initializer_list<unsigned int> spalten)
    {
        for (unsigned int s : spalten)
            weitere(s);
    }

    // Ids from erste up to (not including) ende.
    void bereich(unsigned int erste, unsigned int ende)
    {
        for (unsigned int s = erste; s < ende; ++s)
            weitere(s);
    }

    QString& text() { return ftext; }

private:
    std::vector<unsigned int>& fspalten;
    bool foracle_29;
    QString ftext;
};

void kundenblock(CSelectListe& liste, unsigned int kunde)
{
    switch (kunde) {
    case 5: liste.weitere({edbs_userpruefung, edbs_zeitpruefung}); break;
    case 6: liste.weitere(edbs_huvantokontierungskokrs); break;
    case 24:
        liste.weitere({edbs_verantwortlicherId, edbs_verantwortlicherTel,
                       edbs_huvantokontierungsbez});
        break;
    case 36:
        liste.weitere({edbs_verantwortlicher, edbs_ruskel_netzbereich, edbs_fvadromitarbeiter,
                       edbs_murvask_ortung, edbs_murvask_kuppel, edbs_droenmel_betriebsstelle});
        break;
    case 29:
        liste.weitere({edbs_huvantoabzweig, edbs_huvantouw, edbs_murvask_meldestelle,
                       edbs_murvask_kuppel, edbs_fvadrofomess, edbs_fvadrouebergriff,
                       edbs_murvask_bekanntgabe, edbs_murvask_eintreffen, edbs_vadrol1,
                       edbs_vadrol2, edbs_vadrol3, edbs_vadrom});
        break;
    case 33: liste.weitere({edbs_HSL_Kategorie, edbs_St_EDFS}); break;
    case 1: liste.weitere({edbs_aggregateinsatz, edbs_hg_verwendet}); break;
    case 11: liste.weitere(edbs_fvadrofomess); break;
    case 39:
        liste.weitere({edbs_murvask_meldestelle, edbs_murvask_kuppel, edbs_murvask_ortung});
        break;
    default: break;
    }
}

void kundenbereich(CSelectListe& liste, unsigned int kunde)
{
    struct SBereich {
        unsigned int kunde, erste, ende;
    };
    static const SBereich bereiche[] = {
        {1, 185, 212},  {2, 212, 256},  {20, 269, 274}, {11, 269, 272}, {36, 269, 272},
        {3, 256, 261},  {10, 265, 269}, {5, 261, 263},  {6, 261, 265},  {24, 274, 298},
    };
    for (const SBereich& b : bereiche) {
        if (b.kunde == kunde) {
            liste.bereich(b.erste, b.ende);
            return;
        }
    }
}

}  // namespace

CQString selectStoerung(const CQString& tabelle)
{
    const int version = gib_db_version();
    std::vector<unsigned int>& spalten = gib_spaltenregister(ESpaltenregister::Stoerung);
    spalten.clear();
    const unsigned int kunde = gib_ovmisc_kundenversion();
    CSelectListe liste(spalten, kunde == 29 && ist_oracle());

    liste.erste(edbs_stid, tabelle);
    if (gib_kundenversion() == 92) {
        liste.weitere({edbs_nummer, edbs_netzid, edbs_XL, edbs_XS, edbs_XE, edbs_schema, edbs_TA,
                       edbs_St_A, edbs_St_B, edbs_St_C, edbs_RE, edbs_HR, edbs_hoeheregewalt});
    } else {
        liste.bereich(edbs_ggid, edbs_Coment);
        if (version > 1)
            liste.weitere(edbs_pstatus);
        liste.weitere({edbs_keine_plausi, edbs_KO});
        const bool oesterreich = ist_oesterreich_variante();
        if (!oesterreich || kunde == 25)
            liste.weitere(edbs_hoeheregewalt);
        if (oesterreich)
            liste.weitere({edbs_c40_dauer_e, edbs_c40_dauer_de, edbs_c40_zevav_de});
        kundenblock(liste, kunde);
        liste.weitere(edbs_UE);
        liste.weitere({edbs_HR_NB, edbs_verursacher});
        kundenbereich(liste, kunde);
    }
    liste.text() += QStringLiteral(" FROM %1")
                        .arg(tabelle.isEmpty() ? CIDataBase::gib_tabellenname(edbt_stoe) : tabelle);
    return CQString(liste.text());
}

int gib_stoe_letzte_spalte()
{
    return gib_anzahl_registrierter_spalten(ESpaltenregister::Stoerung) - 1;
}

}  // namespace CImport
