// A fresh sewage database with two sessions (see sektor_zwei_sitzungen.h),
// each with a database object of its own: "abwasser_data.inf" read and
// every sewage table created. The first session's object is the process's
// one.
#pragma once

#include "abwasser/db/cawdatabase.h"
#include "foundation/core/sessionvars.h"
#include "tests/sektor/sektor_testadministrator.h"
#include "tests/sektor/sektor_zwei_sitzungen.h"

#include <memory>

namespace orvesta::test {

using CAWSitzungenMisc = CSektorSitzungenMisc;

class CAWZweiSitzungen : public CSektorZweiSitzungen {
public:
    explicit CAWZweiSitzungen(EArt art)
        : CSektorZweiSitzungen(art, QStringLiteral("abwasser_data.inf"), QStringLiteral("aw"))
    {
        if (!fverbunden)
            return;
        fdb[0] = erzeuge_aw_datenbank(fsitzung[0]);
        feigene = std::make_unique<CAWDataBase>(fsitzung[1]);
        fdb[1] = feigene.get();
        for (CAWDataBase* db : fdb) {
            if (!db->lese_datenbeschreibung()) {
                ffehler = QStringLiteral("abwasser_data.inf nicht gelesen");
                return;
            }
        }
        if (fdb[0]->lege_tabellen_an(nullptr)) {
            ffehler = QStringLiteral("Tabellen nicht erzeugt");
            return;
        }
        setze_bereit(fdb[0]->gib_datenstruktur());
    }
    ~CAWZweiSitzungen() override
    {
        if (fdb[0])
            fdb[0]->setze_verbindung(nullptr);
        feigene.reset();
    }

    CAWDataBase& db(int sitzung = 0) { return *fdb[sitzung]; }

    // A network row and a fault row with the lock columns given.
    bool netz(int id, int jahr, const QString& evu, const QString& nummer, const QString& lock = QString(),
              const QString& anwender = QString())
    {
        return zeile(e_t_AWnetze, {{e_an_r_id, id},
                                   {e_an_i_jahr, jahr},
                                   {e_an_s_evunr, evu},
                                   {e_an_s_netz_nr, nummer},
                                   {e_an_b_lock, lock},
                                   {e_an_s_aktuellanwender, anwender}});
    }
    bool stoerung(int id, int netzid, int jahr, const QString& nummer, const QString& lock = QString(),
                  const QString& anwender = QString(), const QString& erstellt = QString())
    {
        return zeile(e_t_AWstoerungen, {{e_as_r_id, id},
                                        {e_as_g_netzid, netzid},
                                        {e_as_i_jahr, jahr},
                                        {e_as_s_nummer, nummer},
                                        {e_as_b_lock, lock},
                                        {e_as_s_aktuellanwender, anwender},
                                        {e_as_v_erstelldatum, erstellt}});
    }

private:
    CAWDataBase* fdb[2] = {nullptr, nullptr};
    std::unique_ptr<CAWDataBase> feigene;
};

using CAWTestAdministrator = CSektorTestAdministrator;

inline std::string aw_sitzungen_art_name(const ::testing::TestParamInfo<CSektorZweiSitzungen::EArt>& info)
{
    return sektor_sitzungen_art_name(info);
}

using AWDbTest = CSektorDbTest<CAWZweiSitzungen>;

}  // namespace orvesta::test
