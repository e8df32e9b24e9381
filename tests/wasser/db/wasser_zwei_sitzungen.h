// A fresh water database with two sessions (see sektor_zwei_sitzungen.h),
// each with a database object of its own: "wasser_data.inf" read and every
// table created. The first session's object is the process's one.
#pragma once

#include "tests/sektor/sektor_testadministrator.h"
#include "tests/sektor/sektor_zwei_sitzungen.h"
#include "wasser/db/cwasserdatabase.h"

#include <memory>

namespace orvesta::test {

using CWasserSitzungenMisc = CSektorSitzungenMisc;

class CWasserZweiSitzungen : public CSektorZweiSitzungen {
public:
    explicit CWasserZweiSitzungen(EArt art)
        : CSektorZweiSitzungen(art, QStringLiteral("wasser_data.inf"), QStringLiteral("wa"))
    {
        if (!fverbunden)
            return;
        fdb[0] = erzeuge_wasser_datenbank(fsitzung[0]);
        feigene = std::make_unique<CWasserDataBase>(fsitzung[1]);
        fdb[1] = feigene.get();
        for (CWasserDataBase* db : fdb) {
            if (!db->lese_datenbankbeschreibung()) {
                ffehler = QStringLiteral("wasser_data.inf nicht gelesen");
                return;
            }
        }
        if (fdb[0]->pruefe_und_erzeuge_tabellen(nullptr)) {
            ffehler = QStringLiteral("Tabellen nicht erzeugt");
            return;
        }
        setze_bereit(fdb[0]->gib_datenstruktur());
    }
    ~CWasserZweiSitzungen() override
    {
        if (fdb[0])
            fdb[0]->setze_verbindung(nullptr);
        feigene.reset();
    }

    CWasserDataBase& db(int sitzung = 0) { return *fdb[sitzung]; }

    // A network row and a fault row with the lock columns given.
    bool netz(int id, int jahr, const QString& evu, const QString& nummer, const QString& lock = QString(),
              const QString& anwender = QString())
    {
        return zeile(e_t_wassernetze, {{e_wn_r_id, id},
                                       {e_wn_i_jahr, jahr},
                                       {e_wn_s_evunr, evu},
                                       {e_wn_s_netz_nr, nummer},
                                       {e_wn_b_lock, lock},
                                       {e_wn_s_aktuellanwender, anwender}});
    }
    bool stoerung(int id, int netzid, int jahr, const QString& nummer, const QString& lock = QString(),
                  const QString& anwender = QString())
    {
        return zeile(e_t_wasserstoerungen, {{e_ws_r_id, id},
                                            {e_ws_g_netzid, netzid},
                                            {e_ws_i_jahr, jahr},
                                            {e_ws_s_nummer, nummer},
                                            {e_ws_b_lock, lock},
                                            {e_ws_s_aktuellanwender, anwender}});
    }

private:
    CWasserDataBase* fdb[2] = {nullptr, nullptr};
    std::unique_ptr<CWasserDataBase> feigene;
};

using WasserDbTest = CSektorDbTest<CWasserZweiSitzungen>;

#define WASSER_DB_TESTS(name)                                                                                   \
    INSTANTIATE_TEST_SUITE_P(Datenbanken, name,                                                                 \
                             ::testing::Values(CSektorZweiSitzungen::SQLite, CSektorZweiSitzungen::MariaDB),    \
                             sektor_sitzungen_art_name)

}  // namespace orvesta::test
