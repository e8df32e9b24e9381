// A fresh district-heating database with two sessions (see
// sektor_zwei_sitzungen.h), each with a database object of its own:
// "fernwaerme_data.inf" read and every table created. The first session's
// object is the process's one.
#pragma once

#include "fernwaerme/db/cfwdatabase.h"
#include "tests/sektor/sektor_testadministrator.h"
#include "tests/sektor/sektor_zwei_sitzungen.h"

#include <memory>

namespace orvesta::test {

using CFWSitzungenMisc = CSektorSitzungenMisc;

class CFWZweiSitzungen : public CSektorZweiSitzungen {
public:
    explicit CFWZweiSitzungen(EArt art)
        : CSektorZweiSitzungen(art, QStringLiteral("fernwaerme_data.inf"), QStringLiteral("fw"))
    {
        if (!fverbunden)
            return;
        fdb[0] = erzeuge_fw_datenbank(fsitzung[0]);
        feigene = std::make_unique<CFWDataBase>(fsitzung[1]);
        fdb[1] = feigene.get();
        for (CFWDataBase* db : fdb) {
            if (!db->lade_beschreibung()) {
                ffehler = QStringLiteral("fernwaerme_data.inf nicht gelesen");
                return;
            }
        }
        if (fdb[0]->erzeuge_fehlende_tabellen(nullptr)) {
            ffehler = QStringLiteral("Tabellen nicht erzeugt");
            return;
        }
        setze_bereit(fdb[0]->gib_datenstruktur());
    }
    ~CFWZweiSitzungen() override
    {
        if (fdb[0])
            fdb[0]->setze_verbindung(nullptr);
        feigene.reset();
    }

    CFWDataBase& db(int sitzung = 0) { return *fdb[sitzung]; }

    // A network row and a fault row with the lock columns given.
    bool netz(int id, int jahr, const QString& evu, const QString& nummer, const QString& lock = QString(),
              const QString& anwender = QString())
    {
        return zeile(e_t_FWnetze, {{e_fn_r_id, id},
                                   {e_fn_i_jahr, jahr},
                                   {e_fn_s_evunr, evu},
                                   {e_fn_s_netz_nr, nummer},
                                   {e_fn_b_lock, lock},
                                   {e_fn_s_aktuellanwender, anwender}});
    }
    bool stoerung(int id, int netzid, int jahr, const QString& nummer, const QString& lock = QString(),
                  const QString& anwender = QString(), const QString& erstellt = QString(),
                  const QString& meldezeit = QString())
    {
        return zeile(e_t_FWstoerungen, {{e_fs_r_id, id},
                                        {e_fs_g_netzid, netzid},
                                        {e_fs_i_jahr, jahr},
                                        {e_fs_s_nummer, nummer},
                                        {e_fs_b_lock, lock},
                                        {e_fs_s_aktuellanwender, anwender},
                                        {e_fs_v_erstelldatum, erstellt},
                                        {e_fs_v_meld_zeit, meldezeit}});
    }

private:
    CFWDataBase* fdb[2] = {nullptr, nullptr};
    std::unique_ptr<CFWDataBase> feigene;
};

using FWDbTest = CSektorDbTest<CFWZweiSitzungen>;

#define FW_DB_TESTS(name)                                                                                       \
    INSTANTIATE_TEST_SUITE_P(Datenbanken, name,                                                                 \
                             ::testing::Values(CSektorZweiSitzungen::SQLite, CSektorZweiSitzungen::MariaDB),    \
                             sektor_sitzungen_art_name)

}  // namespace orvesta::test
